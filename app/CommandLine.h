#pragma once

#include <QString>
#include <QStringList>

// The pupil's program takes no options but -h/--help and -v/--version, and
// answers them without a window, as the teacher's journal does.

// Prints the help, the version, or why the arguments (the program's name
// first) are refused, in the user's language; returns the exit code: 0, or
// 64 for arguments it does not know. Needs a QCoreApplication.
int answerOptions(const QStringList& arguments);

// Where the default results file is written on this computer, for the help.
QString helpText(const QString& defaultResultsFile);
QString versionText();
