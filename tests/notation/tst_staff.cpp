// Staff positions, ledger lines, key signatures, stems and geometry of laid-out staves.
#include "notation/KeySignature.h"
#include "notation/StaffLayout.h"
#include "notation/UnitMapping.h"

#include <QTest>

using namespace notation;
using L = Letter;

// Registering Pitch, Clef and Duration as metatypes lets QTest::addColumn and QFETCH carry them as
// data-table columns below.
Q_DECLARE_METATYPE(notation::Pitch)
Q_DECLARE_METATYPE(notation::Clef)
Q_DECLARE_METATYPE(notation::Duration)

class StaffTest : public QObject {
    Q_OBJECT
private slots:
    void stepOfPitch_data();
    void stepOfPitch();
    void ledgerLines_data();
    void ledgerLines();
    void keySignature_data();
    void keySignature();
    void stems_data();
    void stems();
    void secondsShareAStemSideBySide();
    void beamedGroupSharesDirection();
    void headsAtFixedPlacesMapIntoTarget();
    void elementUnderPoint();
    void russianNames();
};

// Steps count lines and spaces upward from the bottom staff line at step 0, and y is measured in
// staff spaces down from the top line, so y = (8 - step) * 0.5: step -2 gives 5.0, step 10 gives
// -1.0. The bottom line is E4 in treble and G2 in bass, so C4 is step -2 in one clef and step 10
// in the other.
void StaffTest::stepOfPitch_data() {
    QTest::addColumn<Pitch>("p");
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<int>("step");
    QTest::addColumn<double>("y");
    QTest::newRow("treble E4 bottom line") << pitch(L::E, 4) << Clef::Treble << 0 << 4.0;
    QTest::newRow("treble G4 second line") << pitch(L::G, 4) << Clef::Treble << 2 << 3.0;
    QTest::newRow("treble B4 middle line") << pitch(L::B, 4) << Clef::Treble << 4 << 2.0;
    QTest::newRow("treble F5 top line") << pitch(L::F, 5) << Clef::Treble << 8 << 0.0;
    QTest::newRow("treble D4 under the staff") << pitch(L::D, 4) << Clef::Treble << -1 << 4.5;
    QTest::newRow("treble C4 ledger below") << pitch(L::C, 4) << Clef::Treble << -2 << 5.0;
    QTest::newRow("treble A5 ledger above") << pitch(L::A, 5) << Clef::Treble << 10 << -1.0;
    QTest::newRow("treble C6") << pitch(L::C, 6) << Clef::Treble << 12 << -2.0;
    // F#4 takes the same step as F4, so an accidental never moves the head.
    QTest::newRow("sharp keeps its place") << pitch(L::F, 4, 1) << Clef::Treble << 1 << 3.5;
    QTest::newRow("bass G2 bottom line") << pitch(L::G, 2) << Clef::Bass << 0 << 4.0;
    QTest::newRow("bass D3 middle line") << pitch(L::D, 3) << Clef::Bass << 4 << 2.0;
    QTest::newRow("bass F3 fourth line") << pitch(L::F, 3) << Clef::Bass << 6 << 1.0;
    QTest::newRow("bass A3 top line") << pitch(L::A, 3) << Clef::Bass << 8 << 0.0;
    QTest::newRow("bass C4 ledger above") << pitch(L::C, 4) << Clef::Bass << 10 << -1.0;
    QTest::newRow("bass E2 ledger below") << pitch(L::E, 2) << Clef::Bass << -2 << 5.0;
    QTest::newRow("bass C2") << pitch(L::C, 2) << Clef::Bass << -4 << 6.0;
}

void StaffTest::stepOfPitch() {
    QFETCH(Pitch, p);
    QFETCH(Clef, clef);
    QFETCH(int, step);
    QFETCH(double, y);
    QCOMPARE(staffStep(p, clef), step);
    QCOMPARE(stepY(step), y);
    // Only the letter and octave are compared on the way back, because a step carries no sharp or
    // flat; the F#4 row returns F4.
    const Pitch back = pitchAtStep(step, clef);
    QCOMPARE(back.letter, p.letter);
    QCOMPARE(back.octave, p.octave);

    // The note head of a laid-out note is centred on that line or space.
    StaffModel m;
    m.clef = clef;
    m.add(note(p));
    const StaffLayout layout(m);
    // The head centre is computed in floating point, so it is compared with the table's y within a
    // small tolerance rather than exactly.
    QVERIFY(qAbs(layout.headRect(0).center().y() - y) < 1e-9);
}

// Ledger lines are listed by their even step. A note on a space outside the staff takes the line
// next to its head on the staff side: B3 at step -3 gets -2 and B5 at 11 gets 10. G5 at step 9
// sits just above the top line and needs none.
void StaffTest::ledgerLines_data() {
    QTest::addColumn<Pitch>("p");
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<QList<int>>("ledgers");
    QTest::newRow("D4 needs none") << pitch(L::D, 4) << Clef::Treble << QList<int>{};
    QTest::newRow("G5 needs none") << pitch(L::G, 5) << Clef::Treble << QList<int>{};
    QTest::newRow("C4 through the head") << pitch(L::C, 4) << Clef::Treble << QList<int>{-2};
    QTest::newRow("B3 above the head") << pitch(L::B, 3) << Clef::Treble << QList<int>{-2};
    QTest::newRow("A3 two") << pitch(L::A, 3) << Clef::Treble << QList<int>{-2, -4};
    QTest::newRow("A5 through the head") << pitch(L::A, 5) << Clef::Treble << QList<int>{10};
    QTest::newRow("B5 below the head") << pitch(L::B, 5) << Clef::Treble << QList<int>{10};
    QTest::newRow("C6 two") << pitch(L::C, 6) << Clef::Treble << QList<int>{10, 12};
    QTest::newRow("bass E2") << pitch(L::E, 2) << Clef::Bass << QList<int>{-2};
    QTest::newRow("bass C2") << pitch(L::C, 2) << Clef::Bass << QList<int>{-2, -4};
    QTest::newRow("bass C4") << pitch(L::C, 4) << Clef::Bass << QList<int>{10};
    QTest::newRow("bass B3 none") << pitch(L::B, 3) << Clef::Bass << QList<int>{};
}

void StaffTest::ledgerLines() {
    QFETCH(Pitch, p);
    QFETCH(Clef, clef);
    QFETCH(QList<int>, ledgers);
    StaffModel m;
    m.clef = clef;
    m.add(note(p, Duration::Quarter));
    const StaffLayout layout(m);
    QCOMPARE(layout.element(0).ledgerSteps, ledgers);
    // Each ledger line is drawn across the head.
    const QRectF head = layout.headRect(0);
    int drawn = 0;
    // Only horizontal lines that start right of x 0.5 and run past both sides of the head are
    // counted, so lines starting at the staff's left edge are left out. There must be one per
    // expected ledger step.
    for (const auto& c : layout.drawing().of(RecordingCanvas::Kind::Line))
        if (c.a.y() == c.b.y() && c.a.x() > 0.5 && c.a.x() < head.left() && c.b.x() > head.right())
            ++drawn;
    QCOMPARE(drawn, ledgers.size());
}

// Positive fifths mean sharps and negative mean flats, and steps are listed in drawing order. Each
// bass row is the treble row moved down two steps: 8, 5, 9, 6, 3 becomes 6, 3, 7, 4, 1.
void StaffTest::keySignature_data() {
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<int>("fifths");
    QTest::addColumn<QList<int>>("steps");
    QTest::newRow("C major") << Clef::Treble << 0 << QList<int>{};
    QTest::newRow("treble 1 sharp F5") << Clef::Treble << 1 << QList<int>{8};
    QTest::newRow("treble 5 sharps") << Clef::Treble << 5 << QList<int>{8, 5, 9, 6, 3};
    QTest::newRow("treble 1 flat B4") << Clef::Treble << -1 << QList<int>{4};
    QTest::newRow("treble 4 flats") << Clef::Treble << -4 << QList<int>{4, 7, 3, 6};
    QTest::newRow("bass 5 sharps") << Clef::Bass << 5 << QList<int>{6, 3, 7, 4, 1};
    QTest::newRow("bass 4 flats") << Clef::Bass << -4 << QList<int>{2, 5, 1, 4};
}

void StaffTest::keySignature() {
    QFETCH(Clef, clef);
    QFETCH(int, fifths);
    QFETCH(QList<int>, steps);
    QCOMPARE(keySignatureSteps(clef, fifths), steps);

    // Drawn left to right in that order, each sign on its own line or space.
    StaffModel m;
    m.clef = clef;
    m.keyFifths = fifths;
    const StaffLayout layout(m);
    // U+266F is the sharp sign and U+266D the flat sign. With zero fifths the flat search finds
    // nothing, which matches the empty step list.
    const auto signs = layout.drawing().glyphs(fifths > 0 ? U'\u266F' : U'\u266D');
    QCOMPARE(signs.size(), steps.size());
    for (int i = 1; i < signs.size(); ++i) {
        QVERIFY(signs[i].a.x() > signs[i - 1].a.x());
        // A step higher is half a unit higher on the page.
        QCOMPARE(signs[i].a.y() - signs[i - 1].a.y(), (steps[i - 1] - steps[i]) * 0.5);
    }
}

// Notes below the middle line B4 (step 4) get up stems, and notes on or above it get down stems,
// with a length of 3.5 spaces. A note far outside the staff stretches its stem to the middle line:
// C6 at y -2 reaches y 2, a length of 4.0.
void StaffTest::stems_data() {
    QTest::addColumn<Pitch>("p");
    QTest::addColumn<Duration>("d");
    QTest::addColumn<bool>("up");
    QTest::addColumn<double>("length");
    QTest::newRow("A4 up") << pitch(L::A, 4) << Duration::Quarter << true << 3.5;
    QTest::newRow("B4 down") << pitch(L::B, 4) << Duration::Half << false << 3.5;
    QTest::newRow("F5 down") << pitch(L::F, 5) << Duration::Eighth << false << 3.5;
    QTest::newRow("C6 reaches the middle line")
        << pitch(L::C, 6) << Duration::Quarter << false << 4.0;
    QTest::newRow("A3 reaches the middle line")
        << pitch(L::A, 3) << Duration::Quarter << true << 4.0;
}

void StaffTest::stems() {
    QFETCH(Pitch, p);
    QFETCH(Duration, d);
    QFETCH(bool, up);
    QFETCH(double, length);
    StaffModel m;
    m.add(note(p, d));
    const StaffLayout layout(m);
    const ElementGeometry& g = layout.element(0);
    QCOMPARE(g.stemUp, up);
    QVERIFY(g.stem);
    QCOMPARE(g.stem->length(), length);
    const QRectF head = layout.headRect(0);
    // Up stems stand at the head's right side, down stems hang from its left.
    QVERIFY(qAbs(g.stem->x1() - (up ? head.right() : head.left())) < 0.1);
}

// E4 and F4 form a second. With the stem up, the upper head moves right of the stem and A4 stays
// in E4's column. Heads are indexed in the order they are given to the chord.
void StaffTest::secondsShareAStemSideBySide() {
    StaffModel m;
    m.add(chord({{pitch(L::E, 4)}, {pitch(L::F, 4)}, {pitch(L::A, 4)}}, Duration::Quarter));
    m.add(chord({{pitch(L::F, 5)}, {pitch(L::G, 5)}}, Duration::Quarter));
    const StaffLayout layout(m);
    // Stem up: the upper note of the second goes right of the stem; the third stays.
    QVERIFY(layout.headRect(0, 1).left() > layout.headRect(0, 0).center().x());
    QCOMPARE(layout.headRect(0, 2).left(), layout.headRect(0, 0).left());
    // Stem down: the lower note goes left.
    QVERIFY(!layout.element(1).stemUp);
    QVERIFY(layout.headRect(1, 0).right() < layout.headRect(1, 1).center().x());
}

// G4 lies two steps below the middle line and A5 six steps above it. The farther note wins, so all
// three stems point down.
void StaffTest::beamedGroupSharesDirection() {
    StaffModel m;
    m.add(note(pitch(L::G, 4), Duration::Eighth).beam(1))
        .add(note(pitch(L::E, 5), Duration::Eighth).beam(1))
        .add(note(pitch(L::A, 5), Duration::Eighth).beam(1));
    const StaffLayout layout(m);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(!layout.element(i).stemUp, "the highest note decides: all down");
    // U+1D16E is a flag glyph; beamed notes must draw none, and the single path counted next is
    // the beam.
    QVERIFY(layout.drawing().glyphs(U'\U0001D16E').isEmpty()); // no flags on beamed notes
    QCOMPARE(layout.drawing().of(RecordingCanvas::Kind::Path).size(), 1);
    // Every stem ends on the beam, and the beam falls no more than a space.
    const double first = layout.element(0).stem->y2();
    const double last = layout.element(2).stem->y2();
    // The beam's two ends may differ by at most one space, with a small allowance for rounding.
    // Shortening stems to meet the beam must still leave each at least 2.75 spaces long.
    QVERIFY(qAbs(last - first) <= 1.0 + 1e-9);
    for (int i = 0; i < 3; ++i)
        QVERIFY(layout.element(i).stem->length() >= 2.75);
}

// Dividing by 105 turns twips into staff spaces, so the frame is 97.29 spaces wide and 11 high,
// starting 3 spaces above the top line.
void StaffTest::headsAtFixedPlacesMapIntoTarget() {
    // A staff fitted to a 10215 x 1155 rectangle (twips) at 105 twips per staff space,
    // with notes placed by the centre of their heads.
    StaffModel m;
    m.frame = QRectF(0, -3.0, 10215.0 / 105, 1155.0 / 105);
    m.add(note(pitch(L::D, 4)).at(1500.0 / 105));
    m.add(note(pitch(L::A, 5)).at(3300.0 / 105));
    const StaffLayout layout(m);
    const QRectF target(90, 240, 10215, 1155);
    const UnitMapping map(layout.frame(), target);
    QCOMPARE(map.scale(), 105.0);
    const QRectF d4 = map.map(layout.headRect(0));
    QCOMPARE(d4.center().x(), 90 + 1500.0);
    // D4 lies at y 4.5, and the frame starts at y -3, so it lands 7.5 * 105 = 787.5 twips below
    // the target's top.
    QCOMPARE(d4.center().y(), 240 + (4.5 + 3.0) * 105);
    const QRectF a5 = map.map(layout.headRect(1));
    QCOMPARE(a5.center().y(), 240 + (-1.0 + 3.0) * 105);
    // 150 to 200 twips is about 1.43 to 1.90 spaces at 105 twips a space.
    QVERIFY(a5.width() > 150 && a5.width() < 200); // a whole note is about 1.7 spaces wide
    QCOMPARE(map.unmap(d4.center()), layout.headRect(0).center());
}

// Element 1 is the bar line, found by its x at the middle line, y 2. At A5's x but on the bottom
// line (y 4), far below its head at y -1, nothing is hit.
void StaffTest::elementUnderPoint() {
    StaffModel m;
    m.add(note(pitch(L::C, 4))).add(bar()).add(note(pitch(L::A, 5)));
    const StaffLayout layout(m);
    QCOMPARE(layout.elementAt(layout.headRect(0).center()), 0);
    QCOMPARE(layout.elementAt(layout.headRect(2).center()), 2);
    QCOMPARE(layout.elementAt(QPointF(layout.element(1).x, 2)), 1);
    QCOMPARE(layout.elementAt(QPointF(layout.headRect(2).center().x(), 4)), -1);
}

// letterName uses H for B natural and B for B flat; other letters are unchanged.
void StaffTest::russianNames() {
    QCOMPARE(russianName(pitch(L::B, 4, -1)), QStringLiteral("си бемоль"));
    QCOMPARE(russianName(pitch(L::F, 4, 1)), QStringLiteral("фа диез"));
    QCOMPARE(russianName(pitch(L::G, 4)), QStringLiteral("соль"));
    QCOMPARE(letterName(pitch(L::B, 4)), QStringLiteral("H"));
    QCOMPARE(letterName(pitch(L::B, 4, -1)), QStringLiteral("B"));
    QCOMPARE(letterName(pitch(L::E, 4)), QStringLiteral("E"));
}

// QTEST_MAIN defines main, which runs each private slot, once for every row of its _data table
// where one exists.
QTEST_MAIN(StaffTest)
#include "tst_staff.moc"
