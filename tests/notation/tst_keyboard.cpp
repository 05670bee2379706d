// Keys of a keyboard picture: groups of black keys, key rectangles, the key under a point.
#include "notation/KeyboardLayout.h"
#include "notation/KeyboardPainter.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace notation;
using Kind = RecordingCanvas::Kind;
using L = Letter;

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void blackKeysComeInTwosAndThrees();
    void cutEndsKeepTheirBlackKeys();
    void keyAtPoint_data();
    void keyAtPoint();
    void keyRectangles();
    void whiteKeyOutlines_data();
    void whiteKeyOutlines();
    void blackAndHiddenKeyOutlines();
    void fillsLabelsAndOutlines();
    void captionsUnderTheKeys();
    void keyEdgesOnWholePixels();
};

namespace {
// E3 to B5: nineteen white keys, about three octaves from E.
KeyboardModel threeOctaves() {
    return KeyboardModel{};
}
} // namespace

void KeyboardTest::blackKeysComeInTwosAndThrees() {
    const KeyboardModel m = threeOctaves();
    const KeyboardLayout k(m);
    QList<int> whites;
    for (const auto& key : k.keys())
        if (!key.black)
            whites.append(key.midi);
    QCOMPARE(whites.size(), 19);
    QCOMPARE(whites.first(), pitch(L::E, 3).midi());
    QCOMPARE(whites.last(), pitch(L::B, 5).midi());
    // Between E and the next E: F# G# A#, then C# D#; nothing before the first E.
    const QList<int> black = k.blackKeys();
    QCOMPARE(black.size(), 13);
    QCOMPARE(black.mid(0, 5), (QList<int>{54, 56, 58, 61, 63}));
    // Groups: the gaps between neighbouring black keys are wider between the groups.
    QList<double> gaps;
    for (int i = 1; i < 5; ++i)
        gaps.append(k.keyRect(black[i]).center().x() - k.keyRect(black[i - 1]).center().x());
    QVERIFY(gaps[2] > gaps[0] + 0.5 && gaps[2] > gaps[1] + 0.5); // A# to C# jumps over B, C
    QVERIFY(gaps[3] < 1.5);
}

void KeyboardTest::cutEndsKeepTheirBlackKeys() {
    KeyboardModel m;
    m.first = pitch(L::D, 3);
    m.last = pitch(L::D, 7);
    m.firstShown = 0.5;
    m.lastShown = 0.5;
    const KeyboardLayout k(m);
    QCOMPARE(k.blackKeys().size(), 20);
    QCOMPARE(k.blackKeys().first(), pitch(L::D, 3, 1).midi());
    QCOMPARE(k.blackKeys().last(), pitch(L::C, 7, 1).midi());
    QCOMPARE(k.keyRect(pitch(L::D, 3).midi()), QRectF(0.5, 0, 0.5, m.whiteLength));
    QCOMPARE(k.keyRect(pitch(L::D, 7).midi()).width(), 0.5);
    QCOMPARE(k.keyAt(QPointF(0.25, 4)), -1); // the hidden half
}

void KeyboardTest::keyAtPoint_data() {
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("key");
    // Default keyboard: E3 at x 0..1, F3 1..2, G3 2..3, A3 3..4, B3 4..5, C4 5..6, D4 6..7.
    QTest::newRow("E3 low") << QPointF(0.5, 4.5) << pitch(L::E, 3).midi();
    QTest::newRow("E3 top") << QPointF(0.5, 0.5) << pitch(L::E, 3).midi();
    QTest::newRow("F3 beside its black key") << QPointF(1.2, 1.0) << pitch(L::F, 3).midi();
    QTest::newRow("F#3 black") << QPointF(1.85, 1.0) << pitch(L::F, 3, 1).midi();
    QTest::newRow("G3 under F# black half") << QPointF(2.1, 4.0) << pitch(L::G, 3).midi();
    QTest::newRow("G#3 black") << QPointF(3.0, 2.9) << pitch(L::G, 3, 1).midi();
    QTest::newRow("below G#3 black") << QPointF(3.05, 3.3) << pitch(L::A, 3).midi();
    QTest::newRow("C#4 black") << QPointF(5.9, 0.1) << pitch(L::C, 4, 1).midi();
    QTest::newRow("C4 left part") << QPointF(5.3, 0.1) << pitch(L::C, 4).midi();
    QTest::newRow("D4 between its black keys") << QPointF(6.5, 1.0) << pitch(L::D, 4).midi();
    QTest::newRow("B3 between A#3 and C#4") << QPointF(4.6, 1.0) << pitch(L::B, 3).midi();
    QTest::newRow("E3 by F3, no black key between") << QPointF(0.97, 0.2) << pitch(L::E, 3).midi();
    QTest::newRow("F3 by E3") << QPointF(1.03, 0.2) << pitch(L::F, 3).midi();
    QTest::newRow("last key B5") << QPointF(18.9, 4.9) << pitch(L::B, 5).midi();
    QTest::newRow("beyond the right end") << QPointF(19.1, 2) << -1;
    QTest::newRow("above the keys") << QPointF(3, -0.2) << -1;
    QTest::newRow("below the keys") << QPointF(3, 5.2) << -1;
}

void KeyboardTest::keyAtPoint() {
    QFETCH(QPointF, point);
    QFETCH(int, key);
    const KeyboardModel m = threeOctaves();
    const KeyboardLayout k(m);
    QCOMPARE(k.keyAt(point), key);
    // The key found is the one whose outline holds the point, and no other outline does.
    for (const auto& other : k.keys())
        QCOMPARE(k.keyOutline(other.midi).contains(point), other.midi == key);
}

void KeyboardTest::keyRectangles() {
    const KeyboardModel m = threeOctaves();
    const KeyboardLayout k(m);
    QCOMPARE(k.keyRect(pitch(L::C, 4).midi()), QRectF(5, 0, 1, 5));
    const QRectF cs = k.keyRect(pitch(L::C, 4, 1).midi());
    QCOMPARE(cs.width(), m.blackWidth);
    QCOMPARE(cs.height(), m.blackLength);
    QVERIFY(cs.center().x() < 6.0); // C# leans towards C, D# towards E
    QVERIFY(k.keyRect(pitch(L::D, 4, 1).midi()).center().x() > 7.0);
    QVERIFY(k.keyRect(pitch(L::C, 6).midi()).isEmpty()); // not on this keyboard

    // Mapped into a target rectangle, a key keeps its place relative to the picture.
    const UnitMapping map(k.frame(), QRectF(0, 0, 461 * 2, 120 * 2));
    const QRectF target = map.map(k.keyRect(pitch(L::A, 4).midi()));
    QCOMPARE(k.keyAt(map.unmap(target.center())), pitch(L::A, 4).midi());
}

void KeyboardTest::whiteKeyOutlines_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QRectF>("region");
    QTest::addColumn<bool>("inside"); // the outline holds all of the region, or none of it
    // Default keyboard, as in keyAtPoint: F#3 covers x 1.57..2.15, G#3 2.71..3.29, both down
    // to y 3.1; the white keys reach y 5.
    const int g3 = pitch(L::G, 3).midi();
    QTest::newRow("G3 lower part") << g3 << QRectF(2.05, 3.3, 0.9, 1.6) << true;
    QTest::newRow("G3 between its black keys") << g3 << QRectF(2.2, 0.05, 0.45, 2.9) << true;
    QTest::newRow("G3 under F#3") << g3 << QRectF(2.02, 0.1, 0.1, 2.9) << false;
    QTest::newRow("G3 under G#3") << g3 << QRectF(2.75, 0.1, 0.2, 2.9) << false;
    QTest::newRow("F3 under F#3") << pitch(L::F, 3).midi() << QRectF(1.6, 0.1, 0.3, 2.9) << false;
    // Full-length strips along the sides E and F, B and C share: no notch there.
    const QRectF strip(0, 0.02, 0.08, 4.96);
    QTest::newRow("E3 right side") << pitch(L::E, 3).midi() << strip.translated(0.91, 0) << true;
    QTest::newRow("F3 left side") << pitch(L::F, 3).midi() << strip.translated(1.01, 0) << true;
    QTest::newRow("B3 right side") << pitch(L::B, 3).midi() << strip.translated(4.91, 0) << true;
    QTest::newRow("C4 left side") << pitch(L::C, 4).midi() << strip.translated(5.01, 0) << true;
}

void KeyboardTest::whiteKeyOutlines() {
    QFETCH(int, key);
    QFETCH(QRectF, region);
    QFETCH(bool, inside);
    const KeyboardModel m = threeOctaves();
    const KeyboardLayout k(m);
    const QPainterPath outline = k.keyOutline(key);
    QVERIFY(k.keyRect(key).contains(outline.boundingRect()));
    if (inside)
        QVERIFY(outline.contains(region));
    else
        QVERIFY(!outline.intersects(region));
}

void KeyboardTest::blackAndHiddenKeyOutlines() {
    KeyboardModel m;
    m.first = pitch(L::D, 3);
    m.last = pitch(L::D, 4);
    m.firstShown = 0.5;
    const KeyboardLayout k(m);
    const QRectF cs = k.keyRect(pitch(L::C, 4, 1).midi());
    const QPainterPath black = k.keyOutline(pitch(L::C, 4, 1).midi());
    QCOMPARE(black.boundingRect(), cs);
    QVERIFY(black.contains(cs.adjusted(0.01, 0.01, -0.01, -0.01)));
    // The half-shown first key: only its visible part, notched by D#3.
    const QPainterPath d3 = k.keyOutline(pitch(L::D, 3).midi());
    QCOMPARE(d3.boundingRect(), QRectF(0.5, 0, 0.5, m.whiteLength));
    QVERIFY(!d3.intersects(k.keyRect(pitch(L::D, 3, 1).midi()).adjusted(0.01, 0.01, -0.01, -0.01)));
    QVERIFY(k.keyOutline(pitch(L::C, 3).midi()).isEmpty());    // left of the keyboard
    QVERIFY(k.keyOutline(pitch(L::D, 4, 1).midi()).isEmpty()); // right of the last key
}

void KeyboardTest::fillsLabelsAndOutlines() {
    KeyboardModel m;
    m.first = pitch(L::C, 4);
    m.last = pitch(L::E, 4);
    const QColor red(220, 30, 30);
    m.fills.insert(pitch(L::D, 4).midi(), red);
    m.fills.insert(pitch(L::C, 4, 1).midi(), red);
    m.labels.append(KeyLabel(pitch(L::D, 4).midi(), QStringLiteral("ре\nD")));
    m.labels.append(KeyLabel(pitch(L::D, 4, 1).midi(), QStringLiteral("ми бемоль")));
    m.outlines.append({pitch(L::E, 4).midi(), Qt::blue, 0.1});
    const KeyboardLayout k(m);
    RecordingCanvas c;
    KeyboardPainter::paint(c, k);
    const auto rects = c.of(Kind::Rect);
    // Three white keys, two black keys, one outline, in that order.
    QCOMPARE(rects.size(), 6);
    QCOMPARE(rects[0].colour, QColor(Qt::white));
    QCOMPARE(rects[1].colour, red);
    QCOMPARE(rects[3].colour, red);
    QCOMPARE(rects[3].rect, k.keyRect(pitch(L::C, 4, 1).midi()));
    QCOMPARE(rects[4].colour, m.black);
    QVERIFY(rects[5].flag);
    QCOMPARE(rects[5].outline, QColor(Qt::blue));
    QVERIFY(k.keyRect(pitch(L::E, 4).midi()).contains(rects[5].rect));
    // White-key labels under the key, centred; black-key labels over the keys with a pointer.
    const auto texts = c.of(Kind::Text);
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts[0].a.x(), 1.5);
    QVERIFY(texts[0].rect.top() > m.whiteLength);
    QVERIFY(texts[1].a.y() > texts[0].a.y());
    QVERIFY(texts[2].rect.bottom() < 0);
    const auto pointer = c.of(Kind::Line);
    QCOMPARE(pointer.size(), 1);
    QVERIFY(k.keyRect(pitch(L::D, 4, 1).midi()).contains(pointer[0].b));
    QVERIFY(k.frame().contains(texts[2].rect));
}

// A caption is set line by line from its top left, and the automatic frame takes it in.
void KeyboardTest::captionsUnderTheKeys() {
    KeyboardModel m;
    m.first = pitch(L::C, 4);
    m.last = pitch(L::B, 4);
    TextStyle style;
    style.size = 0.5;
    style.colour = QColor(0, 0, 192);
    m.captions.append({QPointF(0, m.whiteLength + 0.3),
                       QStringLiteral("Диез повышает ноту на полтона,\nбемоль понижает"), style});
    const KeyboardLayout k(m);
    RecordingCanvas c;
    KeyboardPainter::paint(c, k);
    const auto texts = c.of(Kind::Text);
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts[0].text, QStringLiteral("Диез повышает ноту на полтона,"));
    QCOMPARE(texts[0].placement.h, HAlign::Left);
    QCOMPARE(texts[0].placement.v, VAlign::Top);
    QCOMPARE(texts[0].a, QPointF(0, m.whiteLength + 0.3));
    QCOMPARE(texts[1].a.x(), 0.0);
    QVERIFY(texts[1].a.y() > texts[0].a.y() + 0.5);
    QCOMPARE(texts[1].colour, QColor(0, 0, 192));
    // The frame grows to hold the caption.
    for (const auto& t : texts)
        QVERIFY(k.frame().contains(t.rect));
}

// Painted at a scale where the key edges fall between pixels, each edge is still one column of
// whole pixels in the edge colour, with no grey of a line spread over two pixels: a row at the
// keys' foot holds only white and twenty edge pixels, a row through the black keys only white,
// the edge colour and black.
void KeyboardTest::keyEdgesOnWholePixels() {
    KeyboardModel m;
    m.edges = QColor(40, 40, 40);
    const KeyboardLayout k(m);
    QImage image(437, 120, QImage::Format_RGB32); // 22.76 pixels a key
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        KeyboardPainter::paint(painter, k, QRectF(image.rect()), Qt::white);
    }
    const auto colours = [&](int y) {
        QList<QRgb> runs;
        int edges = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (runs.isEmpty() || runs.last() != c)
                runs << c;
            if (c == m.edges.rgb())
                ++edges;
        }
        return QPair<QList<QRgb>, int>(runs, edges);
    };
    const auto [foot, footEdges] = colours(110);
    for (QRgb c : foot)
        QVERIFY2(c == QColor(Qt::white).rgb() || c == m.edges.rgb(),
                 qPrintable(QString::number(c, 16)));
    QCOMPARE(footEdges, 20); // between the 19 keys and at both ends, one pixel each
    for (QRgb c : colours(30).first)
        QVERIFY2(c == QColor(Qt::white).rgb() || c == m.edges.rgb() || c == m.black.rgb(),
                 qPrintable(QString::number(c, 16)));
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
