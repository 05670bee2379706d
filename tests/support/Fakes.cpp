/*
 * Implements the recording fakes' out-of-line methods. Each keeps what it was asked in public
 * fields for tests to inspect: settings in a map keyed "section/key", appended text as per-path
 * records, layout calls with a Russian flag, and printer reports with begin and end counts.
 */
#include "Fakes.h"

namespace fakes {

QString Settings::read(const QString& section, const QString& key,
                       const QString& defaultValue) const {
    return values.value(section + "/" + key, defaultValue);
}

void Settings::write(const QString& section, const QString& key, const QString& value) {
    values[section + "/" + key] = value;
    writes << key + "=" + value;
}

bool ResultsFile::append(const QString& path, const QString& text) {
    records.append({path, text});
    return true;
}

QString ResultsFile::textOf(const QString& path) const {
    QString all;
    for (const auto& r : records)
        if (r.path == path)
            all += r.text;
    return all;
}

void KeyboardLayouts::loadAndActivate(const QString& layoutId) {
    calls << "load " + layoutId;
    russian = layoutId == QLatin1String("00000419");
}

void KeyboardLayouts::activateEnglish() {
    calls << QStringLiteral("english");
    russian = false;
}

void Printer::begin(const QString& who, const QDateTime& moment) {
    pupil = who;
    when = moment;
    lines.clear();
    ++begins;
}

// With holdDone set, done is kept in heldDone for the test to run later; an empty done is skipped.
void Printer::end(std::function<void()> done) {
    ++ends;
    if (holdDone)
        heldDone = std::move(done);
    else if (done)
        done();
}

} // namespace fakes
