// Messages inside the program's one window: a message raised while a form is
// in front, or while the next form is being shown (from its activation
// handler, or by a record written just before it), stands on its veil as the
// front child of the window, keeps the keyboard (Tab stays in it), takes the
// clicks meant for the forms under it, and goes when OK is pressed with the
// mouse, Space or Enter; then the form in front takes the keyboard and the
// clicks again.

#include "Fakes.h"
#include "Keys.h"
#include "Pointer.h"
#include "app/Windows.h"
#include "lesson/Lesson.h"
#include "lesson/state/WindowNames.h"
#include "platform/MessageBoxes.h"
#include "widgets/DesktopWindow.h"
#include "widgets/Form.h"
#include "widgets/Twips.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <optional>

namespace {

// Hooks that raise a message at a chosen moment: on the next "click2" sound
// (every window plays it in its activation handler) or on the next record
// written to the results file (where the real file's failure is reported).
struct Sounds : fakes::Sounds {
    void play(const QString& name) override {
        fakes::Sounds::play(name);
        if (name == QLatin1String("click2") && onClick2)
            std::exchange(onClick2, {})();
    }
    std::function<void()> onClick2;
};
struct ResultsFile : fakes::ResultsFile {
    bool append(const QString& path, const QString& text) override {
        const bool done = fakes::ResultsFile::append(path, text);
        if (onRecord)
            std::exchange(onRecord, {})();
        return done;
    }
    std::function<void()> onRecord;
};

enum class When { Now, OnActivation, OnRecord };
enum class Dismiss { Mouse, Space, Enter };

struct Run {
    Run() {
        twips::overrideScreenSize(QSize(1280, 1024));
        // The program's own way of hosting messages.
        messages.setHost([this](QWidget* veil) { desktop.topLevel()->adoptOnTop(veil); });
        lesson.emplace(platform::Services{fakes.settings, results, sounds, fakes.layouts,
                                          fakes.clock, fakes.random, fakes.ending, messages,
                                          fakes.printer},
                       desktop);
        defineWindows(desktop, *lesson);
        desktop.show(window::start);
        // The window is as big as the screen the forms are laid out on (the
        // test platform's own screen is smaller), so that clicks anywhere on
        // a form land in it.
        desktop.topLevel()->setWindowState(Qt::WindowNoState);
        desktop.topLevel()->setGeometry(QRect(QPoint(0, 0), QSize(1280, 1024)));
        desktop.topLevel()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(desktop.topLevel()));
    }
    QWidget* in(const QString& window, const QString& name) {
        QWidget* w = desktop.window(window)->findChild<QWidget*>(name);
        if (!w)
            qFatal("no control %s in %s", qPrintable(name), qPrintable(window));
        return w;
    }
    void click(const QString& window, const QString& name) { pointer::click(in(window, name)); }
    // A click where a control of a form is drawn, delivered to whatever the
    // window has on top there.
    void clickWhereDrawn(const QString& window, const QString& name) {
        pointer::clickAt(desktop.topLevel(), pointer::centreOf(in(window, name)));
    }
    void startLesson() {
        keys::type(in(window::start, "Text1"), QStringLiteral("Петров"));
        click(window::start, "Label9");
    }
    void openН1() { qobject_cast<QPushButton*>(in(window::menu, "В_0"))->click(); }
    // Makes the next activation or record raise a message.
    void arm(When when) {
        if (when == When::OnActivation)
            sounds.onClick2 = [this] { warn(); };
        else if (when == When::OnRecord)
            results.onRecord = [this] { warn(); };
    }
    // Goes through the lesson to the scene of a row, arming the message just
    // before the step that shows the form the row is about.
    void arrive(const QString& scene, When when) {
        if (scene == "start lesson")
            arm(when);
        startLesson();
        if (scene == "results") {
            arm(when);
            click(window::menu, "Image3");
        } else if (scene == "Н1") {
            arm(when);
            openН1();
        } else if (scene == "give up") { // after two wrong answers
            openН1();
            for (int i = 0; i < 2; ++i) {
                qobject_cast<QLineEdit*>(in("В0", "Ответ"))->setText(QStringLiteral("G"));
                click("В0", "OK");
            }
            arm(when);
            click("В0", "Сдаюсь");
        }
    }
    void warn() {
        messages.warn(QStringLiteral("Результаты не записаны"), QStringLiteral("Диск полон."));
    }
    // What a click on a form could change: the form in front, the forms
    // shown and the records written.
    QString state() const {
        QStringList shown;
        for (widgets::Form* f : desktop.stack())
            shown << f->objectName();
        return shown.join(' ') + QStringLiteral(" / %1 records").arg(results.records.size());
    }
    QList<QWidget*> veils() const {
        QList<QWidget*> found;
        for (QWidget* w : desktop.topLevel()->findChildren<QWidget*>("messageVeil"))
            if (w->isVisible())
                found << w;
        return found;
    }
    // The visible child of the window in front of all others.
    QWidget* frontChild() const {
        QWidget* front = nullptr;
        for (QObject* c : desktop.topLevel()->children())
            if (auto* w = qobject_cast<QWidget*>(c); w && w->isVisible())
                front = w;
        return front;
    }

    fakes::Services fakes;
    Sounds sounds;
    ResultsFile results;
    platform::MessageBoxes messages;
    widgets::Desktop desktop;
    std::optional<Lesson> lesson;
};

} // namespace

Q_DECLARE_METATYPE(When)
Q_DECLARE_METATYPE(Dismiss)

class MessagesTest : public QObject {
    Q_OBJECT

private slots:
    void aMessageStandsAboveEveryForm_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<When>("when");
        QTest::addColumn<QString>("front");
        // A control of the form in front whose click changes something.
        QTest::addColumn<QString>("control");
        QTest::addColumn<Dismiss>("dismiss");
        QTest::newRow("menu in front")
            << "menu" << When::Now << window::menu << "Image3" << Dismiss::Mouse;
        QTest::newRow("Н1 in front") << "Н1" << When::Now << "В0"
                                     << "OK" << Dismiss::Space;
        QTest::newRow("while the menu is shown")
            << "start lesson" << When::OnActivation << window::menu << "Image3" << Dismiss::Enter;
        QTest::newRow("while Н1 is shown") << "Н1" << When::OnActivation << "В0"
                                           << "OK" << Dismiss::Mouse;
        QTest::newRow("while the results are shown")
            << "results" << When::OnActivation << window::results << "Image3" << Dismiss::Space;
        QTest::newRow("written on giving up, then the menu shown")
            << "give up" << When::OnRecord << window::menu << "Image3" << Dismiss::Enter;
    }
    void aMessageStandsAboveEveryForm() {
        QFETCH(QString, scene);
        QFETCH(When, when);
        QFETCH(QString, front);
        QFETCH(QString, control);
        QFETCH(Dismiss, dismiss);
        Run run;
        run.arrive(scene, when);
        QPointer<QWidget> had; // the control with the keyboard before the message
        if (when == When::Now) {
            had = QApplication::focusWidget();
            run.warn();
        }
        QCOMPARE(run.desktop.active()->objectName(), front);
        if (control == "OK") // an answer to judge
            qobject_cast<QLineEdit*>(run.in("В0", "Ответ"))->setText(QStringLiteral("G"));

        // One message, in front of every form, over the whole window.
        QCOMPARE(run.veils().size(), 1);
        QPointer<QWidget> veil = run.veils().first();
        QCOMPARE(run.frontChild(), veil.data());
        QCOMPARE(veil->geometry(), run.desktop.topLevel()->rect());
        auto* box = veil->findChild<QMessageBox*>();
        QVERIFY(box && box->isVisible());
        QWidget* ok = box->button(QMessageBox::Ok);

        // The keyboard is on OK and Tab does not leave the message.
        QCOMPARE(QApplication::focusWidget(), ok);
        for (Qt::Key k : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backtab}) {
            QTest::keyClick(QApplication::focusWidget(), k);
            QVERIFY2(box->isAncestorOf(QApplication::focusWidget()),
                     qPrintable(QApplication::focusWidget()->objectName()));
        }

        // A click on the form's control under the veil does nothing.
        const QString before = run.state();
        run.clickWhereDrawn(front, control);
        QCOMPARE(run.state(), before);

        if (dismiss == Dismiss::Mouse)
            pointer::clickAt(run.desktop.topLevel(), pointer::centreOf(ok));
        else
            QTest::keyClick(ok, dismiss == Dismiss::Space ? Qt::Key_Space : Qt::Key_Return);
        QTRY_VERIFY(veil.isNull());
        QVERIFY(run.veils().isEmpty());

        // The form in front has the keyboard and the clicks again; the
        // keyboard is where it was before the message.
        QCOMPARE(run.desktop.active()->objectName(), front);
        if (had)
            QCOMPARE(QApplication::focusWidget(), had.data());
        QVERIFY2(run.desktop.active()->isAncestorOf(QApplication::focusWidget()),
                 qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                        : QStringLiteral("nothing")));
        run.clickWhereDrawn(front, control);
        QVERIFY(run.state() != before);
    }
};

QTEST_MAIN(MessagesTest)
#include "test_messages.moc"
