#include "app/Windows.h"

#include "exercises/Exercises.h"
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
#include "platform/SystemClock.h"
#include "widgets/Form.h"
#include "widgets/Twips.h"

#include <QApplication>

struct Program::RealServices {
    RealServices()
        : appName(platform::applicationName()), dataHome(platform::dataHome()), settings(appName),
          resultsFile(appName, dataHome, messages),
          sounds(appName, dataHome, QCoreApplication::applicationDirPath()),
          ending(settings, [] { widgets::Form::allowClosing(); }), emulator(layouts) {
        qApp->installEventFilter(&emulator);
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

namespace {
// A window that later parts of the program fill in: for now it has its name,
// its colour and the whole screen, and refuses to close.
widgets::Form* emptyWindow(const QString& name, const QColor& colour) {
    auto* form = new widgets::Form(name, colour);
    twips::setRect(form, 0, 0, twips::screenWidth(), twips::screenHeight());
    return form;
}
} // namespace

void defineWindows(widgets::Desktop& desktop, Lesson& lesson) {
    desktop.define(StartWindow::name, [&lesson] {
        auto* start = new StartWindow(lesson);
        start->load();
        return start;
    });
    desktop.define(MainMenu::name, [&lesson] { return new MainMenu(lesson); });
    desktop.define(HelpWindow::name, [&lesson] { return new HelpWindow(lesson); });
    for (const char* teacherWindow : {"secret", "secret2"}) {
        const QString name = QString::fromLatin1(teacherWindow);
        desktop.define(name, [name] { return emptyWindow(name, look::lightYellow); });
    }
    exercises::defineExerciseWindows(desktop, lesson);
}

Program::Program() : real_(std::make_unique<RealServices>()) {
    lesson_ = std::make_unique<Lesson>(real_->bundle(), desktop_);
    defineWindows(desktop_, *lesson_);
}

Program::~Program() = default;

void Program::start() {
    desktop_.show(StartWindow::name);
}
