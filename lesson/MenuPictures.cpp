#include "lesson/MenuPictures.h"

#include "widgets/Look.h"

#include <QLinearGradient>

namespace menu {

void paintTitleBar(QPainter& painter, const QRectF& area) {
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0, look::white);
    fill.setColorAt(1, QColor(232, 232, 255));
    painter.fillRect(area, fill);
    painter.setPen(QPen(look::titleBand, 2));
    painter.drawLine(area.bottomLeft() - QPointF(0, 1), area.bottomRight() - QPointF(0, 1));
}

void paintMenuBar(QPainter& painter, const QRectF& area) {
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0, QColor(255, 255, 214));
    fill.setColorAt(1, look::lightYellow);
    painter.fillRect(area, fill);
    painter.setPen(QPen(QColor(200, 200, 150), 1));
    painter.drawLine(area.bottomLeft() - QPointF(0, 0.5), area.bottomRight() - QPointF(0, 0.5));
}

void paintItem(QPainter& painter, const QRectF& area) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 204));
    painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), 4, 4);
}

void paintHighlightedItem(QPainter& painter, const QRectF& area) {
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0, QColor(255, 236, 200));
    fill.setColorAt(1, QColor(255, 200, 140));
    painter.setPen(QPen(look::orange, 1.2));
    painter.setBrush(fill);
    painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), 5, 5);
}

void paintWorkArea(QPainter& painter, const QRectF& area) {
    painter.fillRect(area, look::menuBack);
}

void paintPanel(QPainter& painter, const QRectF& area) {
    painter.fillRect(area, look::lightYellow);
    painter.setPen(QPen(look::titleBand, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(1, 0, -1, -1));
}

} // namespace menu
