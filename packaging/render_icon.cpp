// Renders the program's SVG icons to the PNG sizes of the hicolor icon theme,
// at build time:
//   zv_render_icon <icon.svg> <folder> <size>...
// writes <folder>/<size>x<size>/apps/<icon>.png for each size.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    // The icons hold no text: drawing them needs no fonts, so no GUI session.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fputs("usage: zv_render_icon <icon.svg> <folder> <size>...\n", stderr);
        return 64;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "zv_render_icon: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const QString name = QFileInfo(args[1]).completeBaseName();
    for (const QString& size : args.mid(3)) {
        const int pixels = size.toInt();
        if (pixels <= 0)
            return 64;
        QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(0, 0, pixels, pixels));
        painter.end();
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(pixels);
        if (!QDir().mkpath(folder) || !image.save(folder + '/' + name + ".png", "PNG")) {
            std::fprintf(stderr, "zv_render_icon: cannot write into %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
