#pragma once

#include <QLabel>

namespace widgets {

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

signals:
    void clicked();
    void hovered();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_;
    bool pressed_ = false;
};

} // namespace widgets
