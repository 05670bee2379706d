// The yardstick: a minimal Qt Widgets program that shows one full-screen window.
#include "PaintProbe.h"

#include <QScreen>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PaintProbe probe;
    app.installEventFilter(&probe);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.show();
    return app.exec();
}
