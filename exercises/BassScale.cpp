/*
 * Builds the bass-clef explanation: a bass staff of eleven labelled notes rising from E2 to A3,
 * followed by one caption.
 */
#include "exercises/BassScale.h"

#include "exercises/TrebleScale.h"

namespace exercises {

notation::StaffModel labelledBassScale() {
    using notation::Letter;
    using notation::pitch;
    notation::StaffModel m = labelledNotes(
        {pitch(Letter::E, 2), pitch(Letter::F, 2), pitch(Letter::G, 2), pitch(Letter::A, 2),
         pitch(Letter::B, 2), pitch(Letter::C, 3), pitch(Letter::D, 3), pitch(Letter::E, 3),
         pitch(Letter::F, 3), pitch(Letter::G, 3), pitch(Letter::A, 3)},
        1.7, notation::Clef::Bass);
    notation::Caption text;
    text.text = QStringLiteral("В данном случае используется т.н. басовый ключ (ключ фа), который "
                               "применяется для записи басовых партий солистов и музыкальных "
                               "инструментов.");
    text.style.colour = QColor(0, 0, 192);
    text.style.size = 1.45;
    text.topLeft = QPointF(0, 0.5);
    // The caption is set below the note labels, not over the staff.
    text.underLabels = true;
    text.width = 72;
    m.captions.append(text);
    return m;
}

} // namespace exercises
