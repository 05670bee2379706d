#include "lesson/Banner.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>

void paintBanner(QPainter& p, const QRectF& area) {
    const QString title = QStringLiteral("Звуколад");
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(qRound(area.height() * 0.78));
    font.setLetterSpacing(QFont::PercentageSpacing, 104);

    QPainterPath text;
    text.addText(0, 0, font, title);
    // Slant the letters a little more than the italic face does.
    QTransform slant;
    slant.shear(-0.18, 0);
    text = slant.map(text);
    const QRectF bounds = text.boundingRect();
    const qreal scale = std::min(1.0, area.width() * 0.96 / bounds.width());
    QTransform place;
    place.translate(area.center().x(), area.center().y());
    place.scale(scale, scale);
    place.translate(-bounds.center().x(), -bounds.center().y());
    text = place.map(text);

    p.setRenderHint(QPainter::Antialiasing);
    const qreal shadow = std::max(2.0, area.height() * 0.035);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 170, 230));
    p.drawPath(text.translated(shadow, shadow));
    QLinearGradient fill(0, text.boundingRect().top(), 0, text.boundingRect().bottom());
    fill.setColorAt(0, QColor(70, 110, 255));
    fill.setColorAt(1, QColor(0, 0, 170));
    p.setBrush(fill);
    p.setPen(QPen(QColor(0, 0, 120), std::max(1.0, area.height() * 0.012)));
    p.drawPath(text);
}
