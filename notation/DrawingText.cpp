/*
 * Turns the calls a RecordingCanvas recorded into text, one line per call, so that a picture can
 * be checked as plain text. drawingText walks the calls in order and hands each one to callLine,
 * which picks a format by the call's kind. The small helpers format points, sizes, colours, code
 * points and quoted strings the same way for every kind, and every number goes through
 * drawingNumber, so all fields share one rounding.
 */
#include "notation/DrawingText.h"

#include <QStringList>

namespace notation {

namespace {

QString number(double v) {
    return drawingNumber(v);
}

QString point(QPointF p) {
    return number(p.x()) + QLatin1Char(',') + number(p.y());
}

QString size(QSizeF s) {
    return number(s.width()) + QLatin1Char('x') + number(s.height());
}

// An invalid colour, such as a default-constructed QColor, is written as "none" rather than as a
// hex value.
QString colour(const QColor& c) {
    if (!c.isValid())
        return QStringLiteral("none");
    return c.name(c.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

// Upper-case and padded to at least four digits; wider values keep all their digits, e.g. 0x7
// gives "0007" and 0x1D11E gives "1D11E".
QString hex(uint value) {
    return QString::number(value, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

QString quoted(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        default:
            if (ch.unicode() < 0x20 || ch.unicode() == 0x7f)
                out += QStringLiteral("\\u{%1}").arg(hex(ch.unicode()));
            else
                out += ch;
        }
    }
    return out + QLatin1Char('"');
}

QString codePoint(char32_t c) {
    return QStringLiteral("U+") + hex(static_cast<uint>(c));
}

// For rect and path calls the recorded size field holds the outline width.
QString fillAndOutline(const RecordingCanvas::Call& c) {
    return QStringLiteral("fill %1 outline %2 width %3")
        .arg(colour(c.colour), colour(c.outline), number(c.size));
}

// The fill rule comes first. QPainterPath stores a cubic curve as one CurveTo element, its first
// control point, followed by two data elements, so "C" is followed by three points, e.g. C 1,1 2,1
// 2,0.
QString pathElements(const QPainterPath& p) {
    QStringList parts;
    parts << (p.fillRule() == Qt::WindingFill ? QStringLiteral("winding")
                                              : QStringLiteral("odd-even"));
    for (int i = 0; i < p.elementCount(); ++i) {
        const QPainterPath::Element e = p.elementAt(i);
        if (e.isMoveTo()) {
            parts << QStringLiteral("M") << point(e);
        } else if (e.isLineTo()) {
            parts << QStringLiteral("L") << point(e);
        } else if (e.isCurveTo()) {
            parts << QStringLiteral("C") << point(e);
        } else {
            parts << point(e); // the control and end points that follow a curve's first point
        }
    }
    return parts.join(QLatin1Char(' '));
}

const char* hName(HAlign h) {
    switch (h) {
    case HAlign::Left:
        return "left";
    case HAlign::Centre:
        return "centre";
    case HAlign::Right:
        return "right";
    }
    return "?";
}

const char* vName(VAlign v) {
    switch (v) {
    case VAlign::Top:
        return "top";
    case VAlign::Centre:
        return "centre";
    case VAlign::Baseline:
        return "baseline";
    case VAlign::Bottom:
        return "bottom";
    }
    return "?";
}

// Fields are written in this order: text, anchor, the two alignments, an optional "upwards",
// family, size, optional bold and italic, colour, and then the bounds the recording canvas stored
// for the text.
QString textLine(const RecordingCanvas::Call& c) {
    QString s = QStringLiteral("text %1 at %2 %3 %4")
                    .arg(quoted(c.text), point(c.placement.anchor),
                         QLatin1String(hName(c.placement.h)), QLatin1String(vName(c.placement.v)));
    if (c.placement.upwards)
        s += QStringLiteral(" upwards");
    s += QStringLiteral(" %1 %2").arg(quoted(c.style.family), number(c.style.size));
    if (c.style.bold)
        s += QStringLiteral(" bold");
    if (c.style.italic)
        s += QStringLiteral(" italic");
    return s + QStringLiteral(" %1 bounds %2 %3")
                   .arg(colour(c.style.colour), point(c.rect.topLeft()), size(c.rect.size()));
}

// The glyph's origin is in a, its scale in size and its mirroring in flag; a line uses a and b as
// its ends and size as its width.
QString callLine(const RecordingCanvas::Call& c) {
    using Kind = RecordingCanvas::Kind;
    switch (c.kind) {
    case Kind::Glyph:
        return QStringLiteral("glyph %1 at %2 scale %3 %4%5")
            .arg(codePoint(c.codePoint), point(c.a), number(c.size), colour(c.colour),
                 c.flag ? QStringLiteral(" mirrored") : QString());
    case Kind::Line:
        return QStringLiteral("line %1 to %2 width %3 %4")
            .arg(point(c.a), point(c.b), number(c.size), colour(c.colour));
    case Kind::Rect:
        return QStringLiteral("rect %1 size %2 %3")
            .arg(point(c.rect.topLeft()), size(c.rect.size()), fillAndOutline(c));
    case Kind::Path:
        return QStringLiteral("path %1 %2").arg(fillAndOutline(c), pathElements(c.shape));
    case Kind::Text:
        return textLine(c);
    }
    return QStringLiteral("?");
}

} // namespace

// Fixed notation with three decimals does the rounding; zeros are chopped only when there is a
// dot, so "100" stays whole. For example 2.5 gives "2.500" then "2.5", 4 gives "4.000" then "4",
// and -0.0004 gives "-0.000", then "-0", then "0".
QString drawingNumber(double v) {
    QString s = QString::number(v, 'f', 3);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    if (s == QLatin1String("-0"))
        return QStringLiteral("0");
    return s;
}

// Each line ends with a newline, the last one too; a canvas with no calls gives an empty string.
QString drawingText(const RecordingCanvas& canvas) {
    QString out;
    for (const RecordingCanvas::Call& c : canvas.calls())
        out += callLine(c) + QLatin1Char('\n');
    return out;
}

} // namespace notation
