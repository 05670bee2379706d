#include "PictureReading.h"

#include "Harmony.h"
#include "notation/GlyphShapes.h"
#include "notation/Glyphs.h"
#include "notation/KeySignature.h"
#include "notation/KeyboardLayout.h"
#include "notation/StaffLayout.h"

namespace picturereading {

// The English name of a written pitch: "C sharp", "D flat", "B".
QString englishName(const notation::Pitch& p) {
    static const char letters[] = "CDEFGAB";
    const QString letter(QLatin1Char(letters[static_cast<int>(p.letter)]));
    return p.alteration > 0 ? letter + " sharp" : p.alteration < 0 ? letter + " flat" : letter;
}

// Every name under which a written pitch may be asked or answered: its Russian
// name ("си бемоль"), its letter as Russian schools write it (B for B flat,
// H for B) and its English name.
QStringList namesOf(const notation::Pitch& p) {
    return {notation::russianName(p), notation::letterName(p), englishName(p)};
}

// A name as the pupil reads it on screen: spaces do not tell names apart
// there ("Fsharp " is F sharp).
QString asRead(QString name) {
    return name.remove(' ');
}

// The clef a staff picture draws, read off its drawing.
std::optional<notation::Clef> drawnClef(const notation::LaidDrawing& laid) {
    using namespace notation;
    const bool treble = !laid.recording().glyphs(glyph::gClef).isEmpty();
    const bool bass = !laid.recording().glyphs(glyph::fClef).isEmpty();
    if (treble == bass)
        return std::nullopt;
    return treble ? Clef::Treble : Clef::Bass;
}

// The pitch a staff picture shows at one of its notes, read off the drawing:
// the head's height on the staff of the clef drawn, and the sign drawn just
// before the head at its height.
std::optional<notation::Pitch> drawnPitch(const notation::LaidDrawing& laid, int element) {
    using namespace notation;
    const std::optional<Clef> clef = drawnClef(laid);
    const QRectF head = laid.staff()->headRect(element);
    if (!clef || head.isEmpty())
        return std::nullopt;
    Pitch p = pitchAtStep(qRound((4 - head.center().y()) * 2), *clef);
    const QList<QPair<char32_t, int>> signs{{glyph::sharp, 1}, {glyph::flat, -1}};
    for (const auto& [sign, alteration] : signs)
        for (const RecordingCanvas::Call& c : laid.recording().glyphs(sign)) {
            const QRectF b = GlyphShapes::bounds(sign);
            const QRectF drawn(c.a + b.topLeft() * c.size, b.size() * c.size);
            if (drawn.right() <= head.left() && head.left() - drawn.right() < 0.6 &&
                drawn.top() < head.center().y() && drawn.bottom() > head.center().y())
                p.alteration = alteration;
        }
    return p;
}

// The duration of the one rest of a staff picture, read off its drawing: a
// block hanging from the fourth line is a whole rest, one sitting on the
// third a half rest; the shorter rests are the font's signs.
std::optional<notation::Duration> drawnRest(const notation::LaidDrawing& laid) {
    using namespace notation;
    QList<Duration> found;
    for (const RecordingCanvas::Call& c : laid.recording().of(RecordingCanvas::Kind::Rect)) {
        if (qFuzzyCompare(c.rect.top(), 1.0) && c.rect.height() < 1)
            found << Duration::Whole;
        else if (qFuzzyCompare(c.rect.bottom(), 2.0) && c.rect.height() < 1)
            found << Duration::Half;
    }
    const QList<QPair<char32_t, Duration>> signs{{glyph::restQuarter, Duration::Quarter},
                                                 {glyph::rest8th, Duration::Eighth},
                                                 {glyph::rest16th, Duration::Sixteenth}};
    for (const auto& [sign, d] : signs)
        for (int k = 0; k < laid.recording().glyphs(sign).size(); ++k)
            found << d;
    return found.size() == 1 ? std::optional(found.first()) : std::nullopt;
}

// Every name of a piano key: each natural, sharp or flat note that sounds on
// it ("до" and "си диез"; "до диез" and "ре бемоль").
QStringList keyNames(int midi) {
    QStringList names;
    for (int letter = 0; letter < 7; ++letter)
        for (int alteration = -1; alteration <= 1; ++alteration)
            for (int octave = 0; octave <= 9; ++octave) {
                const notation::Pitch p{static_cast<notation::Letter>(letter), octave, alteration};
                if (p.midi() == midi)
                    names << notation::russianName(p);
            }
    return names;
}

// The keys a keyboard picture shows.
QList<int> keysOnView(const notation::KeyboardModel& model) {
    QList<int> keys;
    const notation::KeyboardLayout layout(model);
    for (const auto& k : layout.keys())
        if (!k.rect.isEmpty())
            keys << k.midi;
    return keys;
}

// The duration of a note as the choice exercises name it.
QString durationName(notation::Duration d, int dots) {
    using D = notation::Duration;
    static const QMap<QPair<D, int>, QString> names{
        {{D::Whole, 0}, "целая"},         {{D::Half, 0}, "половинная"},
        {{D::Half, 1}, "три четверти"},   {{D::Quarter, 0}, "четвертная"},
        {{D::Quarter, 1}, "три восьмых"}, {{D::Eighth, 0}, "восьмая"},
        {{D::Eighth, 1}, "3/16"},         {{D::Sixteenth, 0}, "шестнадцатая"}};
    return names.value({d, dots});
}

// The single written note of a question picture as it is drawn, if that is
// what it shows.
std::optional<notation::Pitch> singleNote(const Drawing& drawing) {
    const auto* staff = std::get_if<notation::StaffModel>(&drawing);
    if (!staff)
        return std::nullopt;
    int found = -1;
    for (int i = 0; i < staff->elements.size(); ++i) {
        const notation::Chord* c = staff->elements.at(i).chord();
        if (!c)
            continue;
        if (found >= 0 || c->heads.size() != 1)
            return std::nullopt;
        found = i;
    }
    if (found < 0)
        return std::nullopt;
    return drawnPitch(notation::LaidDrawing(drawing), found);
}

// The names a typed answer may give a picture: a single note's names, or the
// name of the one chord it shows.
QStringList answersOf(const Drawing& drawing) {
    if (const std::optional<notation::Pitch> p = singleNote(drawing))
        return namesOf(*p);
    const auto* staff = std::get_if<notation::StaffModel>(&drawing);
    if (!staff || staff->elements.size() != 1 || !staff->elements.first().chord())
        return {};
    const QString chord = harmony::chordName(harmony::pitchesOf(*staff));
    return chord.isEmpty() ? QStringList() : QStringList{chord};
}

// Why a question picture does not show its choice answer; empty when it does.
// The answer says what to check: a time signature is the length of the bar
// (which must not show one), a key its signature (and no notes), an interval
// the two notes.
QString choiceAnswerMismatch(const QString& answer, const notation::StaffModel& staff) {
    if (const std::optional<int> length = harmony::meterLength(answer)) {
        if (staff.time.present() || staff.clef != notation::Clef::None)
            return "the bar shows a clef or a time signature";
        if (harmony::barLength(staff) != *length)
            return QString("the bar is %1/64 long").arg(harmony::barLength(staff));
        return {};
    }
    if (const std::optional<int> fifths = harmony::keyFifths(answer)) {
        if (staff.keyFifths != *fifths || staff.clef != notation::Clef::Treble ||
            !harmony::pitchesOf(staff).isEmpty())
            return QString("the staff shows %1 fifths").arg(staff.keyFifths);
        QList<notation::Pitch> signs;
        for (int step : notation::keySignatureSteps(staff.clef, staff.keyFifths)) {
            notation::Pitch p = notation::pitchAtStep(step, staff.clef);
            p.alteration = *fifths > 0 ? 1 : -1;
            signs.append(p);
        }
        if (signs != harmony::signatureNotes(*fifths))
            return "the signs stand in other places";
        const auto drawn = notation::StaffLayout(staff).drawing().glyphs(
            *fifths > 0 ? notation::glyph::sharp : notation::glyph::flat);
        return drawn.size() == std::abs(*fifths) ? QString() : "other signs are drawn";
    }
    const QList<notation::Pitch> notes = harmony::pitchesOf(staff);
    if (notes.size() != 2)
        return "no check for its picture";
    const QString interval = harmony::intervalName(notes[0], notes[1]);
    return interval == answer ? QString() : "the notes make " + interval;
}

} // namespace picturereading
