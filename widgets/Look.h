#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The program's colours and fonts, named once.
namespace look {

inline const QColor lightYellow{255, 255, 192}; // windows and panels
inline const QColor darkBlue{0, 0, 192};        // texts, button shadows
inline const QColor orange{255, 128, 0};        // outline under the pointer
inline const QColor lightBlue{128, 192, 255};   // outline at rest
inline const QColor designOutline{192, 192, 255};
inline const QColor lightGreen{128, 255, 128};
inline const QColor linkGreen{192, 255, 192};
inline const QColor linkHover{204, 255, 220};
inline const QColor creditHover{255, 192, 192};
inline const QColor red{255, 0, 0};
inline const QColor boxYellow{255, 255, 128};
inline const QColor boxGrey{240, 240, 240};
inline const QColor menuBack{221, 221, 255};
inline const QColor titleBand{128, 128, 255};
inline const QColor white{255, 255, 255};

// A font by the family name the windows are designed in ("Arial", "Arial Black",
// "MS Sans Serif", "Cambria"); the bundled look-alikes stand in for them.
QFont font(const QString& family, double points, bool bold = false);
inline QFont arial(double points = 9.75, bool bold = false) {
    return font(QStringLiteral("Arial"), points, bold);
}

} // namespace look
