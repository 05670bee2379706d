#pragma once

#include <QLabel>

namespace widgets {

// The mark of the control that has the keyboard focus: a dotted orange frame
// just inside it.
void paintFocusMark(QWidget* w);

// A text label that reports clicks and pointer moves, transparent unless given
// a background colour.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, const QString& text);

    void setTextColor(const QColor& colour);
    // An invalid colour makes the background transparent.
    void setBackground(const QColor& colour);
    QColor background() const { return background_; }
    // Grows or shrinks to its text, keeping its left and top.
    void fitToText();
    // A label used as a button is one for the keyboard too: it takes the
    // focus with Tab, shows a focus mark, and Space or Enter press it while
    // it has the focus. Screen readers see a button.
    void setButton(bool on);
    bool isButton() const { return button_; }

signals:
    void clicked();
    void hovered();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_;
    bool pressed_ = false;
    bool button_ = false;
};

} // namespace widgets
