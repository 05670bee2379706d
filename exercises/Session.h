#pragma once

#include "exercises/ExerciseData.h"

#include <QList>
#include <QString>

struct LessonState;
class ResultsLog;
namespace platform {
class Random;
}

namespace exercises {

// What a session uses of the lesson; none of it is a widget.
struct SessionServices {
    LessonState& state;
    ResultsLog& log;
    platform::Random& random;
};

// What the window shows of the question on show, as the last event left it.
struct QuestionView {
    QString verdict;          // the verdict line; empty when it is hidden
    QList<bool> explanations; // Пояснение1 and, where there is one, Пояснение2
    bool answered = false;    // judged right: the navigation panel and the finish icon
};

// One exercise window's run of questions, apart from the window: the question
// drawn at each activation, the judging of answers with their log texts, the
// per-window counters and their way into the lesson's summary lists, and what
// each way of leaving a question does to them. A family adds its answers; the
// window shows the view and plays the sounds the events return.
class ExerciseSession {
public:
    // numbers: the bank's question numbers; explanationFrames: how many
    // explanation frames the window has (0 to 2).
    ExerciseSession(SessionServices services, ExerciseTexts texts, QList<int> numbers,
                    int explanationFrames);
    virtual ~ExerciseSession();
    ExerciseSession(const ExerciseSession&) = delete;
    ExerciseSession& operator=(const ExerciseSession&) = delete;

    // Per-window state.
    qint16 QuestionNumber = 0;
    qint16 PreviousQuestion = 0;
    qint16 RightCount = 0;
    qint16 WrongTries = 0;

    int lo() const { return lo_; }
    int count() const { return count_; }
    const ExerciseTexts& texts() const { return texts_; }
    const QuestionView& view() const { return view_; }

    // The window's activation: one more question in the lesson, and a new one
    // drawn and put up.
    void begin();
    // Повтор: the wrong attempts of the question go into the summary.
    void next();
    // Вопросы and Меню: the window's counts go into the summary and start again.
    void leave();
    // The finish icon: the counts go into the summary and stay.
    void finish();
    // Сдаюсь: the counts into the summary as a give-up, the give-up text logged.
    virtual void giveUp();

    // Adds RightCount and WrongTries to CorrectList and WrongList.
    void AddToSummary(bool givingUp);

protected:
    // Draws the question number; by default never the one before.
    virtual int drawNumber();
    // Puts up question n.
    virtual void show(int number) = 0;
    // Judging, for the families: each returns the sound the window plays.
    QString judgeRight(const QString& verdict, const QString& rightText);
    QString judgeWrong(const QString& wrongText);
    void leaveQuestion();

    SessionServices services_;
    ExerciseTexts texts_;
    QuestionView view_;

private:
    int lo_ = 1;
    int count_ = 0;
};

// The sounds of the verdicts.
namespace sounds {
inline const QString right = QStringLiteral("sloos1");
inline const QString wrong = QStringLiteral("нет");
} // namespace sounds

inline const QString rightVerdict = QStringLiteral("Ответ правильный");

} // namespace exercises
