// Звуколад: the program starts on the start window; everything else happens in
// the windows' event handlers. Without a window it answers --help and
// --version.

#include "app/CommandLine.h"
#include "app/Windows.h"

#include "assets/Fonts.h"
#include "platform/Terminal.h"
#include "widgets/Accessibility.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (platform::hasOptions(argc, argv)) {
        QCoreApplication app(argc, argv);
        app.setApplicationVersion(QStringLiteral(ZV_VERSION));
        return answerOptions(app.arguments());
    }
    if (!platform::haveDisplay()) {
        std::fputs("Звуколад: нет графического дисплея (переменная DISPLAY не задана).\n"
                   "Запустите программу в графическом сеансе или под виртуальным экраном:\n"
                   "    xvfb-run -s \"-screen 0 1280x1024x24\" ./zvukolad\n",
                   stderr);
        return 2;
    }
    QApplication app(argc, argv);
    app.setApplicationVersion(QStringLiteral(ZV_VERSION));
    // Docks and task lists find the menu entry, and its icon, by this name.
    app.setDesktopFileName(QStringLiteral("zvukolad"));
    app.setWindowIcon(QIcon(QStringLiteral(":/icons/zvukolad.svg")));
    fonts::registerTextFonts();
    widgets::installAccessibility();
    QApplication::setFont(look::arial());
    Program program;
    program.start();
    const int code = app.exec();
    // Records that a network call holds up stay in the journal for the next
    // start: delivery survives being cut off at any moment.
    if (!program.stopDelivery(1000))
        std::_Exit(code);
    return code;
}
