/*
 * Lays out a StaffChart in two passes. The first lays out each staff with StaffLayout and finds
 * the widest staff or caption, which becomes every cell's width when equalColumns is set. The
 * second stacks the rows under the heading and replays each staff's drawing into one canvas,
 * centred in its cell. It then adds the captions and heading, and keeps each staff's origin and
 * cell for origin() and cell().
 */
#include "notation/StaffChart.h"

#include "notation/StaffLayout.h"
#include "notation/TextMetrics.h"

#include <algorithm>
#include <memory>

namespace notation {

namespace {
constexpr double captionGap = 0.5; // from the lowest part of a row's staves to its captions
constexpr double headingGap = 0.8; // from the heading to the first row

// Empty text gives no lines, so an absent heading or caption takes no room; splitting it would
// give one empty line.
QStringList linesOf(const QString& text) {
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

double widestLine(const QString& text, const TextStyle& style) {
    double w = 0;
    for (const QString& line : linesOf(text))
        w = std::max(w, TextMetrics::width(line, style));
    return w;
}

// Lines of text centred on x, the first baseline one ascent under `top`.
void centredLines(RecordingCanvas& out, const QString& text, double x, double top,
                  const TextStyle& style) {
    const QStringList lines = linesOf(text);
    const double ascent = TextMetrics::ascent(style);
    const double spacing = TextMetrics::lineSpacing(style);
    for (int k = 0; k < lines.size(); ++k)
        out.text(lines[k], {QPointF(x, top + ascent + k * spacing), HAlign::Centre}, style);
}

// Measures from the first line's top to the last line's bottom: two lines take ascent + descent +
// one line spacing.
double linesHeight(const QString& text, const TextStyle& style) {
    const auto n = linesOf(text).size();
    if (n == 0)
        return 0;
    return TextMetrics::ascent(style) + TextMetrics::descent(style) +
           (n - 1) * TextMetrics::lineSpacing(style);
}
} // namespace

ChartLayout::ChartLayout(const StaffChart& chart) {
    // Each staff laid out on its own, measured with its caption.
    QList<QList<std::shared_ptr<StaffLayout>>> laid;
    double widest = 0;
    for (const QList<ChartStaff>& row : chart.rows) {
        QList<std::shared_ptr<StaffLayout>> line;
        for (const ChartStaff& s : row) {
            line.append(std::make_shared<StaffLayout>(s.staff));
            widest = std::max(
                {widest, line.last()->frame().width(), widestLine(s.caption, chart.captionStyle)});
        }
        laid.append(line);
    }

    const double headingHeight = linesHeight(chart.heading, chart.headingStyle);
    double top = headingHeight > 0 ? headingHeight + headingGap : 0;
    double right = 0;
    for (int r = 0; r < chart.rows.size(); ++r) {
        const QList<ChartStaff>& row = chart.rows[r];
        // The staves of a row share their top line; the highest reaches `top`.
        double above = 0, below = 0, captions = 0;
        for (int c = 0; c < row.size(); ++c) {
            above = std::min(above, laid[r][c]->frame().top());
            below = std::max(below, laid[r][c]->frame().bottom());
            captions = std::max(captions, linesHeight(row[c].caption, chart.captionStyle));
        }
        // Frame tops above the top line are negative: tops -3 and -2 with top = 2 give above = -3
        // and top lines at y = 5. Because above starts at 0, a row never rises over top.
        const double lineY = top - above;
        const double captionTop = lineY + below + captionGap;
        const double bottom = captionTop + captions;
        double x = 0;
        QList<QPointF> origins;
        QList<QRectF> cells;
        for (int c = 0; c < row.size(); ++c) {
            const QRectF f = laid[r][c]->frame();
            const double width =
                chart.equalColumns
                    ? widest
                    : std::max(f.width(), widestLine(row[c].caption, chart.captionStyle));
            // Subtracting the frame's left edge centres the frame rather than the staff's own x =
            // 0: cell x 10, width 8, frame left -0.5 and width 6 give origin x 11.5.
            const QPointF origin(x + (width - f.width()) / 2 - f.left(), lineY);
            laid[r][c]->drawing().replay(drawing_, origin);
            centredLines(drawing_, row[c].caption, x + width / 2, captionTop, chart.captionStyle);
            origins.append(origin);
            cells.append(QRectF(x, top, width, bottom - top));
            x += width + chart.columnGap;
        }
        origins_.append(origins);
        cells_.append(cells);
        right = std::max(right, x - chart.columnGap);
        top = bottom + chart.rowGap;
    }
    // The heading centres over the widest row or over itself, so it waits until every row is
    // placed.
    right = std::max(right, widestLine(chart.heading, chart.headingStyle));
    centredLines(drawing_, chart.heading, right / 2, 0, chart.headingStyle);
    const double height = std::max(0.0, top - chart.rowGap);
    frame_ =
        chart.frame ? *chart.frame : QRectF(0, 0, right, height).adjusted(-0.3, -0.3, 0.3, 0.3);
}

QPointF ChartLayout::origin(int row, int column) const {
    // QList::value gives a default value out of range: a null point here, and an empty rectangle
    // in cell().
    return origins_.value(row).value(column);
}

QRectF ChartLayout::cell(int row, int column) const {
    return cells_.value(row).value(column);
}

} // namespace notation
