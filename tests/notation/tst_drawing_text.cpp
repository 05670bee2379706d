// The text form of recorded drawings that the gallery's reference files are made of.
#include "notation/DrawingText.h"

#include <QRegularExpression>
#include <QTest>
#include <functional>

using namespace notation;
using Draw = std::function<void(Canvas&)>;
// Registers std::function with Qt's meta-type system so that a drawing callback can be a QTest
// data column.
Q_DECLARE_METATYPE(Draw)

class DrawingTextTest : public QObject {
    Q_OBJECT
private slots:
    void numbers_data();
    void numbers();
    void calls_data();
    void calls();
};

// The number rows expect rounding to three decimals and no trailing zeros. Anything that rounds to
// zero, including -0.0004 and -0.0, prints as "0" with no minus sign.
void DrawingTextTest::numbers_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 3.0 << "3";
    QTest::newRow("trailing zeros dropped") << 2.5 << "2.5";
    QTest::newRow("rounded to three decimals") << -1.23456 << "-1.235";
    // The sum is stored a little above 0.3; rounding hides that noise.
    QTest::newRow("sum noise hidden") << 0.1 + 0.2 << "0.3";
    QTest::newRow("half a thousandth up") << 0.0015 << "0.002";
    QTest::newRow("tiny negative is zero") << -0.0004 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("large") << 12345678.9 << "12345678.9";
}

void DrawingTextTest::numbers() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(drawingNumber(value), text);
}

// Each row runs its callback on a RecordingCanvas and expects one text line per call.
void DrawingTextTest::calls_data() {
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<QString>("text");

    QTest::newRow("glyph") << Draw([](Canvas& c) {
        // 1.23449 rounds down to 1.234, and the colour prints as #rrggbb with no alpha when it is
        // opaque.
        c.glyph(0xE0A2, QPointF(1.23449, 0.1 + 0.2), 1.0, Qt::black);
    }) << "glyph U+E0A2 at 1.234,0.3 scale 1 #000000\n";
    QTest::newRow("mirrored glyph beyond the first plane") << Draw([](Canvas& c) {
        // A code point above 0xFFFF prints in full, and the mirrored flag adds a trailing word.
        c.glyph(0x1D11E, QPointF(-0.0, 4), 0.75, QColor(0, 0, 128), true);
    }) << "glyph U+1D11E at 0,4 scale 0.75 #000080 mirrored\n";
    QTest::newRow("line, no -0, translucent colour") << Draw([](Canvas& c) {
        // A translucent colour prints its alpha first as #aarrggbb, and -1e-9 rounds to plain 0.
        c.line(QPointF(-0.0, -0.0004), QPointF(-1e-9, 5), 0.13, QColor(255, 0, 0, 128));
    }) << "line 0,0 to 0,5 width 0.13 #80ff0000\n";
    QTest::newRow("rects, one line each")
        << Draw([](Canvas& c) {
               c.rect(QRectF(0, -1, 3, 2), QColor(255, 255, 225));
               c.rect(QRectF(0.5, 0.5, 1, 1), Qt::transparent, Qt::red, 0.1);
           })
        << "rect 0,-1 size 3x2 fill #ffffe1 outline #00000000 width 0\n"
           "rect 0.5,0.5 size 1x1 fill #00000000 outline #ff0000 width 0.1\n";
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(1, 0);
    // The control point 1.00001 rounds to 1 in the output.
    p.cubicTo(1, 1, 2, 1.00001, 2, 0);
    // Closing the subpath prints as a line back to its start, "L 0,0". The next moveTo begins a
    // new "M" segment, and the winding fill rule is written as a word.
    p.closeSubpath();
    p.moveTo(5, 5);
    p.lineTo(6, 5);
    p.setFillRule(Qt::WindingFill);
    QTest::newRow("path") << Draw([p](Canvas& c) { c.path(p, Qt::black, Qt::blue, 0.05); })
                          << "path fill #000000 outline #0000ff width 0.05 winding "
                             "M 0,0 L 1,0 C 1,1 2,1 2,0 L 0,0 M 5,5 L 6,5\n";
    QTest::newRow("text with quotes, newline, backslash, tab, control, %1")
        << Draw([](Canvas& c) {
               TextStyle style;
               style.size = 0.42;
               style.bold = true;
               style.italic = true;
               style.colour = QColor(0, 0, 128);
               c.text(QStringLiteral("«до» \"ре\"\nа\\б\t%1\x01"),
                      {QPointF(3, -7.0001), HAlign::Left, VAlign::Top, true}, style);
           })
        << "text \"«до» \\\"ре\\\"\\nа\\\\б\\t%1\\u{0001}\" at 3,-7 left top upwards "
           "\"Liberation Sans\" 0.42 bold italic #000080 bounds #\n";
    QTest::newRow("plain text") << Draw([](Canvas& c) {
        // Default alignment and style print as centre, baseline, "Liberation Sans", 1.4 and black.
        c.text(QStringLiteral("целая"), {QPointF(2, 6)}, TextStyle());
    }) << "text \"целая\" at 2,6 centre baseline \"Liberation Sans\" 1.4 #000000 bounds #\n";
}

void DrawingTextTest::calls() {
    QFETCH(Draw, draw);
    QFETCH(QString, text);
    RecordingCanvas canvas;
    draw(canvas);
    QString got = drawingText(canvas);
    // Text bounds come from font metrics: check their form here, their values elsewhere.
    static const QRegularExpression bounds(
        QStringLiteral(" bounds -?[0-9.]+,-?[0-9.]+ [0-9.]+x[0-9.]+$"),
        QRegularExpression::MultilineOption);
    got.replace(bounds, QStringLiteral(" bounds #"));
    QCOMPARE(got, text);
}

QTEST_MAIN(DrawingTextTest)
#include "tst_drawing_text.moc"
