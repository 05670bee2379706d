#pragma once

// What the in-process benchmarks share: the program started on its real
// windows and services, controls found by name, a lesson begun, and the
// statistics of the timings.

#include "app/Windows.h"
#include "assets/Fonts.h"
#include "widgets/Label.h"

#include <QApplication>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace bench {

// A window of the program by name: a form inside its one top-level window.
inline QWidget* topLevel(const QString& name) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (QWidget* form = top->objectName() == name ? top : top->findChild<QWidget*>(name))
            return form;
    return nullptr;
}

// A control of a window by name; a missing one ends the benchmark.
template <class T = QWidget> T* in(QWidget* window, const QString& name) {
    T* c = window ? window->findChild<T*>(name) : nullptr;
    if (!c) {
        std::fprintf(stderr, "no control %s\n", qPrintable(name));
        std::exit(1);
    }
    return c;
}

// Lets the event loop handle what is pending.
inline void settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

inline double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * (v.size() - 1))];
}

inline void report(const char* what, const std::vector<double>& ms) {
    std::printf("%s, %zu times: median %.2f ms, 90%% %.2f ms, max %.2f ms\n", what, ms.size(),
                percentile(ms, 0.5), percentile(ms, 0.9), percentile(ms, 1.0));
}

// The program as main() starts it, with a standalone lesson begun: returns
// the main menu.
inline QWidget* startLesson(Program& program) {
    fonts::registerTextFonts();
    QApplication::setFont(look::arial());
    program.start();
    settle();
    QWidget* start = topLevel(QStringLiteral("Титул1"));
    in<QLineEdit>(start, QStringLiteral("Text1"))->setText(QStringLiteral("Замер"));
    emit in<widgets::Label>(start, QStringLiteral("Label9"))->clicked();
    settle();
    return topLevel(QStringLiteral("Титул"));
}

} // namespace bench
