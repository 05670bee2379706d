// Renders sample pictures of every drawing element to PNG files for review.
// Usage: zv_gallery <output folder>
#include "KeyboardSamples.h"
#include "StaffSamples.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: zv_gallery <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral(".")))
        return 1;
    int failures = 0;
    auto save = [&](const QString& name, const QImage& image) {
        const QString path = out.filePath(name + QStringLiteral(".png"));
        if (!image.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
    };
    for (const auto& [name, image] : staffSamples())
        save(name, image);
    for (const auto& [name, image] : keyboardSamples())
        save(name, image);
    return failures == 0 ? 0 : 1;
}
