// The pointing family's window, one row per pointing exercise: every target
// lies on the note head or key the engine draws and is what a click on it
// finds, a click is judged as the target under the pointer, the hover border,
// and a question that answers nothing once it is judged right.

#include "Answers.h"
#include "notation/LaidDrawing.h"

using namespace exercises;

namespace {
PointingExerciseWindow* openPointing(LessonRun& run, const QString& window) {
    return run.open<PointingExerciseWindow>(window);
}

QStringList bordered(LessonRun& run, PointingExerciseWindow* w) {
    QStringList names;
    for (const TargetData& t : w->exercise().targets)
        if (run.get<widgets::Picture>(t.name)->singleBorder())
            names << t.name;
    return names;
}
} // namespace

class PointingWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { twips::overrideScreenSize(QSize(1280, 1024)); }
    void initTestCase_data() {
        QTest::addColumn<QString>("window");
        for (const CatalogueRow& r : catalogue())
            if (r.family == Family::Pointing)
                QTest::newRow(qPrintable(r.id.window)) << r.id.window;
    }

    // Each target covers its note head or key as the background picture is
    // painted, with at most a few pixels to spare, and a point at its centre
    // or anywhere on the head resolves to it.
    void targetsLieOnTheirHeadsAndKeys() {
        QFETCH_GLOBAL(QString, window);
        LessonRun run;
        PointingExerciseWindow* w = openPointing(run, window);
        const PictureData& bg = w->exercise().background;
        QWidget* picture = run.get(bg.name);
        const notation::LaidDrawing laid(bg.drawing);
        const QRectF area(picture->rect());
        for (const TargetData& t : w->exercise().targets) {
            QWidget* target = run.get(t.name);
            QVERIFY2(target->testAttribute(Qt::WA_TransparentForMouseEvents), qPrintable(t.name));
            const QRectF head = laid.rectOf(t.covers, area).translated(picture->pos());
            const QRectF box(target->geometry());
            QVERIFY2(box.contains(head), qPrintable(t.name));
            QVERIFY2(head.left() - box.left() <= 3.5 && box.right() - head.right() <= 3.5 &&
                         head.top() - box.top() <= 3.5 && box.bottom() - head.bottom() <= 3.5,
                     qPrintable(t.name));
            for (QPointF at : {head.center(), QPointF(head.center().x(), head.bottom() - 1)}) {
                const TargetData* found = w->targetAt(at - QPointF(picture->pos()));
                QVERIFY2(found && found->name == t.name, qPrintable(t.name));
            }
        }
    }

    // A click where a target is drawn is judged as that target.
    void aClickIsJudgedAsTheTargetUnderIt() {
        QFETCH_GLOBAL(QString, window);
        for (bool right : {false, true}) {
            LessonRun run;
            PointingExerciseWindow* w = openPointing(run, window);
            const TargetData* t = pointingTarget(w, right);
            pointer::clickAt(w, pointer::centreOf(run.get(t->name)));
            QCOMPARE(run.logged(),
                     QStringList{right ? t->rightText.value_or(w->desc().texts.right)
                                       : t->wrongText.value_or(w->desc().texts.wrong)});
            QCOMPARE(run.get("зад2")->isEnabled(), !right);
        }
    }

    // The pointer on a target borders it; off every target it clears every
    // border. After a right click nothing in the frame answers until the next
    // question, whose activation clears the border left behind.
    void hoverAndTheFrameAfterARightClick() {
        QFETCH_GLOBAL(QString, window);
        LessonRun run;
        PointingExerciseWindow* w = openPointing(run, window);
        const TargetData* right = pointingTarget(w, true);
        const TargetData* wrong = pointingTarget(w, false);
        pointer::restAt(w, pointer::centreOf(run.get(wrong->name)));
        QVERIFY(bordered(run, w).contains(wrong->name));
        pointer::rest(run.get("зад2"), QPoint(2, 2));
        QCOMPARE(bordered(run, w), QStringList{});

        pointer::restAt(w, pointer::centreOf(run.get(right->name)));
        pointer::clickAt(w, pointer::centreOf(run.get(right->name)));
        const QStringList heard = run.fakes.sounds.played;
        for (const TargetData& t : w->exercise().targets) {
            pointer::restAt(w, pointer::centreOf(run.get(t.name)));
            pointer::clickAt(w, pointer::centreOf(run.get(t.name)));
        }
        QCOMPARE(bordered(run, w), QStringList{right->name});
        QCOMPARE(run.logged().size(), 1);
        QCOMPARE(run.fakes.sounds.played, heard);
        QCOMPARE(run.verdict(), QStringLiteral("Ответ правильный"));

        run.repeat();
        QCOMPARE(bordered(run, w), QStringList{});
        QVERIFY(run.get("зад2")->isEnabled());
    }

    // The asked name stands on the heading's line and grows to fit it.
    void askedNameFitsTheName() {
        QFETCH_GLOBAL(QString, window);
        LessonRun run;
        PointingExerciseWindow* w = openPointing(run, window);
        for (const AskedNameData& a : w->exercise().askedNames) {
            auto* label = run.get<widgets::Label>(a.label.name);
            QCOMPARE(label->text(), w->session().asked());
            QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
            QCOMPARE(twips::top(label), a.label.rect.top());
        }
    }
};

QTEST_MAIN(PointingWindowTest)
#include "test_pointing_window.moc"
