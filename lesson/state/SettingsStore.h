#pragma once

#include "platform/Settings.h"

// The program's four settings, all in section "Position".
class SettingsStore {
public:
    static inline const QString section = QStringLiteral("Position");
    static inline const QString secr = QStringLiteral("secr"); // results file of this run
    static inline const QString ff = QStringLiteral("ff");     // teacher's standalone path
    static inline const QString ff2 = QStringLiteral("ff2");   // teacher's network path
    static inline const QString net2 = QStringLiteral("net2"); // network set-up count
    static inline const QString defaultResultsPath = QStringLiteral("C:\\Program Files\\ms.txt");

    explicit SettingsStore(platform::Settings& settings) : settings_(settings) {}

    QString read(const QString& key, const QString& defaultValue = QString()) const {
        return settings_.read(section, key, defaultValue);
    }
    void write(const QString& key, const QString& value) { settings_.write(section, key, value); }

private:
    platform::Settings& settings_;
};
