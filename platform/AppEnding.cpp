/*
 * Shuts the program down once: end() marks ending and syncs settings, then closes at once or gives
 * close to the finishing step, which calls it when ready. close runs beforeClose, closes the
 * top-level windows and leaves the event loop.
 */
#include "platform/AppEnding.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace platform {

AppEnding::AppEnding(Settings& settings, std::function<void()> beforeClose)
    : settings_(settings), beforeClose_(std::move(beforeClose)) {}

void AppEnding::end() {
    if (ending_)
        return;
    ending_ = true;
    settings_.sync();
    if (finishing_)
        finishing_([this] { close(); });
    else
        close();
}

void AppEnding::close() {
    if (beforeClose_)
        beforeClose_();
    // Closing one window may delete others; hold them weakly.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows.append(window);
    for (const QPointer<QWidget>& window : windows)
        if (window)
            window->close();
    QCoreApplication::exit(0);
}

} // namespace platform
