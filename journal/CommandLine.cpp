/*
 * Turns the journal's arguments into a CommandLine, supplies the help and version texts in the
 * user's language, and carries out the CSV mode. writeCsv first checks every named path, then
 * builds a Journal and reads it once with refresh(). It reports unreadable files and parse
 * problems on the error stream and writes the lessons, sorted by time, as CSV on the output
 * stream.
 */
#include "journal/CommandLine.h"

#include "journal/Csv.h"
#include "journal/Journal.h"
#include "journal/Texts.h"
#include "platform/Terminal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace journal {

namespace {

using platform::print;

QString tr(const char* russian, const char* english) {
    return platform::inUserLanguage(russian, english);
}

// Why a path named on the command line cannot be read; empty when it can.
QString unreadable(const QString& path) {
    // A folder must be readable to list its files and executable to be entered, so both are
    // required.
    const QFileInfo info(path);
    if (!info.exists())
        return tr("нет такого файла или папки", "no such file or folder");
    if (info.isDir())
        return info.isReadable() && info.isExecutable()
                   ? QString()
                   : tr("папка не открывается: нет прав",
                        "the folder cannot be opened: no permission");
    // A file is tested by really opening it for reading; the QFile closes it when it goes out of
    // scope.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tr("файл не открывается: нет прав на чтение",
                  "the file cannot be opened: no permission");
    return {};
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption csv(QStringLiteral("csv"));
    const platform::StandardOptions standard;
    parser.addOptions({csv, standard.help, standard.version});
    parser.addPositionalArgument(QStringLiteral("paths"), QString());
    CommandLine line;
    // A parse failure, such as an unknown option, gives Mode::Error with platform::refusal's
    // message and no paths.
    if (!parser.parse(arguments)) {
        line.mode = CommandLine::Mode::Error;
        line.error = platform::refusal(parser);
        return line;
    }
    line.paths = parser.positionalArguments();
    // Help wins over version, and version wins over --csv: with "--csv --help" the mode is Help.
    // With none of the three the mode stays Window, and the paths, possibly none, are for the
    // window.
    if (parser.isSet(standard.help)) {
        line.mode = CommandLine::Mode::Help;
    } else if (parser.isSet(standard.version)) {
        line.mode = CommandLine::Mode::Version;
    } else if (parser.isSet(csv)) {
        line.mode = CommandLine::Mode::Csv;
        // Unlike the window, --csv has no default file, so with no path it becomes an error.
        if (line.paths.isEmpty()) {
            line.mode = CommandLine::Mode::Error;
            line.error = tr("после --csv назовите файл результатов или папку",
                            "name a results file or a folder after --csv");
        }
    }
    return line;
}

// The exit codes described here match writeCsv's returns of 0, 1 and 2; writeCsv itself never
// returns 64.
QString helpText() {
    return tr("Журнал Звуколада: уроки учеников из файлов результатов.\n"
              "\n"
              "Запуск:\n"
              "  zvukolad-journal [ФАЙЛ_ИЛИ_ПАПКА...]\n"
              "      открыть журнал; без параметров - файл результатов этого компьютера.\n"
              "      Папка - это все файлы *.txt в ней (например, общая папка Test,\n"
              "      по файлу на компьютер класса). Журнал следит за файлами: новые\n"
              "      ответы учеников появляются в нём сами.\n"
              "  zvukolad-journal --csv ФАЙЛ_ИЛИ_ПАПКА...\n"
              "      вывести уроки в формате CSV (UTF-8, с заголовком) и завершиться.\n"
              "\n"
              "Параметры:\n"
              "  --csv          уроки в CSV в стандартный вывод, замечания - в поток ошибок\n"
              "  -h, --help     эта справка\n"
              "  -v, --version  версия программы\n"
              "\n"
              "Код завершения с --csv: 0 - всё прочитано; 1 - какой-то файл в папке не\n"
              "прочитан (остальное выведено); 2 - названный файл или папка не читается\n"
              "(ничего не выведено); 64 - неверные параметры.\n",
              "Zvukolad journal: the pupils' lessons from the results files.\n"
              "\n"
              "Usage:\n"
              "  zvukolad-journal [FILE_OR_FOLDER...]\n"
              "      open the journal; with no arguments, this computer's results file.\n"
              "      A folder stands for every *.txt file in it (the shared folder Test,\n"
              "      one file per computer of a class). The journal watches the files:\n"
              "      new answers of the pupils appear by themselves.\n"
              "  zvukolad-journal --csv FILE_OR_FOLDER...\n"
              "      write the lessons as CSV (UTF-8, with a header row) and exit.\n"
              "\n"
              "Options:\n"
              "  --csv          lessons as CSV to standard output, remarks to standard error\n"
              "  -h, --help     this help\n"
              "  -v, --version  the program's version\n"
              "\n"
              "Exit status with --csv: 0 all read; 1 a file in a folder could not be read\n"
              "(the rest is written); 2 a file or folder named cannot be read (nothing is\n"
              "written); 64 wrong arguments.\n");
}

QString versionText() {
    return QStringLiteral("zvukolad-journal %1\n").arg(QCoreApplication::applicationVersion());
}

// Every named path is checked before anything is written, so all the unreadable ones are reported
// together, and any one of them is enough to return 2 with out left empty.
int writeCsv(const QStringList& paths, std::FILE* out, std::FILE* err) {
    bool failed = false;
    for (const QString& path : paths) {
        if (const QString why = unreadable(path); !why.isEmpty()) {
            print(err, QStringLiteral("zvukolad-journal: %1: %2\n").arg(path, why));
            failed = true;
        }
    }
    if (failed)
        return 2;
    // A single refresh() finds the *.txt files in the named folders and reads every file once.
    Journal journal;
    journal.setSources(paths);
    journal.refresh();
    int status = 0;
    for (const JournalFile& f : journal.files()) {
        // A file the journal could not read, such as one in a folder without read permission,
        // makes the status 1, but the other files' lessons are still written.
        if (!f.error.isEmpty()) {
            print(err, QStringLiteral("zvukolad-journal: %1: %2\n").arg(f.path, f.error));
            status = 1;
        }
        // Each parse problem is printed as path:line: description: excerpt, one to a line.
        for (const resultslog::Problem& p : f.log.problems)
            print(err, QStringLiteral("%1:%2: %3: %4\n")
                           .arg(f.path)
                           .arg(p.line)
                           .arg(problemText(p), p.excerpt));
    }
    std::vector<LessonFacts> lessons = allFacts(journal);
    sortByTime(lessons);
    // The CSV is written without the byte order mark that the window's CSV export adds.
    const QByteArray csv = lessonsCsv(lessons, false);
    std::fwrite(csv.constData(), 1, size_t(csv.size()), out);
    // Flushed so that the whole CSV is out before the caller exits with the status.
    std::fflush(out);
    return status;
}

} // namespace journal
