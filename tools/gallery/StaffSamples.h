#pragma once

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

// Staff pictures for review: name and image.
QList<QPair<QString, QImage>> staffSamples();
