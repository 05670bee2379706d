// Ending the program and telling the user about failures.

#include "Fakes.h"
#include "OutboxProbe.h"
#include "platform/AppEnding.h"
#include "platform/LessonEnd.h"
#include "platform/MessageBoxes.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// A window that, like the program's, refuses to close unless allowed.
class StubbornWindow : public QWidget {
public:
    // The ending's callback sets this to true, so each window closes only once that callback has
    // run.
    bool allowed = false;

protected:
    void closeEvent(QCloseEvent* event) override { event->setAccepted(allowed); }
};

// Counts sync() calls so the tests can check that settings are synced exactly once, before the
// ending's callback.
class CountingSettings : public fakes::Settings {
public:
    void sync() override { ++syncs; }
    int syncs = 0;
};

// Only visible boxes are counted, so a box that has been closed and deleted drops out of the list.
QList<QMessageBox*> warningBoxes() {
    QList<QMessageBox*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            boxes << box;
    return boxes;
}

} // namespace

class EndingTest : public QObject {
    Q_OBJECT

private slots:
    // end() runs inside the event loop, and the loop's exit code shows how it left: 0 from end(),
    // 99 from the safety net.
    void endingSyncsAllowsClosesAndLeavesTheLoop() {
        CountingSettings settings;
        StubbornWindow first, second;
        first.show();
        second.show();
        QStringList steps;
        // The recorded step shows the ordering: sync has already happened once, and both windows
        // are still open when this callback runs.
        platform::AppEnding ending(settings, [&] {
            steps << QString("before close, synced %1, visible %2")
                         .arg(settings.syncs)
                         .arg(first.isVisible() && second.isVisible());
            first.allowed = second.allowed = true;
        });
        QVERIFY(!ending.ending());

        // A zero-delay single shot queues end(), so it runs only after exec() has started the loop
        // it must leave.
        QTimer::singleShot(0, [&] { ending.end(); });
        QTimer safetyNet; // only if end() failed to leave the loop
        safetyNet.callOnTimeout([] { qApp->exit(99); });
        safetyNet.start(5000);
        const int exitCode = qApp->exec();

        QCOMPARE(exitCode, 0);
        QVERIFY(ending.ending());
        QCOMPARE(steps, QStringList{"before close, synced 1, visible 1"});
        QVERIFY(!first.isVisible() && !second.isVisible());
        ending.end(); // already ending: nothing runs again
        QCOMPARE(settings.syncs, 1);
        QCOMPARE(steps.size(), 1);
    }

    // At the end the records still on their way are given a few seconds; a
    // note says so while the wait lasts, and records still waiting then are
    // named in a last message before the program closes.
    void theEndWaitsForRecordsAndNamesThoseStillWaiting_data() {
        QTest::addColumn<bool>("reachable");
        QTest::newRow("the file takes them") << true;
        QTest::newRow("the file refuses them") << false;
    }
    void theEndWaitsForRecordsAndNamesThoseStillWaiting() {
        QFETCH(bool, reachable);
        QTemporaryDir dir;
        // The "away" folder is never made, so in the second row the records cannot reach their
        // file and stay waiting.
        const QString target = dir.path() + (reachable ? "/log.txt" : "/away/log.txt");
        fakes::Messages quiet;
        platform::FileAppender file("zv", dir.path(), quiet);
        QVERIFY(file.append(target, "Иванов"));
        CountingSettings settings;
        StubbornWindow window;
        window.show();
        platform::AppEnding ending(settings, [&] { window.allowed = true; });
        platform::MessageBoxes boxes;
        // The ending waits on this delivery before closing. The 1500 here is the wait limit, well
        // inside the 10000 safety net.
        ending.setFinishing(platform::deliverBeforeEnding(file, boxes, 1500));

        bool noteSeen = false;
        QString lastMessage;
        QTimer watcher;
        // Polls every 20 ms. It notes whether the waiting note ever appears and clicks OK on the
        // last "recordsWaiting" box so the ending can go on.
        watcher.callOnTimeout([&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                noteSeen = noteSeen || (w->objectName() == "platformNote" && w->isVisible());
                if (auto* box = qobject_cast<QMessageBox*>(w);
                    box && box->isVisible() && box->objectName() == "recordsWaiting") {
                    lastMessage = box->text();
                    box->button(QMessageBox::Ok)->click();
                }
            }
        });
        watcher.start(20);
        QTimer::singleShot(0, [&] { ending.end(); });
        QTimer safetyNet;
        safetyNet.callOnTimeout([] { qApp->exit(99); });
        safetyNet.start(10000);
        QCOMPARE(qApp->exec(), 0);
        QVERIFY(!window.isVisible());
        // The note shows only while records still wait. In the first row delivery finishes before
        // it is needed.
        QCOMPARE(noteSeen, !reachable);
        if (reachable) {
            QCOMPARE(lastMessage, QString());
            // The record reached the file before closing, so no last message named anything.
            QCOMPARE(probe::contentOf(target), QByteArray("\xc8\xe2\xe0\xed\xee\xe2"));
        } else {
            QVERIFY2(lastMessage.contains(target) && lastMessage.contains("при следующем запуске"),
                     qPrintable(lastMessage));
        }
    }

    void warningsShowWithoutBlocking() {
        platform::MessageBoxes messages;
        messages.warn("Результаты не записаны", "Папка не существует.");
        messages.warn("Второе", "Ещё одно.");
        // warn() has returned: the boxes are not modal and wait for the user.
        const QList<QMessageBox*> boxes = warningBoxes();
        QCOMPARE(boxes.size(), 2);
        QMessageBox* first =
            boxes.first()->windowTitle() == "Результаты не записаны" ? boxes.first() : boxes.last();
        QCOMPARE(first->windowTitle(), QString("Результаты не записаны"));
        QCOMPARE(first->text(), QString("Папка не существует."));
        QCOMPARE(first->icon(), QMessageBox::Warning);
        QCOMPARE(first->windowModality(), Qt::NonModal);
        QVERIFY(first->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QPushButton* ok = qobject_cast<QPushButton*>(first->button(QMessageBox::Ok));
        QVERIFY(ok);
        QCOMPARE(ok->text(), QString("OK"));
        // QPointer turns null when the box is deleted, so the check below needs no dangling
        // pointer.
        QPointer<QMessageBox> watched(first);
        QTest::mouseClick(ok, Qt::LeftButton);
        // Deletion on close is deferred, so the check is retried until the event loop has deleted
        // the box.
        QTRY_VERIFY(watched.isNull()); // deleted on close
        // Closing one box leaves the other warning showing.
        QCOMPARE(warningBoxes().size(), 1);
    }
};

QTEST_MAIN(EndingTest)
#include "tst_ending.moc"
