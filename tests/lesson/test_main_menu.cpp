// The main menu: the bar's highlights and what the highlighted items open,
// the layout of the bar at the first and later activations, the exercise
// buttons under the pointer and on a click, and the finish icon.

#include "MenuRun.h"
#include "lesson/MenuButton.h"
#include "widgets/Label.h"

namespace {
// The highlighted twins, in bar order. checkItems pairs twins[i] with items[i], so this order must
// match its item list.
const QStringList twins = {"кодир2", "логика2", "zadach2", "urav2", "keyyy2", "рез2", "справка2"};
const QStringList panels = {"код", "лог", "zadd", "ur", "keyy"};

// Keeps the order of names, so the results can be compared directly with expected lists written in
// the same order.
QStringList visibleAmong(const MenuRun& run, const QStringList& names) {
    QStringList out;
    for (const QString& n : names)
        if (run.get(n)->isVisible())
            out << n;
    return out;
}

void setAll(const MenuRun& run, const QStringList& names, bool visible) {
    for (const QString& n : names)
        run.get(n)->setVisible(visible);
}

// Only direct children are counted, so widgets nested inside a button are not mistaken for
// buttons.
QStringList buttonsOf(const MenuRun& run, const QString& panel) {
    QStringList out;
    for (auto* b : run.get(panel)->findChildren<MenuButton*>(Qt::FindDirectChildrenOnly))
        out << b->objectName();
    return out;
}
} // namespace

class MainMenuTest : public QObject {
    Q_OBJECT
private slots:
    void restingOnTheBarShowsAndHidesHighlightedItems_data() {
        QTest::addColumn<QString>("on");
        QTest::addColumn<QStringList>("shows");
        QTest::addColumn<QStringList>("hides");
        const auto row = [](const char* on, QStringList shows, QStringList hides) {
            QTest::newRow(on) << QString::fromUtf8(on) << shows << hides;
        };
        // Each item is paired with its label: resting on either must have the same effect.
        // Picture2, the bar's free area, hides every twin.
        row("кодир", {"кодир2"}, {"логика2"});
        row("Label3", {"кодир2"}, {"логика2"});
        row("логика", {"логика2"}, {"urav2", "кодир2"});
        row("Label5", {"логика2"}, {"urav2", "кодир2"});
        row("zadach", {"zadach2"}, {"urav2", "логика2"});
        row("Label22", {"zadach2"}, {"urav2", "логика2"});
        row("urav", {"urav2"}, {"zadach2"});
        row("Label9", {"urav2"}, {"zadach2"});
        row("keyyy", {"keyyy2"}, {"zadach2"});
        row("Label8", {"keyyy2"}, {"zadach2"});
        row("рез1", {"рез2"}, {"справка2"});
        row("Label11", {"рез2"}, {"справка2"});
        row("справка", {"справка2"}, {"рез2"});
        row("Label13", {"справка2"}, {"рез2"});
        row("Picture2", {}, twins);
    }
    void restingOnTheBarShowsAndHidesHighlightedItems() {
        QFETCH(QString, on);
        QFETCH(QStringList, shows);
        QFETCH(QStringList, hides);
        MenuRun run;
        // Two phases: starting with every twin hidden, only the listed twin may appear; starting
        // with every twin shown, only the listed neighbours disappear. An item thus hides certain
        // twins, not all of them, and no panel opens from a plain item.
        setAll(run, twins, false);
        run.rest(on);
        QCOMPARE(visibleAmong(run, twins), shows);

        setAll(run, twins, true);
        run.rest(on);
        QStringList stillShown = twins;
        for (const QString& h : hides)
            stillShown.removeAll(h);
        QCOMPARE(visibleAmong(run, twins), stillShown);
        QVERIFY(visibleAmong(run, panels).isEmpty());
    }

    void restingOnAHighlightedItemOpensItsPanel_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("hidesResults");
        // Columns: the item rested on first to show its twin, the control then rested on (the twin
        // or its highlighted label), the panel expected to open, and whether that panel closes the
        // results window. Only the keyyy rows close it.
        QTest::newRow("кодир2") << "кодир"
                                << "кодир2"
                                << "код" << false;
        QTest::newRow("Label4") << "кодир"
                                << "Label4"
                                << "код" << false;
        QTest::newRow("логика2") << "логика"
                                 << "логика2"
                                 << "лог" << false;
        QTest::newRow("zadach2") << "zadach"
                                 << "zadach2"
                                 << "zadd" << false;
        QTest::newRow("urav2") << "urav"
                               << "Label20"
                               << "ur" << false;
        QTest::newRow("keyyy2") << "keyyy"
                                << "keyyy2"
                                << "keyy" << true;
        QTest::newRow("Label15") << "keyyy"
                                 << "Label15"
                                 << "keyy" << true;
    }
    void restingOnAHighlightedItemOpensItsPanel() {
        QFETCH(QString, item);
        QFETCH(QString, on);
        QFETCH(QString, panel);
        QFETCH(bool, hidesResults);
        MenuRun run;
        // The results window is opened and every panel is shown first, so the test can see which
        // one stays and whether the results window survives.
        run.openResults();
        setAll(run, panels, true);
        run.rest(item);
        run.rest(on);
        QCOMPARE(visibleAmong(run, panels), QStringList{panel});
        QCOMPARE(run.results()->isVisible(), !hidesResults);
        // Another item's panel replaces it; other bar items leave it open.
        run.rest(QStringLiteral("справка"));
        QCOMPARE(visibleAmong(run, panels), QStringList{panel});
        run.open(QStringLiteral("urav"), QStringLiteral("urav2"));
        // Skipped when the panel under test is already "ur", since urav2 would just keep it open.
        if (panel != QLatin1String("ur"))
            QCOMPARE(visibleAmong(run, panels), QStringList{"ur"});
    }

    void titleBarAndWorkAreaCloseEverything_data() {
        QTest::addColumn<QString>("on");
        QTest::addColumn<bool>("click");
        QTest::newRow("pointer on the title bar") << "Picture1" << false;
        QTest::newRow("pointer on the work area") << "Picture3" << false;
        QTest::newRow("click on the work area") << "Picture3" << true;
    }
    void titleBarAndWorkAreaCloseEverything() {
        QFETCH(QString, on);
        QFETCH(bool, click);
        MenuRun run;
        run.openResults();
        QCOMPARE(run.active(), ResultsWindow::name);
        QVERIFY(!run.get("Image3")->isVisible());
        QVERIFY(!run.find(run.results(), "Image3")->isVisible());
        run.open("кодир", "кодир2");
        const int clicks = run.played("click2");
        // A click and a plain rest on the work area must close the same things.
        click ? pointer::click(run.get(on)) : run.rest(on);
        QVERIFY(!run.results()->isVisible());
        QVERIFY(visibleAmong(run, panels).isEmpty());
        // The menu is active again: its activation shows the finish icon and sounds.
        QCOMPARE(run.active(), MainMenu::name);
        QVERIFY(run.get("Image3")->isVisible());
        // Exactly one more click2, from the menu's activation. A second sound would mean the rest
        // or the click played one too.
        QCOMPARE(run.played("click2"), clicks + 1);
        // Either condition is accepted because hasFocus also requires the menu window itself to
        // hold the application's focus.
        QVERIFY(run.get("Text1")->hasFocus() || run.menu->focusWidget() == run.get("Text1"));
        // Closing the panels and the results window writes no result record and does not end the
        // lesson.
        QVERIFY(run.fakes.resultsFile.records.isEmpty());
        QVERIFY(!run.fakes.ending.ended);
    }

    void resultsAndHelpReplaceEachOther() {
        MenuRun run;
        run.openHelp();
        QCOMPARE(run.active(), HelpWindow::name);
        QVERIFY(!run.get("Image3")->isVisible());
        run.openResults();
        QCOMPARE(run.active(), ResultsWindow::name);
        QVERIFY(!run.help()->isVisible());
        run.openHelp();
        QCOMPARE(run.active(), HelpWindow::name);
        QVERIFY(!run.results()->isVisible());
        QVERIFY(run.menu->isEnabled());
    }

    void barLayoutAtTheFirstAndALaterActivation() {
        MenuRun run;
        const double W = twips::screenWidth(), H = twips::screenHeight();
        // At the first activation the bar has a fixed height of 576 below the 405-high title bar.
        QCOMPARE(twips::top(run.get("Picture2")), 405.0);
        QCOMPARE(twips::height(run.get("Picture2")), 576.0);
        checkItems(run);
        QCOMPARE(twips::top(run.get("Picture3")), 405.0 + 576);

        run.openHelp();
        run.rest("Picture1"); // the help page goes, the menu is activated again
        // The later bar is 1.6 item heights. For example, a Label5 240 high gives an item of 300
        // and a bar of 480, which is below 576 as asserted.
        const double item = twips::height(run.get("Label5")) + 60;
        QCOMPARE(twips::height(run.get("Picture2")), 1.6 * item);
        QVERIFY(1.6 * item < 576);
        checkItems(run);
        QCOMPARE(twips::top(run.get("Picture3")), 405 + 1.6 * item);
        // The work area fills the rest of the screen height: H − bar − 405.
        QCOMPARE(twips::height(run.get("Picture3")), H - 1.6 * item - 405);
        QCOMPARE(twips::width(run.get("Picture3")), W);
        // The help page hangs below the bar of the current height.
        run.openHelp();
        QCOMPARE(twips::top(run.help()), 405 + 1.6 * item);
    }

    void titleBarLayout() {
        MenuRun run;
        const double W = twips::screenWidth(), H = twips::screenHeight();
        QCOMPARE(twips::rect(run.get("Picture1")), QRectF(0, 0, W, 405));
        // The finish icon is 360 square, 15 from the right edge and centred in the 405-high title
        // bar: its top is (405 − 360) / 2 = 22.5.
        QCOMPARE(twips::rect(run.get("Image3")), QRectF(W - 360 - 15, (405 - 360) / 2.0, 360, 360));
        QCOMPARE(twips::rect(run.get("Image1")), QRectF(W * 0.01, (405 - 270) / 2.0, 210, 270));
        // The title font scales with the screen height: 0.0009 × H points.
        QCOMPARE(run.get("Label1")->font().pointSizeF(), H * 0.0009);
        QCOMPARE(twips::left(run.get("Text1")), -2000.0);
        for (const QString& p : panels) {
            QCOMPARE(twips::top(run.get(p)), 0.0);
            QVERIFY(!run.get(p)->isVisible());
        }
        QCOMPARE(twips::left(run.get("код")), 0.0);
        QCOMPARE(twips::left(run.get("лог")), twips::left(run.get("логика")));
        QCOMPARE(twips::left(run.get("keyy")), twips::left(run.get("keyyy")));
    }

    void buttonsUnderThePointer_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("on");
        QTest::addColumn<QStringList>("back");
        const auto row = [](const char* panel, const char* on, QStringList back) {
            QTest::newRow(on) << QString::fromUtf8(panel) << QString::fromUtf8(on) << back;
        };
        // Resting on a button resets to menuBack only the neighbours listed. В_0, P_0 and the
        // buttons of single-button panels reset none.
        row("код", "В_0", {});
        row("код", "В_1", {"В_2"});
        row("код", "В_2", {"В_1", "В_3"});
        row("код", "В_4", {"В_3", "В_5"});
        row("код", "В_6", {"В_5", "В_7"});
        row("код", "В_7", {"В_6"});
        row("лог", "P_0", {});
        row("лог", "P_1", {"P_2"});
        row("лог", "P_2", {"P_1", "P_3"});
        row("лог", "P_3", {"P_2"});
        row("zadd", "Z_1", {});
        row("zadd", "Z_2", {});
        row("ur", "E_1", {});
        row("keyy", "K_1", {});
    }
    void buttonsUnderThePointer() {
        QFETCH(QString, panel);
        QFETCH(QString, on);
        QFETCH(QStringList, back);
        MenuRun run;
        const QStringList buttons = buttonsOf(run, panel);
        for (const QString& b : buttons)
            run.get<MenuButton>(b)->setBackground(look::lightYellow);
        pointer::rest(run.get(on));
        for (const QString& b : buttons) {
            const QColor expected = back.contains(b) ? look::menuBack : look::lightYellow;
            QVERIFY2(run.get<MenuButton>(b)->background() == expected, qPrintable(b));
        }
        // Resting on the panel's own free area must reset every one of its buttons.
        run.rest(panel); // the panel's free area
        for (const QString& b : buttons)
            QCOMPARE(run.get<MenuButton>(b)->background(), look::menuBack);
    }

    void sectionsHoldTheirButtons() {
        MenuRun run;
        QCOMPARE(buttonsOf(run, "код").size(), 8);
        QCOMPARE(buttonsOf(run, "лог"), (QStringList{"P_0", "P_1", "P_2", "P_3"}));
        QCOMPARE(run.get<QPushButton>("В_2")->text(), QStringLiteral("Н3. Назовите ноту (2)"));
        QCOMPARE(run.get<QPushButton>("P_0")->text(), QStringLiteral("K1. Назовите клавишу"));
        QCOMPARE(twips::rect(run.get("В_0")), QRectF(140, 120, 1740, 255));
        QCOMPARE(twips::rect(run.get("P_3")), QRectF(180, 960, 2205, 255));
        QCOMPARE(twips::rect(run.get("keyy")).size(), QSizeF(1965, 525));
    }

    void anExerciseButtonShowsItsWindowAndDisablesTheMenu() {
        MenuRun run;
        run.open("кодир", "кодир2");
        // QPushButton::click emits the click signal directly, without any pointer movement.
        run.get<QPushButton>("В_0")->click();
        QCOMPARE(run.active(), MenuRun::exercise);
        QVERIFY(!run.menu->isEnabled());
        QVERIFY(!run.get("Image3")->isVisible());
    }

    void aButtonWithoutItsWindowDoesNothing() {
        MenuRun run;
        run.open("логика", "логика2");
        // P_1 has no window defined. Neither a pointer click nor a direct click opens anything,
        // and the desktop's stack keeps only the menu.
        pointer::click(run.get("P_1"));
        run.get<QPushButton>("P_1")->click();
        QCOMPARE(run.active(), MainMenu::name);
        QVERIFY(run.menu->isEnabled());
        QVERIFY(run.get("Image3")->isVisible());
        QCOMPARE(run.desktop.stack().size(), 1);
    }

    void theFinishIconOpensTheResultsWindowForTheEnd() {
        MenuRun run;
        run.open("кодир", "кодир2");
        pointer::click(run.get("Image3"));
        QCOMPARE(run.active(), ResultsWindow::name);
        QVERIFY(!run.menu->isEnabled());
        QVERIFY(!run.get("Image3")->isVisible());
        QVERIFY(visibleAmong(run, panels).isEmpty());
        QVERIFY(run.find(run.results(), "Image3")->isVisible());
    }

    void activationPlaysClick2AndTheCloseRequestIsRefused() {
        MenuRun run;
        // The constructor's show of the menu is its first activation, so exactly one click2 has
        // been played.
        QCOMPARE(run.fakes.sounds.played, QStringList{"click2"});
        // close() returns false when the window ignores its close event.
        QVERIFY(!run.menu->close());
        QVERIFY(run.menu->isVisible());
    }

private:
    // Checks the bar's layout rules. The first item starts 10 from the left and is centred in the
    // bar: with a bar of 576 and a Label3 240 high, its top is (576 − 300) / 2 = 138. Items are
    // their label's width plus 60 for the first, 20 for the middle ones and 0 for справка, with 20
    // between neighbours.
    static void checkItems(const MenuRun& run) {
        const QStringList items = {"кодир", "логика", "zadach", "urav", "keyyy", "рез1", "справка"};
        const QStringList labels = {"Label3", "Label5",  "Label22", "Label9",
                                    "Label8", "Label11", "Label13"};
        const QStringList highLabels = {"Label4",  "Label6",  "Label23", "Label20",
                                        "Label15", "Label12", "Label14"};
        const double bar = twips::height(run.get("Picture2"));
        const double h3 = twips::height(run.get("Label3"));
        QCOMPARE(twips::left(run.get("кодир")), 10.0);
        QCOMPARE(twips::top(run.get("кодир")), (bar - (h3 + 60)) / 2);
        for (int i = 0; i < items.size(); ++i) {
            QWidget* item = run.get(items[i]);
            QWidget* twin = run.get(twins[i]);
            QWidget* label = run.get(labels[i]);
            QWidget* high = run.get(highLabels[i]);
            const double lw = twips::width(label);
            QCOMPARE(twips::width(item), lw + (i == 0 ? 60 : i == 6 ? 0 : 20));
            // Only логика (i == 1) takes its height from its own label; the other items use
            // Label3's height plus 60.
            QCOMPARE(twips::height(item), (i == 1 ? twips::height(label) : h3) + 60);
            if (i > 0) {
                QWidget* before = run.get(items[i - 1]);
                QCOMPARE(twips::left(item), twips::left(before) + twips::width(before) + 20);
                QCOMPARE(twips::top(item), twips::top(run.get("кодир")));
            }
            QCOMPARE(twips::left(twin), twips::left(item));
            QCOMPARE(twips::top(twin), twips::top(item));
            // справка2 is the only twin wider than its item, at its label's width plus 100.
            QCOMPARE(twips::width(twin), i == 6 ? lw + 100 : twips::width(item));
            QCOMPARE(twips::left(label), (twips::width(item) - lw) / 2);
            // From the third item on, the highlighted label sits 50 right of the plain one; the
            // first two are centred in their twin instead.
            if (i >= 2)
                QCOMPARE(twips::left(high), twips::left(label) + 50);
            else
                QCOMPARE(twips::left(high), (twips::width(twin) - twips::width(high)) / 2);
            QVERIFY(!twin->isVisible());
        }
        QCOMPARE(twips::height(run.get("кодир2")), twips::height(run.get("Label4")) + 60);
    }
};

QTEST_MAIN(MainMenuTest)
#include "test_main_menu.moc"
