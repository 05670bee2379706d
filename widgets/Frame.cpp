/*
 * Draws a panel as an etched rectangle filled with its background colour, with the caption, if
 * any, painted over the top border on a patch of that colour; pointer moves and presses are
 * reported as hovered() and clicked().
 */
#include "widgets/Frame.h"

#include "widgets/Look.h"

#include <QMouseEvent>
#include <QPainter>

namespace widgets {

Frame::Frame(QWidget* parent, const QString& name, const QString& caption)
    : QWidget(parent), caption_(caption) {
    setObjectName(name);
    setFont(look::arial());
    setBackground(look::lightYellow);
    setMouseTracking(true);
}

void Frame::setBackground(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    update();
}

void Frame::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics fm(font());
    // With a caption the border starts half a text line down, so the caption sits centred on the
    // top line; without one the border starts at the top edge.
    const int captionTop = caption_.isEmpty() ? 0 : fm.height() / 2;
    // An etched border: a grey line with a white line inside it.
    const QRect r = rect().adjusted(0, captionTop, -1, -1);
    p.fillRect(r, palette().color(QPalette::Window));
    p.setPen(QColor(128, 128, 128));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    p.drawRect(r.adjusted(1, 1, 0, 0));
    if (!caption_.isEmpty()) {
        const int textWidth = fm.horizontalAdvance(caption_);
        // The patch starts 8 pixels in and is 6 wider than the text, so with the text centred the
        // border line stops 3 pixels either side of the caption.
        const QRect textRect(8, 0, textWidth + 6, fm.height());
        p.fillRect(textRect, palette().color(QPalette::Window));
        p.setPen(isEnabled() ? look::darkBlue : QColor(128, 128, 128));
        p.drawText(textRect, Qt::AlignCenter, caption_);
    }
}

void Frame::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit hovered();
}

void Frame::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit clicked();
}

} // namespace widgets
