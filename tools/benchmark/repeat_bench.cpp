// Measures the time from a click on "Повтор" in Н1 to the new question
// painted: the program's own windows on its real services, driven in-process.
// Run it under an X server with a throwaway home folder:
//   HOME=$(mktemp -d) xvfb-run -s "-screen 0 1280x1024x24" zv_repeat_bench [clicks]

#include "InProcess.h"

#include "exercises/TypedExerciseWindow.h"

#include <QAbstractButton>
#include <QElapsedTimer>

namespace {

using bench::in;
using bench::settle;
using bench::topLevel;

// Notes when the picture of the question on show has been painted.
class QuestionPainted : public QObject {
public:
    explicit QuestionPainted(exercises::TypedExerciseWindow* w) : window_(w) {}
    bool painted = false;
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Paint &&
            receiver->objectName() ==
                QStringLiteral("Picture%1").arg(window_->session().QuestionNumber) &&
            receiver->parent() && receiver->parent()->objectName() == QStringLiteral("Задание"))
            painted = true;
        return false;
    }

private:
    exercises::TypedExerciseWindow* window_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Program program;
    in<QAbstractButton>(bench::startLesson(program), "В_0")->click();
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
        in<QLineEdit>(н1, "Ответ")->setText(н1->session().ExpectedAnswer.first());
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
    bench::report("Повтор to new question painted", ms);
    return 0;
}
