#pragma once

#include "lesson/state/LessonState.h"
#include "lesson/state/SettingsStore.h"
#include "platform/Clock.h"
#include "platform/ResultsFile.h"

// The teacher's results file. Every append reads setting "secr" afresh, so a
// change of the setting sends the following records to the new file.
class ResultsLog {
public:
    ResultsLog(LessonState& state, SettingsStore& settings, platform::ResultsFile& file,
               platform::Clock& clock)
        : state_(state), settings_(settings), file_(file), clock_(clock) {}

    void AppendHeader();
    void AppendEntry(const QString& entryText);
    void AppendSummary();

private:
    void append(const QString& record);
    LessonState& state_;
    SettingsStore& settings_;
    platform::ResultsFile& file_;
    platform::Clock& clock_;
};
