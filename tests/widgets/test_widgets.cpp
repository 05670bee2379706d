// The window kit: the window stack and its activation, covers over the
// window, twips placement, frames disabling their contents, label buttons,
// their accessibility and the key filter.

#include "Keys.h"
#include "Pointer.h"
#include "widgets/Accessibility.h"
#include "widgets/Desktop.h"
#include "widgets/DesktopWindow.h"
#include "widgets/Form.h"
#include "widgets/Frame.h"
#include "widgets/LabelButton.h"
#include "widgets/Look.h"
#include "widgets/Picture.h"
#include "widgets/TextBox.h"
#include "widgets/Twips.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
// A window that records its activations in a shared journal.
class JournalForm : public widgets::Form {
public:
    JournalForm(const QString& name, QStringList& journal)
        : Form(name, look::lightYellow), journal_(journal) {}
    void activate() override { journal_ << objectName(); }

private:
    QStringList& journal_;
};

struct Stack {
    Stack() {
        for (const char* n : {"a", "b", "c"}) {
            const QString name = QString::fromLatin1(n);
            desktop.define(name, [this, name] { return new JournalForm(name, journal); });
        }
    }
    QStringList names() const {
        QStringList out;
        for (auto* f : desktop.stack())
            out << f->objectName();
        return out;
    }
    QStringList journal;
    widgets::Desktop desktop;
};
} // namespace

class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void windowsAreCreatedOnFirstTouchOnly() {
        Stack s;
        QVERIFY(!s.desktop.exists("a"));
        widgets::Form* a = s.desktop.window("a");
        QVERIFY(a && s.desktop.exists("a"));
        QCOMPARE(s.desktop.window("a"), a);
        QCOMPARE(s.desktop.window("nope"), nullptr);
        QVERIFY(s.journal.isEmpty()); // touching is not showing
    }

    void showActivatesOnlyAWindowThatWasNotActive() {
        Stack s;
        s.desktop.show("a");
        s.desktop.show("a");
        s.desktop.show("b");
        s.desktop.show("a");
        QCOMPARE(s.journal, (QStringList{"a", "b", "a"}));
        QCOMPARE(s.names(), (QStringList{"a", "b"}));
        QCOMPARE(s.desktop.active()->objectName(), QString("a"));
    }

    void hidingTheActiveWindowActivatesTheFrontMostVisibleOne() {
        Stack s;
        s.desktop.show("a");
        s.desktop.show("b");
        s.desktop.show("c");
        s.journal.clear();
        s.desktop.hide("b"); // not active: nobody is activated
        QVERIFY(s.journal.isEmpty());
        s.desktop.hide("c");
        QCOMPARE(s.journal, QStringList{"a"});
        QCOMPARE(s.desktop.active()->objectName(), QString("a"));
        QVERIFY(!s.desktop.window("c")->isVisible());
        s.desktop.hide("a");
        QCOMPARE(s.desktop.active(), nullptr);
    }

    // Focus moved to a control of a window behind: that window becomes the
    // active one without its activation, so showing the other again runs its
    // activation anew.
    void focusMakesAWindowActiveWithoutActivatingIt() {
        Stack s;
        s.desktop.show("a");
        s.desktop.show("b");
        s.journal.clear();
        s.desktop.focus(s.desktop.window("a"));
        QVERIFY(s.journal.isEmpty());
        QCOMPARE(s.desktop.active()->objectName(), QString("a"));
        QCOMPARE(s.names(), (QStringList{"a", "b"}));
        s.desktop.show("b");
        QCOMPARE(s.journal, QStringList{"b"});
        s.desktop.focus(s.desktop.window("c")); // never shown: nothing changes
        QCOMPARE(s.desktop.active()->objectName(), QString("b"));
    }

    // A cover (a message on its veil) holds the keyboard while shown; when it
    // is hidden or deleted, the control of the form that had the keyboard
    // has it again.
    void aCoverGivesTheKeyboardBackWhenItGoes_data() {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("hidden") << false;
        QTest::newRow("deleted") << true;
    }
    void aCoverGivesTheKeyboardBackWhenItGoes() {
        QFETCH(bool, deleted);
        Stack s;
        widgets::Form* a = s.desktop.window("a");
        new QLineEdit(a); // first in the Tab order
        auto* box = new QLineEdit(a);
        box->setFocus();
        s.desktop.show(a);
        s.desktop.topLevel()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.desktop.topLevel()));
        QCOMPARE(QApplication::focusWidget(), box);

        QPointer<QWidget> cover = new QWidget;
        auto* ok = new QPushButton(QStringLiteral("OK"), cover);
        s.desktop.topLevel()->adoptOnTop(cover);
        ok->setFocus();
        box->setFocus(); // a form asks for the keyboard: the cover keeps it
        QCOMPARE(QApplication::focusWidget(), ok);
        if (deleted)
            delete cover;
        else
            cover->hide();
        QTRY_COMPARE(QApplication::focusWidget(), box);
    }

    // Qt makes a control's accessibility interface the first time anything
    // asks for it, which may be before the control is made a button (a
    // caption or a name set while it is built tells a running screen reader
    // at once): the role and the press follow what the control is now.
    void aControlMadeAButtonAfterItsInterfaceIsOne_data() {
        QTest::addColumn<bool>("picture");
        QTest::newRow("label") << false;
        QTest::newRow("picture") << true;
    }
    void aControlMadeAButtonAfterItsInterfaceIsOne() {
        QFETCH(bool, picture);
        widgets::installAccessibility();
        QWidget parent;
        QWidget* control = picture ? static_cast<QWidget*>(new widgets::Picture(&parent, "icon"))
                                   : new widgets::Label(&parent, "label", QStringLiteral("Выход"));
        control->setAccessibleName(QStringLiteral("Закончить"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
        QCOMPARE(a->role(), picture ? QAccessible::Graphic : QAccessible::StaticText);
        QVERIFY(!a->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        QSignalSpy clicked(control, SIGNAL(clicked()));
        if (auto* p = qobject_cast<widgets::Picture*>(control))
            p->setButton(true);
        else
            qobject_cast<widgets::Label*>(control)->setButton(true);
        QCOMPARE(QAccessible::queryAccessibleInterface(control), a);
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Закончить"));
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.size(), 1);
        control->setEnabled(false); // a disabled button is not pressed
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.size(), 1);
    }

    void closeRequestIsRefusedUntilTheProgramEnds() {
        Stack s;
        s.desktop.show("a");
        QVERIFY(!s.desktop.window("a")->close());
        QVERIFY(s.desktop.window("a")->isVisible());
    }

    void twipsAreKeptExactlyAndConvertedAt15PerPixel() {
        QWidget w;
        twips::setRect(&w, 7188.75, 9329.75, 3225, 1275);
        QCOMPARE(twips::rect(&w), QRectF(7188.75, 9329.75, 3225, 1275));
        QCOMPARE(w.geometry(), QRect(479, 622, 215, 85));
        twips::setTop(&w, 30);
        QCOMPARE(twips::bottom(&w), 1305.0);
        QCOMPARE(w.y(), 2);
    }

    void disablingAFrameDisablesItsContents() {
        widgets::Form form("f", look::lightYellow);
        auto* frame = new widgets::Frame(&form, "Frame2");
        widgets::LabelButton button(frame, "Label9", "Автономная работа",
                                    QRectF(330, 330, 2310, 240), "Shape10", "Shape11");
        QSignalSpy clicks(button.label(), &widgets::Label::clicked);
        form.show();
        pointer::click(button.label());
        QCOMPARE(clicks.size(), 1);
        frame->setEnabled(false);
        pointer::click(button.label());
        QCOMPARE(clicks.size(), 1);
        QVERIFY(!button.label()->isEnabled());
    }

    void labelButtonRectangles() {
        QWidget parent;
        widgets::LabelButton b(&parent, "OK", "OK", QRectF(1740, 630, 855, 270), "Shape7",
                               "Shape8");
        QCOMPARE(twips::rect(b.label()), QRectF(1740, 630, 855, 270));
        QCOMPARE(twips::rect(b.outline()), QRectF(1740, 630, 855, 270));
        QCOMPARE(twips::rect(b.backing()), QRectF(1710, 600, 900, 315));
        QCOMPARE(b.outline()->objectName(), QString("Shape7"));
        QCOMPARE(b.outlineColor(), look::designOutline);
        // Shapes take no pointer input: a move over the shadow belongs to the panel.
        QVERIFY(b.backing()->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void keyFilterDropsOrReplacesTypedCharactersButNotPastedText() {
        widgets::TextBox box(nullptr, "Text2");
        box.setKeyFilter([](QChar c) { return c == u'7' ? QChar() : c == u'а' ? QChar(u'f') : c; });
        keys::type(&box, "7ба7");
        QCOMPARE(box.text(), QString("бf"));
        box.insert("77");
        QCOMPARE(box.text(), QString("бf77"));
    }
};

QTEST_MAIN(WidgetsTest)
#include "test_widgets.moc"
