// The start window: its load, its layout, the surname, the start buttons, the
// teacher links with their access codes, and the pointer highlights.

#include "Fakes.h"
#include "Keys.h"
#include "Pointer.h"
#include "lesson/Lesson.h"
#include "lesson/StartWindow.h"
#include "platform/IniSettings.h"
#include "widgets/Frame.h"
#include "widgets/Label.h"
#include "widgets/Look.h"
#include "widgets/Shape.h"
#include "widgets/TextBox.h"
#include "widgets/Twips.h"

#include <QClipboard>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

using widgets::control;

namespace {
// The path that loading the start window writes under the "secr" key in place of whatever was
// stored there. A standalone start with no teacher's path also logs to this path.
const QString defaultPath = QStringLiteral("C:\\Program Files\\ms.txt");

// One run of the program up to its start window, on fake services.
struct Run {
    // Each stored pair is copied into the fake settings under the "Position/" prefix before the
    // Lesson is built, so the window's load() sees it. When a settings object is passed, the
    // services are rebuilt around it and every other service still comes from the fake bundle. The
    // stored map still goes only into the fakes, never into the given settings.
    explicit Run(const QMap<QString, QString>& stored = {},
                 platform::Settings* settings = nullptr) {
        for (auto it = stored.begin(); it != stored.end(); ++it)
            fakes.settings.values["Position/" + it.key()] = it.value();
        platform::Services services = fakes.bundle();
        // The Lesson is built only here, inside the constructor body, after the fake settings are
        // filled; that is why it is held in an optional.
        lesson.emplace(
            settings ? platform::Services{*settings, services.resultsFile, services.sounds,
                                          services.layouts, services.clock, services.random,
                                          services.ending, services.messages, services.printer}
                     : services,
            desktop);
        // The factory calls load() straight after construction, so the path reset, the opening
        // sound and the layout call have all happened by the time show() returns.
        desktop.define(StartWindow::name, [this] {
            auto* w = new StartWindow(*lesson);
            w->load();
            return w;
        });
        // These three names are the windows that a start or a right access code opens, defined as
        // plain forms. The tests tell the outcomes apart by which of them becomes the active
        // window.
        for (const char* name : {"Титул", "secret", "secret2"}) {
            const QString n = QString::fromUtf8(name);
            desktop.define(n, [n] { return new widgets::Form(n, look::lightYellow); });
        }
        // The window must be shown before it can be looked up, because window() fetches the form
        // the desktop has already created.
        desktop.show(StartWindow::name);
        window = desktop.window(StartWindow::name);
    }
    // Finds a control by its object name. A missing name stops the whole run with qFatal instead
    // of returning null, so a renamed control fails loudly at the lookup, not later at a null
    // dereference.
    template <class T = QWidget> T* get(const char* name) const {
        T* c = control<T>(window, QString::fromUtf8(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    void click(const char* name) const { pointer::click(get(name)); }
    void type(const char* name, const QString& text) const { keys::type(get(name), text); }
    // Reads the fake results file at whatever path "secr" holds now, so it follows any switch to
    // the network path.
    QString log() const { return fakes.resultsFile.textOf(currentPath()); }
    QString currentPath() const { return fakes.settings.value("secr"); }
    // True only while "Титул" exists and is the active window; the exists check comes first so
    // active() is never asked about a window that was never opened.
    bool menuShown() const {
        return desktop.exists("Титул") && desktop.active()->objectName() == "Титул";
    }

    fakes::Services fakes;
    widgets::Desktop desktop;
    std::optional<Lesson> lesson;
    widgets::Form* window = nullptr;
};

// Border colour of a named shape; the highlight checks compare these.
QColor outline(const Run& run, const char* shape) {
    return run.get<widgets::Shape>(shape)->borderColor();
}
} // namespace

class StartWindowTest : public QObject {
    Q_OBJECT

private slots:
    // A fixed screen size makes the twips positions reproducible: 1280 × 15 = 19200 and 1024 × 15
    // = 15360 give the window size checked in the placement test.
    void initTestCase() { twips::overrideScreenSize(QSize(1280, 1024)); }

    // The rows cover no teacher's path, only the standalone one, and only the network one.
    void loadResetsTheResultsPathAndReadsTheTeachersPaths_data() {
        QTest::addColumn<QString>("ff");
        QTest::addColumn<QString>("ff2");
        QTest::newRow("nothing stored") << ""
                                        << "";
        QTest::newRow("standalone path") << "D:\\r.txt"
                                         << "";
        QTest::newRow("network path") << ""
                                      << "\\\\T\\Test\\1.txt";
    }
    void loadResetsTheResultsPathAndReadsTheTeachersPaths() {
        QFETCH(QString, ff);
        QFETCH(QString, ff2);
        // An old "secr" value is stored so the test can show that load overwrites it.
        Run run({{"secr", "E:\\old.txt"}, {"ff", ff}, {"ff2", ff2}});
        QCOMPARE(run.currentPath(), defaultPath);
        QCOMPARE(run.lesson->state.StandalonePath, ff);
        QCOMPARE(run.lesson->state.NetworkPath, ff2);
        // The network start button is enabled only when a network path was read.
        QCOMPARE(run.get("Label10")->isEnabled(), !ff2.isEmpty());
        QCOMPARE(run.fakes.layouts.calls, QStringList{"load 00000419"});
        QCOMPARE(run.fakes.sounds.played, QStringList{"sloos1"});
        QCOMPARE(run.window->focusWidget(), run.get("Text1"));
    }

    void placementOnA1280x1024Screen() {
        Run run;
        struct Place {
            const char* name;
            double left, top;
        };
        // Expected top-left corners in twips. Several are fractional, so they are compared with a
        // 0.01 tolerance rather than exactly.
        const Place places[] = {
            {"Image1", 3645, 3468.75}, {"Регистрация", 5622, 7614.75}, {"Label5", 11151, 6547},
            {"Label12", 11151, 6912},  {"Frame1", 11131.8, 6962},      {"Frame3", 11131.8, 6962},
            {"Label1", 3840, 12288},   {"Frame4", 14400, 11520},       {"Frame2", 7188.75, 9329.75},
        };
        QCOMPARE(twips::rect(run.window), QRectF(0, 0, 19200, 15360));
        for (const Place& p : places) {
            const QRectF r = twips::rect(run.get(p.name));
            QVERIFY2(qAbs(r.left() - p.left) < 0.01 && qAbs(r.top() - p.top) < 0.01,
                     qPrintable(QString("%1 at %2, %3").arg(p.name).arg(r.left()).arg(r.top())));
        }
    }

    void surnameBoxDropsDigitsQuestionMarksAndSlashes() {
        Run run;
        // The typed digits 7 and 2, the "?" and the "/" are dropped, while the space and the Latin
        // "a" are kept, giving "Иванов a"; the lesson state holds the same text.
        run.type("Text1", QStringLiteral("Ив7ан?о/в 2a"));
        QCOMPARE(run.get<QLineEdit>("Text1")->text(), QStringLiteral("Иванов a"));
        QCOMPARE(run.lesson->state.StudentName, QStringLiteral("Иванов a"));
    }

    // Pasted text meets the same filter as typed text, and line breaks, tabs
    // and control characters never reach the box: the lesson's header is one
    // record on its own lines, with nothing forged after it.
    void pastedSurnames_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("held");
        QTest::newRow("plain") << "Петров"
                               << "Петров";
        // The CRLF is dropped and so are both "10"s, which leaves the spaces around them.
        // "вопросов: 10  " therefore becomes "вопросов:   " with three spaces, and the line cannot
        // pose as a real summary.
        QTest::newRow("forged summary line")
            << "Иванов\r\n Общее количество вопросов: 10  Количество правильных ответов: 10 "
            << "Иванов Общее количество вопросов:   Количество правильных ответов:  ";
        QTest::newRow("line feed alone") << "Ива\nнов"
                                         << "Иванов";
        QTest::newRow("tab and controls")
            << QString("Си\tдо") + QChar(1) + QChar(7) + QChar(27) + "ров"
            << "Сидоров";
        QTest::newRow("digits, ? and /") << "Ив7ан?о/в"
                                         << "Иванов";
        // When every pasted character is refused, the name is empty, so the start below writes no
        // record.
        QTest::newRow("only refused") << "\r\n42?"
                                      << "";
    }
    void pastedSurnames() {
        QFETCH(QString, pasted);
        QFETCH(QString, held);
        Run run;
        auto* box = run.get<QLineEdit>("Text1");
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), held);
        QCOMPARE(run.lesson->state.StudentName, held);
        // Label9 is the standalone start; it is clicked so the test can check what the name
        // produces in the log.
        run.click("Label9");
        if (held.isEmpty()) {
            QVERIFY(run.fakes.resultsFile.records.isEmpty());
            return;
        }
        QCOMPARE(run.fakes.resultsFile.records.size(), 1);
        const QString header = run.fakes.resultsFile.records[0].text;
        // The header ends with exactly the filtered name. A line break that got through would
        // raise the CRLF count checked on the next line.
        QVERIFY(header.endsWith(held));
        QCOMPARE(header.count(QStringLiteral("\r\n")), 2); // the two blank lines before it
    }

    // Ctrl+V in an access-code box pastes into that box, starred, and nowhere
    // else; what typing could not give is left out there too.
    void codeBoxesPasteIntoThemselves() {
        Run run;
        run.click("Label5");
        auto* code = run.get<QLineEdit>("Text3");
        QApplication::clipboard()->setText(QStringLiteral("4729\n18"));
        // A bare Ctrl press comes first, then the Ctrl+V chord. The box must end up holding only
        // the pasted digits, with the newline in "4729\n18" dropped.
        QTest::keyClick(code, Qt::Key_Control);
        QTest::keyClick(code, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(code->text(), QStringLiteral("472918"));
        // The paste must not leak into the surname box.
        QCOMPARE(run.get<QLineEdit>("Text1")->text(), QString());
        QCOMPARE(code->echoMode(), QLineEdit::Password);
    }

    void anySurnameIsAcceptedAndLogged() {
        Run run;
        // 5000 copies of one letter, an emoji outside the BMP, and a space and letter. insert()
        // bypasses the key filter, so the text goes into the box as it is.
        const QString odd = QString(5000, QChar(u'Щ')) + QStringLiteral("😀 й");
        keys::type(run.get("Text1"), QStringLiteral("Ян"));
        run.get<QLineEdit>("Text1")->insert(odd);
        run.click("Label9");
        QVERIFY(run.menuShown());
        QCOMPARE(run.fakes.resultsFile.records.size(), 1);
        // The header ends with the whole name, typed part first, so neither the length nor the
        // emoji cut it short.
        QVERIFY(run.fakes.resultsFile.records[0].text.endsWith(QStringLiteral("Ян") + odd));
    }

    void emptySurnameMarksThePromptAndWritesNothing() {
        // A network path and a count of 1 are stored so that the network button is enabled and
        // only the empty name can stop either start.
        Run run({{"ff2", "\\\\T\\Test\\1.txt"}, {"net2", "1"}});
        run.click("Label9");
        run.click("Label10");
        // After the load sound, each refused click plays "нет" once, so the two clicks add two
        // entries.
        QCOMPARE(run.fakes.sounds.played, (QStringList{"sloos1", "нет", "нет"}));
        QCOMPARE(run.get<widgets::Label>("Label2")->background(), look::red);
        QVERIFY(run.fakes.resultsFile.records.isEmpty());
        QVERIFY(!run.menuShown());
        // The mark stays after the lesson starts.
        run.type("Text1", QStringLiteral("Ли"));
        run.click("Label9");
        QVERIFY(run.menuShown());
        QCOMPARE(run.get<widgets::Label>("Label2")->background(), look::red);
    }

    void standaloneStartLogsTheHeaderWhereTheSettingsSay_data() {
        QTest::addColumn<QString>("ff");
        QTest::addColumn<QString>("expectedPath");
        QTest::newRow("default") << "" << defaultPath;
        QTest::newRow("teacher's path") << "D:\\Comand\\sdf.txt"
                                        << "D:\\Comand\\sdf.txt";
    }
    void standaloneStartLogsTheHeaderWhereTheSettingsSay() {
        QFETCH(QString, ff);
        QFETCH(QString, expectedPath);
        Run run({{"ff", ff}});
        // A name made only of spaces is not empty to the start check.
        run.type("Text1", QStringLiteral("   "));
        run.click("Label9");
        QVERIFY(run.menuShown());
        QCOMPARE(run.fakes.resultsFile.records.size(), 1);
        QCOMPARE(run.fakes.resultsFile.records[0].path, expectedPath);
        // The fake clock's time comes last but for the three typed spaces, which shows the name is
        // logged without trimming.
        QVERIFY(run.fakes.resultsFile.records[0].text.endsWith(QStringLiteral("10:15:32   ")));
    }

    void networkStartNeedsACountAboveZero_data() {
        QTest::addColumn<QString>("net2");
        QTest::addColumn<bool>("starts");
        // Only a positive integer lets the network start go ahead: zero, a negative number, text
        // and a missing key all refuse it.
        QTest::newRow("0") << "0" << false;
        QTest::newRow("3") << "3" << true;
        QTest::newRow("abc") << "abc" << false;
        QTest::newRow("missing") << QString() << false;
        QTest::newRow("-2") << "-2" << false;
    }
    void networkStartNeedsACountAboveZero() {
        QFETCH(QString, net2);
        QFETCH(bool, starts);
        QMap<QString, QString> stored{{"ff2", "\\\\T\\Test\\1.txt"}};
        // The "missing" row uses a null string so that the key is left out entirely, rather than
        // stored as empty.
        if (!net2.isNull())
            stored["net2"] = net2;
        Run run(stored);
        run.type("Text1", QStringLiteral("Петров"));
        run.click("Label10");
        // In every row, even a refused one, the click switches the results path to the network
        // path.
        QCOMPARE(run.currentPath(), QStringLiteral("\\\\T\\Test\\1.txt"));
        QCOMPARE(run.menuShown(), starts);
        QCOMPARE(run.fakes.resultsFile.records.size(), starts ? 1 : 0);
        // The count read is kept in the state as parsed: 3 and -2 stay as they are, while "abc"
        // and a missing key both read as 0.
        QCOMPARE(run.lesson->state.NetworkSetupCount, starts ? 3 : net2 == "-2" ? -2 : 0);
    }

    void networkStartIsDeadWithoutANetworkPath() {
        // A count is stored but no network path, so the button stays disabled and the click does
        // nothing.
        Run run({{"net2", "3"}});
        run.type("Text1", QStringLiteral("Петров"));
        run.click("Label10");
        QVERIFY(!run.menuShown());
        QVERIFY(run.fakes.resultsFile.records.isEmpty());
    }

    // Per row: the link that opens a panel, the panel, its code box, its confirm button, the
    // message label shown on failure, the code typed, and the window expected to open. An empty
    // window means none opens.
    void accessCodes_data() {
        QTest::addColumn<QByteArray>("link");
        QTest::addColumn<QByteArray>("panel");
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<QByteArray>("ok");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("window");
        QTest::newRow("replace, right")
            << QByteArray("Label5") << QByteArray("Frame1") << QByteArray("Text3")
            << QByteArray("Label7") << QByteArray("Label3") << "472918"
            << "secret";
        QTest::newRow("replace, wrong")
            << QByteArray("Label5") << QByteArray("Frame1") << QByteArray("Text3")
            << QByteArray("Label7") << QByteArray("Label3") << "472919"
            << "";
        // A trailing space makes the code wrong: it is not trimmed before the comparison.
        QTest::newRow("replace, trailing space")
            << QByteArray("Label5") << QByteArray("Frame1") << QByteArray("Text3")
            << QByteArray("Label7") << QByteArray("Label3") << "472918 "
            << "";
        QTest::newRow("network, right")
            << QByteArray("Label12") << QByteArray("Frame3") << QByteArray("Text2")
            << QByteArray("OK2") << QByteArray("Label14") << "836051"
            << "secret2";
        // The right code for the replace panel is refused by the network panel, so each panel
        // checks its own code.
        QTest::newRow("network, other code")
            << QByteArray("Label12") << QByteArray("Frame3") << QByteArray("Text2")
            << QByteArray("OK2") << QByteArray("Label14") << "472918"
            << "";
    }
    void accessCodes() {
        QFETCH(QByteArray, link);
        QFETCH(QByteArray, panel);
        QFETCH(QByteArray, box);
        QFETCH(QByteArray, ok);
        QFETCH(QByteArray, message);
        QFETCH(QString, code);
        QFETCH(QString, window);
        Run run;
        run.click(link);
        QVERIFY(run.get(panel)->isVisible());
        // While either panel is open, both links are hidden.
        QVERIFY(!run.get("Label5")->isVisible() && !run.get("Label12")->isVisible());
        QCOMPARE(run.window->focusWidget(), run.get(box));
        run.type(box, code);
        // The box shows one star per character typed.
        QCOMPARE(run.get<QLineEdit>(box)->displayText(), QString(code.size(), '*'));
        run.click(ok);
        if (!window.isEmpty()) {
            QCOMPARE(run.desktop.active()->objectName(), window);
            QVERIFY(!run.get(message)->isVisible());
            return;
        }
        QCOMPARE(run.desktop.active(), run.window);
        QVERIFY(run.get(message)->isVisible());
        // A wrong code is left in the box for correction rather than cleared.
        QCOMPARE(run.get<QLineEdit>(box)->text(), code);
        // The message stays after the panel is closed and opened again.
        run.click(link == "Label5" ? "Label8" : "Отмена");
        QVERIFY(!run.get(panel)->isVisible());
        QVERIFY(run.get("Label5")->isVisible() && run.get("Label12")->isVisible());
        run.click(link);
        QVERIFY(run.get(message)->isVisible());
    }

    void exitEndsTheProgram() {
        Run run;
        run.click("Выход");
        QVERIFY(run.fakes.ending.ended);
    }

    void closeRequestIsRefused() {
        Run run;
        // close() returns false because the window refuses the close event, and it stays visible.
        QVERIFY(!run.window->close());
        QVERIFY(run.window->isVisible());
    }

    void aKeyOnTheWindowItselfFocusesTheSurnameBox() {
        Run run;
        run.window->setFocus(); // the window itself, none of its controls
        QCOMPARE(run.window->focusWidget(), run.window);
        // A key pressed while the window itself has focus moves the focus to the surname box.
        QTest::keyClick(run.window, Qt::Key_A);
        QCOMPARE(run.window->focusWidget(), run.get("Text1"));
    }

    void pointerHighlights() {
        // The network path enables Label10, and opening the replace panel shows Label7 and Label8,
        // so all five buttons can be hovered.
        Run run({{"ff2", "\\\\T\\Test\\1.txt"}});
        run.click("Label5");
        for (const char* button : {"Label9", "Label10", "Выход", "Label7", "Label8"})
            pointer::rest(run.get(button));
        for (const char* shape : {"Shape10", "Shape12", "Shape4", "Shape3", "Shape6"})
            QCOMPARE(outline(run, shape), look::orange);
        // Moving to another button does not clear a highlight; only resting on the enclosing frame
        // does. Frame2 clears Shape10 and Shape12, but Shape4 stays orange until the pointer rests
        // on Frame4.
        pointer::rest(run.get("Frame2"));
        QCOMPARE(outline(run, "Shape10"), look::lightBlue);
        QCOMPARE(outline(run, "Shape12"), look::lightBlue);
        QCOMPARE(outline(run, "Shape4"), look::orange);
        pointer::rest(run.get("Frame4"));
        QCOMPARE(outline(run, "Shape4"), look::lightBlue);
        pointer::rest(run.get("Frame1"));
        QCOMPARE(outline(run, "Shape3"), look::lightBlue);
        QCOMPARE(outline(run, "Shape6"), look::lightBlue);
        // The network panel's buttons do not react.
        run.click("Label8");
        // Label8 closes the replace panel and Label12 opens the network one; OK2's shape keeps its
        // design outline under the pointer.
        run.click("Label12");
        pointer::rest(run.get("OK2"));
        QCOMPARE(outline(run, "Shape7"), look::designOutline);

        run.click("Отмена");
        auto* link = run.get<widgets::Label>("Label5");
        auto* credit = run.get<widgets::Label>("Label1");
        pointer::rest(link);
        pointer::rest(credit);
        QCOMPARE(link->background(), QColor(204, 255, 220));
        QCOMPARE(credit->background(), QColor(255, 192, 192));
        // Resting on an empty corner of the window resets both labels, but the link goes to a
        // different green from its hovered one, and the credit goes back to light yellow.
        pointer::rest(run.window, QPoint(2, 2));
        QCOMPARE(link->background(), QColor(192, 255, 192));
        QCOMPARE(credit->background(), look::lightYellow);
    }

    void anotherProgramNameHasItsOwnSettings() {
        QTemporaryDir config;
        // Settings are kept per program name inside one directory: values written as "zvukolad"
        // are not seen under "zvukolad2", and they are seen under the same name.
        platform::IniSettings teacher(QStringLiteral("zvukolad"), config.path());
        teacher.write("Position", "ff2", "\\\\T\\Test\\1.txt");
        teacher.write("Position", "ff", "D:\\r.txt");
        platform::IniSettings copy(QStringLiteral("zvukolad2"), config.path());
        Run run({}, &copy);
        QVERIFY(run.lesson->state.StandalonePath.isEmpty());
        QVERIFY(run.lesson->state.NetworkPath.isEmpty());
        QVERIFY(!run.get("Label10")->isEnabled());
        platform::IniSettings same(QStringLiteral("zvukolad"), config.path());
        Run again({}, &same);
        QVERIFY(again.get("Label10")->isEnabled());
    }
};

QTEST_MAIN(StartWindowTest)
#include "test_start_window.moc"
