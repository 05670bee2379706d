// The teacher windows "secret" and "secret2": reached from the start window
// with the access codes, their path boxes typed on the emulated Russian
// layout, what "OK" and "Отмена" store and do to the start window, their
// layout and their pointer highlights.

#include "Fakes.h"
#include "Keys.h"
#include "Pointer.h"
#include "lesson/Lesson.h"
#include "lesson/StartWindow.h"
#include "platform/LayoutEmulator.h"
#include "results_log/teacher/NetworkWindow.h"
#include "results_log/teacher/ReplaceFileWindow.h"
#include "widgets/Label.h"
#include "widgets/Look.h"
#include "widgets/Shape.h"
#include "widgets/TextBox.h"
#include "widgets/Twips.h"

#include <QClipboard>
#include <QtTest>
#include <optional>

using widgets::control;

namespace {
// One run of the program on fake services, with the keyboard emulated as in
// the program: the start window loads the Russian layout.
struct Run {
    // Stored values are written under "Position/" before the lesson is built, so they are there
    // when the windows load; the factories dereference the lesson, so it is created before any
    // window is shown.
    explicit Run(const QMap<QString, QString>& stored = {}) {
        for (auto it = stored.begin(); it != stored.end(); ++it)
            fakes.settings.values["Position/" + it.key()] = it.value();
        lesson.emplace(fakes.bundle(), desktop);
        desktop.define(StartWindow::name, [this] {
            auto* w = new StartWindow(*lesson);
            w->load();
            return w;
        });
        desktop.define("Титул", [] { return new widgets::Form("Титул", look::lightYellow); });
        desktop.define(ReplaceFileWindow::name, [this] { return new ReplaceFileWindow(*lesson); });
        desktop.define(NetworkWindow::name, [this] { return new NetworkWindow(*lesson); });
        desktop.show(StartWindow::name);
        start = desktop.window(StartWindow::name);
    }
    // Opens a teacher window the way the teacher does: link, code, OK.
    widgets::Form* open(const QString& window) {
        // The replace window is reached through link Label5, code box Text3 and button Label7; the
        // network window through Label12, Text2 and OK2.
        const bool replace = window == ReplaceFileWindow::name;
        pointer::click(startControl(replace ? "Label5" : "Label12"));
        keys::type(startControl(replace ? "Text3" : "Text2"), replace ? "472918" : "836051");
        pointer::click(startControl(replace ? "Label7" : "OK2"));
        teacher = desktop.window(window);
        return teacher;
    }
    QWidget* startControl(const char* name) const { return found(start, name); }
    template <class T = QWidget> T* get(const char* name) const { return found<T>(teacher, name); }
    // A missing control stops the whole run with a fatal message instead of crashing later on a
    // null pointer.
    template <class T = QWidget> static T* found(QWidget* window, const char* name) {
        T* c = control<T>(window, QString::fromUtf8(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    // Text2 is the path box of either teacher window.
    void type(const QString& text) const { keys::type(get("Text2"), text); }
    void click(const char* name) const { pointer::click(get(name)); }
    QString box() const { return get<QLineEdit>("Text2")->text(); }
    QString stored(const char* key) const { return fakes.settings.value(key); }
    // Each beep is logged by the fake sounds as "<beep>".
    int beeps() const { return fakes.sounds.played.count("<beep>"); }
    bool startInFront() const { return desktop.active() == start; }

    // Members are built in order: the emulator takes the fakes' layouts, and the lesson is filled
    // in only inside the constructor body.
    fakes::Services fakes;
    platform::LayoutEmulator emulator{fakes.layouts};
    widgets::Desktop desktop;
    std::optional<Lesson> lesson;
    widgets::Form* start = nullptr;
    widgets::Form* teacher = nullptr;
};

// The start window as a teacher window leaves it: its panel closed, the
// links back, the code box empty and the surname box focused.
void checkStartWindowRestored(const Run& run, const char* panel, const char* codeBox) {
    // The start window is active again after the teacher window closes.
    QVERIFY(run.startInFront());
    QVERIFY(!run.startControl(panel)->isVisibleTo(run.start));
    QVERIFY(run.startControl("Label5")->isVisibleTo(run.start));
    QVERIFY(run.startControl("Label12")->isVisibleTo(run.start));
    // The access code is cleared, so the teacher window cannot be reopened without typing it
    // again.
    QCOMPARE(static_cast<QLineEdit*>(run.startControl(codeBox))->text(), QString());
    QCOMPARE(run.start->focusWidget(), run.startControl("Text1"));
}
} // namespace

class TeacherWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Sets the screen size used for layout by every test; placementAndFonts changes it only around
    // its own window.
    void initTestCase() { twips::overrideScreenSize(QSize(1280, 1024)); }

    // Typed on the Russian layout: US keys reach the box as Russian letters,
    // which the filter turns back; the first one switches to English.
    void pathTypedOnTheRussianLayout_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<int>("englishSwitches");
        // Each row runs for both windows: the full path switches the layout to English once; the
        // comma key's letter is refused with a beep; digits and the ` and ~ keys come through as ё
        // and Ё and leave the layout Russian.
        for (const QString w : {"secret", "secret2"}) {
            QTest::addRow("%s: capital С key first", qPrintable(w))
                << w << "C:\\Comand\\sdf.txt"
                << "C:\\Comand\\sdf.txt" << 0 << 1;
            QTest::addRow("%s: б refused, then ю gives a dot", qPrintable(w)) << w << ",.a."
                                                                              << ".a." << 1 << 1;
            QTest::addRow("%s: digits and ё pass, layout stays", qPrintable(w)) << w << "12`~"
                                                                                << "12ёЁ" << 0 << 0;
        }
    }
    void pathTypedOnTheRussianLayout() {
        QFETCH(QString, window);
        QFETCH(QString, keys);
        QFETCH(QString, box);
        QFETCH(int, beeps);
        QFETCH(int, englishSwitches);
        Run run;
        run.open(window);
        QVERIFY(run.fakes.layouts.russian);
        run.type(keys);
        QCOMPARE(run.box(), box);
        QCOMPARE(run.beeps(), beeps);
        QCOMPARE(run.fakes.layouts.calls.count("english"), englishSwitches);
        // The layout stays Russian only when nothing switched it.
        QCOMPARE(run.fakes.layouts.russian, englishSwitches == 0);
        const LessonState& s = run.lesson->state;
        // Typing alone updates the lesson state before any button is pressed: the standalone path
        // for "secret", the network path for "secret2".
        QCOMPARE(window == "secret" ? s.StandalonePath : s.NetworkPath, box);
    }

    void replaceStoresThePathAsTyped_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("path");
        QTest::newRow("the example") << "C:\\Comand\\sdf.txt"
                                     << "C:\\Comand\\sdf.txt";
        QTest::newRow("no .txt") << "D:\\pupils\\log"
                                 << "D:\\pupils\\log";
    }
    // OK stores the path exactly as typed, with no ".txt" added, and overwrites the old value.
    void replaceStoresThePathAsTyped() {
        QFETCH(QString, keys);
        QFETCH(QString, path);
        Run run({{"ff", "E:\\old.txt"}});
        run.open("secret");
        run.type(keys);
        run.click("OK");
        QCOMPARE(run.stored("ff"), path);
        QCOMPARE(run.beeps(), 0);
        checkStartWindowRestored(run, "Frame1", "Text3");
        // The next standalone start logs there.
        keys::type(run.startControl("Text1"), "Иванов");
        pointer::click(run.startControl("Label9"));
        QCOMPARE(run.stored("secr"), path);
        QCOMPARE(run.fakes.resultsFile.records.first().path, path);
    }

    // A path that could not hold the results is refused in the window, with
    // the reason; pasted text loses its line breaks; a path that climbs above
    // its drive is accepted (it stays on the drive when it is written).
    void replaceRefusesUnusablePaths_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("stored"); // "" when refused
        QTest::addColumn<QString>("reason"); // a word of the message
        QTest::newRow("bare name") << "results.txt"
                                   << ""
                                   << "полным";
        QTest::newRow("relative") << "logs\\r.txt"
                                  << ""
                                  << "полным";
        QTest::newRow("reserved name") << "C:\\CON.txt"
                                       << ""
                                       << "зарезервировано";
        QTest::newRow("question mark") << "C:\\a?.txt"
                                       << ""
                                       << "недопустимый";
        QTest::newRow("drive alone") << "C:\\"
                                     << ""
                                     << "имени файла";
        QTest::newRow("line break pasted") << "C:\\a\r\nb.txt"
                                           << "C:\\ab.txt"
                                           << "";
        QTest::newRow("climbs above the drive") << "C:\\..\\..\\etc\\x.txt"
                                                << "C:\\..\\..\\etc\\x.txt"
                                                << "";
    }
    // The path is pasted with Ctrl+V, not typed, so clipboard text goes through the same checks.
    void replaceRefusesUnusablePaths() {
        QFETCH(QString, pasted);
        QFETCH(QString, stored);
        QFETCH(QString, reason);
        Run run({{"ff", "E:\\old.txt"}});
        run.open("secret");
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(run.get("Text2"), Qt::Key_V, Qt::ControlModifier);
        run.click("OK");
        // A refused path leaves the old setting, beeps once, shows the reason in Label5 and keeps
        // the teacher window in front.
        if (stored.isEmpty()) {
            QCOMPARE(run.stored("ff"), QStringLiteral("E:\\old.txt"));
            QCOMPARE(run.beeps(), 1);
            QVERIFY(run.get<QLabel>("Label5")->text().contains(reason));
            QCOMPARE(run.desktop.active(), run.teacher);
        } else {
            QCOMPARE(run.stored("ff"), stored);
            checkStartWindowRestored(run, "Frame1", "Text3");
        }
    }

    // A Linux path typed on the Russian layout keeps its "/": in a path box the
    // key is what counts.
    void linuxPathTypedOnTheRussianLayout() {
        // Typed with plain key clicks; the "/" survives in the box and in the stored setting
        // unchanged.
        Run run;
        run.open("secret");
        QVERIFY(run.fakes.layouts.russian);
        QTest::keyClicks(run.get("Text2"), "/srv/class/ms.txt");
        QCOMPARE(run.box(), QStringLiteral("/srv/class/ms.txt"));
        run.click("OK");
        QCOMPARE(run.stored("ff"), QStringLiteral("/srv/class/ms.txt"));
    }

    // OK with an empty box beeps, shows the prompt, writes no "ff" key and puts focus back in the
    // path box.
    void replaceWithAnEmptyPathBeepsAndAsks() {
        Run run;
        run.open("secret");
        run.click("OK");
        QCOMPARE(run.beeps(), 1);
        QVERIFY(run.get("Label5")->isVisible());
        QCOMPARE(run.get<QLabel>("Label5")->text(), "Нужно ввести адрес нового секретного файла!");
        QVERIFY(!run.fakes.settings.values.contains("Position/ff"));
        QCOMPARE(run.desktop.active(), run.teacher);
        QCOMPARE(run.teacher->focusWidget(), run.get("Text2"));
        // A path then typed is taken and the message goes.
        run.type("D:\\a.txt");
        run.click("OK");
        QCOMPARE(run.stored("ff"), "D:\\a.txt");
        // The prompt is hidden again once a path is accepted.
        QVERIFY(!run.get("Label5")->isVisibleTo(run.teacher));
    }

    // "Отмена" stores nothing, but the typed path is the one in memory: the
    // next standalone start of this run logs to it.
    void replaceCancelledStillLogsToTheTypedPath() {
        // Cancel leaves the setting alone, but the standalone start still logs to the path held in
        // the lesson state.
        Run run({{"ff", "E:\\old.txt"}});
        run.open("secret");
        run.type("D:\\typed.txt");
        run.click("Отмена");
        QCOMPARE(run.stored("ff"), "E:\\old.txt");
        checkStartWindowRestored(run, "Frame1", "Text3");
        keys::type(run.startControl("Text1"), "Петров");
        pointer::click(run.startControl("Label9"));
        QCOMPARE(run.fakes.resultsFile.records.first().path, "D:\\typed.txt");
    }

    // A network path must start with two backslashes; an empty box beeps, while a wrongly started
    // path shows the message with no beep.
    void networkOk_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("message"); // "" when none is shown
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("beeps");
        QTest::newRow("empty") << "" << false
                               << "Нужно ввести адрес файла на учительском компьютере!"
                               << "" << 1;
        QTest::newRow("forward slashes")
            << "//T1/Test/1.txt" << false << "Адрес должен начинаться так: \\\\"
            << "" << 0;
        QTest::newRow("one backslash")
            << "\\T1\\Test\\1.txt" << false << "Адрес должен начинаться так: \\\\"
            << "" << 0;
        QTest::newRow("two backslashes alone") << "\\\\" << true << ""
                                               << "\\\\" << 0;
        QTest::newRow("a file in Test") << "\\\\T1\\Test\\1.txt" << true << ""
                                        << "\\\\T1\\Test\\1.txt" << 0;
    }
    // The network start (Label10) is disabled until a network path has been accepted.
    void networkOk() {
        QFETCH(QString, keys);
        QFETCH(bool, stored);
        QFETCH(QString, message);
        QFETCH(QString, box);
        QFETCH(int, beeps);
        Run run;
        QVERIFY(!run.startControl("Label10")->isEnabled());
        run.open("secret2");
        run.type(keys);
        run.click("OK");
        QCOMPARE(run.beeps(), beeps);
        // A refused path empties both the box and the network path in the state; "\\\\" alone
        // passes the check.
        QCOMPARE(run.box(), box);
        QCOMPARE(run.lesson->state.NetworkPath, box);
        // One click of OK counts as one setup whether or not it succeeds.
        QCOMPARE(run.lesson->state.NetworkSetupCount, 1);
        QCOMPARE(run.get("Label5")->isVisibleTo(run.teacher), !message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(run.get<QLabel>("Label5")->text(), message);
        QCOMPARE(run.fakes.settings.values.contains("Position/ff2"), stored);
        if (!stored) {
            QCOMPARE(run.desktop.active(), run.teacher);
            return;
        }
        // On success the path is stored as "ff2", the count as "net2", and Label10, Label9 and
        // Frame2 become enabled.
        QCOMPARE(run.stored("ff2"), box);
        QCOMPARE(run.stored("net2"), "1");
        checkStartWindowRestored(run, "Frame3", "Text2");
        for (const char* enabled : {"Label10", "Label9", "Frame2"})
            QVERIFY2(run.startControl(enabled)->isEnabled(), enabled);
    }

    // Every click of "OK" counts, so a fresh run with two failures stores 3;
    // the network start of that run then writes the header.
    void networkCountsEveryOk() {
        // The stored "net2" of 7 is not added to: three clicks in this run store 3.
        Run run({{"net2", "7"}});
        run.open("secret2");
        run.click("OK");
        run.type("/x");
        run.click("OK");
        run.type("\\\\127.0.0.1\\Test\\1.txt");
        run.click("OK");
        QCOMPARE(run.stored("net2"), "3");
        keys::type(run.startControl("Text1"), "Иванов");
        // The network start then writes its first record to the accepted path.
        pointer::click(run.startControl("Label10"));
        QCOMPARE(run.fakes.resultsFile.records.first().path, "\\\\127.0.0.1\\Test\\1.txt");
    }

    // The window keeps its message and its box between showings.
    void networkMessageSurvivesCancelAndANewShowing() {
        // The refused "C:\\x" empties the box and shows the message, so "\\\\T" is typed into an
        // empty box before cancelling.
        Run run;
        run.open("secret2");
        run.type("C:\\x");
        run.click("OK");
        run.type("\\\\T");
        run.click("Отмена");
        checkStartWindowRestored(run, "Frame3", "Text2");
        QVERIFY(!run.fakes.settings.values.contains("Position/ff2"));
        // Cancel keeps the typed path in the state without storing "ff2".
        QCOMPARE(run.lesson->state.NetworkPath, "\\\\T");
        run.open("secret2");
        QCOMPARE(run.desktop.active(), run.teacher);
        QVERIFY(run.get("Label5")->isVisible());
        QCOMPARE(run.get<QLabel>("Label5")->text(), "Адрес должен начинаться так: \\\\");
        QCOMPARE(run.box(), "\\\\T");
    }

    void pointerHighlights_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("secret") << "secret";
        QTest::newRow("secret2") << "secret2";
    }
    // Resting on a button turns its paired shape orange, and resting on the panel Frame2 turns
    // both back to light blue.
    void pointerHighlights() {
        QFETCH(QString, window);
        Run run;
        run.open(window);
        auto outline = [&](const char* shape) {
            return run.get<widgets::Shape>(shape)->borderColor();
        };
        // Before the pointer moves, the outline is the design colour, not light blue.
        QCOMPARE(outline("Shape7"), look::designOutline);
        pointer::rest(run.get("OK"));
        QCOMPARE(outline("Shape7"), look::orange);
        QCOMPARE(outline("Shape9"), look::designOutline);
        pointer::rest(run.get("Отмена"));
        QCOMPARE(outline("Shape9"), look::orange);
        pointer::rest(run.get("Frame2"), QPoint(2, 2));
        QCOMPARE(outline("Shape7"), look::lightBlue);
        QCOMPARE(outline("Shape9"), look::lightBlue);
    }

    // At 1280x1024 the texts use 10 points, at 1024x600 8 points.
    void placementAndFonts_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("points");
        for (const QString w : {"secret", "secret2"}) {
            QTest::addRow("%s 1280x1024", qPrintable(w)) << w << QSize(1280, 1024) << 10.0;
            QTest::addRow("%s 1024x600", qPrintable(w)) << w << QSize(1024, 600) << 8.0;
        }
    }
    void placementAndFonts() {
        QFETCH(QString, window);
        QFETCH(QSize, screen);
        QFETCH(double, points);
        // The size must be set before the run builds its windows and is restored at once so later
        // tests lay out at 1280x1024.
        twips::overrideScreenSize(screen);
        Run run;
        run.open(window);
        twips::overrideScreenSize(QSize(1280, 1024));
        // Fifteen twips per pixel: at 1024x600 the window is 15360 by 9000 twips.
        const double W = screen.width() * 15.0, H = screen.height() * 15.0;
        QCOMPARE(twips::rect(run.teacher), QRectF(0, 0, W, H));
        const QWidget* title = run.get("Label2");
        const QWidget* panel = run.get("Frame1");
        // The title is centred, and its top is 5.5% of the height, so 495 twips at 1024x600.
        QCOMPARE(twips::left(title), (W - twips::width(title)) / 2);
        QCOMPARE(twips::top(title), H * 0.055);
        // The panel is centred by its width, 10395 or 9345 twips; for "secret" at 1024x600 its
        // left is (15360 - 10395) / 2 = 2482.5.
        QCOMPARE(twips::left(panel), (W - (window == "secret" ? 10395 : 9345)) / 2);
        // The panel starts 1% of the height below the title, so 90 twips at 1024x600.
        QCOMPARE(twips::top(panel), twips::bottom(title) + H * 0.01);
        QCOMPARE(twips::height(panel), H * 0.8);
        QCOMPARE(twips::height(run.get("Label1")), H * 0.7);
        // Text1 sits at -4000 twips, left of the window's edge.
        QCOMPARE(twips::left(run.get("Text1")), -4000.0);
        for (const char* text : {"Label1", "Label3"})
            QCOMPARE(run.get(text)->font().pointSizeF(), points);
        // Focus starts in the path box.
        QCOMPARE(run.teacher->focusWidget(), run.get("Text2"));
    }
};

// Builds the application and runs every private slot as a test function.
QTEST_MAIN(TeacherWindowsTest)
#include "test_teacher_windows.moc"
