/*
 * Fills the banks of the four multiple-choice exercises. Each bank sets its first question number,
 * its answers in question order and its distractor thresholds; two of them also change the draw or
 * position rules.
 */
#include "exercises/ChoiceBanks.h"

namespace exercises {

ChoiceBank noteDurationsBank() {
    ChoiceBank b;
    b.lo = 1;
    b.AnswerTexts = {QStringLiteral("целая"),        QStringLiteral("половинная"),
                     QStringLiteral("три четверти"), QStringLiteral("восьмая"),
                     QStringLiteral("четвертная"),   QStringLiteral("три восьмых"),
                     QStringLiteral("шестнадцатая"), QStringLiteral("3/16")};
    // Every note duration is asked once before any repeats, and the right answer may stand under
    // the same option twice running.
    b.rule = DrawRule::NoRepeatUntilAllAsked;
    b.rightPositionDiffers = false;
    // Questions run from 1 to 8. For question 4 this gives D2 from 6, D3 from 7 and D1 from 5; for
    // question 7, D2 comes from 5.
    b.thresholds = {6, 5, 7};
    return b;
}

ChoiceBank meterBank() {
    ChoiceBank b;
    b.lo = 2;
    b.AnswerTexts = {QStringLiteral("3/8"), QStringLiteral("2/4"), QStringLiteral("3/4"),
                     QStringLiteral("2/8"), QStringLiteral("6/8"), QStringLiteral("4/4")};
    b.thresholds = {6, 5, 7};
    // Questions run from 2 to 7. For question 6 with the right answer under o2, D1 comes from 5
    // because 6 ≥ 6; under any other option it comes from 7 because 6 < 7.
    b.t1WhenSecond = 6;
    return b;
}

ChoiceBank intervalsBank() {
    ChoiceBank b;
    b.lo = 2;
    b.AnswerTexts = {
        QStringLiteral("м. септима"), QStringLiteral("октава"),     QStringLiteral("квинта"),
        QStringLiteral("б. секунда"), QStringLiteral("б. секста"),  QStringLiteral("кварта"),
        QStringLiteral("б. терция"),  QStringLiteral("м. секунда"), QStringLiteral("м. терция")};
    // Questions run from 2 to 10; only question 10 reaches t1, so every other question takes D1
    // from n + 1.
    b.thresholds = {8, 5, 10};
    return b;
}

ChoiceBank keysBank() {
    ChoiceBank b;
    b.lo = 1;
    b.AnswerTexts = {QStringLiteral("ля минор"),   QStringLiteral("соль мажор"),
                     QStringLiteral("си минор"),   QStringLiteral("ля мажор"),
                     QStringLiteral("ми мажор"),   QStringLiteral("си мажор"),
                     QStringLiteral("соль минор"), QStringLiteral("фа мажор"),
                     QStringLiteral("до минор"),   QStringLiteral("фа минор")};
    // Questions run from 1 to 10; question 1 takes D2, D3 and D1 from questions 3, 4 and 2.
    b.thresholds = {8, 5, 10};
    return b;
}

} // namespace exercises
