/*
 * Places pictures in rows at scale_ pixels per unit, with margins around and between them, then
 * either paints them into an image or writes their recorded calls as text. Render and text both
 * call place, so the PNG and the text headers agree on every pixel position.
 */
#include "Sheet.h"

#include "notation/DrawingText.h"
#include "notation/QPainterCanvas.h"
#include "notation/UnitMapping.h"

#include <QPainter>
#include <cmath>

using namespace notation;

namespace {
// Pixels around the sheet and between pictures and rows.
constexpr int margin = 16;
} // namespace

// Only the first picture of the list starts a new row; an empty list adds nothing.
void Sheet::addRow(const QList<Picture>& row) {
    bool first = true;
    for (const Picture& p : row) {
        items_.append({p, first});
        first = false;
    }
}

QList<Sheet::Placed> Sheet::place(QSizeF* sheetSize) const {
    // Measure the rows first.
    QList<QSizeF> rows;
    for (const Item& it : items_) {
        if (it.newRow || rows.isEmpty())
            rows.append(QSizeF(0, 0));
        const QSizeF pixels = it.picture.frame.size() * scale_;
        QSizeF& r = rows.last();
        // Each picture adds its width plus one margin. Example: two 10x4-unit pictures at 14 px
        // give a row 140+16+140+16 = 312 wide; the leading margin below makes the sheet 328 wide,
        // and the height is 16+56+16 = 88.
        r.setWidth(r.width() + pixels.width() + margin);
        r.setHeight(std::max(r.height(), pixels.height()));
    }
    double width = 0, height = margin;
    for (const QSizeF& r : rows) {
        width = std::max(width, r.width());
        height += r.height() + margin;
    }
    *sheetSize = QSizeF(width + margin, height);

    QList<Placed> placed;
    double x = margin, y = margin;
    int row = -1;
    for (const Item& it : items_) {
        // The second pass repeats the row breaks of the first, moving down by the height of the
        // row just finished.
        if (it.newRow || row < 0) {
            if (row >= 0)
                y += rows[row].height() + margin;
            ++row;
            x = margin;
        }
        const QSizeF pixels = it.picture.frame.size() * scale_;
        // Points into items_, so the result is only usable while the sheet stays unchanged; render
        // and text use it at once.
        placed.append({&it.picture, QRectF(QPointF(x, y), pixels)});
        x += pixels.width() + margin;
    }
    return placed;
}

QImage Sheet::render() const {
    QSizeF size;
    const QList<Placed> placed = place(&size);
    // Width is truncated and height rounded up.
    QImage image(static_cast<int>(size.width()), static_cast<int>(std::ceil(size.height())),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (const Placed& p : placed) {
        painter.fillRect(p.target, p.picture->paper);
        // The mapping sends the picture's frame, in its own units, onto its pixel rectangle on the
        // sheet.
        QPainterCanvas canvas(painter, UnitMapping(p.picture->frame, p.target).transform(),
                              p.picture->snapToPixels);
        p.picture->drawing.replay(canvas);
    }
    return image;
}

QString Sheet::text() const {
    QSizeF size;
    // Only the positions are used; the sheet size is filled but ignored.
    const QList<Placed> placed = place(&size);
    QString out;
    for (const Placed& p : placed) {
        const QRectF& f = p.picture->frame;
        out +=
            QStringLiteral("## \"%1\" at %2,%3 px, %4 px per unit, frame %5,%6 %7x%8, paper %9\n")
                .arg(p.picture->name, drawingNumber(p.target.x()), drawingNumber(p.target.y()),
                     drawingNumber(scale_), drawingNumber(f.x()), drawingNumber(f.y()),
                     drawingNumber(f.width()), drawingNumber(f.height()), p.picture->paper.name());
        out += drawingText(p.picture->drawing);
    }
    return out;
}
