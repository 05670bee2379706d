// Times the drawing of two typical question pictures: a treble staff with one whole note and
// a keyboard of about three octaves with some keys red. Each run lays the picture out from
// its description and paints it into a fresh image; the median of many runs is printed.
// Usage: zv_drawbench [runs]
#include "notation/KeyboardLayout.h"
#include "notation/KeyboardPainter.h"
#include "notation/StaffLayout.h"
#include "notation/StaffPainter.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace notation;

namespace {

const QColor paper(255, 255, 225);

// Paints into an image of `size` logical pixels at `dpi` (96 = one device pixel per pixel).
void drawStaff(QSizeF size, double dpi) {
    StaffModel m;
    m.add(note(pitch(Letter::A, 5)));
    const StaffLayout layout(m);
    const double ratio = dpi / 96.0;
    QImage image((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    StaffPainter::paint(p, layout, QRectF(QPointF(0, 0), size), paper);
}

void drawKeyboard(QSizeF size, double dpi) {
    KeyboardModel m;
    for (int octave = 3; octave <= 5; ++octave)
        m.fills.insert(pitch(Letter::A, octave).midi(), Qt::red);
    const KeyboardLayout layout(m);
    const double ratio = dpi / 96.0;
    QImage image((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    KeyboardPainter::paint(p, layout, QRectF(QPointF(0, 0), size), paper);
}

double medianMs(int runs, const std::function<void()>& work) {
    work(); // fonts and glyph outlines are loaded once, on first use
    std::vector<double> times;
    times.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[runs / 2];
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
    const QSizeF staffSize(113, 113 * 0.75); // a question picture, logical pixels
    const QSizeF keyboardSize(461, 120);
    std::printf("median of %d runs, layout and painting, milliseconds\n", runs);
    for (double dpi : {96.0, 192.0}) {
        std::printf("staff with one note  %3.0f dpi: %.3f\n", dpi,
                    medianMs(runs, [&] { drawStaff(staffSize, dpi); }));
        std::printf("three-octave keyboard %3.0f dpi: %.3f\n", dpi,
                    medianMs(runs, [&] { drawKeyboard(keyboardSize, dpi); }));
    }
    return 0;
}
