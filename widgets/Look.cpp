/*
 * Builds a QFont of the given family and point size, calling fonts::registerTitleFont first when
 * Cambria is asked for.
 */
#include "widgets/Look.h"

#include "assets/Fonts.h"

namespace look {

QFont font(const QString& family, double points, bool bold) {
    if (family == QLatin1String("Cambria"))
        fonts::registerTitleFont();
    QFont f(family);
    f.setPointSizeF(points);
    // Arial Black always takes the Black weight, and the bold flag is ignored for it.
    if (family == QLatin1String("Arial Black"))
        f.setWeight(QFont::Black);
    else if (bold)
        f.setBold(true);
    return f;
}

} // namespace look
