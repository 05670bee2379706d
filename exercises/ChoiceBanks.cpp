#include "exercises/ChoiceBanks.h"

namespace exercises {

namespace {
const QString wrongMessage =
    QStringLiteral("Ответ неверный! Посмотрите пояснение и попробуйте ещё раз");

// Codes and log texts; the right text of o4 is given separately.
ExerciseTexts texts(const QString& code, const QString& right, const QString& wrong) {
    ExerciseTexts t;
    t.code = code;
    t.wrongPrefix = t.giveUpPrefix = code + QLatin1Char('/');
    t.right = right;
    t.wrong = wrong;
    t.wrongMessage = wrongMessage;
    return t;
}
} // namespace

ChoiceBank noteDurationsBank() {
    ChoiceBank b;
    b.lo = 1;
    b.AnswerTexts = {QStringLiteral("целая"),        QStringLiteral("половинная"),
                     QStringLiteral("три четверти"), QStringLiteral("восьмая"),
                     QStringLiteral("четвертная"),   QStringLiteral("три восьмых"),
                     QStringLiteral("шестнадцатая"), QStringLiteral("3/16")};
    b.rule = DrawRule::NoRepeatUntilAllAsked;
    b.rightPositionDiffers = false;
    b.thresholds = {6, 5, 7};
    b.texts =
        texts(QStringLiteral("Н7"), QStringLiteral(" Н7 - да, "), QStringLiteral(" Н7 - нет, "));
    b.rightOnLast = b.texts.right;
    return b;
}

ChoiceBank meterBank() {
    ChoiceBank b;
    b.lo = 2;
    b.AnswerTexts = {QStringLiteral("3/8"), QStringLiteral("2/4"), QStringLiteral("3/4"),
                     QStringLiteral("2/8"), QStringLiteral("6/8"), QStringLiteral("4/4")};
    b.thresholds = {6, 5, 7};
    b.t1WhenSecond = 6;
    b.texts =
        texts(QStringLiteral("M1"), QStringLiteral(" M1 - yes, "), QStringLiteral(" M1 - no, "));
    b.rightOnLast = QStringLiteral("  M1 - yes, ");
    return b;
}

ChoiceBank intervalsBank() {
    ChoiceBank b;
    b.lo = 2;
    b.AnswerTexts = {
        QStringLiteral("м. септима"), QStringLiteral("октава"),     QStringLiteral("квинта"),
        QStringLiteral("б. секунда"), QStringLiteral("б. секста"),  QStringLiteral("кварта"),
        QStringLiteral("б. терция"),  QStringLiteral("м. секунда"), QStringLiteral("м. терция")};
    b.thresholds = {8, 5, 10};
    b.texts =
        texts(QStringLiteral("И1"), QStringLiteral(" И1 - да, "), QStringLiteral(" И1 - нет, "));
    b.rightOnLast = QStringLiteral("  И1 - да, ");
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
    b.thresholds = {8, 5, 10};
    b.texts =
        texts(QStringLiteral("Тн1"), QStringLiteral(" Тн1 - да, "), QStringLiteral(" Тн1 - нет, "));
    b.rightOnLast = QStringLiteral("  Тн1 - да, ");
    return b;
}

} // namespace exercises
