#pragma once

#include "Sheet.h"

#include <QList>

// One review sheet per exercise of the catalogue, with every picture its
// window shows: question pictures, the staff or keyboard of the targets, the
// task's pictures and the explanations' pictures.
QList<Sample> exerciseSamples();
