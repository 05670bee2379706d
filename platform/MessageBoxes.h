#pragma once

#include "platform/Messages.h"

#include <QString>
#include <functional>

class QMessageBox;
class QWidget;

namespace platform {

// Message boxes of the program. Given a host, each box stands inside the
// program's one window on a veil that covers it and takes the pointer, above
// every form, with the keyboard on its OK button; without a host it is a
// window of its own that stays on top. A warning does not hold up the lesson:
// warn() returns at once and the box waits for the user.
class MessageBoxes : public Messages {
public:
    // Takes a veil (holding a box) into the program's window and keeps it
    // above the forms while it is shown.
    using Host = std::function<void(QWidget* veil)>;
    void setHost(Host host) { host_ = std::move(host); }

    void warn(const QString& title, const QString& text) override;
    // An information box named `name`; returns once the user has closed it.
    void inform(const QString& title, const QString& text,
                const QString& name = QStringLiteral("printerReport"));
    // A note without a button, over everything like a box, until the caller
    // deletes the widget returned.
    QWidget* note(const QString& title, const QString& text);

private:
    QMessageBox* open(int icon, const QString& name, const QString& title, const QString& text);

    Host host_;
};

} // namespace platform
