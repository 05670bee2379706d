#pragma once

#include "lesson/state/LessonState.h"
#include "platform/KeyboardLayouts.h"
#include "platform/Sounds.h"

#include <QChar>
#include <QString>

// Cyrillic letters typed on the Russian layout, turned into the characters the
// same keys give on the US layout, for the teacher windows' path boxes.

namespace keytolatin {
// The letters А..я in code order, and what each gives; "\0" drops the key.
inline const QString cyrillic = QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
                                               "абвгдежзийклмнопрстуфхцчшщъыьэюя");
inline const QString latin = QStringLiteral("F<DULT:PBQRKVYJGHCNEA\0WXIO\0SM\">Z"
                                            "f,dult;pbqrkvyjghcnea\0wxio\0sm\0.z");
// Keys whose US characters have no place in a path: , < > [ { ] } ; " '
inline const QString refused = QStringLiteral("бБЮХхЪъжЭэ");
} // namespace keytolatin

// Replaces state.MappedKey, a character code, by the character of the same key
// on the US layout; 0 when the key gives nothing usable (х, ъ, э and their
// capitals but Э, ё, Ё). Any other code stays as it is.
inline void MapKeyToLatin(LessonState& state) {
    const QChar key(static_cast<char16_t>(state.MappedKey));
    if (key == u'ё' || key == u'Ё') {
        state.MappedKey = 0;
        return;
    }
    const qsizetype at = keytolatin::cyrillic.indexOf(key);
    if (at >= 0)
        state.MappedKey = static_cast<qint16>(keytolatin::latin.at(at).unicode());
}

// The key filter of the path boxes: refused keys are dropped with the beep; a
// Cyrillic letter (А..я; ё and Ё are not among them and pass) becomes its
// Latin character and switches the keyboard to English; anything else passes.
// Returns the character to insert, or a null QChar to drop the key.
inline QChar filterPathKey(QChar typed, LessonState& state, platform::Sounds& sounds,
                           platform::KeyboardLayouts& layouts) {
    if (keytolatin::refused.contains(typed)) {
        sounds.beep();
        return QChar();
    }
    if (typed < u'А' || typed > u'я')
        return typed;
    state.MappedKey = static_cast<qint16>(typed.unicode());
    MapKeyToLatin(state);
    const QChar result(static_cast<char16_t>(state.MappedKey));
    layouts.activateEnglish();
    return result.isNull() ? QChar() : result;
}
