#pragma once

#include <QLineEdit>
#include <functional>

namespace widgets {

// A one-line text box whose typed characters pass through a key filter before
// they reach the box. Pasted text is not filtered.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    // Returns the character to insert, or a null QChar to drop the key.
    using KeyFilter = std::function<QChar(QChar)>;

    TextBox(QWidget* parent, const QString& name);
    void setKeyFilter(KeyFilter filter) { filter_ = std::move(filter); }
    void setBackground(const QColor& colour);
    // Shows every character as "*".
    void hideWithStars();

signals:
    void hovered();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    KeyFilter filter_;
};

} // namespace widgets
