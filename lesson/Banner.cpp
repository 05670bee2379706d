#include "lesson/Banner.h"

#include <QFont>
#include <QFontMetricsF>

void paintBanner(QPainter& p, const QRectF& area) {
    const QString title = QStringLiteral("Звуколад");
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(qRound(area.height() * 0.78));
    font.setLetterSpacing(QFont::PercentageSpacing, 104);
    const QFontMetricsF metrics(font);
    const qreal scale = std::min(1.0, area.width() * 0.9 / metrics.horizontalAdvance(title));

    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(area.center());
    p.scale(scale, scale);
    // The slant is drawn, not taken from an italic face.
    p.shear(-0.25, 0);
    p.setFont(font);
    const QRectF box(-area.width() / scale, -area.height() / scale, 2 * area.width() / scale,
                     2 * area.height() / scale);
    const qreal shadow = std::max(2.0, area.height() * 0.035);

    // Solid colours keep the text on the glyph cache: a light shadow, then the letters.
    p.setPen(QColor(160, 170, 230));
    p.drawText(box.translated(shadow, shadow), Qt::AlignCenter, title);
    p.setPen(QColor(20, 40, 210));
    p.drawText(box, Qt::AlignCenter, title);
}
