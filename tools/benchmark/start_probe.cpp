// The program's start path, exactly as main() runs it, ending once the start
// window has been painted.
#include "PaintProbe.h"

#include "app/Windows.h"
#include "assets/Fonts.h"
#include "widgets/Accessibility.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PaintProbe probe;
    app.installEventFilter(&probe);
    fonts::registerTextFonts();
    widgets::installAccessibility();
    QApplication::setFont(look::arial());
    Program program;
    program.start();
    return app.exec();
}
