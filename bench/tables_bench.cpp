// Times the speed collection (with every progress caption produced) and the day table
// over a generated source table of a million races. Prints figures; asserts nothing.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Collection.h"
#include "DayTable.h"
#include "GridOps.h"
#include "Numbers.h"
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
    return captionBytes == 0;  // keeps the measured work from being optimised away
}
