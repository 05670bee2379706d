// Writes a school year of lessons into a folder, one results file per
// computer, through the program's own results log:
//   zv_make_class <folder> [pupils=30] [computers=15] [lessons each=6] [questions=6] [seed=1]
#include "ClassGenerator.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: zv_make_class <folder> [pupils] [computers] [lessons each] "
                             "[questions] [seed]\n");
        return 64;
    }
    auto arg = [&](int i, int fallback) { return args.size() > i ? args[i].toInt() : fallback; };
    QLocale::setDefault(
        QLocale(QLocale::Russian, QLocale::Russia)); // dates as a Russian school writes them
    QTemporaryDir pending;
    classgen::LessonWriter writer(pending.path(), classgen::LessonWriter::Mode::Buffered);
    classgen::ClassGenerator generator(quint32(arg(6, 1)));
    const auto pupils = generator.pupils(arg(2, 30));
    generator.schoolYear(writer, QFileInfo(args[1]).absoluteFilePath(), pupils, arg(3, 15),
                         arg(4, 6), QDate(2025, 9, 1), 4, arg(5, 6));
    writer.flush();
    return 0;
}
