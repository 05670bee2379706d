#pragma once

#include <QLineEdit>
#include <functional>

namespace widgets {

// A one-line text box. Typed characters pass through a key filter before they
// reach the box; whatever way text enters it (typing, paste, drag and drop,
// an input method), characters that its character filter refuses never do.
// Line breaks, tabs and other control characters are refused in every box.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    // Returns the character to insert, or a null QChar to drop the key.
    using KeyFilter = std::function<QChar(QChar)>;
    // Whether a character may stand in the box.
    using CharacterFilter = std::function<bool(QChar)>;

    TextBox(QWidget* parent, const QString& name);
    void setKeyFilter(KeyFilter filter) { filter_ = std::move(filter); }
    void setCharacterFilter(CharacterFilter allowed);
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
