/*
 * Builds window "secret2" on the shared TeacherWindow layout. Frame3 holds an instructions label
 * that draws its paragraphs at fixed twip positions, with red example addresses placed in the gaps
 * between them; Label1 holds a second text below. Each edit of the path box is copied into
 * NetworkPath in the lesson state. accept refuses an empty box, a path not starting with two
 * backslashes, and a path resultsPathProblem rejects. On success it enables the network controls
 * of the start window and stores the path as "ff2" and the setup count as "net2". cancel only
 * re-enables the start window's Frame2 and goes back.
 */
#include "results_log/teacher/NetworkWindow.h"

#include "lesson/Lesson.h"
#include "lesson/state/WindowNames.h"
#include "platform/ResultsPath.h"
#include "widgets/Frame.h"
#include "widgets/Label.h"
#include "widgets/Look.h"
#include "widgets/TextBox.h"
#include "widgets/Twips.h"

#include <QPainter>

using widgets::Frame;
using widgets::Label;

namespace {
// In Design's field order, in twips: title, Frame1 width 9345, the Frame2 rect, the path box's
// left at 1560, the message line's rect within Frame2, and the message line's first text.
const TeacherWindow::Design design{
    QStringLiteral("Передача результатов тестирования в компьютер учителя"),
    9345,
    QRectF(2040, 3900, 6585, 1365),
    1560,
    QRectF(1560, 1050, 3435, 240),
    QStringLiteral("Нужно ввести имя файла в папке Test")};

// A paragraph of the instructions placed at a fixed point of its label, so
// that the red examples, which are labels of their own, fill the gaps left
// between paragraphs.
struct Paragraph {
    // Tops must not decrease from one paragraph to the next, since each paragraph's box ends where
    // the next one begins.
    double left, top; // twips within the label
    QString text;
};

// Label3 sits at (180, 120) in Frame3, so the examples fall between these tops. Label7 at 1890 in
// Frame3 covers 1770 to 2010 in the label, just above the paragraph at 2040. Label6 covers 2670 to
// 2910, just above the paragraph at 2910. Label8 spans 1620 to 5415 across from the top at 3150,
// which is why the last paragraph starts at left 5515.
const QList<Paragraph> paragraphs = {
    {0, 0,
     QStringLiteral("Для такой работы нужна локальная сеть в классе, а компьютеры учеников "
                    "должны быть пронумерованы. На компьютере учителя, на диске С:, создайте "
                    "папку Test, откройте к ней общий доступ и разрешите изменять в ней файлы "
                    "по сети. Затем на каждом компьютере ученика:\n"
                    "1) откройте папку «Сетевое окружение»;\n"
                    "2) найдите и откройте в ней папку Test;\n"
                    "3) запомните адрес папки из адресной строки, например:")},
    {0, 2040,
     QStringLiteral("4) введите ниже адрес файла в папке Test для этого компьютера — удобно "
                    "по его номеру. Для первого компьютера:")},
    {0, 2910, QStringLiteral("для второго компьютера:")},
    {5515, 3150, QStringLiteral("и так далее.")},
};

const QString instructions = QStringLiteral(
    "Запись результатов в компьютер учителя начинается кнопкой «Работа в сети» первого окна "
    "программы: эта кнопка становится доступной после такой настройки. Если сети нет, можно "
    "работать автономно, кнопкой «Автономная работа». Так же ученик работает и сам, вне класса.");

// Instructions drawn as placed paragraphs; its text is all of them.
class ParagraphLabel : public Label {
public:
    // The label's text is every paragraph joined by newlines, so text() returns all of them even
    // though paintEvent draws them itself.
    ParagraphLabel(QWidget* parent, const QString& name, QList<Paragraph> paragraphs)
        : Label(parent, name, QString()), paragraphs_(std::move(paragraphs)) {
        QStringList texts;
        for (const Paragraph& p : paragraphs_)
            texts << p.text;
        setText(texts.join(QLatin1Char('\n')));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        for (qsizetype i = 0; i < paragraphs_.size(); ++i) {
            const Paragraph& p = paragraphs_[i];
            // A paragraph's box runs from its top down to the next paragraph's top when that one
            // is lower, and otherwise to the bottom of the label. For example, the paragraph at
            // 2040 runs down to 2910.
            const int top = twips::toPixels(p.top);
            const int bottom = i + 1 < paragraphs_.size() && paragraphs_[i + 1].top > p.top
                                   ? twips::toPixels(paragraphs_[i + 1].top)
                                   : height();
            // The box runs from the paragraph's left to the label's right edge, so the last
            // paragraph at left 5515 wraps within the space that is left.
            const QRect area(twips::toPixels(p.left), top, width() - twips::toPixels(p.left),
                             bottom - top);
            painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, p.text);
        }
    }

private:
    QList<Paragraph> paragraphs_;
};

// A red label at a design rect in twips, relative to the parent frame.
Label* example(Frame* parent, const QString& name, const QString& text, const QRectF& rect) {
    auto* label = new Label(parent, name, text);
    label->setTextColor(look::red);
    twips::setRect(label, rect);
    return label;
}
} // namespace

NetworkWindow::NetworkWindow(Lesson& lesson) : TeacherWindow(name, lesson, design) {
    Frame3 = new Frame(Frame1, QStringLiteral("Frame3"));
    twips::setRect(Frame3, 450, 150, 8895, 4245);
    // Label3 must be built before load(), which sets its font.
    Label3 = new ParagraphLabel(Frame3, QStringLiteral("Label3"), paragraphs);
    twips::setRect(Label3, 180, 120, 8625, 3915);
    Label7 = example(Frame3, QStringLiteral("Label7"),
                     QStringLiteral("\\\\Имя учительского компьютера\\Test"),
                     QRectF(2220, 1890, 3345, 240));
    Label6 = example(Frame3, QStringLiteral("Label6"),
                     QStringLiteral("\\\\Имя учительского компьютера\\Test\\1.txt"),
                     QRectF(1830, 2790, 3795, 240));
    Label8 = example(Frame3, QStringLiteral("Label8"),
                     QStringLiteral("\\\\Имя учительского компьютера\\Test\\2.txt"),
                     QRectF(1800, 3270, 3795, 240));
    Label1 = new Label(Frame1, QStringLiteral("Label1"), instructions);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twips::setRect(Label1, 270, 5250, 8955, 1725);
    load();
}

void NetworkWindow::pathChanged(const QString& text) {
    lesson_.state.NetworkPath = text;
}

void NetworkWindow::accept() {
    LessonState& s = lesson_.state;
    // Every press of OK is counted, refused ones too. The count is stored in "net2" only when the
    // path is accepted.
    countUp(s.NetworkSetupCount);
    if (Text2->text().isEmpty()) {
        lesson_.services.sounds.beep();
        showMessage(QStringLiteral("Нужно ввести адрес файла на учительском компьютере!"));
        Text2->setFocus();
        return;
    }
    // Unlike the other refusals, this one gives no beep and empties the box. The empty text also
    // reaches NetworkPath through pathChanged.
    if (!s.NetworkPath.startsWith(QLatin1String("\\\\"))) {
        showMessage(QStringLiteral("Адрес должен начинаться так: \\\\"));
        Text2->clear();
        return;
    }
    if (const QString problem = platform::resultsPathProblem(s.NetworkPath); !problem.isEmpty()) {
        lesson_.services.sounds.beep();
        showMessage(QStringLiteral("Такой адрес не подходит: %1").arg(problem));
        Text2->setFocus();
        return;
    }
    // The start window is fetched before returnToStart shows it. Its Label10, Frame2 and Label9
    // are enabled, and only then are both settings written.
    Label5->hide();
    QWidget* start = lesson_.desktop.window(window::start);
    returnToStart(QStringLiteral("Text2"), QStringLiteral("Frame3"));
    for (const char* control : {"Label10", "Frame2", "Label9"})
        widgets::control(start, QString::fromLatin1(control))->setEnabled(true);
    lesson_.settings.write(SettingsStore::ff2, s.NetworkPath);
    lesson_.settings.write(SettingsStore::net2, QString::number(s.NetworkSetupCount));
}

// Nothing is saved. Only the start window's Frame2 is re-enabled.
void NetworkWindow::cancel() {
    QWidget* start = lesson_.desktop.window(window::start);
    widgets::control(start, QStringLiteral("Frame2"))->setEnabled(true);
    returnToStart(QStringLiteral("Text2"), QStringLiteral("Frame3"));
}
