#pragma once

#include <QCommandLineOption>
#include <QString>
#include <cstdio>

class QCommandLineParser;

namespace platform {

// What the programs say on a terminal: in Russian for a user whose language is
// Russian, in English otherwise.
bool russianUser();
QString inUserLanguage(const char* russian, const char* english);

// Writes the text to a terminal stream in the locale's encoding.
void print(std::FILE* to, const QString& text);

// Whether an argument after the program's name is an option ("-h", "--csv").
// The windows take none, so an option is answered without a window, and no
// display is needed for it.
bool hasOptions(int argc, char** argv);

// Whether a window can be shown: a platform named, or on Linux an X or
// Wayland display.
bool haveDisplay();

// The options every program answers: -h, --help, -? and -v, --version.
struct StandardOptions {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")}};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}};
};

// Why the parser refused the arguments, in the user's language.
QString refusal(const QCommandLineParser& parser);

} // namespace platform
