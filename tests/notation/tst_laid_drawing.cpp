// A laid-out drawing: where its note heads and keys lie in the area it is painted into.
#include "notation/KeyboardLayout.h"
#include "notation/LaidDrawing.h"
#include "notation/StaffLayout.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace notation;
using L = Letter;
using D = Duration;

namespace {

// Chords with a second, accidentals, ledger lines, a rest and a bar line between the notes.
StaffModel staff() {
    StaffModel m;
    m.add(note(pitch(L::C, 4), D::Quarter))
        .add(chord({{pitch(L::E, 4), Accidental::None}, {pitch(L::F, 4, 1), Accidental::Sharp}},
                   D::Half))
        .add(rest(D::Quarter))
        .add(bar())
        .add(note(pitch(L::B, 4, -1), D::Whole, Accidental::Flat))
        .add(chord({{pitch(L::A, 5), Accidental::None},
                    {pitch(L::B, 5), Accidental::None},
                    {pitch(L::E, 6), Accidental::None}},
                   D::Eighth));
    return m;
}

// Two octaves from E, the first key half shown.
KeyboardModel keyboard() {
    KeyboardModel m;
    m.first = pitch(L::E, 4);
    m.last = pitch(L::D, 6);
    m.firstShown = 0.5;
    return m;
}

// Every note head or key the picture shows.
QList<int> elements(const LaidDrawing& d) {
    QList<int> out;
    if (const StaffLayout* s = d.staff()) {
        for (int i = 0; i < s->elementCount(); ++i)
            if (!s->element(i).heads.isEmpty())
                out.append(i);
    } else {
        for (const KeyboardLayout::Key& k : d.keyboard()->keys())
            out.append(k.midi);
    }
    return out;
}

} // namespace

class LaidDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void elementAtTheCentreOfItsRect_data();
    void elementAtTheCentreOfItsRect();
    void missingElements();
    void widthForHeightKeepsProportions();
    void paintFillsTheAreaAndDrawsFitted();
};

void LaidDrawingTest::elementAtTheCentreOfItsRect_data() {
    QTest::addColumn<bool>("isStaff");
    QTest::addColumn<QRectF>("area");
    for (bool isStaff : {true, false}) {
        const char* name = isStaff ? "staff" : "keyboard";
        QTest::addRow("%s 1x", name) << isStaff << QRectF(10, 20, 400, 120);
        QTest::addRow("%s 2x", name) << isStaff << QRectF(20, 40, 800, 240);
        QTest::addRow("%s in a tall area", name) << isStaff << QRectF(-50, 0, 300, 500);
    }
}

void LaidDrawingTest::elementAtTheCentreOfItsRect() {
    QFETCH(bool, isStaff);
    QFETCH(QRectF, area);
    const LaidDrawing d(isStaff ? Drawing(staff()) : Drawing(keyboard()));
    QCOMPARE(d.staff() != nullptr, isStaff);
    QCOMPARE(d.keyboard() != nullptr, !isStaff);
    const QList<int> shown = elements(d);
    QCOMPARE(shown.size(), isStaff ? 4 : 23);
    for (int e : shown) {
        const QRectF r = d.rectOf(e, area);
        QVERIFY2(area.contains(r), qPrintable(QString::number(e)));
        QCOMPARE(d.elementAt(r.center(), area), e);
        QVERIFY(d.outlineOf(e, area).contains(r.center()));
        const double tiny = 1e-9; // rounding of the mapped outline
        QVERIFY(r.adjusted(-tiny, -tiny, tiny, tiny).contains(d.outlineOf(e, area).boundingRect()));
    }
    QCOMPARE(d.elementAt(area.topLeft() - QPointF(1, 1), area), -1);
}

void LaidDrawingTest::missingElements() {
    const QRectF area(0, 0, 400, 120);
    const LaidDrawing s(staff());
    const LaidDrawing k(keyboard());
    const struct {
        const LaidDrawing& drawing;
        int element;
    } missing[] = {
        {s, -1},                       // before the first element
        {s, 2},                        // a rest
        {s, 3},                        // a bar line
        {s, 6},                        // past the last element
        {k, pitch(L::D, 4).midi()},    // left of the keys
        {k, pitch(L::E, 6).midi()},    // right of the keys
        {k, pitch(L::D, 4, 1).midi()}, // no black key before the first white one
    };
    for (const auto& [drawing, element] : missing) {
        QVERIFY2(drawing.rectOf(element, area).isNull(), qPrintable(QString::number(element)));
        QVERIFY(drawing.outlineOf(element, area).isEmpty());
    }
}

void LaidDrawingTest::widthForHeightKeepsProportions() {
    for (bool isStaff : {true, false}) {
        const LaidDrawing d(isStaff ? Drawing(staff()) : Drawing(keyboard()));
        const QRectF f = d.frame();
        QVERIFY(f.width() > 0 && f.height() > 0);
        // An area of that width is filled by the picture edge to edge.
        const QRectF area(5, 7, d.widthForHeight(90), 90);
        const QRectF mapped = d.mapping(area).map(f);
        QCOMPARE(mapped.left(), area.left());
        QCOMPARE(mapped.right(), area.right());
        QCOMPARE(mapped.top(), area.top());
        QCOMPARE(mapped.bottom(), area.bottom());
    }
}

void LaidDrawingTest::paintFillsTheAreaAndDrawsFitted() {
    const LaidDrawing d(keyboard());
    const QColor paper(255, 255, 200);
    QImage image(500, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRectF area(50, 40, 400, 200);
    {
        QPainter p(&image);
        d.paint(p, area, paper);
    }
    auto at = [&](QPointF p) { return QColor(image.pixel(p.toPoint())); };
    QCOMPARE(at(QPointF(20, 20)), QColor(Qt::white));    // outside the area untouched
    QCOMPARE(at(area.topLeft() + QPointF(2, 2)), paper); // the area's margin filled
    const QRectF black = d.rectOf(pitch(L::F, 4, 1).midi(), area);
    QVERIFY(at(black.center()).lightness() < 60);
    const QRectF white = d.rectOf(pitch(L::G, 4).midi(), area);
    QCOMPARE(at(QPointF(white.center().x(), white.bottom() - 5)), QColor(Qt::white));
}

QTEST_MAIN(LaidDrawingTest)
#include "tst_laid_drawing.moc"
