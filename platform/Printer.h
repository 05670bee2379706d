#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace platform {

// Prints a text report on A5 paper, one line after another, on the system's
// default printer. Without a printer (or when printing fails) the report is
// kept as an A5 PDF in the user's documents folder and the user is told where.
class Printer {
public:
    virtual ~Printer() = default;
    // Starts a new report for a pupil; the pupil and the moment name the file
    // the report is saved in when it cannot be printed.
    virtual void begin(const QString& pupil, const QDateTime& when) = 0;
    virtual void line(const QString& text) = 0;
    // Sends the report off. done runs afterwards on the program's thread, once
    // the report is printed or saved and the user has been told where it went.
    virtual void end(std::function<void()> done) = 0;
};

} // namespace platform
