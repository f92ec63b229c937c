// Times the main window at a heavy player's scale, offscreen: opening a statistics file up to
// the result state, a full chart redraw, a cursor move over the chart and scrolling the source
// table by a page. Prints figures; asserts nothing.
// usage: QT_QPA_PLATFORM=offscreen window_bench [STATS]   (default /tmp/dovin-bench/races-1000000.csv)
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "FixedFileDialogs.h"
#include "GridView.h"
#include "ProgressChart.h"
#include "StatsToDovin.h"
#include "qcustomplot.h"

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QString stats =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/dovin-bench/races-1000000.csv");
    dovin::ui::FixedFileDialogs dialogs(stats);
    QTemporaryDir dir;
    TForm1 form({}, dialogs, dir.filePath(QStringLiteral("Settings.ini")));
    form.show();
    QCoreApplication::processEvents();

    // Each full redraw of a million points is work the opening could do without.
    int replots = 0;
    QObject::connect(form.cht1->plot(), &QCustomPlot::afterReplot, [&replots] { ++replots; });
    QElapsedTimer timer;
    timer.start();
    form.btn1Click();
    QCoreApplication::processEvents();
    const double openMs = timer.nsecsElapsed() / 1e6;
    std::printf("open to the result state   %9.1f ms  (%d races, %d chart redraws)\n", openMs,
                form.strngrd1->model()->rowCount(), replots);

    std::vector<double> redraws, moves, pages;
    QCustomPlot* plot = form.cht1->plot();
    for (int i = 0; i < 9; ++i) {
        timer.restart();
        plot->replot();
        redraws.push_back(timer.nsecsElapsed() / 1e6);
    }
    const QRect area = plot->axisRect()->rect();
    for (int i = 0; i < 200; ++i) {
        timer.restart();
        form.cht1->cht1MouseMove(area.left() + 1 + (i * 7) % std::max(1, area.width() - 2),
                                 area.center().y());
        moves.push_back(timer.nsecsElapsed() / 1e6);
    }
    const int page = std::max(
        1, form.strngrd1->height() / std::max(1, form.strngrd1->verticalHeader()->defaultSectionSize()));
    for (int i = 0; i < 50; ++i) {
        timer.restart();
        form.strngrd1->setTopRow(1 + i * page * 997 % 900000);
        form.strngrd1->repaint();
        pages.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("full chart redraw (median) %9.2f ms\n", Median(redraws));
    std::printf("cursor move (median)       %9.3f ms\n", Median(moves));
    std::printf("source table page (median) %9.2f ms\n", Median(pages));
    return 0;
}
