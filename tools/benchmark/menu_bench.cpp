// Measures two moments of the main menu on the program's real windows and
// services, driven in-process:
//  - from a pointer resting on a highlighted bar item to its panel painted;
//  - from a click on the menu's finish icon to the results window painted.
// Run it under an X server with a throwaway home folder:
//   HOME=$(mktemp -d) xvfb-run -s "-screen 0 1280x1024x24" zv_menu_bench [rounds]

#include "InProcess.h"

#include <QElapsedTimer>
#include <QMouseEvent>

namespace {

using bench::in;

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

double waitFor(Painted& probe, const QElapsedTimer& t) {
    while (!probe.painted)
        QApplication::processEvents();
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Program program;
    QWidget* menu = bench::startLesson(program);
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
        bench::settle();
        probe.name = panels[k];
        probe.painted = false;
        QElapsedTimer t;
        t.start();
        rest(in(menu, items[k] + "2"));
        panelMs.push_back(waitFor(probe, t));
    }

    std::vector<double> resultsMs;
    for (int i = 0; i < rounds; ++i) {
        bench::settle();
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

    bench::report("pointer on a highlighted item to its panel painted", panelMs);
    bench::report("click on the finish icon to the results window painted", resultsMs);
    return 0;
}
