/*
 * Drives a ProgressChart widget through Qt Test. Before each test, init makes a fresh 900 by 194
 * chart, loads eleven red speeds and nine blue smoothed averages, and lets it finish redrawing;
 * cleanup deletes it afterwards. Tests read the ranges through bottomMin/Max and leftMin/Max. They
 * move the mouse either with synthetic events sent to the plot widget or by calling cht1MouseMove
 * directly. They check the axes, zoom and pan, the track bar, the cursor line and the Label1
 * readout, value marks, and saving or copying the picture. Pixel positions always come from the
 * plot's own axes, so the tests follow whatever layout the widget settles on.
 */
#include <qcustomplot.h>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>

#include "ChartMarks.h"
#include "Hints.h"
#include "PictureProbe.h"
#include "ProgressChart.h"
#include "SaveFile.h"

namespace {

// Expected mark and readout texts put this character between thousands groups.
const QChar kNbsp(0x00A0);

// Turns a running day number into a 2024 date, taking 28 days to a month and cycling twelve
// months. Day 0 is "01.01.24.", day 3 is "04.01.24." and day 28 is "01.02.24.".
std::string DateLabel(int day) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.24.", day % 28 + 1, day / 28 % 12 + 1);
    return text;
}

// Each value gets the label of its own day, counted from firstDay, and the same colour throughout.
dovin::ChartSeries MakeSeries(const std::vector<double>& values, std::uint32_t colour, int firstDay = 0) {
    dovin::ChartSeries series;
    for (std::size_t i = 0; i < values.size(); ++i)
        series.append(values[i], DateLabel(firstDay + static_cast<int>(i)), colour);
    return series;
}

// Race speeds; point 6 is 1234.5 to show the thousands group in the readout.
const std::vector<double> kSpeeds = {500, 520, 480, 600, 550, 523, 1234.5, 510, 530, 540, 560};
// Smoothed averages: values no speed has, so a mark of series 1 would be recognised.
const std::vector<double> kAverages = {501.25, 502.25, 503.25, 504.25, 505.25,
                                       506.25, 507.25, 508.25, 509.25};

// Both ends of one axis range, read from the chart's getters so a range can be compared before and
// after a change.
struct Span {
    double min, max;
};

}  // namespace

class TestProgressChart : public QObject {
    Q_OBJECT

    ProgressChart* chart = nullptr;

    // Speeds become series 0 in red and averages series 1 in blue. The averages' labels start at
    // day 2, but their points still sit on indices from 0.
    void load(const std::vector<double>& speeds, const std::vector<double>& averages) {
        chart->setSeries(MakeSeries(speeds, dovin::kColourRed), MakeSeries(averages, dovin::kColourBlue, 2));
    }
    QRect area() const { return chart->plottingArea(); }
    // Rounds the plot's pixel for an index, so a mouse sent there reads that point. A fractional
    // index such as 6.4 gives a pixel between two points.
    int pixelOfPoint(double index) const {
        return static_cast<int>(std::lround(chart->plot()->xAxis->coordToPixel(index)));
    }
    Span bottom() const { return {chart->bottomMin(), chart->bottomMax()}; }
    Span left() const { return {chart->leftMin(), chart->leftMax()}; }
    // Gives the event both its local and its global position and sends it straight to the plot
    // widget, so it is handled at once, before the next line runs.
    void sendMouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(pos), chart->plot()->mapToGlobal(QPointF(pos)), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(chart->plot(), &event);
    }

  private slots:
    void init() {
        chart = new ProgressChart;
        chart->resize(900, 194);
        chart->show();
        // Waiting until the window is exposed gives the plot its final size before any pixel is
        // computed from it.
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        load(kSpeeds, kAverages);
        // New data changes the value labels' width, and with it the plot's: let the chart
        // finish the redraw that spaces the date labels for the new width.
        QCoreApplication::processEvents();
    }
    void cleanup() {
        delete chart;
        chart = nullptr;
    }

    // leftMax is the highest value of both series, speed point 6's 1234.5, and leftMin is speed
    // point 2's 480. The bottom range covers indices 0 to 10 of the longer series, and there is no
    // point 11, so its label is empty.
    void showsTheSeriesOverTheirIndices() {
        QCOMPARE(chart->objectName(), QStringLiteral("cht1"));
        QCOMPARE(chart->graph(0)->dataCount(), 11);
        QCOMPARE(chart->graph(1)->dataCount(), 9);
        QCOMPARE(chart->graph(0)->pen().color(), QColor(255, 0, 0));
        QCOMPARE(chart->graph(1)->pen().color(), QColor(0, 0, 255));
        QCOMPARE((chart->graph(1)->data()->constBegin() + 4)->key, 4.0);
        QCOMPARE(chart->bottomMin(), 0.0);
        QCOMPARE(chart->bottomMax(), 10.0);
        QCOMPARE(chart->leftMin(), 480.0);
        QCOMPARE(chart->leftMax(), 1234.5);
        QCOMPARE(chart->plot()->xAxis->range().lower, 0.0);
        QCOMPARE(chart->plot()->xAxis->range().upper, 10.0);
        QCOMPARE(chart->pointLabel(3), QStringLiteral("04.01.24."));
        QVERIFY(chart->pointLabel(11).isEmpty());
        QVERIFY(!chart->isZoomed());
    }

    // With 2000 points not every label fits. Each tick must stand on a whole index, show that
    // point's date label, and lie further from its neighbour than its label is wide.
    void bottomAxisShowsDateLabelsWithoutOverlap() {
        std::vector<double> speeds(2000);
        for (std::size_t i = 0; i < speeds.size(); ++i)
            speeds[i] = 400 + static_cast<double>(i % 97);
        load(speeds, {});
        QCPAxis* axis = chart->plot()->xAxis;
        const QVector<double> ticks = axis->tickVector();
        const QVector<QString> labels = axis->tickVectorLabels();
        // Requiring at least five ticks keeps the gap check from passing on an almost empty axis.
        QVERIFY(ticks.size() >= 5);
        QFontMetrics metrics(axis->tickLabelFont());
        for (int k = 0; k < ticks.size(); ++k) {
            QCOMPARE(ticks[k], std::round(ticks[k]));
            QCOMPARE(labels[k], chart->pointLabel(static_cast<std::int64_t>(ticks[k])));
            if (k > 0) {
                double gap = axis->coordToPixel(ticks[k]) - axis->coordToPixel(ticks[k - 1]);
                QVERIFY2(gap > metrics.horizontalAdvance(labels[k]), qPrintable(labels[k]));
            }
        }
    }

    // Each step multiplies the span left on both axes: 115 keeps 0.70 and 85 makes it 1.30. So 115
    // then 85 gives 0.70 × 1.30 = 0.91, and 85, 85, 115 gives 1.30 × 1.30 × 0.70 = 1.183.
    void zoomCompoundsOnBothAxes_data() {
        QTest::addColumn<QList<double>>("percents");
        QTest::addColumn<double>("spanLeft");
        QTest::newRow("+") << QList<double>{115} << 0.70;
        QTest::newRow("-") << QList<double>{85} << 1.30;
        QTest::newRow("+ +") << QList<double>{115, 115} << 0.49;
        QTest::newRow("+ -") << QList<double>{115, 85} << 0.91;
        QTest::newRow("- - +") << QList<double>{85, 85, 115} << 1.183;
    }
    void zoomCompoundsOnBothAxes() {
        QFETCH(QList<double>, percents);
        QFETCH(double, spanLeft);
        const Span x0 = bottom(), y0 = left();
        for (double percent : percents)
            chart->zoomByPercent(percent);
        // An unchanged sum of the two ends means each zoom keeps the centre of its range.
        for (auto [now, full] : {std::pair{bottom(), x0}, std::pair{left(), y0}}) {
            QVERIFY(std::fabs((now.max - now.min) - spanLeft * (full.max - full.min)) < 1e-9);
            QVERIFY(std::fabs((now.max + now.min) - (full.max + full.min)) < 1e-9);
        }
        // The y axis the plot draws must match the left range the chart reports.
        QVERIFY(std::fabs(chart->plot()->yAxis->range().size() - spanLeft * (y0.max - y0.min)) < 1e-9);
        QVERIFY(chart->isZoomed());
        // undoZoom must give back exactly the full ranges, with no drift from the compounded
        // steps.
        chart->undoZoom();
        QCOMPARE(chart->bottomMin(), x0.min);
        QCOMPARE(chart->bottomMax(), x0.max);
        QCOMPARE(chart->leftMin(), y0.min);
        QCOMPARE(chart->leftMax(), y0.max);
        QVERIFY(!chart->isZoomed());
    }

    // The track bar shows the middle (100 − 2 × value) percent. At its top value of 50 the view
    // shrinks to index 5 alone, and the values shrink to 857.25, the midpoint of 480 and 1234.5.
    void trackBarNarrowsToTheMiddleAndBack() {
        chart->trckbr1->setValue(50);
        QCOMPARE(chart->bottomMin(), 5.0);
        QCOMPARE(chart->bottomMax(), 5.0);
        QCOMPARE(chart->leftMin(), 857.25);
        QCOMPARE(chart->leftMax(), 857.25);
        // The plot shows the single value in the middle of the plotting area.
        QVERIFY(chart->plot()->xAxis->range().contains(5.0));
        QVERIFY(chart->plot()->xAxis->range().size() < 1e-6);
        QVERIFY(std::fabs(chart->plot()->xAxis->coordToPixel(5.0) - (area().left() + area().width() / 2.0)) <
                1);

        chart->trckbr1->setValue(0);
        QCOMPARE(chart->bottomMin(), 0.0);
        QCOMPARE(chart->bottomMax(), 10.0);
        QCOMPARE(chart->leftMin(), 480.0);
        QCOMPARE(chart->leftMax(), 1234.5);
    }

    void trackBarIgnoresEarlierZooms_data() {
        QTest::addColumn<QList<double>>("before");
        QTest::newRow("+") << QList<double>{115};
        QTest::newRow("- -") << QList<double>{85, 85};
    }
    // The track bar works from the full ranges, so earlier zooms do not change its result. Value
    // 20 always shows the middle 60 percent of 0..10: indices 2 to 8.
    void trackBarIgnoresEarlierZooms() {
        QFETCH(QList<double>, before);
        chart->trckbr1->setValue(20);
        const Span x = bottom(), y = left();
        QCOMPARE(x.max - x.min, 6.0);  // the middle 60 percent
        chart->trckbr1->setValue(0);
        for (double percent : before)
            chart->zoomByPercent(percent);
        chart->trckbr1->setValue(20);
        QCOMPARE(chart->bottomMin(), x.min);
        QCOMPARE(chart->bottomMax(), x.max);
        QCOMPARE(chart->leftMin(), y.min);
        QCOMPARE(chart->leftMax(), y.max);
    }

    // The left drag spans pixels 100 to 400 across and 20 to 80 down. The bottom range becomes the
    // coordinates under the two x positions, and the left maximum becomes the value under the
    // upper edge.
    void mouseDragsZoomAndPan() {
        const QRect a = area();
        const QPoint from(a.left() + 100, a.top() + 20), to(a.left() + 400, a.top() + 80);
        const double x1 = chart->plot()->xAxis->pixelToCoord(from.x());
        const double x2 = chart->plot()->xAxis->pixelToCoord(to.x());
        const double yTop = chart->plot()->yAxis->pixelToCoord(from.y());
        sendMouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        sendMouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        sendMouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        sendMouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        QVERIFY(chart->isZoomed());
        QCOMPARE(chart->bottomMin(), x1);
        QCOMPARE(chart->bottomMax(), x2);
        QCOMPARE(chart->leftMax(), yTop);

        // Right drag by 50 pixels to the right shows what lay 50 pixels further left.
        const Span before = bottom();
        // Units per pixel are taken before the pan. The right drag keeps the span and shifts it by
        // 50 of those pixels toward lower indices.
        const double perPixel = (before.max - before.min) / a.width();
        sendMouse(QEvent::MouseButtonPress, to, Qt::RightButton, Qt::RightButton);
        sendMouse(QEvent::MouseMove, to + QPoint(50, 0), Qt::NoButton, Qt::RightButton);
        sendMouse(QEvent::MouseButtonRelease, to + QPoint(50, 0), Qt::RightButton, Qt::NoButton);
        QVERIFY(std::fabs(chart->bottomMin() - (before.min - 50 * perPixel)) < 1e-9);
        QVERIFY(std::fabs(chart->bottomMax() - (before.max - 50 * perPixel)) < 1e-9);

        // A click is no zoom rectangle.
        chart->undoZoom();
        // A release three pixels from the press, with no move event in between, is taken as a
        // click and zooms nothing.
        sendMouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        sendMouse(QEvent::MouseButtonRelease, from + QPoint(3, 3), Qt::LeftButton, Qt::NoButton);
        QVERIFY(!chart->isZoomed());
    }

    void cursorReadsSeriesZeroUnderTheMouse() {
        // The spy counts afterReplot, which QCustomPlot emits at the end of a full replot. The
        // cursor line and the readout must change without one.
        QSignalSpy fullRedraws(chart->plot(), &QCustomPlot::afterReplot);
        const int y = area().center().y();
        const int x6 = pixelOfPoint(6);
        // QTest::mouseMove goes through the plot's own mouse handling, while cht1MouseMove below
        // calls the handler directly. Both paths must leave CursorX and the line on the same
        // pixel.
        QTest::mouseMove(chart->plot(), QPoint(x6, y));
        // The readout shows series 0's value at the point under the cursor, followed by its unit.
        QCOMPARE(chart->Label1->text(), QStringLiteral("1") + kNbsp + QStringLiteral("234,5 зн/мин"));
        QCOMPARE(chart->CursorX, x6);
        QVERIFY(chart->cursorLineShown());
        QCOMPARE(chart->cursorLineX(), x6);

        const int x5 = pixelOfPoint(5);
        chart->cht1MouseMove(x5, y);
        QCOMPARE(chart->Label1->text(), QStringLiteral("523 зн/мин"));
        QCOMPARE(chart->CursorX, x5);
        QCOMPARE(chart->cursorLineX(), x5);
        // Following the mouse never redraws the series.
        QCOMPARE(fullRedraws.count(), 0);
    }

    void theLineIsOnScreenOnlyWhileShown() {
        // Grabs the plot and checks every row of one pixel column strictly inside the plotting
        // area, leaving out its top and bottom edge rows.
        auto columnIsRed = [this](int x) {
            const QImage image = chart->plot()->grab().toImage();
            for (int y = area().top() + 1; y < area().bottom(); ++y)
                if (image.pixelColor(x, y) != QColor(Qt::red))
                    return false;
            return true;
        };
        const int x = (pixelOfPoint(7) + pixelOfPoint(8)) / 2;  // a flat stretch of both series
        QVERIFY(!columnIsRed(x));
        chart->cht1MouseMove(x, area().center().y());
        QVERIFY(columnIsRed(x));
        // A move just above the area must remove the line from the screen, not only mark it as
        // hidden.
        chart->cht1MouseMove(x, area().top() - 1);
        QVERIFY(!columnIsRed(x));
    }

    void leavingThePlottingAreaRemovesTheLineAndKeepsTheReadout() {
        const int x = pixelOfPoint(5);
        chart->cht1MouseMove(x, area().center().y());
        QVERIFY(chart->cursorLineShown());
        // Each exit starts from inside the area, so each one is a fresh leave: above, just left of
        // it, and area().left() + width(), the first column past its right edge.
        for (QPoint outside : {QPoint(x, area().top() - 1), QPoint(area().left() - 1, area().center().y()),
                               QPoint(area().left() + area().width(), area().center().y())}) {
            chart->cht1MouseMove(x, area().center().y());
            chart->cht1MouseMove(outside.x(), outside.y());
            QCOMPARE(chart->CursorX, -1);
            QVERIFY(!chart->cursorLineShown());
            QCOMPARE(chart->Label1->text(), QStringLiteral("523 зн/мин"));
        }
    }

    void aFullRedrawForgetsTheLine_data() {
        QTest::addColumn<int>("what");
        QTest::newRow("replot") << 0;
        QTest::newRow("zoom") << 1;
        QTest::newRow("marks") << 2;
        QTest::newRow("resize") << 3;
    }
    // Whatever redraws the whole plot must reset CursorX to -1 and drop the line. The cases are a
    // replot, a zoom, turning marks on, and a resize.
    void aFullRedrawForgetsTheLine() {
        QFETCH(int, what);
        const int y = area().center().y();
        chart->cht1MouseMove(pixelOfPoint(3), y);
        QVERIFY(chart->CursorX != -1);
        switch (what) {
            case 0:
                chart->plot()->replot();
                break;
            case 1:
                chart->zoomByPercent(115);
                break;
            case 2:
                chart->chk8->setChecked(true);
                break;
            case 3:
                // The wait lets the resize and the replot it brings run before CursorX is checked.
                chart->resize(800, 194);
                QTest::qWait(50);
                break;
        }
        QCOMPARE(chart->CursorX, -1);
        QVERIFY(!chart->cursorLineShown());
        // The next move draws afresh instead of erasing a line that is gone.
        const int x = pixelOfPoint(4);
        chart->cht1MouseMove(x, y);
        QVERIFY(chart->cursorLineShown());
        QCOMPARE(chart->cursorLineX(), x);
        QCOMPARE(chart->CursorX, x);
    }

    // Two zooms out leave the bottom span at 1.69 × 10 = 16.9 around 5, so the area's edges lie
    // near indices -3.45 and 13.45, beyond the eleven points. The line still follows the mouse
    // there, but the readout keeps point 5's 523.
    void indexOutsideThePointsKeepsTheReadout() {
        chart->cht1MouseMove(pixelOfPoint(5), area().center().y());
        chart->zoomByPercent(85);
        chart->zoomByPercent(85);
        for (int x : {area().left(), area().left() + area().width() - 1}) {
            QVERIFY(std::fabs(chart->plot()->xAxis->pixelToCoord(x) - 5) > 5.5);
            chart->cht1MouseMove(x, area().center().y());
            QCOMPARE(chart->Label1->text(), QStringLiteral("523 зн/мин"));
            QCOMPARE(chart->CursorX, x);
            QVERIFY(chart->cursorLineShown());
        }
    }

    // Marks come only from series 0: eleven of them, one per speed in index order, each with
    // MarkText of its speed. Unchecking restores a picture identical to the plain one.
    void marksShowSeriesZeroOnly() {
        QVERIFY(chart->visibleMarks().isEmpty());
        const QImage plain = chart->plot()->grab().toImage();
        chart->chk8->setChecked(true);
        const QVector<ProgressChart::ValueMark> marks = chart->visibleMarks();
        QCOMPARE(marks.size(), static_cast<int>(kSpeeds.size()));
        for (int k = 0; k < marks.size(); ++k) {
            QCOMPARE(marks[k].index, k);
            QCOMPARE(marks[k].text, dovin::ui::MarkText(kSpeeds[static_cast<std::size_t>(k)]));
        }
        QVERIFY(chart->plot()->grab().toImage() != plain);
        chart->chk8->setChecked(false);
        QVERIFY(chart->visibleMarks().isEmpty());
        QVERIFY(chart->plot()->grab().toImage() == plain);
    }

    // i * 7919 % 400 scatters 200000 values over 300..699, so many points share each pixel column.
    // The marks must run left to right in distinct columns and lie inside the view. No two boxes
    // may overlap, and no in-view point within three indices in the same column may stand higher.
    void marksAreTheHighestOfTheirColumnAndNeverOverlap() {
        std::vector<double> speeds(200000);
        for (std::size_t i = 0; i < speeds.size(); ++i)
            speeds[i] = 300 + static_cast<double>(i * 7919 % 400);
        load(speeds, speeds);
        chart->chk8->setChecked(true);
        chart->zoomByPercent(115);
        QVector<ProgressChart::ValueMark> marks = chart->visibleMarks();
        QCPAxis* xAxis = chart->plot()->xAxis;
        const QCPRange x = xAxis->range(), y = chart->plot()->yAxis->range();
        QVERIFY(marks.size() > 10);
        int lastColumn = -1;
        for (int k = 0; k < marks.size(); ++k) {
            const ProgressChart::ValueMark& mark = marks[k];
            const double value = speeds[static_cast<std::size_t>(mark.index)];
            // x.contains(mark.index) checks the mark's index against the x range shown.
            QVERIFY(x.contains(mark.index));
            QVERIFY(y.contains(value));
            const int column = static_cast<int>(std::floor(mark.anchor.x()));
            QVERIFY(column > lastColumn);
            lastColumn = column;
            // No point of the same pixel column inside the view stands higher.
            for (int i = mark.index - 3; i <= mark.index + 3; ++i) {
                if (i < 0 || i >= static_cast<int>(speeds.size()) || !y.contains(speeds[static_cast<std::size_t>(i)]))
                    continue;
                if (static_cast<int>(std::floor(xAxis->coordToPixel(i))) == column)
                    QVERIFY(speeds[static_cast<std::size_t>(i)] <= value);
            }
            for (int other = 0; other < k; ++other)
                QVERIFY(!marks[other].box.intersects(mark.box));
        }

        // Few points: every one inside the view gets its mark. The points lie on the diagonal of the
        // full view, so zooming on the middle keeps them in sight.
        for (std::size_t i = 0; i < speeds.size(); ++i)
            speeds[i] = 300 + static_cast<double>(i) * 0.002;
        load(speeds, {});
        chart->trckbr1->setValue(49);  // the middle 2 percent: 4000 points
        for (int k = 0; k < 17; ++k)
            chart->zoomByPercent(115);  // 0.7^17 of them: about ten
        marks = chart->visibleMarks();
        const QCPRange few = chart->plot()->xAxis->range(), shown = chart->plot()->yAxis->range();
        int expected = 0;
        // Counts the whole indices inside the x range whose values also lie inside the y range.
        // Each such point must have its own mark.
        for (std::int64_t i = static_cast<std::int64_t>(std::ceil(few.lower)); i <= few.upper; ++i)
            expected += shown.contains(speeds[static_cast<std::size_t>(i)]) ? 1 : 0;
        QVERIFY(expected > 0);
        QCOMPARE(marks.size(), expected);
    }

    void farZoomsKeepWorking_data() {
        QTest::addColumn<double>("percent");
        QTest::newRow("out") << 85.0;
        QTest::newRow("in") << 115.0;
    }
    // Three hundred steps take the span to 0.7^300 or 1.3^300 of the full one. The chart must
    // still show at most one mark, put the cursor on each chosen x, and return exactly to the full
    // view.
    void farZoomsKeepWorking() {
        QFETCH(double, percent);
        chart->cht1MouseMove(pixelOfPoint(5), area().center().y());
        chart->chk8->setChecked(true);
        for (int k = 0; k < 300; ++k)
            chart->zoomByPercent(percent);
        QVERIFY(chart->visibleMarks().size() <= 1);
        for (int x : {area().left(), area().center().x(), area().left() + area().width() - 1}) {
            chart->cht1MouseMove(x, area().center().y());
            QCOMPARE(chart->CursorX, x);
        }
        // The readout is checked only for zooming out, where it still shows point 5's 523 from the
        // first move.
        if (percent < 100)
            QCOMPARE(chart->Label1->text(), QStringLiteral("523 зн/мин"));
        chart->undoZoom();
        QCOMPARE(chart->bottomMax(), 10.0);
        QCOMPARE(chart->visibleMarks().size(), static_cast<int>(kSpeeds.size()));
    }

    // Ten spikes of 510 to 600 among three thousand races of about 300: several races share a
    // pixel column, and every spike gets its mark.
    void spikesGetTheirMarks() {
        std::vector<double> speeds(3000);
        for (std::size_t i = 0; i < speeds.size(); ++i)
            speeds[i] = 295 + static_cast<double>(i % 11);
        std::vector<std::size_t> spikes;
        for (int k = 0; k < 10; ++k) {
            // The spikes stand at 137, 420, 703 and so on to 2684, 283 apart, with values 510,
            // 520, up to 600.
            const std::size_t at = 137 + static_cast<std::size_t>(k) * 283;
            speeds[at] = 510 + 10 * k;
            spikes.push_back(at);
        }
        load(speeds, {});
        chart->chk8->setChecked(true);
        // More than two races per pixel column means each spike shares its column with ordinary
        // races and must win it by height.
        QVERIFY(static_cast<int>(speeds.size()) > 2 * area().width());
        const QVector<ProgressChart::ValueMark> marks = chart->visibleMarks();
        for (std::size_t at : spikes) {
            const auto found = std::find_if(marks.begin(), marks.end(), [at](const ProgressChart::ValueMark& m) {
                return m.index == static_cast<int>(at);
            });
            QVERIFY2(found != marks.end(), qPrintable(QString::number(speeds[at])));
            QCOMPARE(found->text, dovin::ui::MarkText(speeds[at]));
        }
    }

    // Several races a day: no two neighbouring date labels are equal, and ticks stand on a day's
    // races however the view is zoomed.
    void dateLabelsFallOnDistinctDays_data() {
        QTest::addColumn<int>("racesPerDay");
        QTest::addColumn<int>("trackBar");
        QTest::newRow("3 a day, full view") << 3 << 0;
        QTest::newRow("7 a day, full view") << 7 << 0;
        QTest::newRow("7 a day, zoomed") << 7 << 30;
        QTest::newRow("40 a day, full view") << 40 << 0;
    }
    // Runs of races share one date label, so the ticks must land on indices whose labels differ
    // from their neighbours' and still leave label-wide gaps. processEvents lets the re-spacing
    // after setSeries and the track bar finish first.
    void dateLabelsFallOnDistinctDays() {
        QFETCH(int, racesPerDay);
        QFETCH(int, trackBar);
        dovin::ChartSeries speeds;
        for (int i = 0; i < 2000; ++i)
            speeds.append(300 + i % 13, DateLabel(i / racesPerDay), dovin::kColourRed);
        chart->setSeries(speeds, {});
        chart->trckbr1->setValue(trackBar);
        QCoreApplication::processEvents();
        QCPAxis* axis = chart->plot()->xAxis;
        const QVector<QString> labels = axis->tickVectorLabels();
        const QVector<double> ticks = axis->tickVector();
        QVERIFY(labels.size() >= 3);
        QFontMetrics metrics(axis->tickLabelFont());
        for (int k = 1; k < labels.size(); ++k) {
            QVERIFY2(labels[k] != labels[k - 1], qPrintable(labels[k]));
            const double gap = axis->coordToPixel(ticks[k]) - axis->coordToPixel(ticks[k - 1]);
            QVERIFY(gap > metrics.horizontalAdvance(labels[k]));
        }
    }

    // After any zoom, pan or track bar position, a double-click, Home or the menu's "Показать всё"
    // shows the full ranges and leaves the track bar where it is.
    void fullViewReturnsAfterAnyZoom_data() {
        QTest::addColumn<int>("trackBar");
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("how");
        for (const char* how : {"double-click", "Home", "menu"}) {
            QTest::addRow("%s after +", how) << 0 << 115.0 << QString::fromLatin1(how);
            QTest::addRow("%s after -", how) << 0 << 85.0 << QString::fromLatin1(how);
            QTest::addRow("%s after the track bar and +", how) << 20 << 115.0 << QString::fromLatin1(how);
        }
    }
    // The full ranges are taken before the track bar moves. The zoom and the right-drag pan leave
    // the view both scaled and shifted. Each way back must reach those full ranges while the track
    // bar keeps its value.
    void fullViewReturnsAfterAnyZoom() {
        QFETCH(int, trackBar);
        QFETCH(double, percent);
        QFETCH(QString, how);
        const Span fullX = bottom(), fullY = left();
        chart->trckbr1->setValue(trackBar);
        chart->zoomByPercent(percent);
        const QPoint c = area().center();
        sendMouse(QEvent::MouseButtonPress, c, Qt::RightButton, Qt::RightButton);
        sendMouse(QEvent::MouseMove, c + QPoint(30, 10), Qt::NoButton, Qt::RightButton);
        sendMouse(QEvent::MouseButtonRelease, c + QPoint(30, 10), Qt::RightButton, Qt::NoButton);
        QVERIFY(chart->isZoomed());

        if (how == QLatin1String("double-click")) {
            sendMouse(QEvent::MouseButtonDblClick, c, Qt::LeftButton, Qt::LeftButton);
        } else if (how == QLatin1String("Home")) {
            // The Home key reaches the plot only while it has keyboard focus.
            chart->plot()->setFocus();
            QTest::keyClick(chart->plot(), Qt::Key_Home);
        } else {
            const QList<QAction*> actions = chart->contextMenu()->actions();
            // The menu has three actions, and the third one is the full view.
            QCOMPARE(actions.size(), 3);
            QCOMPARE(actions[2]->text(), QStringLiteral("Показать всё"));
            actions[2]->trigger();
        }
        QVERIFY(!chart->isZoomed());
        QCOMPARE(bottom().min, fullX.min);
        QCOMPARE(bottom().max, fullX.max);
        QCOMPARE(left().min, fullY.min);
        QCOMPARE(left().max, fullY.max);
        QCOMPARE(chart->trckbr1->value(), trackBar);
    }

    // A click names the point under the cursor by the readout's rule; a drag or a right click
    // names none, and the readout gives the race the window describes.
    void aClickNamesThePointUnderTheCursor() {
        // A release one pixel from the press still counts as a click, and raceClicked carries
        // index 6, since 6.4 reads point 6. The description function gets the point index and its
        // text is added to the readout: 6 + 100 gives "заезд 106". The later drag of 200 by 60
        // pixels emits nothing.
        QSignalSpy clicked(chart, &ProgressChart::raceClicked);
        chart->setPointDescription([](int i) { return QStringLiteral(" · заезд %1").arg(i + 100); });
        const int x = pixelOfPoint(6.4);  // 6.4 reads point 6
        const int y = area().center().y();
        sendMouse(QEvent::MouseButtonPress, QPoint(x, y), Qt::LeftButton, Qt::LeftButton);
        sendMouse(QEvent::MouseButtonRelease, QPoint(x + 1, y), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.front().front().toInt(), 6);

        chart->cht1MouseMove(x, y);
        QCOMPARE(chart->Label1->text(), QStringLiteral("1") + kNbsp + QStringLiteral("234,5 зн/мин · заезд 106"));

        const QPoint from(area().left() + 100, area().top() + 20);
        sendMouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        sendMouse(QEvent::MouseMove, from + QPoint(200, 60), Qt::NoButton, Qt::LeftButton);
        sendMouse(QEvent::MouseButtonRelease, from + QPoint(200, 60), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(clicked.size(), 1);
    }

    // The picture is saved at the plot's size in the format its extension names; a save that
    // cannot be made leaves the old file as it was and names the file.
    void savedImagesAreValidFilesOfThePlotsSize_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("png") << QStringLiteral("chart.png");
        QTest::newRow("svg") << QStringLiteral("chart.svg");
        // An upper-case extension and a Cyrillic file name must still select PDF.
        QTest::newRow("pdf") << QStringLiteral("график.PDF");
    }
    // Each file starts with three bytes of old content. A save over it must keep its permissions
    // and leave it as the only file in the folder.
    void savedImagesAreValidFilesOfThePlotsSize() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        const QFile::Permissions permissions = QFileInfo(path).permissions();
        chart->zoomByPercent(115);
        chart->saveImage(path);
        QCOMPARE(QFileInfo(path).permissions(), permissions);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});

        const QSize size = chart->plot()->size();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (name.endsWith(QLatin1String(".png"))) {
            QImage image;
            QVERIFY(image.loadFromData(bytes, "PNG"));
            QCOMPARE(image.size(), size);
        } else if (name.endsWith(QLatin1String(".svg"))) {
            QSvgRenderer svg(bytes);
            QVERIFY(svg.isValid());
            QCOMPARE(svg.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(size)));
            // Millimetres at 96 dots per inch: a browser's pixels.
            const QRegularExpression width(QStringLiteral("<svg[^>]* width=\"([0-9.]+)mm\""));
            const QRegularExpressionMatch mm = width.match(QString::fromUtf8(bytes));
            QVERIFY(mm.hasMatch());
            // Millimetres divided by 25.4 and multiplied by 96 give pixels. For example, a
            // 900-pixel plot is 238.125 mm wide.
            QCOMPARE(std::lround(mm.captured(1).toDouble() / 25.4 * 96), static_cast<long>(size.width()));
        } else {
            QVERIFY(bytes.startsWith("%PDF-"));
            QVERIFY(bytes.trimmed().endsWith("%%EOF"));
            // The page is the plot's size in points.
            const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
            const QRegularExpressionMatch page = box.match(QString::fromLatin1(bytes));
            QVERIFY(page.hasMatch());
            QCOMPARE(std::lround(page.captured(1).toDouble()), static_cast<long>(size.width()));
            QCOMPARE(std::lround(page.captured(2).toDouble()), static_cast<long>(size.height()));
        }
    }

    // A link to the picture stays a link; the file it names receives the picture.
    void anImageSavedThroughALinkKeepsTheLink() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pictures")));
        const QString link = dir.filePath(QStringLiteral("chart.png"));
        // The relative target is resolved from the link's own folder. After the save the link is
        // still a link, and the real file holds a PNG of the plot's size with nothing beside it.
        QVERIFY(QFile::link(QStringLiteral("pictures/real.png"), link));
        chart->saveImage(link);
        QVERIFY(QFileInfo(link).isSymLink());
        QImage image;
        QVERIFY(image.load(dir.filePath(QStringLiteral("pictures/real.png")), "PNG"));
        QCOMPARE(image.size(), chart->plot()->size());
        QCOMPARE(QDir(dir.filePath(QStringLiteral("pictures"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("real.png")});
    }

    void copyPutsThePictureOnTheClipboard() {
        QGuiApplication::clipboard()->clear();
        const QList<QAction*> actions = chart->contextMenu()->actions();
        QCOMPARE(actions[0]->text(), QStringLiteral("Сохранить график как изображение…"));
        QCOMPARE(actions[1]->text(), QStringLiteral("Копировать изображение"));
        QSignalSpy saveAsked(chart, &ProgressChart::saveImageRequested);
        // The save action only emits saveImageRequested, once. The copy action puts on the
        // clipboard an image of the plot's size whose pixel near the top centre matches a grab of
        // the plot.
        actions[0]->trigger();
        QCOMPARE(saveAsked.size(), 1);
        actions[1]->trigger();
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), chart->plot()->size());
        QCOMPARE(copied.pixelColor(copied.width() / 2, 2), chart->plot()->grab().toImage().pixelColor(copied.width() / 2, 2));
    }

    // A saved or copied picture has a title naming the file and what the chart shows, a legend
    // of both series and no cursor line; the chart on the screen is drawn as it was before.
    void picturesHaveTitleAndLegendButNoCursor() {
        // The title function's parts follow "Прогресс", joined by dashes: "Прогресс — ui.csv —
        // заезды 3–7".
        chart->setPictureTitle([] { return QStringList{QStringLiteral("ui.csv"), QStringLiteral("заезды 3–7")}; });
        // The probe records every paint of the main layer. front() is the paint of the picture and
        // back() the repaint of the screen after it, so each action must cause at least two
        // paints.
        auto* probe = new PictureProbe(chart->plot());
        const QRect areaBefore = area();
        const int rowsBefore = chart->plot()->plotLayout()->rowCount();
        const QString averageName = chart->graph(1)->name();
        QTemporaryDir dir;
        const std::function<void()> pictures[] = {
            [&] { chart->saveImage(dir.filePath(QStringLiteral("chart.png"))); },
            [&] { chart->contextMenu()->actions()[1]->trigger(); },
        };
        for (const std::function<void()>& take : pictures) {
            chart->cht1MouseMove(area().center().x(), area().center().y());
            QVERIFY(chart->cursorLineShown());
            probe->seen.clear();
            take();
            QVERIFY(probe->seen.size() >= 2);
            const PictureProbe::Seen& picture = probe->seen.front();
            QCOMPARE(picture.title, QStringLiteral("Прогресс — ui.csv — заезды 3–7"));
            QCOMPARE(picture.legend, (QStringList{QStringLiteral("Скорость заезда"),
                                                  QStringLiteral("Средняя скорость (экспоненциальное сглаживание)")}));
            QVERIFY(!picture.cursorDrawn);
            // The picture adds one layout row for its title. It shows a legend with both series'
            // Russian names and no cursor line. The screen afterwards has its plain title, no
            // legend, the old row count and area, and series 0 named "Speed" again.
            QCOMPARE(picture.rows, rowsBefore + 1);

            const PictureProbe::Seen& screen = probe->seen.back();
            QCOMPARE(screen.title, QStringLiteral("Прогресс"));
            QVERIFY(screen.legend.isEmpty());
            QCOMPARE(screen.rows, rowsBefore);
            QCOMPARE(area(), areaBefore);
            QCOMPARE(chart->graph(0)->name(), QStringLiteral("Speed"));
            QCOMPARE(chart->graph(1)->name(), averageName);
        }
    }

    void aFailedImageSaveKeepsTheOldFile() {
        QTemporaryDir dir;
        const QString kept = dir.filePath(QStringLiteral("kept.png"));
        QFile old(kept);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old picture");
        old.close();
        struct Case {
            QString path;
        };
        // A folder in the way of the file; a folder that does not exist; a format not offered.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("in the way.png")));
        // Each of the three paths fails in its own way. Each must throw SaveError that names
        // exactly that path with a non-empty message; QFAIL marks a save that returned normally.
        const QStringList paths = {dir.filePath(QStringLiteral("in the way.png")),
                                   dir.filePath(QStringLiteral("missing/chart.png")),
                                   dir.filePath(QStringLiteral("kept.bmp"))};
        for (const QString& path : paths) {
            try {
                chart->saveImage(path);
                QFAIL(qPrintable(QStringLiteral("saved: ") + path));
            } catch (const dovin::SaveError& e) {
                QCOMPARE(QString::fromStdString(e.path()), path);
                QVERIFY(!e.text().empty());
            }
        }
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("in the way.png"))).isDir());
        QFile again(kept);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), QByteArray("the old picture"));
        // Nothing but what was there before: no temporary file stays behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("in the way.png"), QStringLiteral("kept.png")}));
    }

    // The controls sit at fixed pixel positions. The checkbox is at least 257 wide, or wider if
    // its text needs more. The track bar's range of 0 to 50 is what makes value 50 narrow the view
    // to a single index.
    void controlsCarryTheirTextsAndPlaces() {
        QCOMPARE(chart->chk8->text(), QStringLiteral("Отображать значения скоростей на графике"));
        QCOMPARE(chart->chk8->pos(), QPoint(8, 8));
        QCOMPARE(chart->chk8->height(), 17);
        QVERIFY(chart->chk8->width() >= std::max(257, chart->chk8->sizeHint().width()));
        QVERIFY(!chart->chk8->isChecked());
        QVERIFY(chart->Label1->text().isEmpty());
        QCOMPARE(chart->trckbr1->geometry(), QRect(568, 1, 279, 24));
        QCOMPARE(chart->trckbr1->minimum(), 0);
        QCOMPARE(chart->trckbr1->maximum(), 50);
        QCOMPARE(dovin::ui::Hint(chart->trckbr1), QStringLiteral("Изменить масштаб графика"));
        QCOMPARE(dovin::ui::Hint(chart->plot()), QStringLiteral("Сдвигается правой кнопкой мыши"));
        QCOMPARE(chart->Label1->pos(), QPoint(300, 10));
        QVERIFY(chart->Label1->font().bold());
        QCOMPARE(chart->Label1->parentWidget(), chart);
    }
};

QTEST_MAIN(TestProgressChart)
#include "test_progress_chart.moc"
