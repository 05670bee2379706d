// Sets texts as the program's labels show them, for end-to-end tests that read
// a label off the screen: run on the same display as the program, it writes
// each text given after the folder as <folder>/<n>.png (n from 1), a label in
// the program's font and colours, so that what a window shows can be compared
// with each text it may show.

#include "assets/Fonts.h"
#include "widgets/Label.h"
#include "widgets/Look.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: zv_text_sample <folder> <text>...\n", stderr);
        return 2;
    }
    fonts::registerTextFonts();
    QApplication::setFont(look::arial());
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        widgets::Label label(nullptr, QStringLiteral("sample"), QString::fromUtf8(argv[i]));
        label.setBackground(look::lightYellow);
        label.fitToText();
        if (!label.grab().save(folder.filePath(QStringLiteral("%1.png").arg(i - 1)))) {
            std::fprintf(stderr, "zv_text_sample: cannot write into %s\n", argv[1]);
            return 1;
        }
    }
    return 0;
}
