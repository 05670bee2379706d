#pragma once

#include <QWidget>

namespace widgets {

// A panel with an optional caption on its border. Disabling it disables
// everything in it. Pointer moves over its free area are reported.
class Frame : public QWidget {
    Q_OBJECT
public:
    Frame(QWidget* parent, const QString& name, const QString& caption = QString());

    void setBackground(const QColor& colour);
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

signals:
    void hovered();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString caption_;
};

} // namespace widgets
