// Measures two moments of the main menu on the program's real windows and
// services, driven in-process:
//  - from a pointer resting on a highlighted bar item to its panel painted;
//  - from a click on the menu's finish icon to the results window painted.
// Run it under an X server with a throwaway home folder:
//   HOME=$(mktemp -d) xvfb-run -s "-screen 0 1280x1024x24" zv_menu_bench [rounds]

#include "app/Windows.h"
#include "assets/Fonts.h"
#include "widgets/Label.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QWidget* topLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

QWidget* in(QWidget* window, const QString& name) {
    QWidget* c = window ? window->findChild<QWidget*>(name) : nullptr;
    if (!c) {
        std::fprintf(stderr, "no control %s\n", qPrintable(name));
        std::exit(1);
    }
    return c;
}

void send(QWidget* w, QEvent::Type type) {
    const QPoint at = w->rect().center();
    QMouseEvent e(type, at, w->mapToGlobal(at),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void rest(QWidget* w) {
    send(w, QEvent::MouseMove);
}

void click(QWidget* w) {
    send(w, QEvent::MouseButtonPress);
    send(w, QEvent::MouseButtonRelease);
}

// Notes when a widget of a given name has been painted.
class Painted : public QObject {
public:
    QString name;
    bool painted = false;
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Paint && receiver->objectName() == name)
            painted = true;
        return false;
    }
};

void settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * (v.size() - 1))];
}

double waitFor(Painted& probe, const QElapsedTimer& t) {
    while (!probe.painted)
        QApplication::processEvents();
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    fonts::registerTextFonts();
    QApplication::setFont(look::arial());
    Program program;
    program.start();
    settle();
    QWidget* start = topLevel(QStringLiteral("Титул1"));
    qobject_cast<QLineEdit*>(in(start, "Text1"))->setText(QStringLiteral("Замер"));
    emit qobject_cast<widgets::Label*>(in(start, "Label9"))->clicked();
    settle();
    QWidget* menu = topLevel(QStringLiteral("Титул"));
    Painted probe;
    app.installEventFilter(&probe);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;

    const QStringList items = {"кодир", "логика", "zadach", "urav", "keyyy"};
    const QStringList panels = {"код", "лог", "zadd", "ur", "keyy"};
    std::vector<double> panelMs;
    for (int i = 0; i < rounds; ++i) {
        const int k = i % items.size();
        rest(in(menu, "Picture3"));
        rest(in(menu, items[k]));
        settle();
        probe.name = panels[k];
        probe.painted = false;
        QElapsedTimer t;
        t.start();
        rest(in(menu, items[k] + "2"));
        panelMs.push_back(waitFor(probe, t));
    }

    std::vector<double> resultsMs;
    for (int i = 0; i < rounds; ++i) {
        settle();
        probe.name = QStringLiteral("Рез"); // the counts and lists, under the verdict
        probe.painted = false;
        QElapsedTimer t;
        t.start();
        click(in(menu, "Image3"));
        resultsMs.push_back(waitFor(probe, t));
        // Back to the menu, as after viewing the results.
        menu->setEnabled(true);
        rest(in(menu, "Picture1"));
    }

    std::printf("pointer on a highlighted item to its panel painted, %d times: median %.2f ms, "
                "90%% %.2f ms, max %.2f ms\n",
                rounds, percentile(panelMs, 0.5), percentile(panelMs, 0.9), percentile(panelMs, 1));
    std::printf("click on the finish icon to the results window painted, %d times: median %.2f ms, "
                "90%% %.2f ms, max %.2f ms\n",
                rounds, percentile(resultsMs, 0.5), percentile(resultsMs, 0.9),
                percentile(resultsMs, 1));
    return 0;
}
