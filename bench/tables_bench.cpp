// Times the speed collection (with every progress caption produced) and the day table
// over a generated source table of a million races, then the overview's tables over the
// analysed range of the benchmark file (DOVIN_BENCH_STATS, by default
// /tmp/dovin-bench/races-1000000.csv). Prints figures; asserts nothing.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <cstdlib>
#include <ctime>

#include "AnalysedRaces.h"
#include "Analysis.h"
#include "CalendarYear.h"
#include "CareerTables.h"
#include "Collection.h"
#include "Dashboard.h"
#include "DashboardTrend.h"
#include "DayTable.h"
#include "DistributionTable.h"
#include "FormTable.h"
#include "GridOps.h"
#include "Loader.h"
#include "MilestoneProjections.h"
#include "Numbers.h"
#include "RecentAccuracy.h"
#include "SessionsTable.h"
#include "Texts.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
    double best, median;
};

Figures Measure(int rounds, const std::function<void()>& work) {
    std::vector<double> times;
    for (int k = 0; k < rounds; ++k) {
        auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return {times.front(), times[times.size() / 2]};
}

// Races as a statistics file holds them: about 60 a day, speeds drifting upward.
dovin::Table GenerateSource(int races, dovin::MainValues& values) {
    std::mt19937 random(2011);
    dovin::Table source(6, races + 1);
    const char* header[] = {"ID", "Date", "Time", "Speed", "Errors", "Percent"};
    for (int c = 0; c < 6; ++c)
        source.setCell(c, 0, header[c]);
    std::normal_distribution<double> noise(0.0, 45.0);
    int day = 0, minute = 0;
    for (int i = 1; i <= races; ++i) {
        if (random() % 60 == 0)
            ++day, minute = 0;
        minute = (minute + 1) % 1440;
        char date[32];
        std::snprintf(date, sizeof date, "%02d.%02d.%04d %02d:%02d:00", day % 28 + 1, day / 28 % 12 + 1,
                      2000 + day / 336, minute / 60, minute % 60);
        int speed = std::max(1, static_cast<int>(200 + 500.0 * i / races + noise(random)));
        int errors = static_cast<int>(random() % 15);
        source.setCell(0, i, dovin::IntText(100000 + i));
        source.setCell(1, i, date);
        source.setCell(2, i, dovin::IntText(30 + static_cast<int>(random() % 90)));
        source.setCell(3, i, dovin::IntText(speed));
        source.setCell(4, i, dovin::IntText(errors));
        source.setCell(5, i, "1.5");
        values.MinSpeed = std::min(values.MinSpeed, speed);
        values.RecordSpeed = std::max(values.RecordSpeed, speed);
    }
    return source;
}

// The process's CPU time: on a machine shared with other work it varies far less than
// the wall time, and these builders run on one thread.
double CpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Timed {
    Figures wall;
    double cpuBest;
};

Timed MeasureWithCpu(int rounds, const std::function<void()>& work) {
    double cpuBest = 1e300;
    Figures wall = Measure(rounds, [&] {
        const double start = CpuSeconds();
        work();
        cpuBest = std::min(cpuBest, CpuSeconds() - start);
    });
    return {wall, cpuBest};
}

void PrintTimed(const char* name, const Timed& t, const char* note) {
    std::printf("%-26s best %.4f s, median %.4f s, cpu best %.4f s%s\n", name, t.wall.best, t.wall.median,
                t.cpuBest, note);
}

// The overview's tables as the window and the export build them: from the analysed range.
std::size_t BenchOverviewTables() {
    const char* env = std::getenv("DOVIN_BENCH_STATS");
    const std::string path = env ? env : "/tmp/dovin-bench/races-1000000.csv";
    dovin::Workspace ws;
    ws.collectChart = false;
    try {
        dovin::OpenStatistics(ws, path);
        dovin::RunAnalysis(ws, {});
    } catch (const std::exception&) {
        std::printf("overview tables: %s not read (bench/make-data.sh writes it); skipped\n", path.c_str());
        return 0;
    }
    dovin::AnalysedRaces view;
    Figures read = Measure(5, [&] { view = dovin::ReadAnalysedRaces(ws); });
    std::printf("overview tables over %s: %zu races, view read in best %.4f s\n", path.c_str(),
                view.races.size(), read.best);

    std::size_t bytes = 0;
    dovin::Table table;
    auto measureTable = [&](const std::string& name, const std::function<dovin::Table()>& build) {
        Timed t = MeasureWithCpu(7, [&] { table = build(); });
        bytes += dovin::TableText(table).size();
        char note[64];
        std::snprintf(note, sizeof note, " (target < 0.1 s); %d rows", table.rowCount() - 1);
        PrintTimed(name.c_str(), t, note);
    };
    // Every table of the list with its defaults, then with each value a choice offers and
    // the lowest value of an integer option (the narrowest bins are the most).
    for (const dovin::CareerTable& entry : dovin::CareerTables()) {
        measureTable(entry.command + ":", [&] { return entry.build(view); });
        for (const dovin::CareerOption& option : entry.options) {
            if (option.check)
                continue;  // a free text (era days, stretches) has no value to pick blindly
            std::vector<std::string> values = option.values;
            if (values.empty())
                values.push_back(std::to_string(option.min));
            for (const std::string& value : values) {
                // The default, and a value that needs another option with it, are left out.
                if (value == option.defaultValue || (entry.checkGiven && entry.checkGiven({{option.name, value}})))
                    continue;
                measureTable(entry.command + " --" + option.name + " " + value + ":", [&] {
                    return entry.build(view, {{option.name, value}});
                });
            }
        }
    }

    PrintTimed("form series:", MeasureWithCpu(7, [&] { bytes += dovin::BuildFormSeries(view).mean1000.size(); }),
               "");
    // The form chart's error line, made when its box is first checked, and the accuracy card.
    PrintTimed("form error means:",
               MeasureWithCpu(7, [&] { bytes += dovin::RollingErrorPercentMeans(view, 100).size(); }), "");
    PrintTimed("accuracy card:",
               MeasureWithCpu(7, [&] { bytes += static_cast<std::size_t>(dovin::FindRecentAccuracy(view).last.races); }),
               "");
    // What "Сводка" builds besides the tables: the headline figures, the best 100 in a row, the
    // weekly means of the sparkline and the milestone dates.
    PrintTimed("dashboard figures:", MeasureWithCpu(7, [&] {
                   const dovin::Dashboard board = dovin::BuildDashboard(view);
                   const std::optional<dovin::BestAverage> best = dovin::BestAverageOf100(view);
                   const dovin::WeeklyMeans weekly = dovin::BuildWeeklyMeans(view);
                   const dovin::MilestoneDates dates = dovin::ProjectMilestoneDates(
                       view, dovin::ProjectRaceCount(view), dovin::ProjectAverage(view));
                   bytes += static_cast<std::size_t>(board.weekRaces) + weekly.means.size() + (best ? 1 : 0) +
                            (dates.raceCountDay ? 1 : 0);
               }),
               "");
    std::vector<int> years;
    PrintTimed("calendar years:", MeasureWithCpu(7, [&] { years = dovin::CalendarYears(view); }), "");
    if (!years.empty()) {
        PrintTimed("calendar year:",
                   MeasureWithCpu(7, [&] { bytes += dovin::BuildCalendarYear(view, years.back()).days.size(); }),
                   " (target < 0.05 s)");
    }
    PrintTimed("sessions with warm-up:",
               MeasureWithCpu(7, [&] { bytes += dovin::FindSessions(view).warmUp.change.size(); }), "");
    PrintTimed("rolling deviation:",
               MeasureWithCpu(7, [&] { bytes += dovin::RollingSpeedDeviation(view).size(); }), "");
    PrintTimed("distribution markers:",
               MeasureWithCpu(7, [&] { bytes += dovin::DistributionMarkers(view)->median; }), "");
    PrintTimed("milestone projections:",
               MeasureWithCpu(7,
                              [&] {
                                  bytes += dovin::ProjectRaceCount(view).text.size();
                                  bytes += dovin::ProjectAverage(view).text.size();
                              }),
               "");
    return bytes;
}

}  // namespace

int main() {
    const int races = 1'000'000;
    dovin::MainValues values;
    auto start = Clock::now();
    dovin::Table source = GenerateSource(races, values);
    std::printf("source: %d races, speeds %d..%d, generated in %.2f s\n", races, values.MinSpeed,
                values.RecordSpeed, std::chrono::duration<double>(Clock::now() - start).count());

    std::size_t captions = 0, captionBytes = 0;
    auto progress = [&](std::string_view caption) {
        ++captions;
        captionBytes += caption.size();
    };
    dovin::Table collection;
    Figures build = Measure(7, [&] {
        captions = 0;
        dovin::BuildCollection(source, values, collection, progress);
    });
    std::printf(
        "collection build:        best %.4f s, median %.4f s (target < 0.3 s); %d speed rows, %zu captions\n",
        build.best, build.median, collection.rowCount() - 1, captions);

    Figures drop = Measure(7, [&] {
        dovin::Table copy = collection;
        dovin::DeleteGridRowsWithEmptyCell(copy, dovin::kCollectionCountColumn);
    });
    std::printf("delete empty speeds:     best %.4f s, median %.4f s\n", drop.best, drop.median);

    // The widest span a collection may have, over the same races: the caption count dominates.
    dovin::MainValues wide;
    wide.MinSpeed = 1;
    wide.RecordSpeed = 1'000'000;
    Figures wideBuild = Measure(3, [&] {
        captions = 0;
        dovin::Table out;
        dovin::BuildCollection(source, wide, out, progress);
    });
    std::printf("collection, 1,000,000 speeds: best %.4f s, median %.4f s; %zu captions\n", wideBuild.best,
                wideBuild.median, captions);

    dovin::Table days;
    Figures dayBuild = Measure(7, [&] { dovin::BuildDayTable(source, dovin::texts::kRangeAll, days); });
    std::printf("day table build:         best %.4f s, median %.4f s (target < 0.3 s); %d day rows\n",
                dayBuild.best, dayBuild.median, days.rowCount() - 1);

    Figures dayText = Measure(7, [&] {
        std::string text = dovin::TableText(days);
        captionBytes += text.size();
    });
    std::printf("day table file text:     best %.4f s, median %.4f s\n", dayText.best, dayText.median);
    captionBytes += BenchOverviewTables();
    return captionBytes == 0;  // keeps the measured work from being optimised away
}
