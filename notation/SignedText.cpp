/*
 * Lays out single lines that mix text with the sharp, flat and natural characters. Each line is
 * split into runs: text runs go to the canvas as text, and each sign goes as a music-font glyph
 * scaled to the text size. Measuring, drawing and wrapping all walk the same runs through
 * forEachRun, so a measured width equals the advance that drawing uses. Wrapping measures whole
 * candidate lines with signedTextWidth, so sign widths count towards every break.
 */
#include "notation/SignedText.h"

#include "notation/GlyphShapes.h"
#include "notation/Glyphs.h"
#include "notation/RecordingCanvas.h"
#include "notation/TextMetrics.h"

namespace notation {

namespace {
// A sign is drawn at this scale per unit of the text's size: a sharp then
// reaches from the descent to the height of capital letters.
constexpr double signScale = 0.3;
constexpr double signBearing = 0.03; // free space on each side, per unit of size

// A return of 0 means the character is not a sign; callers test it as false.
char32_t signOf(QChar c) {
    switch (c.unicode()) {
    case 0x266F:
        return glyph::sharp;
    case 0x266D:
        return glyph::flat;
    case 0x266E:
        return glyph::natural;
    default:
        return 0;
    }
}

double signAdvance(char32_t sign, const TextStyle& style) {
    // A sign advances by its glyph width at the sign scale, plus one bearing on each side. A glyph
    // 1 unit wide at size 10 gives 3 + 0.6 = 3.6.
    return GlyphShapes::bounds(sign).width() * signScale * style.size +
           2 * signBearing * style.size;
}

// Runs of a line: text, or one sign.
template <class TextRun, class SignRun>
void forEachRun(const QString& line, TextRun onText, SignRun onSign) {
    // Text between signs goes out as one run. Adjacent signs produce no empty text run between
    // them, and an empty line produces no call at all.
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char32_t sign = signOf(line.at(i));
        if (!sign)
            continue;
        if (i > start)
            onText(line.mid(start, i - start));
        onSign(sign);
        start = i + 1;
    }
    if (start < line.size())
        onText(line.mid(start));
}
} // namespace

bool hasSigns(const QString& text) {
    for (QChar c : text)
        if (signOf(c))
            return true;
    return false;
}

double signedTextWidth(const QString& line, const TextStyle& style) {
    double w = 0;
    forEachRun(
        line, [&](const QString& text) { w += TextMetrics::width(text, style); },
        [&](char32_t sign) { w += signAdvance(sign, style); });
    return w;
}

QRectF drawSignedText(Canvas& out, const QString& line, QPointF baselineLeft,
                      const TextStyle& style) {
    QRectF covered;
    double x = baselineLeft.x();
    const double baseline = baselineLeft.y();
    forEachRun(
        line,
        [&](const QString& text) {
            const TextPlacement at{QPointF(x, baseline), HAlign::Left, VAlign::Baseline};
            out.text(text, at, style);
            // covered starts as a null rectangle, and QRectF::united returns the other rectangle
            // when one is null, so the first run sets it.
            covered = covered.united(textBounds(text, at, style));
            x += TextMetrics::width(text, style);
        },
        [&](char32_t sign) {
            const double s = signScale * style.size;
            const QRectF b = GlyphShapes::bounds(sign);
            // A flat stands on the baseline; a sharp and a natural are centred
            // on the middle of the small letters.
            const double y = sign == glyph::flat
                                 ? baseline - b.bottom() * s
                                 : baseline - 0.27 * style.size - b.center().y() * s;
            // Subtracting b.left() cancels the glyph's own left bearing, so its ink starts one
            // signBearing of size after x.
            const QPointF origin(x + signBearing * style.size - b.left() * s, y);
            out.glyph(sign, origin, s, style.colour);
            // The glyph's unscaled bounds, scaled about the origin, are the part of the line that
            // the sign covers.
            covered = covered.united(QRectF(origin + b.topLeft() * s, b.size() * s));
            x += signAdvance(sign, style);
        });
    return covered;
}

QStringList wrapSignedText(const QString& text, double width, const TextStyle& style) {
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        // A zero or negative width keeps each paragraph whole.
        if (width <= 0) {
            lines << paragraph;
            continue;
        }
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // The !line.isEmpty() test lets a line's first word in whatever its width. Consecutive
            // spaces yield empty words, which keep their spaces on the line.
            if (!line.isEmpty() && signedTextWidth(longer, style) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        // An empty paragraph still yields one empty line, so "\n\n" keeps its blank line.
        lines << line;
    }
    return lines;
}

} // namespace notation
