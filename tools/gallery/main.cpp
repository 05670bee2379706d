// Renders sample pictures of every drawing element and every picture of every
// exercise for review: each sheet as a PNG file and as
// the text form of its recorded drawings (the references of the gallery test).
// Usage: zv_gallery <output folder>
#include "BundledFonts.h"
#include "ExerciseSamples.h"
#include "Gallery.h"
#include "KeyboardSamples.h"
#include "StaffSamples.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    const BundledFonts bundledFonts;
    if (!bundledFonts.ok()) {
        std::fprintf(stderr, "cannot write the font configuration\n");
        return 1;
    }
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: zv_gallery <output folder>\n");
        return 2;
    }
    registerBundledFonts();

    // Each source of review sheets is one call here.
    Gallery gallery;
    gallery.add(staffSamples());
    gallery.add(keyboardSamples());
    gallery.add(exerciseSamples());
    const QStringList problems = gallery.write(QDir(QString::fromLocal8Bit(argv[1])));
    for (const QString& p : problems)
        std::fprintf(stderr, "%s\n", qPrintable(p));
    return problems.isEmpty() ? 0 : 1;
}
