/*
 * Each builder lays out its model with the matching notation layout and keeps the layout's frame
 * and recorded drawing as a Picture; only keyboards also snap their edges to whole pixels.
 */
#include "Picture.h"

#include "notation/KeyboardLayout.h"
#include "notation/StaffLayout.h"

using namespace notation;

Picture staffPicture(const QString& name, const StaffModel& model) {
    const StaffLayout layout(model);
    return {name, layout.frame(), layout.drawing()};
}

Picture keyboardPicture(const QString& name, const KeyboardModel& model) {
    const KeyboardLayout layout(model);
    Picture p{name, layout.frame(), layout.drawing()};
    p.snapToPixels = true;
    return p;
}

Picture chartPicture(const QString& name, const StaffChart& chart) {
    const ChartLayout layout(chart);
    return {name, layout.frame(), layout.drawing()};
}
