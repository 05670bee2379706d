#pragma once

#include "lesson/state/LessonState.h"
#include "lesson/state/SettingsStore.h"
#include "platform/Services.h"
#include "results_log/ResultsLog.h"
#include "widgets/Desktop.h"

// What every window of a lesson shares: the lesson variables, the settings,
// the results log, the window stack and the platform's services.
struct Lesson {
    Lesson(const platform::Services& services, widgets::Desktop& desktop)
        : services(services), desktop(desktop), settings(services.settings),
          log(state, settings, services.resultsFile, services.clock, &services.messages) {}

    platform::Services services;
    widgets::Desktop& desktop;
    LessonState state;
    SettingsStore settings;
    ResultsLog log;

    static inline const QString russianLayout = QStringLiteral("00000419");

    // Plays a named sound without waiting for it; a new sound cuts off the old.
    void PlayNamedSound(const QString& name) { services.sounds.play(name); }
    // Loads and activates the Russian keyboard layout.
    void LoadRussianLayout() {
        state.LayoutId = russianLayout;
        services.layouts.loadAndActivate(state.LayoutId);
    }
};
