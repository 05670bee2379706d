#pragma once

#include <QPushButton>

// An exercise button of the main menu: a push button with a plain background
// colour that reports the pointer resting on it.
class MenuButton : public QPushButton {
    Q_OBJECT
public:
    MenuButton(QWidget* parent, const QString& name, const QString& caption);
    void setBackground(const QColor& colour);
    QColor background() const { return background_; }

signals:
    void hovered();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_;
};
