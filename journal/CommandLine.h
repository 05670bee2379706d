#pragma once

#include <QString>
#include <QStringList>
#include <cstdio>

namespace journal {

struct CommandLine {
    enum class Mode { Window, Csv, Help, Version, Error };
    Mode mode = Mode::Window;
    QStringList paths;
    QString error; // Mode::Error: what is wrong, in the user's language
};

// Reads the arguments (the program's name first). Messages are in the user's
// language (platform/Terminal.h), and so is helpText().
CommandLine readCommandLine(const QStringList& arguments);

QString helpText();
QString versionText();

// Writes the CSV of the files and folders to out; messages go to err.
// Returns the exit code: 0 all read; 1 a file in a folder could not be read
// (the rest is written); 2 a path named cannot be read (nothing is written).
int writeCsv(const QStringList& paths, std::FILE* out, std::FILE* err);

} // namespace journal
