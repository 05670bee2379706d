/*
 * Builds window "secret" on the shared TeacherWindow layout, with two wrapped instruction labels
 * in Frame1. Each edit of the path box is copied into StandalonePath in the lesson state. accept
 * refuses an empty path or one that resultsPathProblem rejects, beeping and showing the reason.
 * Otherwise it stores the path as setting "ff" and returns to the start window. cancel returns the
 * same way without saving. Unlike the network window, no prefix is required and no start-window
 * controls are enabled.
 */
#include "results_log/teacher/ReplaceFileWindow.h"

#include "lesson/Lesson.h"
#include "platform/ResultsPath.h"
#include "widgets/Frame.h"
#include "widgets/Label.h"
#include "widgets/TextBox.h"
#include "widgets/Twips.h"

using widgets::Label;

namespace {
// In twips: Frame1 width 10395, the Frame2 rect, the path box's left at 1710, and the message
// line's rect.
const TeacherWindow::Design design{QStringLiteral("Замена секретного файла"),
                                   10395,
                                   QRectF(1650, 1110, 6585, 1365),
                                   1710,
                                   QRectF(1260, 1020, 4215, 315),
                                   QStringLiteral("Введите адрес нового секретного файла")};

// The default path starts with a Cyrillic "С", as the program has always shown it.
const QString defaultPathNote = QStringLiteral(
    "По умолчанию программа хранит секретный файл по адресу С:\\Program Files\\ms.txt. "
    "Если вы думаете, что ученики нашли этот адрес, замените секретный файл: "
    "введите в поле ниже адрес нового файла.");

const QString instructions = QStringLiteral(
    "Для нового файла можно взять любую существующую папку компьютера или создать новую. "
    "Имя файла придумайте сами; создавать файл не нужно — программа создаст его сама. "
    "Расширение .txt обязательно.\n\n"
    "Пример: C:\\Comand\\sdf.txt — здесь учитель заранее создал папку Comand на диске C.\n\n"
    "Адрес должен быть полным: с буквой диска и именами действительно существующих "
    "или только что созданных папок. Затем нажмите OK; чтобы отказаться от замены, "
    "нажмите Отмена.\n\n"
    "Замену, если нужно, сделайте на каждом компьютере, где установлена программа. "
    "Запомните новый адрес: если он забудется, файл придётся заменить ещё раз.");

// A wrapped label aligned to the top left, at a design rect in twips.
Label* textLabel(QWidget* parent, const QString& name, const QString& text, const QRectF& rect) {
    auto* label = new Label(parent, name, text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twips::setRect(label, rect);
    return label;
}
} // namespace

// Both labels must exist before load(), which sets their fonts and resizes Label1 to 70% of the
// screen height, whatever rect is given here.
ReplaceFileWindow::ReplaceFileWindow(Lesson& lesson) : TeacherWindow(name, lesson, design) {
    Label3 =
        textLabel(Frame1, QStringLiteral("Label3"), defaultPathNote, QRectF(1260, 90, 7695, 975));
    Label1 =
        textLabel(Frame1, QStringLiteral("Label1"), instructions, QRectF(420, 2640, 9225, 3495));
    load();
}

void ReplaceFileWindow::pathChanged(const QString& text) {
    lesson_.state.StandalonePath = text;
}

void ReplaceFileWindow::accept() {
    // The check uses the state, which pathChanged keeps equal to the box's text.
    if (lesson_.state.StandalonePath.isEmpty()) {
        lesson_.services.sounds.beep();
        showMessage(QStringLiteral("Нужно ввести адрес нового секретного файла!"));
        Text2->setFocus();
        return;
    }
    // A path that could not hold the results is refused here, with the reason.
    if (const QString problem = platform::resultsPathProblem(lesson_.state.StandalonePath);
        !problem.isEmpty()) {
        lesson_.services.sounds.beep();
        showMessage(QStringLiteral("Такой адрес не подходит: %1").arg(problem));
        Text2->setFocus();
        return;
    }
    Label5->hide();
    // "ff" is written only after both checks pass. returnToStart then empties the start window's
    // Text3 and hides its Frame1.
    lesson_.settings.write(SettingsStore::ff, lesson_.state.StandalonePath);
    returnToStart(QStringLiteral("Text3"), QStringLiteral("Frame1"));
}

void ReplaceFileWindow::cancel() {
    returnToStart(QStringLiteral("Text3"), QStringLiteral("Frame1"));
}
