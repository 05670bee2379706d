#pragma once

#include "journal/LessonFacts.h"

#include <QByteArray>
#include <QStringList>
#include <vector>

namespace journal {

// The lessons as CSV (RFC 4180: commas, quotes where needed, CR LF), in
// UTF-8, with a header row. Every exercise has its columns whether or not it
// was done, so scripts can rely on them. With the byte order mark that tells
// LibreOffice Calc and Excel the text is UTF-8.
QByteArray lessonsCsv(const std::vector<LessonFacts>& lessons, bool byteOrderMark);

// The lessons in the order of time (unreadable dates last), then computer and
// place in the file.
void sortByTime(std::vector<LessonFacts>& lessons);

} // namespace journal
