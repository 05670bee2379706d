#pragma once

#include "lesson/state/LessonState.h"
#include "lesson/state/SettingsStore.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/ResultsFile.h"

#include <QSet>

// The teacher's results file. Every append reads setting "secr" afresh, so a
// change of the setting sends the following records to the new file. A path
// that cannot be used (a hand-edited setting) sends them to the default file,
// and the user is told once per such path.
class ResultsLog {
public:
    ResultsLog(LessonState& state, SettingsStore& settings, platform::ResultsFile& file,
               platform::Clock& clock, platform::Messages* messages = nullptr)
        : state_(state), settings_(settings), file_(file), clock_(clock), messages_(messages) {}

    void AppendHeader();
    void AppendEntry(const QString& entryText);
    void AppendSummary();

private:
    void append(const QString& record);
    LessonState& state_;
    SettingsStore& settings_;
    platform::ResultsFile& file_;
    platform::Clock& clock_;
    platform::Messages* messages_;
    QSet<QString> toldOf_; // unusable paths the user has been told of
};
