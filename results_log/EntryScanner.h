#pragma once

#include <QStringView>
#include <optional>

// Finds attempt entries (" <code> - <word>,") in a line of a results file.
namespace resultslog {

struct EntryShape {
    qsizetype begin = 0; // its first space
    qsizetype end = 0;   // just after its comma
    QStringView code, word;
};

// The entry that starts at pos (one or more spaces, a code with a digit in it,
// " - ", a word and a comma), or nullopt.
std::optional<EntryShape> entryAt(QStringView line, qsizetype pos);
// Whether its code and word are ones the program writes.
bool isKnown(const EntryShape& entry);
// Where the first entry at or after from starts (only known ones, if asked),
// or -1.
qsizetype nextEntry(QStringView line, qsizetype from, bool knownOnly);
// Whether text is the beginning of a known entry that the line cuts off.
bool isCutEntry(QStringView text);

} // namespace resultslog
