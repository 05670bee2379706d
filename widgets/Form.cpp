/*
 * Gives each window its background colour, title and pointer tracking, sets its Tab order from
 * tabChain(), refuses close requests until allowClosing() has been called, and reports pointer
 * moves over its free area as hovered().
 */
#include "widgets/Form.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

namespace widgets {

Form::Form(const QString& name, const QColor& background)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(name);
    setWindowTitle(QStringLiteral("Звуколад"));
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    setPalette(p);
    setAutoFillBackground(true);
    setMouseTracking(true);
}

void Form::trackPointer() {
    setMouseTracking(true);
    // Only controls that exist at the time of the call are tracked; controls added later are not.
    for (QWidget* child : findChildren<QWidget*>())
        child->setMouseTracking(true);
}

// Links each control of tabChain() to the next; an empty or one-item chain leaves the order as it
// is.
void Form::orderTabs() {
    const QList<QWidget*> chain = tabChain();
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void Form::closeEvent(QCloseEvent* event) {
    if (closingAllowed_)
        event->accept();
    else
        event->ignore();
}

void Form::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit hovered();
}

void Form::paintEvent(QPaintEvent*) {}

} // namespace widgets
