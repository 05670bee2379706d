/*
 * Builds the running program. RealServices creates the platform services, and Program hands their
 * bundle and its desktop to a Lesson. defineWindows then registers a factory for each window name.
 * Records go through resultsFile, whose opener sends network targets to an SMB writer and all
 * others to local files. start shows the start window and warns if records may be lost;
 * stopDelivery ends record delivery when the application quits.
 */
#include "app/Windows.h"

#include "exercises/Catalogue.h"
#include "exercises/ExerciseWindows.h"
#include "lesson/HelpWindow.h"
#include "lesson/MainMenu.h"
#include "lesson/StartWindow.h"
#include "platform/AppEnding.h"
#include "platform/CanberraSounds.h"
#include "platform/ClockRandom.h"
#include "platform/EmulatedLayouts.h"
#include "platform/FileAppender.h"
#include "platform/IniSettings.h"
#include "platform/LayoutEmulator.h"
#include "platform/LessonEnd.h"
#include "platform/MessageBoxes.h"
#include "platform/Paths.h"
#include "platform/PrinterA5.h"
#include "platform/SmbWriter.h"
#include "platform/SystemClock.h"
#include "results/ResultsWindow.h"
#include "results_log/teacher/NetworkWindow.h"
#include "results_log/teacher/ReplaceFileWindow.h"
#include "widgets/DesktopWindow.h"
#include "widgets/Form.h"
#include "widgets/Twips.h"

#include <QApplication>

namespace {
// Results files on this computer, and in teachers' shared folders (\\host\share\file).
platform::TargetOpener resultsFiles(int smbPort) {
    // The SMB writer is made once, captured by value and used by every call of the opener; each
    // target goes to it or to a local file, chosen by the target's kind.
    return [smb = platform::SmbWriter(smbPort)](const platform::ResultsTarget& target) {
        return target.kind == platform::ResultsTarget::Kind::Network
                   ? smb.target(target.path)
                   : platform::localTarget(target.path);
    };
}
} // namespace

// Members are built in declaration order, and the initializer list relies on it. messages comes
// before resultsFile, settings before ending, and layouts before emulator; reordering the fields
// would pass constructors objects not yet built.
struct Program::RealServices {
    explicit RealServices(const Options& options)
        : appName(platform::applicationName()), dataHome(platform::dataHome()), settings(appName),
          resultsFile(
              appName, dataHome, messages, resultsFiles(options.smbPort),
              platform::drivesFolder(appName, dataHome, QCoreApplication::applicationDirPath())),
          sounds(appName, dataHome, QCoreApplication::applicationDirPath()),
          ending(settings, [] { widgets::Form::allowClosing(); }),
          printer(platform::PrinterA5::Options{
              {}, true, [this](const QString& t, const QString& x) { messages.inform(t, x); }}),
          emulator(layouts) {
        // Installed on the whole application, the emulator sees the events of every object, not
        // only those of one window.
        qApp->installEventFilter(&emulator);
        // The end of the lesson waits a moment for records still on their way.
        ending.setFinishing(platform::deliverBeforeEnding(resultsFile, messages));
    }
    QString appName;
    QString dataHome;
    platform::IniSettings settings;
    platform::MessageBoxes messages;
    platform::FileAppender resultsFile;
    platform::CanberraSounds sounds;
    platform::EmulatedLayouts layouts;
    platform::SystemClock clock;
    platform::ClockRandom random;
    platform::AppEnding ending;
    platform::PrinterA5 printer;
    platform::LayoutEmulator emulator;

    // The services Lesson receives in Program's constructor, all taken from this object's members.
    platform::Services bundle() {
        return {settings, resultsFile, sounds, layouts, clock, random, ending, messages, printer};
    }
};

// Each factory captures the lesson by reference and builds a fresh window each time it is called.
void defineWindows(widgets::Desktop& desktop, Lesson& lesson) {
    desktop.define(StartWindow::name, [&lesson] {
        auto* start = new StartWindow(lesson);
        // The start window loads its contents before the desktop receives it.
        start->load();
        return start;
    });
    // The main menu receives the button-name to window-name map built from the exercise catalogue.
    desktop.define(MainMenu::name,
                   [&lesson] { return new MainMenu(lesson, exercises::windowsByButton()); });
    desktop.define(HelpWindow::name, [&lesson] { return new HelpWindow(lesson); });
    desktop.define(ResultsWindow::name, [&lesson] { return new ResultsWindow(lesson); });
    desktop.define(ReplaceFileWindow::name, [&lesson] { return new ReplaceFileWindow(lesson); });
    desktop.define(NetworkWindow::name, [&lesson] { return new NetworkWindow(lesson); });
    exercises::defineExerciseWindows(desktop, lesson);
}

Program::Program() : Program(Options{}) {}

// The order matters. Services come first, then the messages' host, then the lesson, then the
// windows: the lesson needs the bundle, and every factory needs the lesson.
Program::Program(Options options) : real_(std::make_unique<RealServices>(options)) {
    // Messages stand inside the program's window, above every form.
    real_->messages.setHost([this](QWidget* veil) { desktop_.topLevel()->adoptOnTop(veil); });
    // The lesson exists before defineWindows, so no factory can run without it.
    lesson_ = std::make_unique<Lesson>(real_->bundle(), desktop_);
    defineWindows(desktop_, *lesson_);
}

Program::~Program() = default;

void Program::start() {
    // The start window is shown first; any warning then appears inside the program's window, where
    // messages are hosted.
    desktop_.show(StartWindow::name);
    // An empty startWarning means no notice is needed.
    if (const QString warning = real_->resultsFile.startWarning(); !warning.isEmpty())
        real_->messages.warn(QStringLiteral("Результаты урока могут пропасть"), warning);
}

// Passes the wait straight to the results file; the result is true once delivery has stopped
// within waitMs.
bool Program::stopDelivery(int waitMs) {
    return real_->resultsFile.stop(waitMs);
}
