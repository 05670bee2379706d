/*
 * Answers the command line without opening a window. answerOptions accepts only help and version,
 * prints a refusal on stderr when parsing fails, and otherwise prints the help or the version on
 * stdout. The help shows where the default results file lands on this computer, which
 * defaultResultsFile works out from the application's name, its data home and the folder of its
 * executable.
 */
#include "app/CommandLine.h"

#include "platform/Paths.h"
#include "platform/ResultsPath.h"
#include "platform/Terminal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

namespace {

// Resolves the fixed Windows-style default path against this program's drives folder, so the help
// can show the file actually written here; only the path of the resolved target is kept.
QString defaultResultsFile() {
    const QString app = platform::applicationName();
    const QString drives =
        platform::drivesFolder(app, platform::dataHome(), QCoreApplication::applicationDirPath());
    return platform::resolveResultsPath(QStringLiteral("C:\\Program Files\\ms.txt"), drives).path;
}

} // namespace

int answerOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    const platform::StandardOptions standard;
    // Only these two options are registered, so any other option, such as --foo, makes parse fail.
    parser.addOptions({standard.help, standard.version});
    const QString name = platform::applicationName();
    // A failing parse prints "name: reason" and returns 64 without printing the help.
    if (!parser.parse(arguments)) {
        platform::print(stderr, QStringLiteral("%1: %2\n").arg(name, platform::refusal(parser)));
        return 64;
    }
    // Help wins when both options are given. With neither set, when the arguments hold only the
    // program name, nothing is printed and the exit code is still 0.
    if (parser.isSet(standard.help))
        platform::print(stdout, helpText(defaultResultsFile()));
    else if (parser.isSet(standard.version))
        platform::print(stdout, versionText());
    return 0;
}

// inUserLanguage gets a Russian and an English text. The one it returns has %1 filled with the
// path in native separators, so on Windows the path shows backslashes.
QString helpText(const QString& defaultResultsFile) {
    return platform::inUserLanguage(
               "Звуколад: тренажёр нотной грамоты для школьников.\n"
               "\n"
               "Запуск:\n"
               "  zvukolad       открыть программу на весь экран: ученик вводит фамилию,\n"
               "                 выбирает упражнения и отвечает; каждый ответ дописывается\n"
               "                 в файл результатов учителя.\n"
               "\n"
               "Параметры:\n"
               "  -h, --help     эта справка\n"
               "  -v, --version  версия программы\n"
               "\n"
               "Файл результатов по умолчанию, C:\\Program Files\\ms.txt, на этом компьютере:\n"
               "  %1\n"
               "Уроки учеников из файлов результатов показывает zvukolad-journal.\n",
               "Zvukolad: a tutor of music notation for school pupils.\n"
               "\n"
               "Usage:\n"
               "  zvukolad       open the program on the whole screen: a pupil types a\n"
               "                 surname, chooses exercises and answers; every answer is\n"
               "                 appended to the teacher's results file.\n"
               "\n"
               "Options:\n"
               "  -h, --help     this help\n"
               "  -v, --version  the program's version\n"
               "\n"
               "The default results file, C:\\Program Files\\ms.txt, is on this computer:\n"
               "  %1\n"
               "zvukolad-journal shows the pupils' lessons from the results files.\n")
        .arg(QDir::toNativeSeparators(defaultResultsFile));
}

// The application name, a space, the version set on QCoreApplication and a newline; the version
// part is empty if none was set.
QString versionText() {
    return QStringLiteral("%1 %2\n").arg(platform::applicationName(),
                                         QCoreApplication::applicationVersion());
}
