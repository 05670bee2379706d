#pragma once

// An exercise session on fake services, without a window: the lesson's
// variables, a results log whose records the fake file keeps, and the data of
// a catalogue row.

#include "Fakes.h"
#include "ScriptedDraws.h"
#include "exercises/Catalogue.h"
#include "exercises/ChoiceSession.h"
#include "exercises/PointingSession.h"
#include "exercises/TypedSession.h"
#include "lesson/state/LessonState.h"
#include "lesson/state/SettingsStore.h"
#include "results_log/ResultsLog.h"

#include <QtTest>

template <class Data> Data exerciseData(const QString& window) {
    const exercises::CatalogueRow* row = exercises::catalogueRow(window);
    if (!row)
        qFatal("no exercise window %s", qPrintable(window));
    return std::get<Data>(row->make());
}

struct SessionRun {
    fakes::Services fakes;
    LessonState state;
    SettingsStore settings{fakes.settings};
    ResultsLog log{state, settings, fakes.resultsFile, fakes.clock};

    exercises::SessionServices services() { return {state, log, fakes.random}; }
    QStringList logged() const {
        QStringList texts;
        for (const auto& r : fakes.resultsFile.records)
            texts << r.text;
        return texts;
    }
};

// Question `number` of a pointing exercise answered at each of its targets in
// turn, each in a session of its own: the name asked, and `yes` logged for
// exactly the targets named in `right`, `no` for the others. The verdict each
// answer showed goes to `verdicts`, in target order.
inline void answerAtEveryTarget(const exercises::PointingExercise& data, int number,
                                const QString& asked, const QStringList& right, const QString& yes,
                                const QString& no, QStringList* verdicts = nullptr) {
    for (const exercises::TargetData& t : data.targets) {
        SessionRun run;
        run.fakes.random.script = {drawFor(number, int(data.bank.size()), 1)};
        exercises::PointingSession s(run.services(), data);
        s.begin();
        QCOMPARE(s.asked(), asked);
        s.answer(t);
        QCOMPARE(run.logged(), QStringList{right.contains(t.name) ? yes : no});
        if (verdicts)
            verdicts->append(s.view().verdict);
    }
}
