#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QPageLayout>
#include <QString>

class QPrinter;

namespace journal {

// A table of the model's rows (the columns given) as HTML for printing, with
// a title and a line under it.
QString tableHtml(const QAbstractItemModel& model, const QList<int>& columns, const QString& title,
                  const QString& subtitle);

// Prints the HTML on A4 in the orientation given.
void printHtml(QPrinter& printer, const QString& html, QPageLayout::Orientation orientation);

// Saves the HTML as an A4 PDF; on failure returns false and says why.
bool savePdf(const QString& path, const QString& html, QPageLayout::Orientation orientation,
             QString* error);

} // namespace journal
