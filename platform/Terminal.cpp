/*
 * Helpers for the command-line side of the programs: choosing Russian or English text from the
 * system locale, writing to a terminal stream, spotting options among the arguments, wording a
 * parser's refusal and telling whether a window can be shown.
 */
#include "platform/Terminal.h"

#include <QCommandLineParser>
#include <QLocale>

namespace platform {

bool russianUser() {
    return QLocale().language() == QLocale::Russian;
}

QString inUserLanguage(const char* russian, const char* english) {
    return QString::fromUtf8(russianUser() ? russian : english);
}

void print(std::FILE* to, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to);
    // Flushed at once so the text reaches the terminal before the program goes on or ends.
    std::fflush(to);
}

bool hasOptions(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // A lone "-" does not count as an option, while "-h" and "--csv" do.
        if (argv[i][0] == '-' && argv[i][1] != '\0')
            return true;
    }
    return false;
}

QString refusal(const QCommandLineParser& parser) {
    const QStringList unknown = parser.unknownOptionNames();
    return unknown.isEmpty() ? parser.errorText()
                             : inUserLanguage("неизвестный параметр «%1»", "unknown option '%1'")
                                   .arg(unknown.first());
}

bool haveDisplay() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return true;
#ifdef Q_OS_LINUX
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

} // namespace platform
