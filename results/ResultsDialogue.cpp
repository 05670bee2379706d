// The results window's way out: the summary, the question about printing,
// the report and the end of the program.

#include "lesson/Lesson.h"
#include "results/Report.h"
#include "results/ResultsWindow.h"
#include "widgets/Frame.h"
#include "widgets/Label.h"
#include "widgets/Look.h"
#include "widgets/Picture.h"

using widgets::Label;
using widgets::LabelButton;

void ResultsWindow::connectHandlers() {
    connect(Image3, &widgets::Picture::clicked, this, [this] { finish(); });
    connect(Нет->label(), &Label::clicked, this, [this] {
        Нет->setEnabled(false);
        end();
    });
    connect(Да->label(), &Label::clicked, this, [this] { askForPaper(); });
    connect(Отмена->label(), &Label::clicked, this, [this] { end(); });
    connect(OK->label(), &Label::clicked, this, [this] { print(); });
    for (LabelButton* b : {Да.get(), Нет.get(), OK.get(), Отмена.get()})
        connect(b->label(), &Label::hovered, this, [b] { b->setOutlineColor(look::orange); });
    connect(Frame2, &widgets::Frame::hovered, this, [this] {
        for (LabelButton* b : {Да.get(), Нет.get(), OK.get(), Отмена.get()})
            b->setOutlineColor(look::lightBlue);
    });
}

void ResultsWindow::finish() {
    lesson_.PlayNamedSound(QStringLiteral("click2"));
    lesson_.log.AppendSummary();
    Frame1->show();
    Frame2->show();
    Да->setVisible(true);
    Нет->setVisible(true);
    Хотите->setText(QStringLiteral(" Напечатать результат? "));
    Image3->hide();
    Frame9->hide();
}

void ResultsWindow::askForPaper() {
    lesson_.PlayNamedSound(QStringLiteral("click2"));
    Хотите->setText(QStringLiteral(" Вставьте в принтер лист А5 и нажмите OK "));
    Да->setVisible(false);
    Нет->setVisible(false);
    OK->setVisible(true);
    Отмена->setVisible(true);
}

// The report goes out in the background; the program ends once it is printed
// or saved. Отмена waits too, so that the news of where it went is seen.
void ResultsWindow::print() {
    OK->setEnabled(false);
    Отмена->setEnabled(false);
    report::print(lesson_.services.printer, lesson_.state, lesson_.services.clock.now(),
                  [this] { end(); });
}

void ResultsWindow::end() {
    lesson_.services.ending.end();
}
