// What a screen reader finds in every form of a lesson: every control a pupil
// can use (label and picture buttons, push buttons, text boxes) has a name
// and the right role, and buttons can be pressed; question pictures are
// graphics named for what they are, never for what they show; a press through
// the accessibility interface does what a click does.

#include "Fakes.h"
#include "Keys.h"
#include "Pointer.h"
#include "app/Windows.h"
#include "exercises/Catalogue.h"
#include "exercises/ChoiceExerciseWindow.h"
#include "exercises/TypedExerciseWindow.h"
#include "lesson/Lesson.h"
#include "lesson/MenuSections.h"
#include "lesson/state/WindowNames.h"
#include "widgets/Accessibility.h"
#include "widgets/Form.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"
#include "widgets/Twips.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <optional>

using namespace exercises;

namespace {

QAccessibleInterface* accessible(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w);
}

// The accessible press, as a screen reader's user gives it.
void pressAccessibly(QWidget* w) {
    QAccessibleActionInterface* actions = accessible(w)->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
}

// The role a control must have, or none if it is not one a pupil uses.
std::optional<QAccessible::Role> expectedRole(QWidget* w) {
    if (auto* label = qobject_cast<widgets::Label*>(w); label && label->isButton())
        return QAccessible::Button;
    if (auto* picture = qobject_cast<widgets::Picture*>(w); picture && picture->isButton())
        return QAccessible::Button;
    if (qobject_cast<QPushButton*>(w))
        return QAccessible::Button;
    if (qobject_cast<QLineEdit*>(w))
        return QAccessible::EditableText;
    return std::nullopt;
}

// Every usable control in a form or a part of it, shown or not:
// "form/control: what is wrong".
QStringList problemsOfControls(QWidget* root) {
    QStringList problems;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        const std::optional<QAccessible::Role> role = expectedRole(w);
        if (!role)
            continue;
        QWidget* form = w;
        while (form && !qobject_cast<widgets::Form*>(form))
            form = form->parentWidget();
        const QString where = form->objectName() + "/" + w->objectName() + ": ";
        QAccessibleInterface* a = accessible(w);
        if (!a) {
            problems << where + "no accessible interface";
            continue;
        }
        if (a->role() != *role)
            problems << where + QStringLiteral("role %1").arg(a->role(), 0, 16);
        if (a->text(QAccessible::Name).trimmed().isEmpty())
            problems << where + "no name";
        if (*role == QAccessible::Button &&
            (!a->actionInterface() || !a->actionInterface()->actionNames().contains(
                                          QAccessibleActionInterface::pressAction())))
            problems << where + "cannot be pressed";
    }
    return problems;
}

// The pictures of an exercise drawn by the notation engine, and whether each
// is a keyboard.
QList<QPair<QString, bool>> enginePictures(const Exercise& exercise) {
    QList<QPair<QString, bool>> found;
    auto add = [&found](const PictureData& p) {
        found << qMakePair(p.name, std::holds_alternative<notation::KeyboardModel>(p.drawing));
    };
    auto addFrame = [&add](const FrameData& f) {
        for (const ExplanationData& e : f.explanations)
            for (const PictureData& p : e.pictures)
                add(p);
    };
    if (auto* typed = std::get_if<TypedExercise>(&exercise)) {
        addFrame(typed->frame);
        for (const TypedQuestion& q : typed->bank)
            add(q.picture);
    } else if (auto* pointing = std::get_if<PointingExercise>(&exercise)) {
        addFrame(pointing->frame);
        add(pointing->background);
        for (const PictureData& p : pointing->overlays)
            add(p);
    } else if (auto* choice = std::get_if<ChoiceExercise>(&exercise)) {
        addFrame(choice->frame);
        for (const PictureData& p : choice->taskPictures)
            add(p);
        for (const PictureData& p : choice->questionPictures)
            add(p);
    }
    return found;
}

struct Run {
    Run() {
        widgets::installAccessibility();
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
    void startLesson() {
        keys::type(in(window::start, "Text1"), QStringLiteral("Петров"));
        pointer::click(in(window::start, "Label9"));
    }
    void openExercise(const QString& window) {
        qobject_cast<QPushButton*>(in(window::menu, catalogueRow(window)->id.button))->click();
    }
    // What a press could change: the forms shown, the records written, and
    // the controls shown in the form in front with their texts.
    QString snapshot() const {
        QStringList parts;
        for (widgets::Form* f : desktop.stack())
            parts << f->objectName();
        for (const auto& r : fakes.resultsFile.records)
            parts << r.text;
        for (QWidget* w : desktop.active()->findChildren<QWidget*>())
            if (w->isVisible()) {
                auto* label = qobject_cast<QLabel*>(w);
                parts << w->objectName() + (label ? "=" + label->text() : QString());
            }
        return parts.join('|');
    }

    fakes::Services fakes;
    widgets::Desktop desktop;
    std::optional<Lesson> lesson;
};

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // The start window, then the menu with each of its section panels opened
    // by a press on its bar item.
    void startWindowAndMenu() {
        Run run;
        QStringList problems = problemsOfControls(run.desktop.window(window::start));
        run.startLesson();
        widgets::Form* menu = run.desktop.window(window::menu);
        QCOMPARE(run.desktop.active(), menu);
        problems << problemsOfControls(menu);
        for (const menu::BarItemData& item : menu::barItems()) {
            if (!*item.panel)
                continue;
            pressAccessibly(run.in(window::menu, QString::fromUtf8(item.label)));
            QWidget* panel = run.in(window::menu, QString::fromUtf8(item.panel));
            QVERIFY2(panel->isVisible(), item.panel);
            QVERIFY(!panel->findChildren<QPushButton*>().isEmpty());
            for (QPushButton* b : panel->findChildren<QPushButton*>())
                QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // Each exercise window of the catalogue: its controls, and its engine's
    // pictures, which are graphics named "нотный стан" or "клавиатура" and
    // whose texts hold no answer of the question on show.
    void exerciseWindows_data() {
        QTest::addColumn<QString>("window");
        for (const CatalogueRow& row : catalogue())
            QTest::newRow(qPrintable(row.id.window)) << row.id.window;
    }
    void exerciseWindows() {
        QFETCH(QString, window);
        Run run;
        run.startLesson();
        run.openExercise(window);
        widgets::Form* form = run.desktop.active();
        QCOMPARE(form->objectName(), window);
        QStringList problems = problemsOfControls(form);

        QStringList answers;
        if (auto* typed = dynamic_cast<TypedExerciseWindow*>(form))
            answers = typed->session().ExpectedAnswer;
        if (auto* choice = dynamic_cast<ChoiceExerciseWindow*>(form))
            answers << qobject_cast<QLabel*>(run.in(window, QStringLiteral("o%1").arg(
                                                                choice->session().RightPosition)))
                           ->text();
        const auto pictures = enginePictures(catalogueRow(window)->make());
        QVERIFY(!pictures.isEmpty());
        for (const auto& [name, keyboard] : pictures)
            for (QWidget* w : form->findChildren<QWidget*>(name)) {
                const QString where = window + "/" + name + ": ";
                QAccessibleInterface* a = accessible(w);
                QCOMPARE(a->role(), QAccessible::Graphic);
                QCOMPARE(a->text(QAccessible::Name),
                         keyboard ? QStringLiteral("клавиатура") : QStringLiteral("нотный стан"));
                for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description,
                                            QAccessible::Help, QAccessible::Value})
                    for (const QString& answer : answers)
                        if (a->text(t).contains(answer, Qt::CaseInsensitive))
                            problems << where + "tells the answer " + answer;
            }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The results, the help and the two teacher windows.
    void otherWindows_data() {
        QTest::addColumn<QString>("window");
        for (const QString& w :
             {window::results, window::help, window::replaceFile, window::network})
            QTest::newRow(qPrintable(w)) << w;
    }
    void otherWindows() {
        QFETCH(QString, window);
        Run run;
        run.startLesson();
        run.desktop.show(window);
        QCOMPARE(run.desktop.active()->objectName(), window);
        const QStringList problems = problemsOfControls(run.desktop.active());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // A press through the accessibility interface and a click, each in a
    // lesson of its own brought to the same point, leave the program alike;
    // and (unless the control is disabled) they do something.
    void anAccessiblePressIsAClick_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("acts");
        QTest::newRow("Автономная работа") << "start" << window::start << "Label9" << true;
        QTest::newRow("a bar item") << "menu" << window::menu << "Label3" << true;
        QTest::newRow("the menu's finish icon") << "menu" << window::menu << "Image3" << true;
        QTest::newRow("OK with an answer") << "Н1"
                                           << "В0"
                                           << "OK" << true;
        QTest::newRow("Сдаюсь, disabled") << "Н1"
                                          << "В0"
                                          << "Сдаюсь" << false;
        QTest::newRow("an option") << "Н7"
                                   << "C6"
                                   << "o1" << true;
    }
    void anAccessiblePressIsAClick() {
        QFETCH(QString, scene);
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(bool, acts);
        Run byClick, byPress;
        QString before;
        for (Run* run : {&byClick, &byPress}) {
            if (scene == "start")
                keys::type(run->in(window::start, "Text1"), QStringLiteral("Петров"));
            else
                run->startLesson();
            if (scene == "Н1") {
                run->openExercise("В0");
                keys::type(run->in("В0", "Ответ"), QStringLiteral("G"));
            } else if (scene == "Н7") {
                run->openExercise("C6");
            }
            before = run->snapshot();
        }
        pointer::click(byClick.in(window, control));
        pressAccessibly(byPress.in(window, control));
        QCOMPARE(byPress.snapshot(), byClick.snapshot());
        QCOMPARE(byPress.snapshot() != before, acts);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
