#pragma once

#include "notation/KeyboardModel.h"
#include "notation/RecordingCanvas.h"
#include "notation/StaffChart.h"
#include "notation/StaffModel.h"

#include <QColor>
#include <QRectF>
#include <QString>

// One drawing of a review sheet: the recorded calls in the picture's own units, the part of
// those units that is shown, and the paper under it. The sheet's PNG and its text both come
// from here.
struct Picture {
    QString name;
    QRectF frame;
    notation::RecordingCanvas drawing;
    QColor paper = QColor(255, 255, 225); // light yellow, as the lessons show their pictures
    bool snapToPixels = false;            // key edges on whole pixels, as keyboards are shown
};

// A staff, keyboard or chart of staves laid out as the lessons lay it out.
Picture staffPicture(const QString& name, const notation::StaffModel& model);
Picture keyboardPicture(const QString& name, const notation::KeyboardModel& model);
Picture chartPicture(const QString& name, const notation::StaffChart& chart);
