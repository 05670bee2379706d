#include "Sheet.h"

#include "notation/StaffLayout.h"
#include "notation/StaffPainter.h"

#include <QPainter>
#include <memory>

using namespace notation;

namespace {
constexpr int margin = 16;
const QColor paper(255, 255, 225); // light yellow, as the lessons show their pictures
} // namespace

void Sheet::addStaves(const QList<StaffModel>& row) {
    bool first = true;
    for (const StaffModel& m : row) {
        auto model = std::make_shared<StaffModel>(m);
        auto layout = std::make_shared<StaffLayout>(*model);
        const QSizeF pixels = layout->frame().size() * scale_;
        items_.append({pixels,
                       [model, layout](QPainter& p, const QRectF& r) {
                           StaffPainter::paint(p, *layout, r, paper);
                       },
                       first});
        first = false;
    }
}

void Sheet::addPicture(QSizeF size, std::function<void(QPainter&, const QRectF&)> paint) {
    items_.append({size * scale_, std::move(paint), true});
}

QImage Sheet::render() const {
    // Measure the rows first.
    QList<QSizeF> rows;
    for (const Item& it : items_) {
        if (it.newRow || rows.isEmpty())
            rows.append(QSizeF(0, 0));
        QSizeF& r = rows.last();
        r.setWidth(r.width() + it.pixels.width() + margin);
        r.setHeight(std::max(r.height(), it.pixels.height()));
    }
    double width = 0, height = margin;
    for (const QSizeF& r : rows) {
        width = std::max(width, r.width());
        height += r.height() + margin;
    }
    QImage image(static_cast<int>(width + margin), static_cast<int>(height), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    double x = margin, y = margin;
    int row = -1;
    for (const Item& it : items_) {
        if (it.newRow || row < 0) {
            if (row >= 0)
                y += rows[row].height() + margin;
            ++row;
            x = margin;
        }
        it.paint(painter, QRectF(QPointF(x, y), it.pixels));
        x += it.pixels.width() + margin;
    }
    return image;
}
