// Measures the time from a click on "Повтор" in Н1 to the new question
// painted: the program's own windows on its real services, driven in-process.
// Run it under an X server with a throwaway home folder:
//   HOME=$(mktemp -d) xvfb-run -s "-screen 0 1280x1024x24" zv_repeat_bench [clicks]

#include "app/Windows.h"
#include "assets/Fonts.h"
#include "exercises/TypedExerciseWindow.h"
#include "widgets/Label.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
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

template <class T = QWidget> T* in(QWidget* window, const char* name) {
    T* c = window ? window->findChild<T*>(QString::fromUtf8(name)) : nullptr;
    if (!c) {
        std::fprintf(stderr, "no control %s\n", name);
        std::exit(1);
    }
    return c;
}

// Notes when the picture of the question on show has been painted.
class QuestionPainted : public QObject {
public:
    explicit QuestionPainted(exercises::TypedExerciseWindow* w) : window_(w) {}
    bool painted = false;
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Paint &&
            receiver->objectName() == QStringLiteral("Picture%1").arg(window_->QuestionNumber) &&
            receiver->parent() && receiver->parent()->objectName() == QStringLiteral("Задание"))
            painted = true;
        return false;
    }

private:
    exercises::TypedExerciseWindow* window_;
};

void settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * (v.size() - 1))];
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
    in<QLineEdit>(start, "Text1")->setText(QStringLiteral("Замер"));
    emit in<widgets::Label>(start, "Label9")->clicked();
    settle();
    in<QAbstractButton>(topLevel(QStringLiteral("Титул")), "В_0")->click();
    settle();
    auto* н1 = dynamic_cast<exercises::TypedExerciseWindow*>(topLevel(QStringLiteral("В0")));
    if (!н1) {
        std::fprintf(stderr, "Н1 did not open\n");
        return 1;
    }
    QuestionPainted probe(н1);
    app.installEventFilter(&probe);

    const int clicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    std::vector<double> ms;
    for (int i = 0; i < clicks; ++i) {
        in<QLineEdit>(н1, "Ответ")->setText(н1->ExpectedAnswer.first());
        emit in<widgets::Label>(н1, "OK")->clicked();
        settle();
        probe.painted = false;
        QElapsedTimer t;
        t.start();
        emit in<widgets::Label>(н1, "Повтор")->clicked();
        while (!probe.painted)
            QApplication::processEvents();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("Повтор to new question painted, %d clicks: median %.2f ms, 90%% %.2f ms, "
                "max %.2f ms\n",
                clicks, percentile(ms, 0.5), percentile(ms, 0.9), percentile(ms, 1.0));
    return 0;
}
