#pragma once

#include <QPainterPath>
#include <QPen>
#include <QWidget>
#include <functional>

class QSvgRenderer;

namespace widgets {

// A picture control: draws an SVG resource or a painting function scaled into
// its rectangle at the screen's resolution, with an optional single-line
// border; reports clicks and pointer moves.
class Picture : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter&, const QRectF&)>;

    Picture(QWidget* parent, const QString& name);

    void setSvg(const QString& resource);
    void setPainter(Painter painter);
    void setBackground(const QColor& colour); // invalid: transparent
    void setSingleBorder(bool on);
    bool singleBorder() const { return border_; }
    // Makes the picture a button for the keyboard too (a finish icon): it
    // takes the focus with Tab, shows a focus mark, and Space or Enter click
    // it. Screen readers see a button with the picture's accessible name.
    void setButton(bool on);
    bool isButton() const { return button_; }
    // The single border follows this outline (in the picture's pixels) instead
    // of the picture's rectangle.
    void setBorderPath(const QPainterPath& outline);
    // The line of the single border; a thin black line unless set.
    void setBorderPen(const QPen& pen);

signals:
    // A left-button press, and where it happened in the picture.
    void clicked();
    void clickedAt(QPointF at);
    // A pointer move, and where the pointer is in the picture.
    void hovered();
    void hoveredAt(QPointF at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QSvgRenderer* svg_ = nullptr;
    Painter painter_;
    QColor background_;
    bool border_ = false;
    bool button_ = false;
    QPainterPath borderPath_;
    QPen borderPen_{Qt::black, 1};
};

} // namespace widgets
