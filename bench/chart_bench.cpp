// Times the progress chart with a million points in each series: a full redraw and a cursor move.
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.

#include <qcustomplot.h>
#include <QApplication>
#include <QCheckBox>
#include <QSlider>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "ProgressChart.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Times of one measured step, in milliseconds: the median and the slowest.
struct Figures {
    double median, worst;
};

// Calls step with its round index, once per round, then sorts the times. With 15 rounds the median
// is the eighth time, index 7.
Figures Measure(int rounds, const std::function<void(int)>& step) {
    std::vector<double> times;
    for (int k = 0; k < rounds; ++k) {
        auto start = Clock::now();
        step(k);
        times.push_back(Milliseconds(Clock::now() - start));
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

void Print(const char* what, Figures f, double target) {
    std::printf("%-52s median %8.3f ms   worst %8.3f ms   (target < %g ms)\n", what, f.median, f.worst,
                target);
}

// Speeds of a typist who slowly improves, with the scatter of single races.
void MakeSeries(std::size_t count, dovin::ChartSeries& speeds, dovin::ChartSeries& averages) {
    // A fixed seed makes every run plot the same points.
    std::uint32_t state = 12345;
    double average = 350;
    for (std::size_t i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        // The trend climbs from 350 toward 650 across the series. The top 8 bits of state, 0..255,
        // minus 128 add a scatter of -128..127.
        double speed = 350 + 300.0 * static_cast<double>(i) / static_cast<double>(count) +
                       static_cast<double>(state >> 24) - 128;
        // An exponential moving average that weighs each new speed by 0.02.
        average = 0.02 * speed + 0.98 * average;
        char label[16];
        // The labels cycle through 28 days, 12 months and 100 two-digit years, so they repeat
        // after 33600 points.
        std::snprintf(label, sizeof label, "%02zu.%02zu.%02zu.", i % 28 + 1, i / 28 % 12 + 1, i / 336 % 100);
        speeds.append(speed, label, dovin::kColourRed);
        averages.append(average, label, dovin::kColourBlue);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Offscreen is set only when the variable is unset or empty, so another platform can still be
    // chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::size_t count = 1000000;

    ProgressChart chart;
    chart.resize(1264, 192);  // the chart in a maximised main window on a 1280-pixel screen
    // The chart is shown and events are processed once, so it has its size before the series are
    // fed.
    chart.show();
    app.processEvents();

    dovin::ChartSeries speeds, averages;
    MakeSeries(count, speeds, averages);
    auto start = Clock::now();
    chart.setSeries(speeds, averages);
    std::printf("points per series: %zu, plotting area %d x %d pixels\n", count, chart.plottingArea().width(),
                chart.plottingArea().height());
    std::printf("%-52s %8.3f ms\n", "feeding both series and the first redraw",
                Milliseconds(Clock::now() - start));

    QCustomPlot* plot = chart.plot();
    // rpImmediateRefresh makes replot paint at once, so each timed call includes the drawing.
    auto fullRedraw = [plot](int) { plot->replot(QCustomPlot::rpImmediateRefresh); };
    Print("full redraw, whole range", Measure(15, fullRedraw), 100);
    chart.trckbr1->setValue(30);
    Print("full redraw, track bar at 30", Measure(15, fullRedraw), 100);
    // The track bar is set back to 0, so the value-marks case runs over the whole range as its
    // label says.
    chart.trckbr1->setValue(0);
    chart.chk8->setChecked(true);
    Print("full redraw, whole range, value marks on", Measure(15, fullRedraw), 100);
    chart.chk8->setChecked(false);

    int fullRedraws = 0;
    // Counts the replots made during the cursor moves, to show whether a move triggers a full
    // redraw.
    QObject::connect(plot, &QCustomPlot::afterReplot, [&fullRedraws] { ++fullRedraws; });
    const QRect area = chart.plottingArea();
    const int y = area.center().y();
    // x steps by 37 pixels per round, wrapped within the plotting area, so successive moves land
    // on different points.
    auto xAt = [area](int k) { return area.left() + (k * 37) % area.width(); };
    Print("cursor move (handler)", Measure(400, [&](int k) { chart.cht1MouseMove(xAt(k), y); }), 5);
    Print("cursor move (handler and the widget's repaint)",
          Measure(400,
                  [&](int k) {
                      chart.cht1MouseMove(xAt(k), y);
                      // repaint paints the widget synchronously, so the time includes what the
                      // move made it draw.
                      plot->repaint();
                  }),
          5);
    // The 800 are the two runs of 400 moves above.
    std::printf("full redraws during those 800 cursor moves: %d\n", fullRedraws);
    chart.chk8->setChecked(true);
    Print("cursor move with value marks on (and repaint)",
          Measure(400,
                  [&](int k) {
                      chart.cht1MouseMove(xAt(k), y);
                      plot->repaint();
                  }),
          5);
    return 0;
}
