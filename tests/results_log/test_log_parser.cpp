// Results files read back: lessons written through the program's own results
// log come back as the same attempts and totals; damaged and foreign files are
// reported and the rest of them is still read.

#include "LessonWriter.h"
#include "platform/Clock.h"
#include "results_log/LogParser.h"
#include "results_log/LogRecord.h"

#include <QTemporaryDir>
#include <QTextCodec>

#include <QtTest>

using namespace resultslog;
using classgen::ScriptedLesson;
using classgen::ScriptedSummary;
using Kind = Problem::Kind;

// The metatype declarations let these list types serve as data columns and be fetched with QFETCH.
Q_DECLARE_METATYPE(QList<ScriptedLesson>)
Q_DECLARE_METATYPE(QList<Kind>)

namespace {

// A moment with seconds, so the header carries a full time; only midnight is written as the date
// alone.
const QDateTime morning(QDate(2008, 3, 12), QTime(10, 15, 32));

// An attempt as the test expects it: "Н5+" right, "Н5-" wrong, "Н5x" given up.
QString describe(const Attempt& a) {
    // An attempt with no known exercise shows as "?", and any outcome other than Right or Wrong
    // shows as "x".
    const QString name =
        a.exercise == unknownExercise ? QStringLiteral("?") : logExercises()[a.exercise].name;
    return name + (a.outcome == Outcome::Right ? u'+' : a.outcome == Outcome::Wrong ? u'-' : u'x');
}

QStringList describe(const std::vector<Attempt>& attempts) {
    QStringList out;
    for (const Attempt& a : attempts)
        out << describe(a);
    return out;
}

// Kinds keep the parser's order, so the comparisons check order and repeats as well as which kinds
// appear.
QList<Kind> kindsOf(const ParsedLog& log) {
    QList<Kind> kinds;
    for (const Problem& p : log.problems)
        kinds << p.kind;
    return kinds;
}

// Results files are expected in Windows-1251; a file in UTF-8 is still read, but it is reported as
// a Utf8Text problem.
QByteArray cp1251(const QString& text) {
    return QTextCodec::codecForName("Windows-1251")->fromUnicode(text);
}

// The default date has the day.month.year and hour:minute:second form used across these rows.
QString header(const QString& name, const QString& date = QStringLiteral("12.03.2008 10:15:32")) {
    return LogHeader(date, name);
}

QString summary(int questions, int correct, const QString& right, const QString& wrong) {
    return LogSummary(questions, correct, right, wrong);
}

} // namespace

// One temporary folder serves every slot, and files numbers each written file 1.txt, 2.txt and so
// on, so data rows never add to each other's file.
class LogParserTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    int files = 0;

    // Every lesson of a row is written to the same path, and a Russian parser reads it back. The
    // QVERIFY2 sits inside a lambda because a failing QVERIFY returns from its function, which
    // this function, returning a ParsedLog, cannot do.
    ParsedLog writeAndRead(const QList<ScriptedLesson>& lessons) {
        const QString path = dir.filePath(QStringLiteral("%1.txt").arg(++files));
        classgen::LessonWriter writer(dir.filePath(QStringLiteral("data")));
        for (const ScriptedLesson& l : lessons)
            writer.write(path, l);
        QString error;
        LogParser parser(QLocale(QLocale::Russian, QLocale::Russia));
        ParsedLog log = parseLogFile(path, &error, parser);
        [&] { QVERIFY2(error.isEmpty(), qPrintable(error)); }();
        return log;
    }

private slots:
    void roundTrip_data();
    void roundTrip();
    void datesOfEveryLocale_data();
    void datesOfEveryLocale();
    void ambiguousDateFollowsThePreferredLocale();
    void summaryLists_data();
    void summaryLists();
    void damagedInput_data();
    void damagedInput();
    void fiftyMegabytes_data();
    void fiftyMegabytes();
    void unreadablePaths();
};

void LogParserTest::roundTrip_data() {
    QTest::addColumn<QList<ScriptedLesson>>("lessons");
    // Per lesson: the pupil as the file holds it, and the attempts.
    QTest::addColumn<QStringList>("pupils");
    QTest::addColumn<QList<QStringList>>("attempts");

    // Three questions, one correct; in the wrong list "Н1/2/0" is two wrong answers and a give-up,
    // matching the entries да, нет, нет and пропуск.
    const ScriptedSummary typedSummary{3, 1, QStringLiteral(" Н1"), QStringLiteral("Н1/2/0 ")};
    QTest::newRow("typed answers, a give-up")
        << QList<ScriptedLesson>{{"Иванов",
                                  morning,
                                  {" Н1 - да,", " Н1 - нет,", " Н1 - нет,", " Н1 - пропуск, "},
                                  typedSummary}}
        << QStringList{"Иванов"} << QList<QStringList>{{"Н1+", "Н1-", "Н1-", "Н1x"}};

    // Every family's texts, with the Latin and Cyrillic letters each writes.
    const QStringList allTexts{" N2 - yes,",  " N2 - no,",       " Н3 - да,",   " N5 - yes,",
                               " Н5 - no,",   " Н5 - cancel, ",  " Н6 - да,",   " Н7 - да, ",
                               " Н7 - нет, ", " Н8 - пропуск, ", " K1 - да,",   " K2 - yes,",
                               " K2 - нет,",  " K3 - пропуск, ", " K4 - да,",   " И1 - да, ",
                               "  И1 - да, ", " А1 - нет,",      " M1 - yes, ", "  M1 - yes, ",
                               " M1 - no, ",  "  Тн1 - да, ",    " Тн1 - нет, "};
    QTest::newRow("all three families")
        << QList<ScriptedLesson>{{"Петрова", morning, allTexts,
                                  ScriptedSummary{20, 13, " N2 Н3 Н5 Н6 Н7 K1 K2 K4 2И1 2M1 Тн1",
                                                  "N2/1 Н5/1/0 Н7/1 N8/0/0 K2/1 А1/1 M1/1 Тн1/1 "}}}
        << QStringList{"Петрова"}
        << QList<QStringList>{{"Н2, Н4+", "Н2, Н4-", "Н3+", "Н5+", "Н5-", "Н5x",  "Н6+", "Н7+",
                               "Н7-",     "Н8x",     "K1+", "K2+", "K2-", "K3x",  "K4+", "И1+",
                               "И1+",     "А1-",     "Т1+", "Т1+", "Т1-", "Тн1+", "Тн1-"}};

    // The first lesson has no summary, and the second starts 600 s later in the same file; both
    // come back as separate lessons of the same pupil.
    QTest::newRow("a lesson cut short, then the next one")
        << QList<ScriptedLesson>{{"Сидоров", morning, {" Н1 - да,", " N2 - no,"}, std::nullopt},
                                 {"Сидоров",
                                  morning.addSecs(600),
                                  {" Н7 - да, "},
                                  ScriptedSummary{1, 1, " Н7", ""}}}
        << QStringList{"Сидоров", "Сидоров"} << QList<QStringList>{{"Н1+", "Н2, Н4-"}, {"Н7+"}};

    // A header with nothing after it still gives a lesson, with no attempts and no summary.
    QTest::newRow("no attempt and no summary at the end of the file")
        << QList<ScriptedLesson>{{"Ким", morning, {}, std::nullopt}} << QStringList{"Ким"}
        << QList<QStringList>{{}};

    // Each character the code page lacks comes back as one "?", so the emoji, a surrogate pair,
    // and ß give one "?" each.
    QTest::newRow("letters outside the code page")
        << QList<ScriptedLesson>{{"Ли Сяо😀 Straße",
                                  morning,
                                  {" Н1 - да,"},
                                  ScriptedSummary{1, 1, " Н1", ""}}}
        << QStringList{"Ли Сяо? Stra?e"} << QList<QStringList>{{"Н1+"}};

    QTest::newRow("the midnight form: the date alone")
        << QList<ScriptedLesson>{{"Орлова",
                                  QDateTime(QDate(2009, 1, 2), QTime(0, 0)),
                                  {" Н1 - нет,"},
                                  ScriptedSummary{1, 0, "", "Н1/1 "}}}
        << QStringList{"Орлова"} << QList<QStringList>{{"Н1-"}};

    QTest::newRow("a name with spaces, a hyphen and digits")
        << QList<ScriptedLesson>{{"Анна-Мария Ким 5Б", morning, {"  M1 - yes, "}, std::nullopt}}
        << QStringList{"Анна-Мария Ким 5Б"} << QList<QStringList>{{"Т1+"}};
}

void LogParserTest::roundTrip() {
    QFETCH(QList<ScriptedLesson>, lessons);
    QFETCH(QStringList, pupils);
    QFETCH(QList<QStringList>, attempts);
    const ParsedLog log = writeAndRead(lessons);
    // value(0) gives an empty Problem when the list is empty, so the failure message is only read
    // when a problem exists.
    QVERIFY2(log.problems.isEmpty(), qPrintable(log.problems.value(0).excerpt));
    QCOMPARE(log.lessons.size(), size_t(lessons.size()));
    for (qsizetype i = 0; i < lessons.size(); ++i) {
        const LessonRecord& got = log.lessons[i];
        QCOMPARE(got.pupil, pupils[i]);
        QCOMPARE(got.when, lessons[i].when);
        QCOMPARE(got.timeWritten, lessons[i].when.time() != QTime(0, 0));
        QCOMPARE(describe(got.attempts), attempts[i]);
        QCOMPARE(got.summary.has_value(), lessons[i].summary.has_value());
        if (got.summary) {
            QCOMPARE(got.summary->questions, lessons[i].summary->questions);
            QCOMPARE(got.summary->correct, lessons[i].summary->correct);
            QCOMPARE(got.summary->correctList, lessons[i].summary->correctList);
            QCOMPARE(got.summary->wrongList, lessons[i].summary->wrongList);
        }
    }
}

void LogParserTest::datesOfEveryLocale_data() {
    QTest::addColumn<QString>("locale");
    // The "C" locale and locales with other digits and date orders are included; each writes its
    // dates in its own form.
    for (const char* name : {"ru_RU", "uk_UA", "be_BY", "en_US", "en_GB", "de_DE", "fr_FR", "bg_BG",
                             "hu_HU", "zh_CN", "ko_KR", "ar_EG", "fa_IR", "bn_BD", "C"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Written by a program running in each locale, read on a Russian computer;
// with the time and in the midnight form, where the surname follows the date.
void LogParserTest::datesOfEveryLocale() {
    QFETCH(QString, locale);
    const QLocale writer(locale);
    LogParser parser(QLocale(QLocale::Russian, QLocale::Russia));
    for (const QDateTime& moment : {QDateTime(QDate(2024, 11, 23), QTime(14, 5, 9)),
                                    QDateTime(QDate(2024, 11, 23), QTime(0, 0))}) {
        // The date is formatted the way the writer's locale would write it, but the parser is
        // Russian, so each foreign form must still be recognised.
        const QString date = platform::formatDateTime(moment, writer);
        // The code page has no Arabic or Bengali digits: a program running in
        // such a locale writes them as "?", and only a file saved in UTF-8
        // keeps them.
        const QString text = header(QStringLiteral("Ёлкина"), date) + QStringLiteral(" Н1 - да,");
        // Text the code page can hold is stored in Windows-1251; the rest is stored in UTF-8,
        // which adds exactly one Utf8Text problem and nothing else.
        const bool encodable = QTextCodec::codecForName("Windows-1251")->canEncode(text);
        const ParsedLog log = parser.parse(encodable ? cp1251(text) : text.toUtf8());
        QCOMPARE(kindsOf(log), encodable ? QList<Kind>{} : QList<Kind>{Kind::Utf8Text});
        QCOMPARE(log.lessons.size(), size_t(1));
        QCOMPARE(log.lessons[0].when, moment);
        QCOMPARE(log.lessons[0].pupil, QStringLiteral("Ёлкина"));
        // dateText keeps the date exactly as written, while when holds the moment it was read as.
        QCOMPARE(log.lessons[0].dateText, date);
        QCOMPARE(log.lessons[0].attempts.size(), size_t(1));
    }
}

// 3/12/08 is 12 March in the United States and 3 December in Spain: the
// preferred locale decides.
void LogParserTest::ambiguousDateFollowsThePreferredLocale() {
    const QByteArray bytes =
        cp1251(header(QStringLiteral("Ким"), QStringLiteral("3/12/08 9:00:00")));
    LogParser american(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(american.parse(bytes).lessons.at(0).when.date(), QDate(2008, 3, 12));
    LogParser spanish(QLocale(QLocale::Spanish, QLocale::Spain));
    QCOMPARE(spanish.parse(bytes).lessons.at(0).when.date(), QDate(2008, 12, 3));
}

void LogParserTest::summaryLists_data() {
    QTest::addColumn<QString>("correct");
    QTest::addColumn<QString>("wrong");
    // code:count, "!" after a give-up; "bad" when the list does not read.
    QTest::addColumn<QStringList>("items");
    // Empty lists read as empty rather than damaged, so only the "|" separator appears.
    QTest::newRow("empty") << ""
                           << "" << QStringList{"|"};
    // In the correct list, a number before the code is its count ("3Н3" is 3) and a missing one
    // means 1. In the wrong list, "code/count" adds "/0" for a give-up, shown as "!", and a Latin
    // N reads as Н.
    QTest::newRow("counts and codes")
        << " Н1 3Н3 12Тн1"
        << "Н1/2 Н3/3/0 N8/2/0 "
        << QStringList{"Н1:1", "Н3:3", "Тн1:12", "|", "Н1:2", "Н3:3!", "Н8:2!"};
    // N2 and N4 both map to the exercise "Н2, Н4" but stay separate items.
    QTest::newRow("Н2 and Н4 apart")
        << " N2 2N4"
        << "N4/1 " << QStringList{"Н2, Н4:1", "Н2, Н4:2", "|", "Н2, Н4:1"};
    // One unreadable item makes the whole list std::nullopt, not just that item.
    QTest::newRow("a damaged wrong list") << " Н1"
                                          << "Н1/x " << QStringList{"Н1:1", "|", "bad"};
    // A third field other than 0 makes the list unreadable.
    QTest::newRow("a give-up that is not /0") << ""
                                              << "Н1/2/5 " << QStringList{"|", "bad"};
}

void LogParserTest::summaryLists() {
    QFETCH(QString, correct);
    QFETCH(QString, wrong);
    QFETCH(QStringList, items);
    QStringList got;
    // std::nullopt is recorded as "bad", and an item with no known exercise shows its raw code.
    auto add = [&](const std::optional<QList<ListItem>>& list) {
        if (!list) {
            got << QStringLiteral("bad");
            return;
        }
        for (const ListItem& i : *list) {
            const QString name =
                i.exercise == unknownExercise ? i.code : logExercises()[i.exercise].name;
            got << name + u':' + QString::number(i.count) +
                       (i.gaveUp ? QStringLiteral("!") : QString());
        }
    };
    add(readCorrectList(correct));
    got << QStringLiteral("|");
    add(readWrongList(wrong));
    QCOMPARE(got, items);
}

void LogParserTest::damagedInput_data() {
    QTest::addColumn<QByteArray>("bytes");
    // lessons counts every lesson read, finished the ones with a summary, attempts all attempts
    // together, and problems the kinds in the order they are listed.
    QTest::addColumn<int>("lessons");
    QTest::addColumn<int>("finished");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<QList<Kind>>("problems");

    // The Иванов entries have no summary of their own; done matches them with 2 questions and 1
    // right, and petrova is a complete lesson with one attempt.
    const QString ivanov = header("Иванов") + " Н1 - да, Н1 - нет,";
    const QString done = summary(2, 1, " Н1", "Н1/1 ");
    const QString petrova = header("Петрова") + " Н7 - да, " + summary(1, 1, " Н7", "");

    QTest::newRow("empty file") << QByteArray() << 0 << 0 << 0 << QList<Kind>{};
    QTest::newRow("blank lines only") << QByteArray("\r\n\r\n\n") << 0 << 0 << 0 << QList<Kind>{};
    // The cut entry is dropped but the lesson stays, so the two lessons hold 2 attempts and only
    // Петрова's is finished.
    QTest::newRow("a line cut inside an entry")
        << cp1251(header("Иванов") + " Н1 - да, Н1 - пр" + petrova) << 2 << 1 << 2
        << QList<Kind>{Kind::CutEntry};
    // A header cut in its time still starts a lesson, one with no attempts.
    QTest::newRow("a header cut in its time")
        << cp1251("\r\n\r\nЗвуколад      12.03.2008 10:1" + petrova) << 2 << 1 << 1
        << QList<Kind>{Kind::DamagedHeader};
    // The cut summary leaves Иванов unfinished but keeps both of his attempts.
    QTest::newRow("a summary cut in the middle")
        << cp1251(ivanov + "\r\n Общее количество вопросов:  2  Количество прав" + petrova) << 2
        << 1 << 3 << QList<Kind>{Kind::DamagedSummary};
    QTest::newRow("text between entries")
        << cp1251(header("Иванов") + " Н1 - да,#@! x Н1 - нет," + done) << 1 << 1 << 2
        << QList<Kind>{Kind::DamagedText};
    // Of the three entries, two still count as attempts, with one UnknownEntry for each of the two
    // unknown ones.
    QTest::newRow("unknown code and unknown word")
        << cp1251(header("Иванов") + " Х9 - да, Н1 - может, Н1 - нет," + done) << 1 << 1 << 2
        << QList<Kind>{Kind::UnknownEntry, Kind::UnknownEntry};
    QTest::newRow("a UTF-8 file") << (ivanov + done + petrova).toUtf8() << 2 << 2 << 3
                                  << QList<Kind>{Kind::Utf8Text};
    QTest::newRow("a UTF-8 file with its mark")
        << QByteArray("\xef\xbb\xbf") + (ivanov + done).toUtf8() << 1 << 1 << 2
        << QList<Kind>{Kind::Utf8Text};
    QByteArray garbage;
    // A fixed formula, so the bytes are the same on every run and cover every byte value.
    for (int i = 0; i < 4096; ++i)
        garbage += char((i * 7919 + 13) % 256);
    QTest::newRow("binary garbage") << garbage << 0 << 0 << 0 << QList<Kind>{Kind::NotResultsFile};
    QTest::newRow("another text file") << cp1251("Список покупок:\r\nхлеб, молоко\r\n") << 0 << 0
                                       << 0 << QList<Kind>{Kind::NotResultsFile};
    QTest::newRow("garbage between lessons")
        << cp1251(ivanov + done) + QByteArray("\x00\x01\xfe\x7f garbage\r\n", 14) + cp1251(petrova)
        << 2 << 2 << 3 << QList<Kind>{Kind::Garbage};
    // A second summary with no lesson of its own is reported and not attached to Петрова.
    QTest::newRow("a summary with no lesson")
        << cp1251(petrova + done) << 1 << 1 << 1 << QList<Kind>{Kind::LostSummary};
    // Entries on a line with no header before them are reported and not added to Петрова's lesson,
    // so the attempt count stays at 1.
    QTest::newRow("entries with no header") << cp1251(petrova + "\r\n Н1 - да, Н1 - нет,") << 1 << 1
                                            << 1 << QList<Kind>{Kind::HeaderlessLine};
    QTest::newRow("a stray line") << cp1251(ivanov + done + "\r\nпривет" + petrova) << 2 << 2 << 3
                                  << QList<Kind>{Kind::StrayLine};
    // Bare LF line ends read exactly like CRLF, with no problem.
    QTest::newRow("line ends without CR")
        << cp1251(ivanov + done + petrova).replace("\r\n", "\n") << 2 << 2 << 3 << QList<Kind>{};
    // The entries hold no right answer while the summary claims one, which is reported but the
    // lesson is still read.
    QTest::newRow("more right answers in the summary than in the entries")
        << cp1251(header("Иванов") + " Н1 - нет," + done) << 1 << 1 << 1
        << QList<Kind>{Kind::CountsDisagree};
}

void LogParserTest::damagedInput() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, lessons);
    QFETCH(int, finished);
    QFETCH(int, attempts);
    QFETCH(QList<Kind>, problems);
    LogParser parser(QLocale(QLocale::Russian, QLocale::Russia));
    const ParsedLog log = parser.parse(bytes);
    QCOMPARE(int(log.lessons.size()), lessons);
    int gotFinished = 0, gotAttempts = 0;
    for (const LessonRecord& l : log.lessons) {
        gotFinished += l.summary.has_value();
        gotAttempts += int(l.attempts.size());
    }
    QCOMPARE(gotFinished, finished);
    QCOMPARE(gotAttempts, attempts);
    QCOMPARE(kindsOf(log), problems);
    // problemCount must equal the listed problems here, and each problem's line must fall within
    // the lines read.
    QCOMPARE(log.problemCount, qint64(problems.size()));
    for (const Problem& p : log.problems)
        QVERIFY(p.line >= 1 && p.line <= log.lines);
}

void LogParserTest::fiftyMegabytes_data() {
    QTest::addColumn<bool>("oneLine");
    QTest::newRow("many lessons") << false;
    QTest::newRow("one line of entries") << true;
}

// A file of 50 MB is read whole: no lesson or attempt is lost and the problems
// listed stay few.
void LogParserTest::fiftyMegabytes() {
    QFETCH(bool, oneLine);
    const QByteArray lesson =
        cp1251(header("Иванов") + " Н1 - да, Н1 - нет," + summary(2, 1, " Н1", "Н1/1 "));
    const QByteArray entry = cp1251(" Н1 - да,x");
    const QByteArray& unit = oneLine ? entry : lesson;
    // 50 << 20 is 52,428,800 bytes; dividing and adding one unit makes the total reach at least
    // that.
    const qsizetype count = (50 << 20) / unit.size() + 1;
    // In the one-line case, a single header comes first and every entry follows on the same line;
    // reserve adds room for that header.
    QByteArray bytes = oneLine ? cp1251(header("Петров")) : QByteArray();
    bytes.reserve(count * unit.size() + 100);
    for (qsizetype i = 0; i < count; ++i)
        bytes += unit;
    QVERIFY(bytes.size() >= 50 << 20);
    QTemporaryDir tmp;
    QFile file(tmp.filePath("big.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    // The bytes in memory are freed before the file is parsed.
    bytes.clear();
    LogParser parser(QLocale(QLocale::Russian, QLocale::Russia));
    QString error;
    const ParsedLog log = parseLogFile(file.fileName(), &error, parser);
    QVERIFY(error.isEmpty());
    if (oneLine) {
        QCOMPARE(log.lessons.size(), size_t(1));
        QCOMPARE(qsizetype(log.lessons[0].attempts.size()), count);
        // problemCount counts every problem, but only maxListedProblems of them are kept in the
        // list.
        QCOMPARE(log.problemCount, qint64(count)); // the "x" after each entry
        QCOMPARE(log.problems.size(), ParsedLog::maxListedProblems);
    } else {
        QCOMPARE(qsizetype(log.lessons.size()), count);
        QCOMPARE(log.problemCount, 0);
    }
}

void LogParserTest::unreadablePaths() {
    // A default-constructed parser is enough, because these paths fail before any text is parsed.
    LogParser parser;
    QString error;
    QVERIFY(parseLogFile(dir.filePath("missing.txt"), &error, parser).lessons.empty());
    QCOMPARE(error, QStringLiteral("файла нет"));
    parseLogFile(dir.path(), &error, parser);
    QCOMPARE(error, QStringLiteral("это папка, а не файл"));
    if (::geteuid() != 0) { // root reads everything
        QFile locked(dir.filePath("locked.txt"));
        QVERIFY(locked.open(QIODevice::WriteOnly));
        locked.close();
        // An empty permission set leaves the file unreadable for its owner.
        locked.setPermissions({});
        parseLogFile(locked.fileName(), &error, parser);
        QCOMPARE(error, QStringLiteral("нет прав на чтение"));
    }
}

QTEST_MAIN(LogParserTest)
#include "test_log_parser.moc"
