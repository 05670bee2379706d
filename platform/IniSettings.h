#pragma once

#include "platform/Settings.h"

#include <QSettings>
#include <memory>

namespace platform {

// Settings kept in an INI file of their own per application name,
// <configuration folder>/<appName>.ini, one [section] per section. A write is
// seen by every reader at once and reaches the disk within a quarter of a
// second (and at sync()). A file that cannot be read gives the callers their
// defaults; a damaged file is moved aside (<appName>.ini.damaged) so that new
// writes do not mix with it and nothing in it is lost.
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

private:
    void open();

    QString fileName_;
    std::unique_ptr<QSettings> settings_;
    QObject flusher_; // context of the deferred flush
    bool flushPending_ = false;
};

} // namespace platform
