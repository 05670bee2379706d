// Measures, for every exercise of the catalogue, on the program's real windows
// and services driven in-process:
//  - the first opening: from a click on its menu button to its first question
//    painted (the window and all its pictures are built then);
//  - a later opening of the same window, after leaving it by "Меню";
//  - a click on an answer control (OK, a note or key, an option) to the
//    verdict painted.
// A first opening happens once in a process, so the benchmark runs itself as
// a child process several times, each child opening the windows in another
// order, and prints a table of medians. Run it under an X server with a
// throwaway home folder:
//   HOME=$(mktemp -d) xvfb-run -s "-screen 0 1280x1024x24" zv_exercise_bench [runs] [rounds]

#include "InProcess.h"

#include "exercises/Catalogue.h"
#include "exercises/ChoiceExerciseWindow.h"
#include "exercises/PointingExerciseWindow.h"
#include "exercises/TypedExerciseWindow.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QMouseEvent>
#include <QProcess>

namespace {

using bench::in;
using namespace exercises;

// Notes when a widget of the given name, inside the given form, is painted.
class Painted : public QObject {
public:
    QWidget* form = nullptr;
    QString name;
    bool painted = false;
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Paint && receiver->objectName() == name && form &&
            receiver->isWidgetType() && form->isAncestorOf(static_cast<QWidget*>(receiver)))
            painted = true;
        return false;
    }
};

// What shows each question of an exercise: the picture of a typed question,
// the staff or keyboard of a pointing window, the first picture or option of
// a choice; by question number.
QHash<int, QString> questionWidgets(const CatalogueRow& row) {
    QHash<int, QString> names;
    const Exercise data = row.make();
    if (const auto* t = std::get_if<TypedExercise>(&data)) {
        for (const TypedQuestion& q : t->bank)
            names.insert(q.number, q.picture.name);
    } else if (const auto* p = std::get_if<PointingExercise>(&data)) {
        for (const PointingQuestion& q : p->bank)
            names.insert(q.number, p->background.name);
    } else if (const auto* c = std::get_if<ChoiceExercise>(&data)) {
        for (int n = c->bank.lo; n <= c->bank.last(); ++n)
            names.insert(n, c->taskPictures.isEmpty() ? QStringLiteral("o1")
                                                      : c->taskPictures.first().name);
    }
    return names;
}

void clickAt(QWidget* w, QPointF at) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

// A right answer through the window's own answer control.
void answerRight(ExerciseWindow* w) {
    if (auto* t = dynamic_cast<TypedExerciseWindow*>(w)) {
        in<QLineEdit>(t, "Ответ")->setText(t->session().ExpectedAnswer.first());
        emit in<widgets::Label>(t, "OK")->clicked();
    } else if (auto* p = dynamic_cast<PointingExerciseWindow*>(w)) {
        const PointingExercise& e = p->exercise();
        QWidget* background = in(p, e.background.name);
        for (const TargetData& target : e.targets)
            if (target.answerSet.contains(p->session().QuestionNumber)) {
                const QRect r = in(p, target.name)->geometry();
                clickAt(background, QPointF(r.center() - background->pos()));
                return;
            }
    } else if (auto* c = dynamic_cast<ChoiceExerciseWindow*>(w)) {
        emit in<widgets::Label>(c, QStringLiteral("o%1").arg(c->session().RightPosition))
            ->clicked();
    }
}

double waitFor(Painted& probe, const QElapsedTimer& t) {
    while (!probe.painted && t.elapsed() < 5000)
        QApplication::processEvents();
    return probe.painted ? t.nsecsElapsed() / 1e6 : -1;
}

// Opens a window from its menu button; the time to its question painted.
double open(QWidget* menu, Painted& probe, const CatalogueRow& row, ExerciseWindow*& window) {
    const QHash<int, QString> names = questionWidgets(row);
    bench::settle();
    probe.form = nullptr;
    probe.painted = false;
    QElapsedTimer t;
    t.start();
    in<QAbstractButton>(menu, row.id.button)->click();
    window = dynamic_cast<ExerciseWindow*>(bench::topLevel(row.id.window));
    if (!window)
        return -1;
    probe.form = window;
    probe.name = names.value(window->session().QuestionNumber);
    return waitFor(probe, t);
}

double answer(Painted& probe, ExerciseWindow* w) {
    bench::settle();
    probe.name = QStringLiteral("КакойОтвет");
    probe.painted = false;
    QElapsedTimer t;
    t.start();
    answerRight(w);
    return waitFor(probe, t);
}

// One child: every window opened first in the order starting at `offset`,
// then `rounds` later openings and clicks each; prints one line a timing.
int child(int offset, int rounds) {
    Program program;
    QWidget* menu = bench::startLesson(program);
    Painted probe;
    qApp->installEventFilter(&probe);
    const auto& rows = catalogue();
    const int n = static_cast<int>(rows.size());
    for (int k = 0; k < n; ++k) {
        const CatalogueRow& row = rows[(offset + k) % n];
        const QString id = row.id.window;
        ExerciseWindow* w = nullptr;
        std::printf("%s first %.3f\n", qPrintable(id), open(menu, probe, row, w));
        for (int r = 0; w && r < rounds; ++r) {
            std::printf("%s click %.3f\n", qPrintable(id), answer(probe, w));
            emit in<widgets::Label>(w, "Меню")->clicked();
            std::printf("%s later %.3f\n", qPrintable(id), open(menu, probe, row, w));
        }
        if (w) {
            answerRight(w);
            emit in<widgets::Label>(w, "Меню")->clicked();
        }
        std::fflush(stdout);
    }
    return 0;
}

double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

double ninetieth(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[static_cast<qsizetype>(0.9 * (v.size() - 1))];
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 3 && args[1] == "--child")
        return child(args[2].toInt(), args[3].toInt());
    const int runs = args.size() > 1 ? std::max(1, args[1].toInt()) : 9;
    const int rounds = args.size() > 2 ? std::max(1, args[2].toInt()) : 20;

    // window -> kind ("first", "later", "click") -> milliseconds
    QMap<QString, QMap<QString, QList<double>>> times;
    for (int run = 0; run < runs; ++run) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(args[0], {"--child", QString::number(run), QString::number(rounds)});
        if (!p.waitForFinished(300000) || p.exitCode() != 0) {
            std::fprintf(stderr, "run %d failed\n", run);
            return 1;
        }
        for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.size() != 3)
                continue;
            const double ms = f[2].toDouble();
            if (ms < 0) {
                std::fprintf(stderr, "%s: %s never painted\n", f[0].constData(), f[1].constData());
                return 1;
            }
            times[QString::fromUtf8(f[0])][QString::fromUtf8(f[1])] << ms;
        }
    }
    std::printf("%d runs (first openings), %d later openings and clicks per window and run\n", runs,
                rounds);
    std::printf("%-6s %-5s %16s %22s %22s\n", "window", "code", "first: median ms",
                "later: median / 90% ms", "click: median / 90% ms");
    for (const CatalogueRow& row : catalogue()) {
        const auto& t = times.value(row.id.window);
        const QString code =
            std::visit([](const auto& x) { return x.frame.texts.code; }, row.make());
        std::printf("%-6s %-5s %16.1f %13.2f / %6.2f %13.2f / %6.2f\n",
                    qPrintable(row.id.window.leftJustified(6)), qPrintable(code.leftJustified(5)),
                    median(t.value("first")), median(t.value("later")), ninetieth(t.value("later")),
                    median(t.value("click")), ninetieth(t.value("click")));
    }
    return 0;
}
