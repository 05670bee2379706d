/*
 * Turns the bytes of a results file into lessons and problems. parse splits the bytes into lines
 * and decodes each, and Impl::line sends a line to header, summary or the headerless case by how
 * it starts. header passes any entries on its own line to entries. The open index links a header
 * to the summary that may follow and is reset after every summary and headerless line. finish runs
 * last and may replace everything with a single NotResultsFile.
 */
#include "results_log/LogParser.h"

#include "results_log/EntryScanner.h"
#include "results_log/LogDate.h"
#include "results_log/LogRecord.h"
#include "results_log/LogText.h"

namespace resultslog {

namespace {

// A short piece of text for a report, with control characters made visible.
QString excerptOf(QStringView text) {
    // At most 60 characters of the trimmed text, with an ellipsis when more was cut off.
    constexpr qsizetype longest = 60;
    QString e = text.trimmed().left(longest).toString();
    for (QChar& c : e) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u'·';
    }
    if (text.trimmed().size() > longest)
        e += u'…';
    return e;
}

bool isGarbage(QChar c) {
    // Tab is allowed; U+FFFD is what decoding gives a byte with no character.
    return (c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7f ||
           c == QChar::ReplacementCharacter;
}

// "text" at pos after any spaces, compared without its own leading spaces.
bool skipText(QStringView s, qsizetype& pos, QStringView text) {
    // Leading spaces on both sides are skipped, so the fixed texts, which begin with a space,
    // still match after the spaces a number leaves, as in " 12  Количество".
    while (pos < s.size() && s[pos] == u' ')
        ++pos;
    QStringView t = text;
    while (!t.isEmpty() && t.front() == u' ')
        t = t.sliced(1);
    if (!s.sliced(pos).startsWith(t))
        return false;
    pos += t.size();
    return true;
}

// A number as the log writes it (" 12 "), spaces around it optional.
bool readCount(QStringView s, qsizetype& pos, int& value) {
    while (pos < s.size() && s[pos] == u' ')
        ++pos;
    const qsizetype start = pos;
    value = 0;
    while (pos < s.size() && s[pos] >= u'0' && s[pos] <= u'9' && pos - start < 9)
        value = value * 10 + (s[pos++].unicode() - u'0');
    return pos > start;
}

std::optional<LessonSummary> readSummary(QStringView s) {
    LessonSummary summary;
    qsizetype pos = 0;
    if (!skipText(s, pos, logtext::questions) || !readCount(s, pos, summary.questions) ||
        !skipText(s, pos, logtext::correct) || !readCount(s, pos, summary.correct) ||
        !skipText(s, pos, logtext::correctList))
        return std::nullopt;
    // The correct list is everything up to the first wrong-list text, the wrong list the rest of
    // the line.
    const qsizetype wrong = s.indexOf(logtext::wrongList, pos);
    if (wrong < 0)
        return std::nullopt;
    summary.correctList = s.sliced(pos, wrong - pos).toString();
    summary.wrongList = s.sliced(wrong + logtext::wrongList.size()).toString();
    return summary;
}

} // namespace

struct LogParser::Impl {
    explicit Impl(const QLocale& preferred) : dates(preferred) {}

    LogDateReader dates;
    LineDecoder decoder;

    ParsedLog out;
    int open = -1; // the lesson whose summary may come next
    bool sawSummary = false, sawEntries = false;

    // Every problem is counted; only the first maxListedProblems are kept.
    void problem(Problem::Kind kind, qint64 line, int lesson, QStringView text) {
        ++out.problemCount;
        if (out.problems.size() < ParsedLog::maxListedProblems)
            out.problems.append({kind, line, lesson, excerptOf(text)});
    }

    void line(QStringView s, qint64 number, qint64 offset, qint64 end);
    void header(QStringView s, qint64 number, qint64 offset, qint64 end);
    void summary(QStringView s, qint64 number, qint64 end);
    void entries(QStringView s, qsizetype pos, int lesson, qint64 number);
    void finish(QByteArrayView bytes, qint64 utf8Lines, qint64 firstUtf8Line);
};

void LogParser::Impl::line(QStringView s, qint64 number, qint64 offset, qint64 end) {
    // A garbage line is still classified below; the last branch skips it so one line is not
    // reported twice, and blank lines report nothing.
    const bool garbage = std::any_of(s.begin(), s.end(), isGarbage);
    if (garbage)
        problem(Problem::Kind::Garbage, number, -1, s);
    if (s.startsWith(logtext::title)) {
        header(s, number, offset, end);
    } else if (s.startsWith(logtext::questions)) {
        summary(s, number, end);
    } else if (const qsizetype first = nextEntry(s, 0, true); first >= 0) {
        sawEntries = true;
        problem(Problem::Kind::HeaderlessLine, number, -1, s.sliced(first));
        open = -1;
    } else if (!garbage && !s.trimmed().isEmpty()) {
        problem(Problem::Kind::StrayLine, number, -1, s);
    }
}

void LogParser::Impl::header(QStringView s, qint64 number, qint64 offset, qint64 end) {
    LessonRecord lesson;
    lesson.offset = offset;
    lesson.line = number;
    lesson.endOffset = end;
    const int index = int(out.lessons.size());
    // The date starts after the title and any spaces or tabs the tabulation wrote.
    qsizetype pos = logtext::title.size();
    while (pos < s.size() && (s[pos] == u' ' || s[pos] == u'\t'))
        ++pos;
    const LogDateReader::Read date = dates.read(s.sliced(pos));
    // An unreadable date still keeps the lesson: dateText is empty, when is invalid, and the
    // surname and entries are read from the same position.
    if (date.length == 0 || date.timeDamaged)
        problem(Problem::Kind::DamagedHeader, number, index, s.sliced(pos));
    lesson.dateText = s.sliced(pos, date.length).toString();
    lesson.when = date.when;
    lesson.timeWritten = date.timeWritten;
    pos += date.length;
    // The surname ends where the first entry starts.
    const qsizetype first = nextEntry(s, pos, false);
    lesson.pupil = s.sliced(pos, (first < 0 ? s.size() : first) - pos).trimmed().toString();
    out.lessons.push_back(std::move(lesson));
    open = index;
    // Entries follow the header on its own line, since the header ends with no line end.
    if (first >= 0)
        entries(s, first, index, number);
}

void LogParser::Impl::summary(QStringView s, qint64 number, qint64 end) {
    // Set even for a damaged summary, so finish does not take the file for something else.
    sawSummary = true;
    std::optional<LessonSummary> read = readSummary(s);
    if (!read) {
        problem(Problem::Kind::DamagedSummary, number, open, s);
    } else if (open < 0) {
        problem(Problem::Kind::LostSummary, number, -1, s);
    } else {
        LessonRecord& lesson = out.lessons[open];
        const auto right =
            std::count_if(lesson.attempts.begin(), lesson.attempts.end(),
                          [](const Attempt& a) { return a.outcome == Outcome::Right; });
        // The excerpt reads written / counted: a summary of 5 with 4 right attempts gives "5 / 4".
        if (right != read->correct)
            problem(Problem::Kind::CountsDisagree, number, open,
                    QStringLiteral("%1 / %2").arg(read->correct).arg(right));
        lesson.summary = std::move(read);
        lesson.endOffset = end;
    }
    // Closed in every case, so a second summary is lost.
    open = -1;
}

void LogParser::Impl::entries(QStringView s, qsizetype pos, int lesson, qint64 number) {
    auto& attempts = out.lessons[lesson].attempts;
    while (pos < s.size()) {
        if (const auto e = entryAt(s, pos)) {
            const quint8 exercise = exerciseOfEntryCode(e->code);
            const auto outcome = outcomeOfWord(e->word);
            if (exercise == unknownExercise || !outcome)
                problem(Problem::Kind::UnknownEntry, number, lesson, s.sliced(pos, e->end - pos));
            // An unknown code with a known word is still kept, with unknownExercise; an unknown
            // word drops the attempt.
            if (outcome)
                attempts.push_back({exercise, *outcome});
            pos = e->end;
            continue;
        }
        const QStringView rest = s.sliced(pos);
        if (rest.trimmed().isEmpty())
            return;
        const qsizetype next = nextEntry(s, pos + 1, false);
        if (next < 0) {
            // No entry after this point: the rest is reported once, as a cut entry when isCutEntry
            // says so.
            problem(isCutEntry(rest) ? Problem::Kind::CutEntry : Problem::Kind::DamagedText, number,
                    lesson, rest);
            return;
        }
        problem(Problem::Kind::DamagedText, number, lesson, s.sliced(pos, next - pos));
        pos = next;
    }
}

void LogParser::Impl::finish(QByteArrayView bytes, qint64 utf8Lines, qint64 firstUtf8Line) {
    // This applies only when nothing was recognised and the file is not all whitespace. The
    // earlier problems are dropped, and the first 200 bytes, decoded, become the excerpt.
    if (out.lessons.empty() && !sawSummary && !sawEntries && !bytes.trimmed().isEmpty()) {
        out.problems.clear();
        out.problemCount = 0;
        QString start;
        decoder.decode(bytes.first(std::min<qsizetype>(bytes.size(), 200)), start);
        problem(Problem::Kind::NotResultsFile, 1, -1, start);
        return;
    }
    // UTF-8 lines are reported once, at the first of them, with their count as excerpt.
    if (utf8Lines > 0)
        problem(Problem::Kind::Utf8Text, firstUtf8Line, -1, QString::number(utf8Lines));
}

LogParser::LogParser(const QLocale& preferred) : d(std::make_unique<Impl>(preferred)) {}
LogParser::~LogParser() = default;

ParsedLog LogParser::parse(QByteArrayView bytes) {
    // All state is reset, so one parser can read several files.
    d->out = ParsedLog();
    d->open = -1;
    d->sawSummary = d->sawEntries = false;
    qint64 utf8Lines = 0, firstUtf8Line = 0;
    QString text;
    qsizetype offset = 0;
    qint64 number = 0;
    while (offset < bytes.size()) {
        const qsizetype newline = bytes.indexOf('\n', offset);
        // end includes the newline, and offsets are byte positions. "a\r\nb" gives two lines and
        // "a\n" one, since a trailing newline starts no line.
        const qsizetype end = newline < 0 ? bytes.size() : newline + 1;
        QByteArrayView raw = bytes.sliced(offset, (newline < 0 ? end : newline) - offset);
        // CR is dropped so the CR LF line ends the program writes leave no stray character.
        if (raw.endsWith('\r'))
            raw.chop(1);
        ++number;
        if (!raw.isEmpty()) {
            if (d->decoder.decode(raw, text) && utf8Lines++ == 0)
                firstUtf8Line = number;
            QStringView s(text);
            if (number == 1 && s.startsWith(QChar::ByteOrderMark))
                s = s.sliced(1);
            d->line(s, number, offset, end);
        }
        offset = end;
    }
    d->out.lines = number;
    d->finish(bytes, utf8Lines, firstUtf8Line);
    return std::move(d->out);
}

} // namespace resultslog
