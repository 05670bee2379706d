/*
 * Implements a QLineEdit whose text is filtered twice. keyPressEvent passes each single typed
 * character through an optional key filter, which can drop or replace it. A validator then removes
 * control characters, and any character the character filter refuses, from all text that reaches
 * the box. hideWithStars switches to password echo under a shared style whose password character
 * is a star.
 */
#include "widgets/TextBox.h"

#include "widgets/Look.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QValidator>

namespace widgets {

namespace {
// Takes out of the text every character the box refuses, however the text
// came; the cursor keeps its place among the characters that stay.
class CharacterValidator : public QValidator {
public:
    CharacterValidator(TextBox::CharacterFilter allowed, QObject* parent)
        : QValidator(parent), allowed_(std::move(allowed)) {}
    State validate(QString& input, int& pos) const override {
        QString kept;
        int cursor = pos;
        // Characters that are kept are copied over; each one removed before the cursor moves the
        // cursor one place left. For example, "a\tb" with pos 3 becomes "ab" with pos 2. An empty
        // filter keeps everything except control characters.
        for (int i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            if (c.category() != QChar::Other_Control && (!allowed_ || allowed_(c)))
                kept.append(c);
            else if (i < pos)
                --cursor;
        }
        input = kept;
        pos = cursor;
        // The text has already been cleaned, so it is always Acceptable.
        return Acceptable;
    }

private:
    TextBox::CharacterFilter allowed_;
};

// The platform's style draws password characters as dots; ours are stars.
class StarStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
} // namespace

TextBox::TextBox(QWidget* parent, const QString& name) : QLineEdit(parent) {
    setObjectName(name);
    setFont(look::arial());
    setMouseTracking(true);
    QPalette p = palette();
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    // Even with an empty filter a validator is installed, so control characters are refused from
    // the start.
    setCharacterFilter({});
}

void TextBox::setCharacterFilter(CharacterFilter allowed) {
    // The previous validator is deleted so that repeated calls do not pile validators up under the
    // box.
    delete validator();
    setValidator(new CharacterValidator(std::move(allowed), this));
}

void TextBox::setBackground(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

void TextBox::hideWithStars() {
    // One style serves every starred box; making a style is not cheap.
    static StarStyle* const stars = [] {
        auto* s = new StarStyle;
        // Parented to the application, the one style lives until the application ends, outliving
        // any single box.
        s->setParent(qApp);
        return s;
    }();
    setStyle(stars);
    setEchoMode(QLineEdit::Password);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Only one printable character without Ctrl or Alt counts as typed, so shortcuts, arrows,
    // Backspace and the like bypass the key filter.
    const bool typed = text.size() == 1 && text.at(0).isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!filter_ || !typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar result = filter_(text.at(0));
    if (result.isNull()) {
        // Accepting the dropped key keeps it from going on to the parent widget.
        event->accept();
        return;
    }
    if (result == text.at(0)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A different character is delivered as a copy of the event with only its text replaced; the
    // copy's acceptance is passed back to the original event.
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(result),
                       event->isAutoRepeat(), event->count());
    QLineEdit::keyPressEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

void TextBox::mouseMoveEvent(QMouseEvent* event) {
    QLineEdit::mouseMoveEvent(event);
    event->accept();
    emit hovered();
}

} // namespace widgets
