#include "platform/IniSettings.h"

#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>

namespace platform {

namespace {
constexpr int flushDelayMs = 250;
}

IniSettings::IniSettings(const QString& appName) : IniSettings(appName, configHome()) {}

IniSettings::IniSettings(const QString& appName, const QString& configFolder)
    : fileName_(configFolder + QLatin1Char('/') + appName + QStringLiteral(".ini")) {
    if (QFileInfo(fileName_).size() > sizeLimit)
        setAside();
    open();
    if (settings_->status() == QSettings::FormatError) {
        setAside();
        open();
    }
}

// Keeps the file for whoever wants to look at it; the program starts afresh.
void IniSettings::setAside() {
    const QString aside = fileName_ + QStringLiteral(".damaged");
    QFile::remove(aside);
    QFile::rename(fileName_, aside);
}

void IniSettings::open() {
    settings_ = std::make_unique<QSettings>(fileName_, QSettings::IniFormat);
    seen_ = stamp();
}

QPair<QDateTime, qint64> IniSettings::stamp() const {
    QFileInfo info(fileName_);
    info.setCaching(false);
    return {info.lastModified(), info.exists() ? info.size() : -1};
}

void IniSettings::followChanges() const {
    const QPair<QDateTime, qint64> now = stamp();
    if (now == seen_)
        return;
    auto* self = const_cast<IniSettings*>(this);
    // The file as it is now (set aside if it is too large or damaged), with
    // the program's writes not yet on disk kept over it.
    if (now.second > sizeLimit)
        self->setAside();
    self->open();
    if (settings_->status() == QSettings::FormatError) {
        self->setAside();
        self->open();
    }
    for (auto it = unsaved_.cbegin(); it != unsaved_.cend(); ++it)
        settings_->setValue(it.key(), it.value());
}

QString IniSettings::read(const QString& section, const QString& key,
                          const QString& defaultValue) const {
    followChanges();
    // An unreadable file leaves nothing loaded, so its keys read as missing.
    const QVariant value = settings_->value(section + QLatin1Char('/') + key);
    if (!value.isValid())
        return defaultValue;
    // A hand-edited line with unquoted commas reads back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void IniSettings::write(const QString& section, const QString& key, const QString& value) {
    const QString path = section + QLatin1Char('/') + key;
    const QVariant stored = settings_->value(path);
    if (stored.isValid() && stored.typeId() == QMetaType::QString && stored.toString() == value)
        return; // already on disk as it is
    settings_->setValue(path, value);
    unsaved_.insert(path, value);
    // The value is visible to every reader at once; the file reaches the disk a
    // moment later, so a burst of writes costs one disk flush and the start
    // window is painted without waiting for the disk.
    if (QCoreApplication::instance()) {
        if (!flushPending_) {
            flushPending_ = true;
            QTimer::singleShot(flushDelayMs, &flusher_, [this] { sync(); });
        }
    } else {
        sync();
    }
}

void IniSettings::sync() {
    flushPending_ = false;
    QDir().mkpath(QFileInfo(fileName_).absolutePath());
    settings_->sync();
    unsaved_.clear();
    seen_ = stamp();
}

IniSettings::~IniSettings() {
    if (flushPending_)
        sync();
}

} // namespace platform
