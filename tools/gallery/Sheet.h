#pragma once

#include "notation/StaffModel.h"

#include <QImage>
#include <QList>
#include <functional>

// A review sheet: pictures drawn at a fixed number of pixels per staff unit, stacked in rows.
class Sheet {
public:
    explicit Sheet(double pixelsPerUnit) : scale_(pixelsPerUnit) {}

    // Staves side by side in one row.
    void addStaves(const QList<notation::StaffModel>& row);
    // Any picture: `size` in units, `paint` draws into the given pixel rectangle.
    void addPicture(QSizeF size, std::function<void(QPainter&, const QRectF&)> paint);
    QImage render() const;

private:
    struct Item {
        QSizeF pixels;
        std::function<void(QPainter&, const QRectF&)> paint;
        bool newRow = true;
    };
    double scale_;
    QList<Item> items_;
};
