#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The exercises as the results file names them. An attempt entry reads
// " <code> - <word>," and the summary lists name exercises by their own codes;
// the codes mix Latin and Cyrillic look-alike letters ("N5" and "Н5" are the
// same exercise), and two pointing exercises (Н2 and Н4) write the same entry
// code "N2", so they share one row here.
namespace resultslog {

enum class Outcome : quint8 { Right, Wrong, GaveUp };

struct LogExercise {
    QString name;           // as on the main menu: "Н1"; "Н2, Н4" for the shared code
    QString title;          // "Назовите ноту"
    QStringList entryCodes; // codes of its attempt entries
    QStringList listCodes;  // codes of its entries in the summary lists
    bool givesUp = false;   // the typed-answer exercises have a give-up
};

// Every exercise, in the order of the main menu.
const QList<LogExercise>& logExercises();

inline constexpr quint8 unknownExercise = 0xff;

// The exercise of an attempt entry's code, or unknownExercise.
quint8 exerciseOfEntryCode(QStringView code);
// The exercise of a summary-list code ("N4", "Тн1"), or unknownExercise.
quint8 exerciseOfListCode(QStringView code);
// "да" and "yes" are right, "нет" and "no" wrong, "пропуск" and "cancel" a
// give-up.
std::optional<Outcome> outcomeOfWord(QStringView word);

// A code with its Latin look-alike letters put in Cyrillic: "N2" -> "Н2".
QString foldLookAlikes(QStringView code);

// The bodies of every known entry ("Н1 - да,"), folded: a line that ends in a
// beginning of one of them was cut in the middle of an entry.
const QStringList& knownEntryBodies();

} // namespace resultslog
