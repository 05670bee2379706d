// Measures the time from a click on OK in Н1 (a right answer, logged) to its
// verdict painted, in a network lesson whose teacher's computer takes the
// connection and never answers: the program's own windows on its real
// services, driven in-process. Run it under an X server with a throwaway home:
//   HOME=$(mktemp -d) xvfb-run -s "-screen 0 1280x1024x24" zv_network_bench [clicks]

#include "InProcess.h"

#include "exercises/TypedExerciseWindow.h"
#include "platform/Paths.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QSettings>
#include <QTcpServer>

namespace {

using bench::in;
using bench::settle;
using bench::topLevel;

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

// Closes the message about the teacher's computer once it has come; how
// many there were.
int closeMessages() {
    int closed = 0;
    for (QMessageBox* box : topLevel(QStringLiteral("Звуколад"))->findChildren<QMessageBox*>())
        if (box->isVisible()) {
            box->button(QMessageBox::Ok)->click();
            ++closed;
        }
    return closed;
}

// A pupil's pace: the event loop runs meanwhile.
void pause(int ms) {
    QElapsedTimer t;
    t.start();
    while (!t.hasExpired(ms))
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // A teacher's computer that takes connections and never answers: the
    // listening socket is never read.
    QTcpServer silent;
    silent.listen(QHostAddress::LocalHost, 0);
    {
        QDir().mkpath(platform::configHome());
        QSettings ini(platform::configHome() + '/' + platform::applicationName() + ".ini",
                      QSettings::IniFormat);
        ini.setValue("Position/ff2", R"(\\127.0.0.1\Test\1.txt)");
        ini.setValue("Position/net2", "1");
    }
    Program program(Program::Options{silent.serverPort()});
    fonts::registerTextFonts();
    QApplication::setFont(look::arial());
    program.start();
    settle();
    QWidget* start = topLevel(QStringLiteral("Титул1"));
    in<QLineEdit>(start, QStringLiteral("Text1"))->setText(QStringLiteral("Замер"));
    emit in<widgets::Label>(start, QStringLiteral("Label10"))->clicked(); // Работа в сети
    settle();
    in<QAbstractButton>(topLevel(QStringLiteral("Титул")), "В_0")->click();
    settle();
    auto* н1 = dynamic_cast<exercises::TypedExerciseWindow*>(topLevel(QStringLiteral("В0")));
    if (!н1) {
        std::fprintf(stderr, "Н1 did not open\n");
        return 1;
    }
    Painted probe;
    probe.name = QStringLiteral("КакойОтвет");
    app.installEventFilter(&probe);

    const int clicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    std::vector<double> ms;
    int messages = 0;
    QElapsedTimer lesson;
    lesson.start();
    for (int i = 0; i < clicks; ++i) {
        in<QLineEdit>(н1, "Ответ")->setText(н1->session().ExpectedAnswer.first());
        probe.painted = false;
        QElapsedTimer t;
        t.start();
        emit in<widgets::Label>(н1, "OK")->clicked();
        while (!probe.painted)
            QApplication::processEvents();
        ms.push_back(t.nsecsElapsed() / 1e6);
        messages += closeMessages();
        emit in<widgets::Label>(н1, "Повтор")->clicked();
        pause(50);
    }
    bench::report("OK to its verdict painted, teacher's computer silent", ms);
    std::printf("%d answers in %.1f s of lesson, %d message(s) about the teacher's computer\n",
                clicks, lesson.elapsed() / 1000.0, messages);
    return 0;
}
