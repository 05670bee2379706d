#pragma once

// Recording fakes of the platform services, for tests.

#include "platform/Services.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QStringList>

namespace fakes {

class Settings : public platform::Settings {
public:
    QString read(const QString& section, const QString& key,
                 const QString& defaultValue) const override;
    void write(const QString& section, const QString& key, const QString& value) override;
    QString value(const QString& key) const { return values.value("Position/" + key); }
    QMap<QString, QString> values; // "section/key" -> text
    QStringList writes;            // "key=value" in order
};

// Appends through a real file: text encoded the way the real appender does is
// not this fake's business; it records what was asked.
class ResultsFile : public platform::ResultsFile {
public:
    bool append(const QString& path, const QString& text) override;
    struct Record {
        QString path, text;
    };
    QList<Record> records;
    QString textOf(const QString& path) const;
};

class Sounds : public platform::Sounds {
public:
    void play(const QString& name) override { played << name; }
    void beep() override { played << QStringLiteral("<beep>"); }
    QStringList played;
};

class KeyboardLayouts : public platform::KeyboardLayouts {
public:
    void loadAndActivate(const QString& layoutId) override;
    void activateEnglish() override;
    bool russianActive() const override { return russian; }
    QStringList calls; // "load 00000419", "english"
    bool russian = false;
};

class Clock : public platform::Clock {
public:
    QDateTime now() const override { return moment; }
    QDateTime moment{QDate(2008, 3, 12), QTime(10, 15, 32)};
};

// Hands out scripted numbers, then 0.5 forever.
class Random : public platform::Random {
public:
    void reseed() override { ++reseeds; }
    float next() override { return script.isEmpty() ? 0.5f : script.takeFirst(); }
    QList<float> script;
    int reseeds = 0;
};

class Ending : public platform::Ending {
public:
    void end() override { ended = true; }
    bool ending() const override { return ended; }
    bool ended = false;
};

class Messages : public platform::Messages {
public:
    void warn(const QString& title, const QString& text) override {
        warnings << title + ": " + text;
    }
    QStringList warnings;
};

// Records the report; runs done at once unless told to hold it.
class Printer : public platform::Printer {
public:
    void begin(const QString& pupil, const QDateTime& when) override;
    void line(const QString& text) override { lines << text; }
    void end(std::function<void()> done) override;
    QString pupil;
    QDateTime when;
    QStringList lines;
    int begins = 0, ends = 0;
    bool holdDone = false;
    std::function<void()> heldDone;
};

// All fakes together, with the bundle the windows take.
struct Services {
    Settings settings;
    ResultsFile resultsFile;
    Sounds sounds;
    KeyboardLayouts layouts;
    Clock clock;
    Random random;
    Ending ending;
    Messages messages;
    Printer printer;
    platform::Services bundle() {
        return {settings, resultsFile, sounds, layouts, clock, random, ending, messages, printer};
    }
};

} // namespace fakes
