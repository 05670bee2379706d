// The help page: shown by resting on "Справка", hidden again by the menu,
// placed below the bar, closed by its finish icon, left through Меню.

#include "MenuRun.h"
#include "lesson/StartWindow.h"
#include "widgets/Label.h"
#include "widgets/Shape.h"

class HelpWindowTest : public QObject {
    Q_OBJECT
private slots:
    void restingOnHelpShowsThePageBelowTheBar() {
        MenuRun run;
        run.openHelp();
        QWidget* help = run.help();
        QCOMPARE(run.active(), HelpWindow::name);
        QVERIFY(help->isVisible());
        QVERIFY(!run.get("Image3")->isVisible());
        const double W = twips::screenWidth();
        // The page is 14000 wide and centred: its left is (W − 14000) / 2, and its top is the 405
        // of the title bar plus the bar's first-activation height of 576.
        QCOMPARE(twips::rect(help), QRectF((W - 14000) / 2, 405 + 576, 14000, 9000));
        QCOMPARE(twips::left(run.inHelp("Text1")), -4000.0);
        QCOMPARE(twips::rect(run.inHelp("Рез")), QRectF((14000 - 13185) / 2.0, 375, 13185, 7845));
        // 0.93 × 9000 = 8370, so Frame9 sits near the bottom of the 9000-high page.
        QCOMPARE(twips::top(run.inHelp("Frame9")), 0.93 * 9000);
        // Image2, the finish icon, is flush with the page's right edge.
        QCOMPARE(twips::left(run.inHelp("Image2")), 14000 - twips::width(run.inHelp("Image2")));
        QCOMPARE(twips::width(run.inHelp("Shape1")), 14000.0);
        // Resting again on the highlighted item keeps the page, without a second "click2".
        const int clicks = run.played("click2");
        run.rest("справка2");
        QCOMPARE(run.played("click2"), clicks);
    }

    void theMenuHidesThePage_data() {
        QTest::addColumn<QString>("on");
        QTest::newRow("title bar") << "Picture1";
        QTest::newRow("work area") << "Picture3";
        QTest::newRow("highlighted Результаты") << "рез2";
    }
    void theMenuHidesThePage() {
        QFETCH(QString, on);
        MenuRun run;
        run.openHelp();
        // рез2 is hidden until рез1 has been rested on, so that row first shows the highlighted
        // item it then rests on.
        if (on == QLatin1String("рез2"))
            run.rest("рез1");
        run.rest(on);
        QVERIFY(!run.help()->isVisible());
    }

    void thePageFollowsTheHeightOfTheBar() {
        MenuRun run;
        run.openHelp();
        // Resting on the work area hides the page and activates the menu again, which lays the bar
        // out at its later height. The page opened afterwards must then hang below the new bar,
        // not the first one of 576.
        run.rest("Picture3");
        run.openHelp();
        // The later bar height is 1.6 × (Label5 height + 60).
        const double bar = 1.6 * (twips::height(run.get("Label5")) + 60);
        QCOMPARE(twips::top(run.help()), 405 + bar);
    }

    void theFinishIconPutsTheItemBack() {
        MenuRun run;
        run.openHelp();
        // The menu is disabled first so the check below shows that the finish icon enables it
        // again.
        run.menu->setEnabled(false);
        pointer::click(run.inHelp("Image2"));
        QVERIFY(!run.help()->isVisible());
        QVERIFY(!run.get("справка2")->isVisible());
        QVERIFY(run.get("справка")->isVisible());
        QVERIFY(run.menu->isEnabled());
        QCOMPARE(run.active(), MainMenu::name);
        QVERIFY(run.get("Image3")->isVisible());
    }

    void menuBringsTheMenuToTheFrontOverThePage() {
        MenuRun run;
        run.openHelp();
        const int clicks = run.played("click2");
        pointer::click(run.inHelp("Меню"));
        QCOMPARE(run.active(), MainMenu::name);
        QVERIFY(run.help()->isVisible());           // still open behind the menu
        QCOMPARE(run.played("click2"), clicks + 2); // the button, then the menu's activation
        // The page stayed open behind the menu; resting on the title bar is what hides it.
        run.rest("Picture1");
        QVERIFY(!run.help()->isVisible());
    }

    void menuButtonHighlights() {
        MenuRun run;
        run.openHelp();
        auto* outline = qobject_cast<widgets::Shape*>(run.inHelp("Shape14"));
        pointer::rest(run.inHelp("Меню"));
        QCOMPARE(outline->borderColor(), look::orange);
        pointer::rest(run.inHelp("Frame9"));
        QCOMPARE(outline->borderColor(), look::lightBlue);
        QCOMPARE(run.inHelp("Меню")->toolTip(), QStringLiteral("Переход к выбору нового раздела"));
    }

    // Every name the page quotes («…») is one the pupil sees on the start
    // window, the main menu or the results window (the page may name a bar
    // item by its stem: «Результат» for "Результаты |").
    void theNamesThePageQuotesAreOnScreen() {
        MenuRun run;
        StartWindow start(*run.lesson);
        QStringList shown;
        // The static_casts give the initializer list one element type.
        for (QWidget* w : {static_cast<QWidget*>(run.menu), static_cast<QWidget*>(&start),
                           static_cast<QWidget*>(run.results())})
            for (const QLabel* l : w->findChildren<QLabel*>())
                shown << l->text().remove(QLatin1Char('|')).trimmed();
        QVERIFY(shown.contains(QStringLiteral("Звуколад")));
        static const QRegularExpression quoted(QStringLiteral("«([^»]+)»"));
        int names = 0;
        for (const auto& m : quoted.globalMatch(HelpWindow::text)) {
            const QString name = m.captured(1);
            QVERIFY2(std::any_of(shown.begin(), shown.end(),
                                 [&](const QString& s) { return s.startsWith(name); }),
                     qPrintable(name));
            ++names;
        }
        // At least eight quoted names are required, so a page text with no «…» at all cannot pass
        // vacuously.
        QVERIFY(names >= 8);
    }

    void theTextFitsItsPage() {
        MenuRun run;
        run.openHelp();
        auto* page = qobject_cast<QLabel*>(run.inHelp("Label2"));
        // The height the label needs at its current width must not exceed its actual height, so
        // the wrapped text fits without being cut.
        QVERIFY(page->heightForWidth(page->width()) <= page->height());
    }
};

QTEST_MAIN(HelpWindowTest)
#include "test_help_window.moc"
