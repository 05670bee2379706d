#pragma once

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

// Keyboard pictures for review: name and image.
QList<QPair<QString, QImage>> keyboardSamples();
