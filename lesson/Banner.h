#pragma once

#include <QPainter>
#include <QRectF>

// The title banner of the start window: the program's name in large blue
// slanted letters.
void paintBanner(QPainter& painter, const QRectF& area);
