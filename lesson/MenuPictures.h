#pragma once

#include <QPainter>
#include <QRectF>

// The background pictures of the main menu's parts.
namespace menu {
void paintTitleBar(QPainter& painter, const QRectF& area);
void paintMenuBar(QPainter& painter, const QRectF& area);
void paintItem(QPainter& painter, const QRectF& area);
void paintHighlightedItem(QPainter& painter, const QRectF& area);
void paintWorkArea(QPainter& painter, const QRectF& area);
void paintPanel(QPainter& painter, const QRectF& area);
} // namespace menu
