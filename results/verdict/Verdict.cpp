/*
 * Grades a lesson from its two counters: fewer than three questions earn only a reproach,
 * otherwise the share of correct answers picks one of three verdicts, each with its text, sound
 * and picture.
 */
#include "results/verdict/Verdict.h"

float successRatio(qint16 questionCount, qint16 correctCount) {
    if (questionCount == 0)
        return 0.0f;
    return static_cast<float>(static_cast<double>(correctCount) / questionCount);
}

Verdict judge(qint16 questionCount, qint16 correctCount) {
    if (questionCount < 3)
        return {QStringLiteral("Почему мало поработали?"), QString(), Verdict::Picture::None,
                Verdict::Grade::TooFew};
    const float SuccessRatio = successRatio(questionCount, correctCount);
    // Six of ten gives 0.6f, which this bound takes as Low; five of six gives about 0.833, which
    // is Middle.
    if (SuccessRatio <= 0.6f)
        return {QStringLiteral("Плохо! Надо поучиться ещё"), QStringLiteral("FANFAR08"),
                Verdict::Picture::Crying, Verdict::Grade::Low};
    if (SuccessRatio < 0.85f)
        return {QStringLiteral("Результат неважный. Надо позаниматься ещё"),
                QStringLiteral("SUCCESS"), Verdict::Picture::Laughing, Verdict::Grade::Middle};
    return {QStringLiteral("Неплохо, но не нужно успокаиваться на достигнутом!"),
            QStringLiteral("SUCCESS"), Verdict::Picture::Laughing, Verdict::Grade::High};
}
