// The keyboard path through a lesson: Tab goes round the controls of the
// window in front, in a sensible order; Space and Enter press the label
// button that has the focus; Enter in the answer box judges nothing; a pupil
// starts a lesson and answers in Н1 without the mouse.

#include "Fakes.h"
#include "app/Windows.h"
#include "exercises/TypedExerciseWindow.h"
#include "lesson/Lesson.h"
#include "lesson/state/WindowNames.h"
#include "widgets/DesktopWindow.h"
#include "widgets/Form.h"
#include "widgets/Twips.h"

#include <QtTest>
#include <optional>

namespace {

struct Run {
    Run() {
        twips::overrideScreenSize(QSize(1280, 1024));
        lesson.emplace(fakes.bundle(), desktop);
        defineWindows(desktop, *lesson);
        desktop.show(window::start);
        desktop.topLevel()->activateWindow();
        if (!QTest::qWaitForWindowActive(desktop.topLevel()))
            qWarning("the program's window did not become active");
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
    QString focusName() const { return focus() ? focus()->objectName() : QString(); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(focus() ? focus() : desktop.topLevel(), k, m);
    }
    void type(const QString& text) {
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, focus(), Qt::Key_unknown, c, Qt::NoModifier);
    }
    // The names the focus visits from where it is, `count` presses of Tab.
    QStringList tabs(int count) {
        QStringList names;
        for (int i = 0; i < count; ++i) {
            key(Qt::Key_Tab);
            names << focusName();
        }
        return names;
    }

    fakes::Services fakes;
    widgets::Desktop desktop;
    std::optional<Lesson> lesson;
};

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    // From the surname box Tab visits the start window's buttons and links and
    // comes back round; the disabled network start is passed over.
    void tabOrderOfTheStartWindow() {
        Run p;
        QCOMPARE(p.focusName(), QStringLiteral("Text1"));
        QCOMPARE(p.tabs(5), (QStringList{"Label9", "Выход", "Label5", "Label12", "Text1"}));
        p.key(Qt::Key_Backtab);
        QCOMPARE(p.focusName(), QStringLiteral("Label12"));
    }

    // Space or Enter on a focused label button presses it, like a click.
    void spaceAndEnterPressTheFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void spaceAndEnterPressTheFocusedButton() {
        QFETCH(int, key);
        Run p;
        p.type(QStringLiteral("Петров"));
        p.key(Qt::Key_Tab);
        QCOMPARE(p.focusName(), QStringLiteral("Label9"));
        p.key(Qt::Key(key));
        QCOMPARE(p.desktop.active()->objectName(), window::menu);
        QCOMPARE(p.fakes.resultsFile.records.size(), 1); // the lesson's header
    }

    // A lesson without the mouse: the surname, "Автономная работа", the notes
    // section from the menu bar, Н1, a wrong and a right answer with OK, and
    // the navigation.
    void aLessonWithoutTheMouse() {
        Run p;
        p.type(QStringLiteral("Петров"));
        p.key(Qt::Key_Tab);
        p.key(Qt::Key_Space);
        QCOMPARE(p.desktop.active()->objectName(), window::menu);
        p.key(Qt::Key_Tab);
        QCOMPARE(p.focusName(), QStringLiteral("Label3")); // "Нотный стан |"
        p.key(Qt::Key_Space);
        QCOMPARE(p.focusName(), QStringLiteral("В_0"));
        p.key(Qt::Key_Space);
        auto* н1 = p.desktop.window<exercises::TypedExerciseWindow>(QStringLiteral("В0"));
        QCOMPARE(p.desktop.active(), н1);
        QCOMPARE(p.focusName(), QStringLiteral("Ответ"));
        // Enter in the box judges nothing.
        p.type(QStringLiteral("?"));
        p.key(Qt::Key_Return);
        QVERIFY(p.fakes.resultsFile.records.size() == 1);
        QCOMPARE(p.tabs(1), QStringList{"OK"});
        p.key(Qt::Key_Space);
        QCOMPARE(p.fakes.resultsFile.records.last().text, QStringLiteral(" Н1 - нет,"));
        QCOMPARE(p.focusName(), QStringLiteral("Ответ"));
        p.key(Qt::Key_A, Qt::ControlModifier);
        p.type(н1->session().ExpectedAnswer.first());
        p.key(Qt::Key_Tab);
        p.key(Qt::Key_Return);
        QCOMPARE(н1->session().view().verdict, QStringLiteral("Ответ правильный"));
        // Answered: the keyboard on Повтор; Tab goes round the navigation
        // panel, left to right, and the finish icon.
        QCOMPARE(p.focusName(), QStringLiteral("Повтор"));
        QCOMPARE(p.tabs(4), (QStringList{"Image1", "Меню", "Вопросы", "Повтор"}));
        p.key(Qt::Key_Space);
        QCOMPARE(p.desktop.active(), н1);
        QCOMPARE(p.lesson->state.QuestionCount, 2);
        QCOMPARE(p.focusName(), QStringLiteral("Ответ"));
    }

    // Tab never leaves the window in front for the ones behind it.
    void tabStaysInTheWindowInFront() {
        Run p;
        p.type(QStringLiteral("Петров"));
        p.key(Qt::Key_Tab);
        p.key(Qt::Key_Space);
        auto* menu = p.desktop.window(window::menu);
        for (int i = 0; i < 40; ++i) {
            p.key(Qt::Key_Tab);
            QVERIFY2(menu->isAncestorOf(p.focus()), qPrintable(p.focusName()));
        }
    }
};

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
