#pragma once

#include "platform/Settings.h"

#include <QDateTime>
#include <QHash>
#include <QPair>
#include <QSettings>
#include <memory>

namespace platform {

// Settings kept in an INI file of their own per application name,
// <configuration folder>/<appName>.ini, one [section] per section. A write is
// seen by every reader at once and reaches the disk within a quarter of a
// second (and at sync()). A change made to the file by hand while the program
// runs is seen at the next read (the file is read again when its time or size
// changes). A file that cannot be read gives the callers their defaults; a
// damaged file, or one larger than any settings file could be, is moved aside
// (<appName>.ini.damaged) so that new writes do not mix with it and nothing in
// it is lost.
class IniSettings : public Settings {
public:
    explicit IniSettings(const QString& appName);
    ~IniSettings() override;
    // The same, with the configuration folder given (tests, other platforms).
    IniSettings(const QString& appName, const QString& configFolder);

    QString read(const QString& section, const QString& key,
                 const QString& defaultValue) const override;
    void write(const QString& section, const QString& key, const QString& value) override;
    void sync() override;

    QString fileName() const { return fileName_; }
    // Larger than this, a settings file is set aside unread.
    static constexpr qint64 sizeLimit = 1024 * 1024;

private:
    void open();
    void setAside();
    // Reads the file again if it changed since it was last read or written.
    void followChanges() const;
    QPair<QDateTime, qint64> stamp() const;

    QString fileName_;
    std::unique_ptr<QSettings> settings_;
    mutable QPair<QDateTime, qint64> seen_; // the file's time and size as last read
    QHash<QString, QString> unsaved_;       // writes not yet on disk, by "section/key"
    QObject flusher_;                       // context of the deferred flush
    bool flushPending_ = false;
};

} // namespace platform
