// Charts of staves: staves of a row on one line, rows one under the other, captions under
// their staves, the heading over all, columns that line up when asked to.
#include "notation/LaidDrawing.h"
#include "notation/StaffChart.h"
#include "notation/StaffLayout.h"

#include <QTest>

using namespace notation;
using L = Letter;
using D = Duration;

namespace {

StaffModel keyOnly(int fifths) {
    StaffModel m;
    m.keyFifths = fifths;
    return m;
}

// Staves of different heights and widths: a note high above the staff, a long bar, a bass
// staff reaching low.
StaffChart sample(bool equalColumns) {
    StaffModel high;
    high.add(note(pitch(L::E, 6), D::Quarter));
    StaffModel longBar;
    longBar.time = {4, 4};
    for (int k = 0; k < 8; ++k)
        longBar.add(note(pitch(L::G, 4), D::Eighth).beam(k / 2));
    longBar.add(bar(BarKind::Final));
    StaffModel bass = keyOnly(-3);
    bass.clef = Clef::Bass;
    bass.add(note(pitch(L::C, 2)));
    StaffChart chart;
    chart.heading = QStringLiteral("Примеры");
    chart.equalColumns = equalColumns;
    chart.rows = {{{keyOnly(2), QStringLiteral("ре мажор\nили си минор")},
                   {high, QStringLiteral("ми")},
                   {longBar, QString()}},
                  {{bass, QStringLiteral("ми-бемоль мажор или до минор, длинная подпись")},
                   {keyOnly(-1), QStringLiteral("фа мажор")}}};
    return chart;
}

// The frame of staff (row, column) laid out alone, moved to where the chart puts it.
QRectF placedFrame(const StaffChart& chart, const ChartLayout& layout, int row, int column) {
    return StaffLayout(chart.rows[row][column].staff)
        .frame()
        .translated(layout.origin(row, column));
}

QList<RecordingCanvas::Call> texts(const ChartLayout& layout, const QString& line) {
    QList<RecordingCanvas::Call> found;
    for (const RecordingCanvas::Call& c : layout.drawing().of(RecordingCanvas::Kind::Text))
        if (c.text == line)
            found.append(c);
    return found;
}

} // namespace

class StaffChartTest : public QObject {
    Q_OBJECT
private slots:
    void rowsAndCells_data();
    void rowsAndCells();
    void captionsAndHeading();
    void equalColumnsLineUp();
    void aChartHasNoElementsToPointAt();
};

void StaffChartTest::rowsAndCells_data() {
    QTest::addColumn<bool>("equalColumns");
    QTest::newRow("own widths") << false;
    QTest::newRow("equal columns") << true;
}

// The staves of a row share the line their top staff line is on; each staff lies in its
// cell, the cells of a row side by side, each row under the one above.
void StaffChartTest::rowsAndCells() {
    QFETCH(bool, equalColumns);
    const StaffChart chart = sample(equalColumns);
    const ChartLayout layout(chart);
    double rowTop = -1e9;
    for (int r = 0; r < chart.rows.size(); ++r) {
        double cellsRight = -1e9;
        for (int c = 0; c < chart.rows[r].size(); ++c) {
            QCOMPARE(layout.origin(r, c).y(), layout.origin(r, 0).y());
            const QRectF cell = layout.cell(r, c);
            const QRectF staff = placedFrame(chart, layout, r, c);
            QVERIFY(cell.contains(staff));
            QVERIFY(layout.frame().contains(cell));
            QVERIFY(cell.left() >= cellsRight + chart.columnGap - 1e-9);
            QVERIFY(cell.top() >= rowTop);
            cellsRight = cell.right();
        }
        // The top line of every staff is drawn at the row's line, from the staff's origin.
        const double y = layout.origin(r, 0).y();
        int lines = 0;
        for (const RecordingCanvas::Call& call : layout.drawing().of(RecordingCanvas::Kind::Line))
            if (qFuzzyCompare(call.a.y(), y) && qFuzzyCompare(call.b.y(), y))
                ++lines;
        QCOMPARE(lines, chart.rows[r].size());
        rowTop = layout.cell(r, 0).bottom() + chart.rowGap - 1e-9;
    }
    QVERIFY(layout.origin(2, 0).isNull() && layout.cell(0, 5).isNull());
}

// A caption's lines are centred under its staff, below everything the staff draws; the
// heading is centred over the chart, above the first row.
void StaffChartTest::captionsAndHeading() {
    const StaffChart chart = sample(false);
    const ChartLayout layout(chart);
    const QRectF staff = placedFrame(chart, layout, 0, 0);
    const auto first = texts(layout, QStringLiteral("ре мажор"));
    const auto second = texts(layout, QStringLiteral("или си минор"));
    QCOMPARE(first.size(), 1);
    QCOMPARE(second.size(), 1);
    QCOMPARE(first[0].rect.center().x(), layout.cell(0, 0).center().x());
    QCOMPARE(second[0].rect.center().x(), layout.cell(0, 0).center().x());
    QVERIFY(first[0].rect.top() >= staff.bottom());
    QVERIFY(second[0].rect.top() >= first[0].rect.bottom() - 0.01);
    QVERIFY(second[0].rect.bottom() <= layout.cell(0, 0).bottom() + 1e-9);

    const auto heading = texts(layout, QStringLiteral("Примеры"));
    QCOMPARE(heading.size(), 1);
    QVERIFY(heading[0].rect.bottom() <= layout.cell(0, 0).top());
    const QRectF inner = layout.frame().adjusted(0.3, 0.3, -0.3, -0.3);
    QVERIFY(qAbs(heading[0].rect.center().x() - inner.center().x()) < 1e-9);
    // A caption wider than its staff widens its cell.
    const auto wide =
        texts(layout, QStringLiteral("ми-бемоль мажор или до минор, длинная подпись"));
    QCOMPARE(wide.size(), 1);
    QCOMPARE(wide[0].rect.width(), layout.cell(1, 0).width());
}

void StaffChartTest::equalColumnsLineUp() {
    const ChartLayout equal(sample(true));
    const ChartLayout own(sample(false));
    for (int c = 0; c < 2; ++c) {
        QCOMPARE(equal.cell(1, c).left(), equal.cell(0, c).left());
        QCOMPARE(equal.cell(1, c).width(), equal.cell(0, 2).width());
    }
    QVERIFY(own.cell(0, 1).width() < own.cell(0, 2).width());
}

void StaffChartTest::aChartHasNoElementsToPointAt() {
    const LaidDrawing laid(sample(false));
    QVERIFY(laid.chart() && !laid.staff() && !laid.keyboard());
    QCOMPARE(laid.frame(), ChartLayout(sample(false)).frame());
    const QRectF area(0, 0, 600, 300);
    QVERIFY(laid.rectOf(0, area).isEmpty());
    QVERIFY(laid.outlineOf(0, area).isEmpty());
    QCOMPARE(laid.elementAt(area.center(), area), -1);
    QCOMPARE(laid.recording().calls().size(), ChartLayout(sample(false)).drawing().calls().size());
}

QTEST_MAIN(StaffChartTest)
#include "tst_staff_chart.moc"
