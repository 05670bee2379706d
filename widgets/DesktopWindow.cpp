#include "widgets/DesktopWindow.h"

#include "widgets/Form.h"
#include "widgets/Look.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>

namespace widgets {

DesktopWindow::DesktopWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Звуколад"));
    setWindowTitle(QStringLiteral("Звуколад"));
    QPalette p = palette();
    p.setColor(QPalette::Window, look::menuBack);
    setPalette(p);
    setAutoFillBackground(true);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { keepFocusIn(now); });
}

namespace {
const char* const coverProperty = "zvCover";
}

void DesktopWindow::adoptOnTop(QWidget* cover) {
    cover->setParent(this);
    cover->setProperty(coverProperty, true);
    cover->setGeometry(rect());
    // When it goes, the keyboard goes back to what is under it.
    cover->installEventFilter(this);
    // A cover deleted while shown: once it is gone.
    connect(
        cover, &QObject::destroyed, this, [this] { returnKeyboard(); }, Qt::QueuedConnection);
    cover->show();
    cover->raise();
}

bool DesktopWindow::eventFilter(QObject* watched, QEvent* event) {
    // Sent once the cover is no longer visible, before Qt moves the focus off
    // it to whatever comes next in the chain.
    if (event->type() == QEvent::Hide && watched->property(coverProperty).toBool())
        returnKeyboard();
    return QWidget::eventFilter(watched, event);
}

// The keyboard goes to the control that had it in the cover or form now on
// top, unless a control of it has the keyboard already.
void DesktopWindow::returnKeyboard() {
    QWidget* scope = focusScope();
    if (!scope)
        return;
    QWidget* now = QApplication::focusWidget();
    if (now && now->isVisible() && scope->isAncestorOf(now))
        return;
    QWidget* inner = scope->focusWidget();
    (inner && inner->isVisible() ? inner : scope)->setFocus(Qt::OtherFocusReason);
}

QList<QWidget*> DesktopWindow::covers() const {
    QList<QWidget*> found;
    for (QObject* child : children())
        if (auto* w = qobject_cast<QWidget*>(child); w && w->property(coverProperty).toBool())
            found << w;
    return found;
}

// While a cover is shown the keyboard stays in it, whatever a form asks for.
void DesktopWindow::keepFocusIn(QWidget* now) {
    QWidget* scope = focusScope();
    if (!now || !scope || scope == active_ || scope->isAncestorOf(now))
        return;
    if (QWidget* inside = scope->focusWidget(); inside && inside != now)
        inside->setFocus(Qt::OtherFocusReason);
}

void DesktopWindow::closeEvent(QCloseEvent* event) {
    if (Form::closingAllowed())
        event->accept();
    else
        event->ignore();
}

void DesktopWindow::raiseKeptOnTop() {
    for (QWidget* w : covers())
        w->raise();
}

// A message on top takes the keyboard; otherwise the active form does.
QWidget* DesktopWindow::focusScope() const {
    const QList<QWidget*> all = covers();
    for (auto it = all.crbegin(); it != all.crend(); ++it)
        if ((*it)->isVisible())
            return *it;
    return active_;
}

bool DesktopWindow::focusNextPrevChild(bool next) {
    QWidget* scope = focusScope();
    if (!scope)
        return QWidget::focusNextPrevChild(next);
    QWidget* start = focusWidget() && scope->isAncestorOf(focusWidget()) ? focusWidget() : scope;
    QWidget* w = start;
    // The chain goes round every widget of the window once.
    for (int guard = 0; guard < 100000; ++guard) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == start)
            break;
        if (w != scope && scope->isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

void DesktopWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (QWidget* w : covers())
        w->setGeometry(rect());
}

} // namespace widgets
