// Журнал Звуколада: the teacher's view of the pupils' results files. Without
// a window it answers --help and --version and writes CSV (--csv).

#include "journal/CommandLine.h"
#include "journal/JournalWindow.h"
#include "platform/Terminal.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <memory>

namespace {

using platform::print;

int withoutWindow(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    app.setApplicationVersion(QStringLiteral(ZV_VERSION));
    const journal::CommandLine line = journal::readCommandLine(app.arguments());
    switch (line.mode) {
    case journal::CommandLine::Mode::Help:
        print(stdout, journal::helpText());
        return 0;
    case journal::CommandLine::Mode::Version:
        print(stdout, journal::versionText());
        return 0;
    case journal::CommandLine::Mode::Csv:
        return journal::writeCsv(line.paths, stdout, stderr);
    case journal::CommandLine::Mode::Error:
    case journal::CommandLine::Mode::Window:
        break;
    }
    print(stderr, QStringLiteral("zvukolad-journal: %1\n").arg(line.error));
    return 64;
}

} // namespace

int main(int argc, char** argv) {
    // The window takes no options: any option is answered without one (an
    // unknown option with its error message).
    if (platform::hasOptions(argc, argv))
        return withoutWindow(argc, argv);
    if (!platform::haveDisplay()) {
        std::fputs("Журнал Звуколада: нет графического дисплея (переменная DISPLAY не задана).\n"
                   "Для таблицы без окна: zvukolad-journal --csv ПАПКА_ИЛИ_ФАЙЛ\n",
                   stderr);
        return 2;
    }
    QApplication app(argc, argv);
    app.setApplicationVersion(QStringLiteral(ZV_VERSION));
    app.setApplicationDisplayName(QStringLiteral("Журнал Звуколада"));
    app.setDesktopFileName(QStringLiteral("zvukolad-journal"));
    app.setWindowIcon(QIcon(QStringLiteral(":/icons/zvukolad-journal.svg")));
    // Qt's own dialogs (files, printing) in Russian, where its translations are installed.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTexts);
    const journal::CommandLine line = journal::readCommandLine(app.arguments());
    if (line.mode == journal::CommandLine::Mode::Error) {
        print(stderr, QStringLiteral("zvukolad-journal: %1\n").arg(line.error));
        return 64;
    }
    journal::JournalWindow window;
    window.open(line.paths.isEmpty() ? QStringList{journal::JournalWindow::defaultResultsFile()}
                                     : line.paths);
    window.show();
    return app.exec();
}
