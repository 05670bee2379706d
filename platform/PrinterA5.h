#pragma once

#include "platform/Printer.h"

#include <QStringList>

#include <functional>
#include <memory>

class QObject;
class QPrinter;
class QThread;

namespace platform {

// The report on the system's default printer, on A5 paper. The page is drawn
// on a worker thread so the window stays responsive. When there is no
// printer, or printing fails, the same page is saved as an A5 PDF in the
// user's documents folder, named after the pupil and the date, and a message
// box says where before done runs.
class PrinterA5 : public Printer {
public:
    using Tell = std::function<void(const QString& title, const QString& text)>;
    struct Options {
        // Empty: the system's documents folder.
        QString documentsFolder;
        // Ask the system for its default printer; false behaves as if there were none.
        bool useSystemPrinter = true;
        // How the user is told where the report went; empty: a modal message box.
        Tell tell;
    };
    PrinterA5();
    explicit PrinterA5(Options options);
    ~PrinterA5() override; // waits for a report still being printed

    void begin(const QString& pupil, const QDateTime& when) override;
    void line(const QString& text) override { lines_ << text; }
    void end(std::function<void()> done) override;

    // Draws the lines top-down on as many A5 pages as they need; false when
    // the printer could not be started.
    static bool draw(QPrinter& printer, const QStringList& lines);
    // The file a report is saved in when it is not printed: "<pupil> <date>.pdf"
    // in folder, with a number added when that name is taken.
    static QString pdfPath(const QString& folder, const QString& pupil, const QDateTime& when);

private:
    struct Outcome;
    void finish(const Outcome& outcome, const std::function<void()>& done);

    Options options_;
    QString pupil_;
    QDateTime when_;
    QStringList lines_;
    std::unique_ptr<QObject> context_; // receives the worker's answer
    std::unique_ptr<QThread> worker_;
};

} // namespace platform
