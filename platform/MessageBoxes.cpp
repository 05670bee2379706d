#include "platform/MessageBoxes.h"

#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

namespace {
// A shade over the program's window that takes the pointer, with the box in
// its middle.
class Veil : public QWidget {
public:
    explicit Veil(QWidget* box) {
        setObjectName(QStringLiteral("messageVeil"));
        setAttribute(Qt::WA_NoMousePropagation);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(box, 0, Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(0, 0, 64, 70));
    }
};
} // namespace

QMessageBox* MessageBoxes::open(int icon, const QString& name, const QString& title,
                                const QString& text) {
    auto* box = new QMessageBox(static_cast<QMessageBox::Icon>(icon), title, text, QMessageBox::Ok);
    box->setObjectName(name);
    QPushButton* ok = qobject_cast<QPushButton*>(box->button(QMessageBox::Ok));
    ok->setText(QStringLiteral("OK"));
    if (!host_) {
        box->setWindowModality(Qt::NonModal);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowFlag(Qt::WindowStaysOnTopHint);
        box->show();
        return box;
    }
    // Inside the window: the title goes on the box itself.
    box->setWindowFlags(Qt::Widget);
    box->setAutoFillBackground(true);
    // Light yellow like the program's windows, opaque over the veil.
    box->setStyleSheet(QStringLiteral(
        "QMessageBox { background: rgb(255, 255, 192); border: 2px solid rgb(0, 0, 192); }"));
    box->setText(QStringLiteral("<b>%1</b><br><br>%2")
                     .arg(title.toHtmlEscaped(), text.toHtmlEscaped().replace('\n', "<br>")));
    box->setTextFormat(Qt::RichText);
    auto* veil = new Veil(box);
    // The veil goes with the box at once (the keyboard goes back to the form
    // under it) and is deleted later.
    QObject::connect(box, &QDialog::finished, veil, [veil] {
        veil->hide();
        veil->deleteLater();
    });
    host_(veil);
    veil->show();
    box->show();
    ok->setFocus(Qt::OtherFocusReason);
    return box;
}

void MessageBoxes::warn(const QString& title, const QString& text) {
    open(QMessageBox::Warning, QStringLiteral("platformWarning"), title, text);
}

void MessageBoxes::inform(const QString& title, const QString& text, const QString& name) {
    QPointer<QMessageBox> box = open(QMessageBox::Information, name, title, text);
    QEventLoop loop;
    QObject::connect(box, &QDialog::finished, &loop, &QEventLoop::quit);
    QObject::connect(box, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (box && box->isVisible())
        loop.exec();
}

} // namespace platform

namespace platform {

QWidget* MessageBoxes::note(const QString& title, const QString& text) {
    auto* box = new QLabel(
        QStringLiteral("<b>%1</b><br><br>%2").arg(title.toHtmlEscaped(), text.toHtmlEscaped()));
    box->setObjectName(QStringLiteral("platformNote"));
    box->setTextFormat(Qt::RichText);
    box->setMargin(24);
    box->setAutoFillBackground(true);
    box->setStyleSheet(QStringLiteral(
        "QLabel { background: rgb(255, 255, 192); border: 2px solid rgb(0, 0, 192); }"));
    if (!host_) {
        box->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        box->show();
        return box;
    }
    auto* veil = new Veil(box);
    veil->setObjectName(QStringLiteral("noteVeil"));
    host_(veil);
    veil->show();
    // The veil holds the keyboard: nothing reaches the forms under it.
    veil->setFocusPolicy(Qt::StrongFocus);
    veil->setFocus(Qt::OtherFocusReason);
    return veil;
}

} // namespace platform
