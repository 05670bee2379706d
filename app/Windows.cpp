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

struct Program::RealServices {
    RealServices()
        : appName(platform::applicationName()), dataHome(platform::dataHome()), settings(appName),
          resultsFile(appName, dataHome, messages),
          sounds(appName, dataHome, QCoreApplication::applicationDirPath()),
          ending(settings, [] { widgets::Form::allowClosing(); }),
          printer(platform::PrinterA5::Options{
              {}, true, [this](const QString& t, const QString& x) { messages.inform(t, x); }}),
          emulator(layouts) {
        qApp->installEventFilter(&emulator);
        // Results files in a teacher's shared folder (\\host\share\file).
        resultsFile.setNetworkWriter(
            [smb = platform::SmbWriter()](const QString& path, const QByteArray& bytes) {
                return smb.append(path, bytes);
            });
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

    platform::Services bundle() {
        return {settings, resultsFile, sounds, layouts, clock, random, ending, messages, printer};
    }
};

void defineWindows(widgets::Desktop& desktop, Lesson& lesson) {
    desktop.define(StartWindow::name, [&lesson] {
        auto* start = new StartWindow(lesson);
        start->load();
        return start;
    });
    desktop.define(MainMenu::name,
                   [&lesson] { return new MainMenu(lesson, exercises::windowsByButton()); });
    desktop.define(HelpWindow::name, [&lesson] { return new HelpWindow(lesson); });
    desktop.define(ResultsWindow::name, [&lesson] { return new ResultsWindow(lesson); });
    desktop.define(ReplaceFileWindow::name, [&lesson] { return new ReplaceFileWindow(lesson); });
    desktop.define(NetworkWindow::name, [&lesson] { return new NetworkWindow(lesson); });
    exercises::defineExerciseWindows(desktop, lesson);
}

Program::Program() : real_(std::make_unique<RealServices>()) {
    // Messages stand inside the program's window, above every form.
    real_->messages.setHost([this](QWidget* veil) { desktop_.topLevel()->adoptOnTop(veil); });
    lesson_ = std::make_unique<Lesson>(real_->bundle(), desktop_);
    defineWindows(desktop_, *lesson_);
}

Program::~Program() = default;

void Program::start() {
    desktop_.show(StartWindow::name);
}
