#include "results_log/LogText.h"

#include <QTextCodec>

namespace resultslog {

namespace {

// Whether the first character beyond ASCII starts a well-formed UTF-8
// sequence: Windows-1251 letters almost never do, so most lines are told
// apart here without decoding them twice.
bool mayBeUtf8(QByteArrayView line) {
    for (qsizetype i = 0; i < line.size(); ++i) {
        const auto lead = uchar(line[i]);
        if (lead < 0x80)
            continue;
        const int follow = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc2 ? 1 : -1;
        if (follow < 0 || lead > 0xf4)
            return false;
        for (int k = 1; k <= follow; ++k) {
            if (i + k >= line.size() || (uchar(line[i + k]) & 0xc0) != 0x80)
                return false;
        }
        return true;
    }
    return false; // ASCII alone: either reading gives the same text
}

} // namespace

LineDecoder::LineDecoder() {
    QTextCodec* codec = QTextCodec::codecForName("Windows-1251");
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        const QString c = codec ? codec->toUnicode(&byte, 1) : QString(QChar(b));
        windows1251_[b] = c.isEmpty() ? u'\ufffd' : c[0].unicode();
    }
}

bool LineDecoder::decode(QByteArrayView line, QString& out) const {
    if (mayBeUtf8(line)) {
        out = QString::fromUtf8(line);
        if (!out.contains(QChar::ReplacementCharacter))
            return true;
    }
    out.resize(line.size());
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    const auto* s = reinterpret_cast<const uchar*>(line.data());
    for (qsizetype i = 0; i < line.size(); ++i)
        d[i] = windows1251_[s[i]];
    return false;
}

} // namespace resultslog
