// A whole lesson in the program's own windows on fake services, as a pupil
// clicks it: the surname, standalone work, the three kinds of exercise from
// the menu (one wrong answer each, then the right one), the finish icon, the
// summary and no printout. Through all of it the program has one top-level
// window, the window in front is the front child, and the results file gets
// each record once. The same test runs on the X11 and the Wayland platform.

#include "Fakes.h"
#include "Keys.h"
#include "Pointer.h"
#include "app/Windows.h"
#include "exercises/Catalogue.h"
#include "exercises/ChoiceExerciseWindow.h"
#include "exercises/PointingExerciseWindow.h"
#include "exercises/TypedExerciseWindow.h"
#include "lesson/Lesson.h"
#include "lesson/state/WindowNames.h"
#include "widgets/DesktopWindow.h"
#include "widgets/Twips.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <optional>

using namespace exercises;

namespace {

struct Run {
    Run() {
        twips::overrideScreenSize(QSize(1280, 1024));
        lesson.emplace(fakes.bundle(), desktop);
        defineWindows(desktop, *lesson);
        desktop.show(window::start);
    }
    QWidget* in(const QString& window, const QString& name) {
        QWidget* w = desktop.window(window)->findChild<QWidget*>(name);
        if (!w)
            qFatal("no control %s in %s", qPrintable(name), qPrintable(window));
        return w;
    }
    void click(const QString& window, const QString& name) { pointer::click(in(window, name)); }
    // The program's windows as the platform sees them.
    QList<QWidget*> topLevels() const {
        QList<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shown << w;
        return shown;
    }
    // One top-level window, and the active form is its front child.
    void checkOneWindow() {
        QCOMPARE(topLevels(), QList<QWidget*>{desktop.topLevel()});
        QWidget* front = nullptr;
        for (QObject* c : desktop.topLevel()->children())
            if (auto* w = qobject_cast<widgets::Form*>(c); w && w->isVisible())
                front = w;
        QCOMPARE(front, desktop.active());
    }
    void openExercise(const QString& window) {
        const CatalogueRow* row = catalogueRow(window);
        qobject_cast<QPushButton*>(in(window::menu, row->id.button))->click();
        QCOMPARE(desktop.active()->objectName(), window);
        checkOneWindow();
    }
    QStringList logged() const {
        QStringList texts;
        for (const auto& r : fakes.resultsFile.records)
            texts << r.text;
        return texts;
    }

    fakes::Services fakes;
    widgets::Desktop desktop;
    std::optional<Lesson> lesson;
};

} // namespace

class ScriptedLessonTest : public QObject {
    Q_OBJECT

private slots:
    void aWholeLesson() {
        Run run;
        run.checkOneWindow();
        keys::type(run.in(window::start, "Text1"), QStringLiteral("Петров"));
        run.click(window::start, "Label9");
        QCOMPARE(run.desktop.active()->objectName(), window::menu);
        run.checkOneWindow();

        // Н1: a wrong syllable, then the right one, then back to the menu.
        run.openExercise("В0");
        auto* н1 = run.desktop.window<TypedExerciseWindow>("В0");
        keys::type(run.in("В0", "Ответ"), QStringLiteral("G"));
        run.click("В0", "OK");
        qobject_cast<QLineEdit*>(run.in("В0", "Ответ"))->clear();
        keys::type(run.in("В0", "Ответ"), н1->session().ExpectedAnswer.first());
        run.click("В0", "OK");
        run.click("В0", "Меню");
        run.checkOneWindow();

        // Н2: a wrong note, then a right one, clicked where they are drawn.
        run.openExercise("В1");
        auto* н2 = run.desktop.window<PointingExerciseWindow>("В1");
        for (bool right : {false, true})
            for (const TargetData& t : н2->exercise().targets)
                if (t.answerSet.contains(н2->session().QuestionNumber) == right) {
                    pointer::clickAt(н2, pointer::centreOf(run.in("В1", t.name)));
                    break;
                }
        run.click("В1", "Вопросы");

        // Н7: a wrong option, then the right one, then the finish icon.
        run.openExercise("C6");
        auto* н7 = run.desktop.window<ChoiceExerciseWindow>("C6");
        const int right = н7->session().RightPosition;
        run.click("C6", QStringLiteral("o%1").arg(right % 4 + 1));
        run.click("C6", QStringLiteral("o%1").arg(right));
        run.click("C6", "Image1");
        QCOMPARE(run.desktop.active()->objectName(), window::results);
        run.checkOneWindow();

        // The summary, no printout, the end.
        run.click(window::results, "Image3");
        run.click(window::results, "Нет");
        QVERIFY(run.fakes.ending.ended);
        QCOMPARE(run.logged().mid(1, 3), (QStringList{" Н1 - нет,", " N2 - no,", " Н7 - нет, "}));
        QVERIFY(run.logged().last().contains("правильные ответы: , неправильные ответы: "
                                             "Н1/1 N2/1 Н7/1 "));
        QCOMPARE(run.logged().size(), 5);
    }
};

QTEST_MAIN(ScriptedLessonTest)
#include "test_scripted_lesson.moc"
