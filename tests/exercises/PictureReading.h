#pragma once

// What an exercise picture shows, read back through the notation engine: the
// clef, pitches and rests it draws, the keys in colour, the names a pitch may
// be asked or answered by, and whether a choice picture shows its answer.

#include "exercises/ExerciseData.h"
#include "notation/KeyboardModel.h"
#include "notation/LaidDrawing.h"
#include "notation/Pitch.h"
#include "notation/StaffModel.h"

#include <QStringList>
#include <optional>

namespace picturereading {

using exercises::Drawing;

// The English name of a written pitch: "C sharp", "D flat", "B".
QString englishName(const notation::Pitch& p);

// Every name under which a written pitch may be asked or answered: its Russian
// name ("си бемоль"), its letter as Russian schools write it (B for B flat,
// H for B) and its English name.
QStringList namesOf(const notation::Pitch& p);

// A name as the pupil reads it on screen: spaces do not tell names apart
// there ("Fsharp " is F sharp).
QString asRead(QString name);

// The clef a staff picture draws, read off its drawing.
std::optional<notation::Clef> drawnClef(const notation::LaidDrawing& laid);

// The pitch a staff picture shows at one of its notes, read off the drawing:
// the head's height on the staff of the clef drawn, and the sign drawn just
// before the head at its height.
std::optional<notation::Pitch> drawnPitch(const notation::LaidDrawing& laid, int element);

// The duration of the one rest of a staff picture, read off its drawing: a
// block hanging from the fourth line is a whole rest, one sitting on the
// third a half rest; the shorter rests are the font's signs.
std::optional<notation::Duration> drawnRest(const notation::LaidDrawing& laid);

// Every name of a piano key: each natural, sharp or flat note that sounds on
// it ("до" and "си диез"; "до диез" and "ре бемоль").
QStringList keyNames(int midi);

// The keys a keyboard picture shows.
QList<int> keysOnView(const notation::KeyboardModel& model);

// The duration of a note as the choice exercises name it.
QString durationName(notation::Duration d, int dots);

// The single written note of a question picture as it is drawn, if that is
// what it shows.
std::optional<notation::Pitch> singleNote(const Drawing& drawing);

// The names a typed answer may give a picture: a single note's names, or the
// name of the one chord it shows.
QStringList answersOf(const Drawing& drawing);

// Why a question picture does not show its choice answer; empty when it does.
// The answer says what to check: a time signature is the length of the bar
// (which must not show one), a key its signature (and no notes), an interval
// the two notes.
QString choiceAnswerMismatch(const QString& answer, const notation::StaffModel& staff);

} // namespace picturereading
