// Times the progress overview at a heavy player's scale, offscreen: from the click on its
// button to the dashboard painted and then to the form tab painted, the first display of every other tab, drawing one year
// of the calendar heatmap, and a range switch with the form tab visible. Prints figures; asserts nothing.
// usage: QT_QPA_PLATFORM=offscreen overview_bench [STATS]   (default /tmp/dovin-bench/races-1000000.csv)
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <utility>
#include <vector>

#include "CalendarYear.h"
#include "FixedFileDialogs.h"
#include "OverviewCalendarTab.h"
#include "OverviewDashboardTab.h"
#include "OverviewFormTab.h"
#include "OverviewHeatmap.h"
#include "OverviewRangeBar.h"
#include "OverviewSessionsTab.h"
#include "OverviewWindow.h"
#include "StatsToDovin.h"

namespace {

// The process's CPU time: a shared machine stretches the wall time, not this.
double CpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Runs the event loop until the widget has been painted at least once more.
double UntilPainted(QWidget* widget, QElapsedTimer& timer) {
    PaintCounter counter;
    widget->installEventFilter(&counter);
    while (counter.paints == 0 && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    widget->removeEventFilter(&counter);
    return timer.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString stats =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/dovin-bench/races-1000000.csv");
    dovin::ui::FixedFileDialogs dialogs(stats);
    QTemporaryDir dir;
    TForm1 form({}, dialogs, dir.filePath(QStringLiteral("Settings.ini")));
    form.show();
    QCoreApplication::processEvents();
    form.btn1Click();
    QCoreApplication::processEvents();
    if (form.btn8->isHidden()) {
        std::fprintf(stderr, "overview_bench: the file was not analysed\n");
        return 1;
    }

    QElapsedTimer timer;
    const double cpu = CpuMs();
    timer.start();
    form.btn8->click();
    dovin::ui::OverviewWindow* overview = form.overviewWindow();
    const double built = timer.nsecsElapsed() / 1e6;
    const double shown = UntilPainted(overview->tab<dovin::ui::OverviewDashboardTab>()->sparkline(), timer);
    std::printf(
        "overview: click to the dashboard shown     %9.1f ms  (CPU %.1f ms; built %.1f ms; %zu races)\n",
        shown, CpuMs() - cpu, built, overview->races().races.size());
    // The form tab is the player's next step after the dashboard: timed from the same click.
    overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewFormTab>());
    const double formShown = UntilPainted(overview->tab<dovin::ui::OverviewFormTab>()->plot(), timer);
    std::printf("overview: click to the form tab shown      %9.1f ms  (CPU %.1f ms)\n", formShown, CpuMs() - cpu);

    for (int tab = 0; tab < overview->tabs()->count(); ++tab) {
        if (overview->tabs()->widget(tab) == overview->tab<dovin::ui::OverviewDashboardTab>() ||
            overview->tabs()->widget(tab) == overview->tab<dovin::ui::OverviewFormTab>())
            continue;
        timer.restart();
        overview->tabs()->setCurrentIndex(tab);
        const double ms = UntilPainted(overview->tabs()->currentWidget(), timer);
        std::printf("overview: first display of %-15s %9.1f ms\n",
                    qPrintable(QStringLiteral("\"%1\"").arg(overview->tabs()->tabText(tab))), ms);
    }

    // The sessions table, the longest of the tabs' tables, sorted by each of its columns.
    dovin::ui::GridView* sessions = overview->tab<dovin::ui::OverviewSessionsTab>()->table()->grid();
    for (int col = 0; col < sessions->model()->columnCount(); ++col) {
        timer.restart();
        sessions->sortBy(dovin::ui::GridView::Sort{col, dovin::ui::SortOrder::Ascending});
        std::printf("sessions: sorted by column %d               %9.1f ms  (%d rows)\n", col,
                    timer.nsecsElapsed() / 1e6, sessions->model()->rowCount());
    }

    // One year of the heatmap: the year built by the core, then painted.
    dovin::ui::OverviewHeatmap* heatmap = overview->tab<dovin::ui::OverviewCalendarTab>()->heatmap();
    const int year = heatmap->year() != nullptr ? heatmap->year()->year : 2011;
    std::vector<double> builds, paints;
    QPixmap canvas(heatmap->size());
    for (int i = 0; i < 21; ++i) {
        timer.restart();
        const dovin::CalendarYear calendar = dovin::BuildCalendarYear(overview->races(), year);
        builds.push_back(timer.nsecsElapsed() / 1e6);
        heatmap->setYear(&calendar);
        timer.restart();
        heatmap->render(&canvas);
        paints.push_back(timer.nsecsElapsed() / 1e6);
        heatmap->setYear(nullptr);
    }
    std::printf("heatmap: one year built (median)           %9.2f ms\n", Median(builds));
    std::printf("heatmap: one year painted (median)         %9.2f ms  (%dx%d pixels)\n", Median(paints),
                canvas.width(), canvas.height());

    // The range switched all → last 365 days → all with the form tab visible, each switch
    // timed until the rebuilt tab is painted.
    overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewFormTab>());
    UntilPainted(overview->tab<dovin::ui::OverviewFormTab>()->plot(), timer);
    QComboBox* range = overview->rangeBar()->rangeBox();
    std::vector<double> toYear, toAll;
    const double switchCpu = CpuMs();
    for (int i = 0; i < 5; ++i) {
        for (const auto& [choice, times] : {std::pair{int(dovin::ui::OverviewRangeBar::kLast365), &toYear},
                                            std::pair{int(dovin::ui::OverviewRangeBar::kAll), &toAll}}) {
            timer.restart();
            range->setCurrentIndex(choice);
            times->push_back(UntilPainted(overview->tab<dovin::ui::OverviewFormTab>()->plot(), timer));
        }
    }
    std::printf("overview: range switch, form tab rebuilt   %9.1f ms  (median to all %zu races; to the last 365 days "
                "%.1f ms; CPU %.1f ms a switch)\n",
                Median(toAll), overview->races().races.size(), Median(toYear), (CpuMs() - switchCpu) / 10);
    return 0;
}
