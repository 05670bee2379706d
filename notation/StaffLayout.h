#pragma once

#include "notation/RecordingCanvas.h"
#include "notation/StaffModel.h"

#include <QLineF>
#include <QList>
#include <QRectF>
#include <optional>

namespace notation {

// Where one element of the staff ended up, in staff units (top line at y = 0, bottom at 4).
struct ElementGeometry {
    double x = 0;           // centre of the note head (normal column) or of the symbol
    QRectF bounds;          // everything the element draws except its labels
    QList<QRectF> heads;    // note heads, in the order of the description's heads
    QList<int> ledgerSteps; // staff steps of the ledger lines drawn for this element
    bool stemUp = false;
    std::optional<QLineF> stem;
};

// Lays out a staff description: positions of everything, stem directions, beams, ledger
// lines, accidentals and labels. The result is the list of drawing calls (`drawing()`) and
// geometry queries for pointing at the picture.
class StaffLayout {
public:
    explicit StaffLayout(const StaffModel& model);

    // The picture's extent in staff units: the model's frame, or everything drawn plus a margin.
    QRectF frame() const { return frame_; }
    double staffWidth() const { return staffWidth_; }
    int elementCount() const { return static_cast<int>(elements_.size()); }
    const ElementGeometry& element(int index) const { return elements_.at(index); }
    QRectF headRect(int element, int head = 0) const;
    // The element whose note head (or, for other elements, whose bounds) holds the point;
    // -1 for none.
    int elementAt(QPointF unitPoint) const;

    const RecordingCanvas& drawing() const { return drawing_; }

private:
    struct PlacedGlyph {
        char32_t codePoint;
        QPointF origin;
        double scale = 1;
    };
    // What a chord draws besides its stem end, which beams may still move.
    struct ChordPlace {
        QList<PlacedGlyph> glyphs; // heads, accidentals, dots
        QList<QLineF> ledgers;
        double stemX = 0;
        double stemRoot = 0;
        double stemEnd = 0;
        int flags = 0;
        bool hasStem = false;
    };

    double layoutPrefix();
    void layoutElements(double startX);
    void chooseStemDirections();
    void placeElement(int index, double x, bool draw);
    struct ChordWork;
    void placeChord(int index, double x);
    void placeHeads(ChordWork& w);
    void placeLedgers(ChordWork& w);
    void placeAccidentals(ChordWork& w);
    void placeDots(ChordWork& w, int dots);
    void placeStem(ChordWork& w, bool beamed);
    void placeOther(int index, double x, bool draw);
    void layoutBeams();
    void drawChord(int index);
    void drawTies();
    double drawBrackets(Side side, double edge);
    void drawLabels();
    void drawExtras();

    const StaffModel& model_;
    QList<ElementGeometry> elements_;
    QList<ChordPlace> chords_;
    QList<bool> beamed_;
    RecordingCanvas drawing_;
    RecordingCanvas front_; // drawn after the staff lines and signatures
    double staffWidth_ = 0;
    double prefixEnd_ = 0;
    double labelsBottom_ = 4; // the lowest point of the music and its labels below
    QRectF content_;
    QRectF frame_;
};

} // namespace notation
