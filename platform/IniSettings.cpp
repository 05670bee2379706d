#include "platform/IniSettings.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace platform {

IniSettings::IniSettings(const QString& appName) : IniSettings(appName, configHome()) {}

IniSettings::IniSettings(const QString& appName, const QString& configFolder)
    : fileName_(configFolder + QLatin1Char('/') + appName + QStringLiteral(".ini")) {
    open();
    if (settings_->status() == QSettings::FormatError) {
        // Keep the damaged file for whoever wants to look at it, start afresh.
        const QString aside = fileName_ + QStringLiteral(".damaged");
        QFile::remove(aside);
        QFile::rename(fileName_, aside);
        open();
    }
}

void IniSettings::open() {
    settings_ = std::make_unique<QSettings>(fileName_, QSettings::IniFormat);
}

QString IniSettings::read(const QString& section, const QString& key,
                          const QString& defaultValue) const {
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
    QDir().mkpath(QFileInfo(fileName_).absolutePath());
    settings_->setValue(section + QLatin1Char('/') + key, value);
    settings_->sync();
}

void IniSettings::sync() {
    settings_->sync();
}

} // namespace platform
