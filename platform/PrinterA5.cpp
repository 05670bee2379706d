/*
 * Collects a report's lines between begin and end, then prints them on a worker thread. end copies
 * the lines, pupil and moment, finds the default printer unless the options turn it off, and
 * starts a thread that draws on the printer. When there is no printer or drawing fails, the thread
 * draws the same lines into an A5 PDF instead. The outcome comes back as a queued call to
 * context_, so finish tells the user and runs done on the thread that made the PrinterA5. Only one
 * worker runs at a time, because end and the destructor wait for the previous one.
 */
#include "platform/PrinterA5.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace platform {

// pdf stays empty when the report was printed, and is cleared when saving it failed; finish tells
// these cases apart by it.
struct PrinterA5::Outcome {
    bool printed = false;
    bool printerMissing = false;
    QString pdf; // where the report was saved, if it was not printed
};

namespace {

// Both the paper and the PDF get this layout, so a saved report looks like a printed one: A5
// portrait with 12 mm margins all round.
void setUpA5(QPrinter& printer) {
    printer.setPageSize(QPageSize(QPageSize::A5));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    printer.setDocName(QStringLiteral("Звуколад"));
}

// An explicitly chosen folder wins; otherwise the system documents folder, or the home folder when
// the system names none.
QString documentsFolder(const QString& chosen) {
    if (!chosen.isEmpty())
        return chosen;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() ? QDir::homePath() : folder;
}

void tellInBox(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("printerReport"));
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

} // namespace

PrinterA5::PrinterA5() : PrinterA5(Options{}) {}

PrinterA5::PrinterA5(Options options)
    : options_(std::move(options)), context_(std::make_unique<QObject>()) {
    if (!options_.tell)
        options_.tell = tellInBox;
}

// The worker uses this and context_, so they must outlive the thread.
PrinterA5::~PrinterA5() {
    if (worker_)
        worker_->wait();
}

void PrinterA5::begin(const QString& pupil, const QDateTime& when) {
    pupil_ = pupil;
    when_ = when;
    lines_.clear();
}

bool PrinterA5::draw(QPrinter& printer, const QStringList& lines) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRectF area(0, 0, page.width(), page.height());
    // The longest line sets the size: the font shrinks until it fits the width.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(10);
    painter.setFont(font);
    // Starting at 1 keeps the division below safe when every line is empty.
    double widest = 1;
    for (const QString& text : lines)
        widest = std::max(widest, QFontMetricsF(font, &printer).horizontalAdvance(text));
    if (widest > area.width()) {
        // For example, an area 1000 pixels wide and a widest line of 2000 give 10 * 1000 / 2000 =
        // 5 points; below 3 points long lines are left too wide.
        font.setPointSizeF(std::max(3.0, 10 * area.width() / widest));
        painter.setFont(font);
    }
    const QFontMetricsF metrics(font, &printer);
    double y = 0;
    for (const QString& text : lines) {
        // A line that would cross the bottom of the area starts a new page instead.
        if (y + metrics.height() > area.height()) {
            printer.newPage();
            y = 0;
        }
        painter.drawText(QPointF(0, y + metrics.ascent()), text);
        y += metrics.lineSpacing();
    }
    return painter.end();
}

QString PrinterA5::pdfPath(const QString& folder, const QString& pupil, const QDateTime& when) {
    QString who = pupil.simplified();
    // Characters that cannot stand in a file name, control characters included, are removed; a
    // name left empty becomes the default word.
    who.remove(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]")));
    if (who.isEmpty())
        who = QStringLiteral("Ученик");
    const QString stem = who + ' ' + when.toString(QStringLiteral("yyyy-MM-dd HH-mm"));
    QString path = QDir(folder).filePath(stem + ".pdf");
    // When "<stem>.pdf" exists, "<stem> (2).pdf", "<stem> (3).pdf" and so on are tried until one
    // is free.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(folder).filePath(QStringLiteral("%1 (%2).pdf").arg(stem).arg(n));
    return path;
}

void PrinterA5::end(std::function<void()> done) {
    if (worker_) // an earlier report goes out first
        worker_->wait();
    const QPrinterInfo system =
        options_.useSystemPrinter ? QPrinterInfo::defaultPrinter() : QPrinterInfo();
    // The printers are shared with the worker so they live as long as its lambda.
    auto paper = std::make_shared<QPrinter>(QPrinter::HighResolution);
    const bool hasPrinter = !system.isNull();
    if (hasPrinter)
        paper->setPrinterName(system.printerName());
    auto pdf = std::make_shared<QPrinter>(QPrinter::HighResolution);
    pdf->setOutputFormat(QPrinter::PdfFormat);
    const QString folder = documentsFolder(options_.documentsFolder);
    // Copies, so begin and line for the next report do not change what the worker draws.
    const QStringList copy = lines_;
    const QString pupil = pupil_;
    const QDateTime when = when_;

    worker_.reset(QThread::create([this, paper, pdf, hasPrinter, folder, copy, pupil, when, done] {
        Outcome outcome;
        outcome.printerMissing = !hasPrinter;
        if (hasPrinter) {
            setUpA5(*paper);
            outcome.printed = draw(*paper, copy);
        }
        if (!outcome.printed) {
            QDir().mkpath(folder);
            outcome.pdf = pdfPath(folder, pupil, when);
            pdf->setOutputFileName(outcome.pdf);
            setUpA5(*pdf);
            // A PDF that is not on the disk afterwards also counts as not saved.
            if (!draw(*pdf, copy) || !QFileInfo::exists(outcome.pdf))
                outcome.pdf.clear();
        }
        // Queued to context_, so finish runs on context_'s thread rather than on the worker.
        QMetaObject::invokeMethod(
            context_.get(), [this, outcome, done] { finish(outcome, done); }, Qt::QueuedConnection);
    }));
    worker_->start();
}

void PrinterA5::finish(const Outcome& outcome, const std::function<void()>& done) {
    const QString title = QStringLiteral("Печать результата");
    // A printed report needs no message; only done runs.
    if (!outcome.printed) {
        const QString reason = outcome.printerMissing
                                   ? QStringLiteral("Принтер не найден.")
                                   : QStringLiteral("Напечатать результат не удалось.");
        if (!outcome.pdf.isEmpty())
            options_.tell(title, reason + QStringLiteral(" Результат сохранён в файл:\n") +
                                     QDir::toNativeSeparators(outcome.pdf));
        else
            options_.tell(title, reason + QStringLiteral(" Сохранить результат в папку документов "
                                                         "тоже не удалось. Перепишите результат "
                                                         "с экрана; в секретный файл он записан."));
    }
    if (done)
        done();
}

} // namespace platform
