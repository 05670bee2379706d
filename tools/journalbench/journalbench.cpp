// The journal reading a class's school year: from the start of reading a
// folder of thirty results files (about 10 MB) to the lesson table painted,
// and the peak memory of the process.
//   zv_journalbench [runs=5]          writes the class into a temporary folder,
//                                     then measures each run in a fresh process
//   zv_journalbench --probe <folder>  one measured run (what each run starts)
// Needs an X server or QT_QPA_PLATFORM=offscreen.

#include "ClassGenerator.h"
#include "journal/JournalWindow.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

// Peak resident memory of this process, in KiB.
long peakKib() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// CPU time of this process, in ms: on a machine shared with other work the
// time on the clock can be several times the time the journal worked.
qint64 cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(o, e);
    }
};

int probe(int argc, char** argv, const QString& folder) {
    QApplication app(argc, argv);
    QElapsedTimer clock;
    clock.start();
    const qint64 cpuStart = cpuMs();
    journal::JournalWindow window;
    window.open({folder});
    const qint64 read = clock.elapsed();
    auto* table = window.findChild<QTableView*>(QStringLiteral("lessonTable"));
    PaintWatch watch;
    table->viewport()->installEventFilter(&watch);
    window.show();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const qint64 painted = clock.elapsed();
    std::printf("%lld %lld %d %ld %lld\n", static_cast<long long>(read),
                static_cast<long long>(painted), window.lessons().rowCount(), peakKib(),
                static_cast<long long>(cpuMs() - cpuStart));
    return 0;
}

qint64 folderBytes(const QString& folder) {
    qint64 total = 0;
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QByteArray(argv[1]) == "--probe")
        return probe(argc, argv, QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    QTemporaryDir dir;
    QLocale::setDefault(
        QLocale(QLocale::Russian, QLocale::Russia)); // dates as a Russian school writes them
    {
        classgen::LessonWriter writer(dir.filePath(QStringLiteral("data")),
                                      classgen::LessonWriter::Mode::Buffered);
        classgen::ClassGenerator generator(2024);
        const auto pupils = generator.pupils(30);
        generator.schoolYear(writer, dir.filePath(QStringLiteral("Test")), pupils, 30, 640,
                             QDate(2025, 9, 1), 4, 12);
    }
    const QString folder = dir.filePath(QStringLiteral("Test"));
    std::printf("class: 30 files, %.1f MB\n", double(folderBytes(folder)) / (1 << 20));
    std::vector<qint64> reads, paints, cpus;
    long peak = 0;
    for (int r = 0; r < runs; ++r) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--probe"), folder});
        if (!run.waitForFinished(120000) || run.exitCode() != 0) {
            std::fprintf(stderr, "the probe failed\n");
            return 1;
        }
        const QList<QByteArray> v = run.readAllStandardOutput().trimmed().split(' ');
        reads.push_back(v.value(0).toLongLong());
        paints.push_back(v.value(1).toLongLong());
        cpus.push_back(v.value(4).toLongLong());
        peak = std::max(peak, v.value(3).toLong());
        std::printf("run %d: read %lld ms, table painted %lld ms (CPU %lld ms), %s lessons, "
                    "peak %.1f MiB\n",
                    r + 1, static_cast<long long>(reads.back()),
                    static_cast<long long>(paints.back()), static_cast<long long>(cpus.back()),
                    v.value(2).constData(), v.value(3).toLong() / 1024.0);
    }
    std::sort(reads.begin(), reads.end());
    std::sort(paints.begin(), paints.end());
    std::sort(cpus.begin(), cpus.end());
    std::printf("median: read %lld ms, table painted %lld ms (CPU %lld ms); peak memory %.1f MiB\n",
                static_cast<long long>(reads[reads.size() / 2]),
                static_cast<long long>(paints[paints.size() / 2]),
                static_cast<long long>(cpus[cpus.size() / 2]), peak / 1024.0);
    return 0;
}
