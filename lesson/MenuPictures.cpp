/*
 * Paints the backgrounds of the main menu's parts, one free function per part, each filling the
 * rectangle it is given with the painter it is given. The title bar, menu bar and work area get a
 * vertical gradient or flat fill and a rule or drawing. Items and panels get rounded or framed
 * shapes. The work area also lays a faint staff of notes over its lower band; that staff is built
 * once, on the first paint, and reused on every later one.
 */
#include "lesson/MenuPictures.h"

#include "notation/StaffLayout.h"
#include "notation/StaffPainter.h"
#include "widgets/Look.h"

#include <QLinearGradient>

namespace menu {

void paintTitleBar(QPainter& painter, const QRectF& area) {
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0, look::white);
    fill.setColorAt(1, QColor(232, 232, 255));
    painter.fillRect(area, fill);
    painter.setPen(QPen(look::titleBand, 2));
    // The line is raised by one pixel so the 2-pixel pen, centred on the line, stays inside the
    // area instead of spilling half below it.
    painter.drawLine(area.bottomLeft() - QPointF(0, 1), area.bottomRight() - QPointF(0, 1));
}

void paintMenuBar(QPainter& painter, const QRectF& area) {
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0, QColor(255, 255, 214));
    fill.setColorAt(1, look::lightYellow);
    painter.fillRect(area, fill);
    painter.setPen(QPen(QColor(200, 200, 150), 1));
    // Half a pixel up puts the 1-pixel line on a single pixel row inside the area rather than
    // straddling two rows.
    painter.drawLine(area.bottomLeft() - QPointF(0, 0.5), area.bottomRight() - QPointF(0, 0.5));
}

void paintItem(QPainter& painter, const QRectF& area) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 204));
    // Inset by one pixel on every side so the rounded shape keeps a gap to whatever borders the
    // item.
    painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), 4, 4);
}

void paintHighlightedItem(QPainter& painter, const QRectF& area) {
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0, QColor(255, 236, 200));
    fill.setColorAt(1, QColor(255, 200, 140));
    painter.setPen(QPen(look::orange, 1.2));
    painter.setBrush(fill);
    painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), 5, 5);
}

namespace {
// A faint tune across the work area: the opening of the "Ode to Joy".
const notation::StaffLayout& workAreaTune() {
    // A function-local static, so the model and its layout are built on the first call only.
    // Octave 4 throughout; a single bar line follows every fourth quarter (i = 3, 7, 11), closing
    // three 4/4 measures. The last measure is a dotted quarter, an eighth and a half: 1.5 + 0.5 +
    // 2 = 4 beats.
    static const notation::StaffLayout layout = [] {
        using namespace notation;
        StaffModel m;
        m.clef = Clef::Treble;
        m.time = {4, 4};
        m.spacing = 2.4;
        m.ink = QColor(196, 196, 240);
        const Letter tune[] = {Letter::E, Letter::E, Letter::F, Letter::G, Letter::G, Letter::F,
                               Letter::E, Letter::D, Letter::C, Letter::C, Letter::D, Letter::E};
        for (int i = 0; i < 12; ++i) {
            m.add(note(pitch(tune[i], 4), Duration::Quarter).inColour(m.ink));
            if (i % 4 == 3)
                m.add(bar(BarKind::Single));
        }
        m.add(note(pitch(Letter::E, 4), Duration::Quarter).dotted().inColour(m.ink))
            .add(note(pitch(Letter::D, 4), Duration::Eighth).inColour(m.ink))
            .add(note(pitch(Letter::D, 4), Duration::Half).inColour(m.ink))
            .add(bar(BarKind::Final));
        return StaffLayout(m);
    }();
    return layout;
}
} // namespace

void paintWorkArea(QPainter& painter, const QRectF& area) {
    painter.fillRect(area, look::menuBack);
    // The tune sits in the lower part, clear of the drop-down panels.
    const QRectF band(area.left() + area.width() * 0.2, area.top() + area.height() * 0.55,
                      area.width() * 0.7, area.height() * 0.3);
    // The render hint stays set on the painter after this function returns.
    painter.setRenderHint(QPainter::Antialiasing);
    notation::StaffPainter::paint(painter, workAreaTune(), band);
}

void paintPanel(QPainter& painter, const QRectF& area) {
    painter.fillRect(area, look::lightYellow);
    painter.setPen(QPen(look::titleBand, 2));
    painter.setBrush(Qt::NoBrush);
    // Left, right and bottom are inset by one pixel but the top is not, so only the top stroke of
    // the 2-pixel pen lies half outside the area.
    painter.drawRect(area.adjusted(1, 0, -1, -1));
}

} // namespace menu
