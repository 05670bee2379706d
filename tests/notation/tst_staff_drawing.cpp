// What a staff picture draws, recorded through the canvas interface for small pictures.
#include "notation/GlyphShapes.h"
#include "notation/Glyphs.h"
#include "notation/StaffLayout.h"
#include "notation/StaffPainter.h"

#include <QTest>

using namespace notation;
using Kind = RecordingCanvas::Kind;
using L = Letter;

namespace {

RecordingCanvas record(const StaffModel& m) {
    const StaffLayout layout(m);
    RecordingCanvas canvas;
    StaffPainter::paint(canvas, layout);
    return canvas;
}

// The centre of a recorded glyph's outline.
QPointF glyphCentre(const RecordingCanvas::Call& c) {
    const QRectF b = GlyphShapes::bounds(c.codePoint);
    return c.a + b.center() * c.size;
}

QString kinds(const RecordingCanvas& canvas) {
    QString s;
    for (const auto& c : canvas.calls())
        s += "GLRPT"[static_cast<int>(c.kind)];
    return s;
}

} // namespace

class StaffDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void wholeNoteOnTrebleStaff();
    void quarterWithSharp();
    void restsAndFinalBar();
    void timeSignatureAndLabels();
    void upwardLabels();
    void captionWithSignsUnderTheLabels();
    void signAsASymbol();
};

void StaffDrawingTest::wholeNoteOnTrebleStaff() {
    StaffModel m;
    m.add(note(pitch(L::G, 4)));
    const RecordingCanvas c = record(m);
    QCOMPARE(kinds(c), QStringLiteral("LLLLLGG")); // five lines, clef, head
    const auto lines = c.of(Kind::Line);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(lines[i].a, QPointF(0, i));
        QCOMPARE(lines[i].b.y(), double(i));
        QVERIFY(lines[i].b.x() > 8);
    }
    const auto clef = c.calls()[5];
    QCOMPARE(clef.codePoint, glyph::gClef);
    QCOMPARE(clef.a.y(), 4.0); // the clef's baseline is the bottom line
    const auto head = c.calls()[6];
    QCOMPARE(head.codePoint, glyph::noteheadWhole);
    QVERIFY(qAbs(glyphCentre(head).y() - 3.0) < 1e-9); // on the second line
    QVERIFY(glyphCentre(head).x() > clef.a.x() + GlyphShapes::bounds(glyph::gClef).right());
}

void StaffDrawingTest::quarterWithSharp() {
    StaffModel m;
    m.clef = Clef::None;
    m.add(note(pitch(L::F, 4, 1), Duration::Quarter, Accidental::Sharp));
    const RecordingCanvas c = record(m);
    QCOMPARE(kinds(c), QStringLiteral("LLLLLLGG")); // lines, stem, head, sharp
    const auto stem = c.calls()[5];
    const auto head = c.calls()[6];
    const auto sharp = c.calls()[7];
    QCOMPARE(head.codePoint, glyph::noteheadBlack);
    QCOMPARE(sharp.codePoint, glyph::sharp);
    const QRectF headBox = GlyphShapes::bounds(head.codePoint).translated(head.a);
    QVERIFY(qAbs(headBox.center().y() - 3.5) < 1e-9); // first space
    // Stem up from the head's right side, three and a half spaces long.
    QCOMPARE(stem.a.y(), 3.5);
    QCOMPARE(stem.b.y(), 0.0);
    QVERIFY(qAbs(stem.a.x() - headBox.right()) < 0.1);
    // The sharp stands before the head, centred on its space.
    const QRectF sharpBox(sharp.a + GlyphShapes::bounds(glyph::sharp).topLeft() * sharp.size,
                          GlyphShapes::bounds(glyph::sharp).size() * sharp.size);
    QVERIFY(sharpBox.right() < headBox.left());
    QVERIFY(headBox.left() - sharpBox.right() < 0.4);
    QVERIFY(qAbs(sharpBox.center().y() - 3.5) < 1e-9);
}

void StaffDrawingTest::restsAndFinalBar() {
    StaffModel m;
    m.clef = Clef::None;
    m.add(rest(Duration::Whole)).add(bar()).add(rest(Duration::Half)).add(bar(BarKind::Final));
    const StaffLayout layout(m);
    RecordingCanvas c;
    StaffPainter::paint(c, layout);
    const auto rects = c.of(Kind::Rect);
    QCOMPARE(rects.size(), 3);
    QCOMPARE(rects[0].rect.top(), 1.0);    // whole rest hangs from the fourth line
    QCOMPARE(rects[1].rect.bottom(), 2.0); // half rest sits on the middle line
    QCOMPARE(rects[2].rect.width(), 0.5);  // the final bar's thick line
    // The staff ends with the final bar.
    QCOMPARE(c.of(Kind::Line)[0].b.x(), rects[2].rect.right());
    QCOMPARE(layout.staffWidth(), rects[2].rect.right());
}

void StaffDrawingTest::timeSignatureAndLabels() {
    StaffModel m;
    m.time = {3, 4};
    m.add(note(pitch(L::C, 4)).label(QStringLiteral("до\nC")));
    m.add(note(pitch(L::A, 5))
              .label(QStringLiteral("ля\nA"))
              .label(QStringLiteral("над"), Side::Above));
    const RecordingCanvas c = record(m);
    const auto texts = c.of(Kind::Text);
    QCOMPARE(texts.size(), 7);
    QCOMPARE(texts[0].text, QStringLiteral("3"));
    QCOMPARE(texts[0].a.y(), 1.0); // numbers centred in the upper and lower halves
    QCOMPARE(texts[1].text, QStringLiteral("4"));
    QCOMPARE(texts[1].a.y(), 3.0);
    // Labels below share their rows whatever the note's height; the second line is lower.
    QCOMPARE(texts[2].text, QStringLiteral("до"));
    QCOMPARE(texts[4].text, QStringLiteral("ля"));
    QCOMPARE(texts[2].a.y(), texts[4].a.y());
    QVERIFY(texts[3].a.y() > texts[2].a.y());
    QVERIFY(texts[2].rect.top() > 5.0 + 0.5); // clear of the ledger line under C4
    QCOMPARE(texts[6].text, QStringLiteral("над"));
    QVERIFY(texts[6].rect.bottom() < -1.0 - 0.5); // clear of A5's ledger line
}

// Turned labels read upwards from a common edge under the staff; the lines of one stand side
// by side, the first on the left, around the note, and they widen its place in the row.
void StaffDrawingTest::upwardLabels() {
    StaffModel m;
    Label one, two;
    one.text = QStringLiteral("септаккорд");
    two.text = QStringLiteral("си бемоль\nмажор");
    one.upwards = two.upwards = true;
    m.add(note(pitch(L::C, 4)).label(one)).add(note(pitch(L::G, 4)).label(two));
    const StaffLayout layout(m);
    const auto texts = layout.drawing().of(Kind::Text);
    QCOMPARE(texts.size(), 3);
    for (const auto& t : texts) {
        QVERIFY(t.flag);                             // turned
        QCOMPARE(t.rect.top(), texts[0].rect.top()); // from one edge
        QVERIFY(t.rect.top() > 5.0 + 0.5);           // clear of the ledger line under C4
        QVERIFY(t.rect.height() > t.rect.width());
    }
    const double spacing = texts[2].a.x() - texts[1].a.x();
    QVERIFY(spacing >= texts[1].rect.width());
    QVERIFY(qAbs((texts[1].a.x() + texts[2].a.x()) / 2 - layout.element(1).x) < 1e-9);
    QVERIFY(qAbs(texts[0].a.x() - layout.element(0).x) < 1e-9);
    // The two notes stand far enough apart for one line and two lines side by side.
    QVERIFY(texts[1].rect.left() - texts[0].rect.right() > 0.2);
}

// A caption under the labels: it starts below the lowest label, breaks between words
// at its width, and draws its signs as music signs in its colour between the words.
void StaffDrawingTest::captionWithSignsUnderTheLabels() {
    StaffModel m;
    m.add(note(pitch(L::C, 4)).label(QStringLiteral("до\nC")));
    Caption c;
    c.text = QStringLiteral("до ♯ и ♭ re");
    c.style.colour = QColor(0, 0, 192);
    c.topLeft = QPointF(0, 0.5);
    c.underLabels = true;
    c.width = 4.5;
    m.captions.append(c);
    const RecordingCanvas canvas = record(m);
    double labelsBottom = 0;
    QList<RecordingCanvas::Call> caption;
    for (const auto& t : canvas.of(Kind::Text)) {
        if (t.style.colour == c.style.colour)
            caption << t;
        else
            labelsBottom = std::max(labelsBottom, t.rect.bottom());
    }
    QVERIFY(labelsBottom > 5.5);
    QVERIFY(!caption.isEmpty());
    QVERIFY(qAbs(caption.first().rect.top() - (labelsBottom + 0.5)) < 0.05);
    QVERIFY(caption.first().text.startsWith(QStringLiteral("до")));
    for (const auto& t : caption) {
        QVERIFY2(!t.text.contains(QChar(0x266F)) && !t.text.contains(QChar(0x266D)),
                 qPrintable(t.text));
        QVERIFY(t.rect.right() <= c.width + 1e-9);
    }
    const auto sharps = canvas.glyphs(glyph::sharp);
    const auto flats = canvas.glyphs(glyph::flat);
    QCOMPARE(sharps.size(), 1);
    QCOMPARE(flats.size(), 1);
    QCOMPARE(sharps.first().colour, c.style.colour);
    // The sharp stands after "до " on the first line, the flat on a line below it.
    QVERIFY(glyphCentre(sharps.first()).x() > caption.first().rect.right());
    QVERIFY(glyphCentre(sharps.first()).y() < caption.first().rect.bottom());
    QVERIFY(glyphCentre(sharps.first()).y() > caption.first().rect.top());
    QVERIFY(glyphCentre(flats.first()).y() > caption.first().rect.bottom());
    QCOMPARE(caption.last().text, QStringLiteral(" re"));
}

// A symbol of one sign draws the music sign, not a character of a text face.
void StaffDrawingTest::signAsASymbol() {
    StaffModel m;
    m.clef = Clef::None;
    m.staffLines = false;
    m.add(symbol(QStringLiteral("♮")));
    const StaffLayout layout(m);
    RecordingCanvas c;
    StaffPainter::paint(c, layout);
    QCOMPARE(kinds(c), QStringLiteral("G"));
    QCOMPARE(c.calls().first().codePoint, glyph::natural);
    const QRectF b = GlyphShapes::bounds(glyph::natural);
    const QRectF drawn(c.calls().first().a + b.topLeft() * c.calls().first().size,
                       b.size() * c.calls().first().size);
    QVERIFY(layout.element(0).bounds.contains(drawn.adjusted(0.01, 0.01, -0.01, -0.01)));
    QVERIFY(qAbs(drawn.center().y() - 2) < 0.5); // on the middle line
}

QTEST_MAIN(StaffDrawingTest)
#include "tst_staff_drawing.moc"
