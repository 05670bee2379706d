#include "KeyboardSamples.h"

QList<QPair<QString, QImage>> keyboardSamples() {
    return {};
}
