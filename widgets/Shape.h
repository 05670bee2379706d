#pragma once

#include <QColor>
#include <QWidget>

namespace widgets {

// A drawn rectangle: an optional fill and an optional border. Like a shape on
// a panel, it takes no pointer input: moves over it belong to its container.
class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(QWidget* parent, const QString& name);

    void setFill(const QColor& colour); // invalid colour: no fill
    void setBorder(const QColor& colour, int widthPixels = 2);
    QColor borderColor() const { return border_; }
    QColor fillColor() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    QColor border_;
    int borderWidth_ = 0;
};

// A straight line between two points of its parent, in twips.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, const QString& name, const QColor& colour);
    void setPoints(double x1, double y1, double x2, double y2);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    QPointF from_, to_; // pixels, relative to this widget
};

} // namespace widgets
