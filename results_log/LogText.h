#pragma once

#include <QByteArrayView>
#include <QString>

namespace resultslog {

// The text of one line of a results file. The program writes Windows-1251; a
// line that is valid UTF-8 with letters beyond ASCII was saved by another
// program (an editor) and is read as UTF-8.
class LineDecoder {
public:
    LineDecoder();
    // Decodes into out (its buffer is reused); returns whether it was UTF-8.
    bool decode(QByteArrayView line, QString& out) const;

private:
    char16_t windows1251_[256];
};

} // namespace resultslog
