/*
 * Turns the rows of a Qt item model into an HTML table, and renders HTML through QTextDocument
 * onto A4 pages, either for a printer or into a PDF file. tableHtml reads the headers, display
 * text and alignment from the model, so any model can be printed. printHtml sets the page size,
 * orientation, 12 mm margins and an 8-point default font before printing. savePdf runs printHtml
 * with checks on the output file before and after.
 */
#include "journal/Printing.h"

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTextDocument>

namespace journal {

QString tableHtml(const QAbstractItemModel& model, const QList<int>& columns, const QString& title,
                  const QString& subtitle) {
    QString html = QStringLiteral("<html><body><h3>%1</h3><p>%2</p>"
                                  "<table border='1' cellspacing='0' cellpadding='2' width='100%'>"
                                  "<thead><tr>")
                       .arg(title.toHtmlEscaped(), subtitle.toHtmlEscaped());
    for (int c : columns)
        html += QStringLiteral("<th>%1</th>")
                    .arg(model.headerData(c, Qt::Horizontal).toString().toHtmlEscaped());
    html += QStringLiteral("</tr></thead><tbody>");
    for (int row = 0; row < model.rowCount(); ++row) {
        html += QStringLiteral("<tr>");
        for (int c : columns) {
            const QModelIndex i = model.index(row, c);
            // The alignment is read as flags and only the horizontal-centre bit is kept, so a cell
            // aligned Qt::AlignCenter gets align='center' while AlignLeft|AlignVCenter keeps the
            // default left alignment.
            const int align = model.data(i, Qt::TextAlignmentRole).toInt();
            html +=
                QStringLiteral("<td%1>%2</td>")
                    .arg(align & Qt::AlignHCenter ? QStringLiteral(" align='center'") : QString(),
                         model.data(i).toString().toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</tbody></table></body></html>");
}

void printHtml(QPrinter& printer, const QString& html, QPageLayout::Orientation orientation) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
    printer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    QTextDocument doc;
    QFont font = doc.defaultFont();
    font.setPointSizeF(8);
    doc.setDefaultFont(font);
    doc.setHtml(html);
    doc.print(&printer);
}

bool savePdf(const QString& path, const QString& html, QPageLayout::Orientation orientation,
             QString* error) {
    // Opening for writing creates or empties the file, so a missing folder or missing rights is
    // reported before any printing, and a size of zero afterwards means the printer wrote nothing.
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("файл не создаётся: нет прав или нет такой папки");
        return false;
    }
    probe.close();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setCreator(QStringLiteral("Журнал Звуколада"));
    printHtml(printer, html, orientation);
    if (QFile(path).size() == 0) {
        if (error)
            *error = QStringLiteral("PDF не записан");
        return false;
    }
    return true;
}

} // namespace journal
