// Russian typing emulated in the program's line edits.

#include "Fakes.h"
#include "platform/EmulatedLayouts.h"
#include "platform/LayoutEmulator.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

using platform::russianForUsKey;

// Each test gets a fresh window with one focused line edit from init(), and cleanup() deletes it.
// The emulator and layouts are local to each test, so nothing carries over between tests.
class LayoutsTest : public QObject {
    Q_OBJECT

    QWidget* window_ = nullptr;
    // The line edit is owned by window_, so cleanup() deletes it along with the window.
    QLineEdit* edit_ = nullptr;

    // Sends each character as text with Qt::Key_unknown and no US key code. The emulator leaves
    // such input as it is: " Как ёж" arrives unchanged even while Russian is active.
    void type(const QString& text) {
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, edit_, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

private slots:
    // The window must be shown, active and exposed, with the edit focused, before key events sent
    // to the edit are delivered and translated.
    void init() {
        window_ = new QWidget;
        edit_ = new QLineEdit(window_);
        window_->show();
        window_->activateWindow();
        edit_->setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }
    // Deleting the window also deletes edit_ and any widget a test parents to it, such as the
    // QPlainTextEdit in otherWidgetsAndShortcutsAreLeftAlone.
    void cleanup() { delete window_; }

    // The pairs string is read three characters at a time: US character, expected Russian
    // character, separating space. For example, "qй " gives row "qй" with us 'q' and russian 'й'.
    // The last rows expect digits, some punctuation, Cyrillic input and a space to map to
    // themselves.
    void usKeysGiveTheRussianCharacterOfTheSameKey_data() {
        QTest::addColumn<QChar>("us");
        QTest::addColumn<QChar>("russian");
        const QString pairs = "qй wц pз [х ]ъ aф ;ж 'э zя mь ,б .ю /. `ё "
                              "QЙ PЗ {Х }Ъ AФ :Ж \"Э ZЯ MЬ <Б >Ю ?, ~Ё "
                              "11 !! -- == @@ \\\\ жж ЖЖ ёё   ";
        // The condition i + 1 < size lets the final pair end the string without needing a
        // separator after it.
        for (qsizetype i = 0; i + 1 < pairs.size(); i += 3)
            QTest::addRow("%s", qPrintable(pairs.mid(i, 2))) << pairs[i] << pairs[i + 1];
    }
    void usKeysGiveTheRussianCharacterOfTheSameKey() {
        QFETCH(QChar, us);
        QFETCH(QChar, russian);
        QCOMPARE(russianForUsKey(us), russian);
    }

    // Walks printable ASCII from 0x21 to 0x7e, leaving out space and DEL. It fails on the first
    // character whose result was already produced by another key, and counts how many results
    // differ from their input.
    void noTwoKeysGiveTheSameCharacter() {
        QSet<QChar> seen;
        int translated = 0;
        for (char16_t c = 0x21; c < 0x7f; ++c) {
            const QChar russian = russianForUsKey(QChar(c));
            QVERIFY2(!seen.contains(russian), qPrintable(QString(QChar(c))));
            seen.insert(russian);
            translated += russian != QChar(c);
        }
        // Exactly 68 of these characters must be translated; the rest map to themselves.
        QCOMPARE(translated, 2 * 34);
    }

    void onlyTheRussianIdActivatesRussian_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("russian");
        QTest::newRow("Russian") << "00000419" << true;
        QTest::newRow("US") << "00000409" << false;
        QTest::newRow("empty") << "" << false;
    }
    // Russian is loaded first, so loading any other id, including the empty one, has to switch
    // Russian off again. activateEnglish() always ends it.
    void onlyTheRussianIdActivatesRussian() {
        QFETCH(QString, id);
        QFETCH(bool, russian);
        platform::EmulatedLayouts layouts;
        layouts.loadAndActivate("00000419");
        layouts.loadAndActivate(id);
        QCOMPARE(layouts.russianActive(), russian);
        layouts.activateEnglish();
        QVERIFY(!layouts.russianActive());
    }

    void lineEditsTypeRussianWhileRussianIsActive() {
        platform::EmulatedLayouts layouts;
        platform::LayoutEmulator emulator(layouts);
        layouts.loadAndActivate("00000419");
        // Shift+'/' ('?') gives ',' and a plain '/' gives '.', which is how "? " and "/" become ",
        // " and "." here.
        QTest::keyClicks(edit_, "Ghbdtn? vbh!");
        QCOMPARE(edit_->text(), QString("Привет, мир!"));
        type(" Как ёж");
        QTest::keyClicks(edit_, "/");
        QCOMPARE(edit_->text(), QString("Привет, мир! Как ёж."));

        layouts.activateEnglish();
        edit_->clear();
        QTest::keyClicks(edit_, "hello");
        QCOMPARE(edit_->text(), QString("hello"));
    }

    // In a path box the key is what counts: keys that give no letter on the
    // Russian layout keep their US character, letters still become Russian.
    void pathBoxesKeepUsPunctuation() {
        platform::EmulatedLayouts layouts;
        platform::LayoutEmulator emulator(layouts);
        layouts.loadAndActivate("00000419");
        // The property marks the edit as a path box. The '/' key gives '.' on the Russian layout,
        // which is not a letter, so '/' stays. The '.' key gives the letter 'ю', so "ms.txt" ends
        // in "юече".
        edit_->setProperty(platform::LayoutEmulator::keepsUsPunctuation, true);
        QTest::keyClicks(edit_, "/srv/class/ms.txt");
        QCOMPARE(edit_->text(), QString("/ыкм/сдфыы/ьыюече"));
        edit_->clear();
        QTest::keyClicks(edit_, "?&^$#@");
        QCOMPARE(edit_->text(), QString("?&^$#@"));
    }

    void otherWidgetsAndShortcutsAreLeftAlone() {
        platform::EmulatedLayouts layouts;
        platform::LayoutEmulator emulator(layouts);
        layouts.loadAndActivate("00000419");
        // A plain text edit is not translated, only line edits are.
        auto* notes = new QPlainTextEdit(window_);
        QTest::keyClicks(notes, "ghbdtn");
        QCOMPARE(notes->toPlainText(), QString("ghbdtn"));
        QTest::keyClicks(edit_, "ab");
        QTest::keyClick(edit_, Qt::Key_A, Qt::ControlModifier); // select all, not "ф"
        QTest::keyClicks(edit_, "z");
        // The typed "ab" became "фи". Ctrl+A selected it, so the translated 'z' replaced the whole
        // selection.
        QCOMPARE(edit_->text(), QString("я"));
    }

    // The fake layouts record each call. Alt+Shift in either key order toggles between loading
    // Russian and activating English, and each toggle adds one entry to calls.
    void altShiftSwitchesLayouts() {
        fakes::KeyboardLayouts layouts;
        platform::LayoutEmulator emulator(layouts);
        QTest::keyClick(edit_, Qt::Key_Shift, Qt::AltModifier);
        QTest::keyClicks(edit_, "z");
        QTest::keyClick(edit_, Qt::Key_Alt, Qt::ShiftModifier);
        QTest::keyClicks(edit_, "z");
        QTest::keyClick(edit_, Qt::Key_Shift); // Shift alone switches nothing
        QTest::keyClicks(edit_, "z");
        QCOMPARE(edit_->text(), QString("яzz"));
        QCOMPARE(layouts.calls, (QStringList{"load 00000419", "english"}));
    }

    // The emulator is destroyed at the end of the inner block while Russian is still active, so a
    // later 'z' must arrive untranslated.
    void removedEmulatorTranslatesNothing() {
        platform::EmulatedLayouts layouts;
        layouts.loadAndActivate("00000419");
        { platform::LayoutEmulator emulator(layouts); }
        QTest::keyClicks(edit_, "z");
        QCOMPARE(edit_->text(), QString("z"));
    }
};

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(LayoutsTest)
#include "tst_layouts.moc"
