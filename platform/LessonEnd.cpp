/*
 * Builds the finishing step of the program's ending. Given a close callback, it asks the file
 * appender to deliver waiting records within waitMs. A note appears only if the wait outlasts
 * quietMs; when delivery ends, the note is removed, any records still waiting are reported in a
 * box that blocks until closed, and then close runs.
 */
#include "platform/LessonEnd.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace platform {

namespace {
// A wait shorter than this shows no note.
constexpr int quietMs = 200;
} // namespace

AppEnding::Finishing deliverBeforeEnding(FileAppender& file, MessageBoxes& boxes, int waitMs) {
    return [&file, &boxes, waitMs](std::function<void()> close) {
        struct Wait {
            bool over = false;
            QPointer<QWidget> note;
        };
        auto wait = std::make_shared<Wait>();
        QTimer::singleShot(quietMs, qApp, [wait, &boxes] {
            if (!wait->over)
                wait->note = boxes.note(
                    QStringLiteral("Результаты дописываются"),
                    QStringLiteral("Записи урока передаются в файл результатов. Подождите "
                                   "несколько секунд…"));
        });
        file.awaitDelivery(waitMs, [wait, &file, &boxes, close](bool delivered) {
            // Set before the note is deleted, so a quietMs timer that fires after delivery has
            // ended shows no note; deleting a null QPointer does nothing.
            wait->over = true;
            delete wait->note;
            if (!delivered)
                boxes.inform(QStringLiteral("Результаты ещё не в файле"), file.waitingReport(),
                             QStringLiteral("recordsWaiting"));
            close();
        });
    };
}

} // namespace platform
