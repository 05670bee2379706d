#pragma once

#include "Picture.h"

#include <QImage>
#include <QList>
#include <QString>

// A review sheet: pictures drawn at a fixed number of pixels per unit, in rows. The PNG and
// the text form come from the same placement of the same recorded drawings.
class Sheet {
public:
    explicit Sheet(double pixelsPerUnit) : scale_(pixelsPerUnit) {}

    // Pictures side by side in a new row.
    void addRow(const QList<Picture>& row);
    // One picture in a row of its own.
    void add(const Picture& picture) { addRow({picture}); }

    QImage render() const;
    // Every drawing's calls, each drawing after a header line that names it and gives its
    // place on the sheet in pixels.
    QString text() const;

private:
    struct Item {
        Picture picture;
        bool newRow = true;
    };
    struct Placed {
        const Picture* picture;
        QRectF target; // pixels
    };
    QList<Placed> place(QSizeF* sheetSize) const;

    double scale_;
    QList<Item> items_;
};

// A named review sheet; the name becomes the file names <name>.png and <name>.txt.
struct Sample {
    QString name;
    Sheet sheet;
};
