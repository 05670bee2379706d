#include "platform/EmulatedLayouts.h"

#include <QString>

namespace platform {

QChar russianForUsKey(QChar usCharacter) {
    // The same keys, in the same order, on the US and the Russian (ЙЦУКЕН) layouts.
    static const QString us = QStringLiteral("qwertyuiop[]asdfghjkl;'zxcvbnm,./`"
                                             "QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>?~");
    static const QString russian = QStringLiteral("йцукенгшщзхъфывапролджэячсмитьбю.ё"
                                                  "ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ,Ё");
    const qsizetype at = us.indexOf(usCharacter);
    return at < 0 ? usCharacter : russian[at];
}

} // namespace platform
