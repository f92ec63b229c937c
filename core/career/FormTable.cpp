/*
 * Builds the form table's rows and the form chart's series from a range's races, in table order.
 * BuildFormRows makes a single pass for prefix sums, the error-percent total and the latest
 * moment. From these it derives the last-n-races rows, each with its best n-race stretch, then the
 * last-d-days rows and the whole-range row. FormColumns renders those rows, blanking cells that do
 * not apply. BuildFormSeries separately computes per-race speeds, a running best and rolling means
 * for the chart.
 */
#include "FormTable.h"

#include <algorithm>
#include <limits>

#include "Calendar.h"
#include "CareerTexts.h"
#include "Formats.h"
#include "GridOps.h"
#include "Numbers.h"

namespace dovin {

namespace {

constexpr std::int64_t kRaceWindows[] = {10, 100, 1000, 10000, 100000};
constexpr std::int64_t kDayWindows[] = {7, 30, 365};

// The window of n consecutive races with the greatest speed sum; the earliest wins a tie.
// prefix[i] is the sum of the speeds of races 0 .. i - 1.
std::size_t BestWindowStart(const std::vector<std::int64_t>& prefix, std::size_t n) {
    std::size_t best = 0;
    std::int64_t bestSum = prefix[n] - prefix[0];
    for (std::size_t i = 1; i + n < prefix.size(); ++i) {
        const std::int64_t sum = prefix[i + n] - prefix[i];
        if (sum > bestSum) {
            bestSum = sum;
            best = i;
        }
    }
    return best;
}

}  // namespace

std::vector<FormRow> BuildFormRows(const AnalysedRaces& view) {
    const RaceList& races = view.races;
    const std::size_t count = races.size();

    std::vector<std::int64_t> prefix(count + 1, 0);
    double percentSum = 0;
    // Starts at the lowest value so that the first race always replaces it. The value is only read
    // when there is at least one race.
    std::int64_t latestMoment = std::numeric_limits<std::int64_t>::min();
    for (std::size_t i = 0; i < count; ++i) {
        prefix[i + 1] = prefix[i] + races[i].speed;
        percentSum += races[i].errorPercent;
        latestMoment = std::max(latestMoment, races[i].moment);
    }

    std::vector<FormRow> rows;
    for (std::int64_t n : kRaceWindows) {
        // The window sizes grow, so the first one larger than the race count ends the loop, and no
        // row is made for it.
        if (static_cast<std::size_t>(n) > count)
            break;
        const std::size_t size = static_cast<std::size_t>(n);
        FormRow row;
        row.window = FormWindow::LastRaces;
        row.size = n;
        row.races = n;
        row.meanSpeed = ExactMean(prefix[count] - prefix[count - size], n);
        double percents = 0;
        // Error percentages are doubles and are summed directly over the window rather than
        // through a prefix.
        for (std::size_t i = count - size; i < count; ++i)
            percents += races[i].errorPercent;
        row.meanErrorPercent = percents / static_cast<double>(n);

        // Every race row has a best window, because n ≤ count here.
        const std::size_t first = BestWindowStart(prefix, size);
        const std::size_t last = first + size - 1;
        row.hasBest = true;
        row.bestMeanSpeed = ExactMean(prefix[last + 1] - prefix[first], n);
        row.bestFirstPosition = static_cast<std::int32_t>(first);
        row.bestLastPosition = static_cast<std::int32_t>(last);
        row.bestFirstRow = races[first].row;
        row.bestLastRow = races[last].row;
        // The best window is dated by its last race.
        row.bestDateText = races[last].dateText();
        rows.push_back(std::move(row));
    }

    if (count > 0) {
        // A race lies in the d days ending on the latest date when its moment is at or
        // after the start of day latest - d + 1: compared in seconds, no division per race.
        const std::int64_t latestDay = DayOfMoment(latestMoment);
        constexpr std::size_t kWindows = std::size(kDayWindows);
        std::int64_t from[kWindows], racesIn[kWindows] = {}, speedSum[kWindows] = {};
        double percentsIn[kWindows] = {};
        for (std::size_t w = 0; w < kWindows; ++w)
            from[w] = (latestDay - kDayWindows[w] + 1) * kSecondsPerDay;
        for (const Race& race : races) {
            for (std::size_t w = 0; w < kWindows; ++w) {
                if (race.moment >= from[w]) {
                    ++racesIn[w];
                    speedSum[w] += race.speed;
                    percentsIn[w] += race.errorPercent;
                }
            }
        }
        for (std::size_t w = 0; w < kWindows; ++w) {
            FormRow row;
            row.window = FormWindow::LastDays;
            row.size = kDayWindows[w];
            // The count is at least 1, because the latest race is itself in every window, so the
            // divisions below never divide by zero.
            row.races = racesIn[w];  // at least the races of the latest date
            row.meanSpeed = ExactMean(speedSum[w], racesIn[w]);
            row.meanErrorPercent = percentsIn[w] / static_cast<double>(racesIn[w]);
            rows.push_back(std::move(row));
        }
    }

    FormRow all;
    all.window = FormWindow::AllRaces;
    all.size = static_cast<std::int64_t>(count);
    all.races = all.size;
    if (count > 0) {
        // For an empty range the whole-range means stay at 0, and the cell helpers blank them
        // because races is 0.
        all.meanSpeed = ExactMean(prefix[count], all.races);
        all.meanErrorPercent = percentSum / static_cast<double>(count);
    }
    rows.push_back(std::move(all));
    return rows;
}

namespace {

std::string WindowName(const FormRow& row) {
    switch (row.window) {
        case FormWindow::LastRaces:
            return IntText(row.size) + texts::kFormLastRacesSuffix;
        case FormWindow::LastDays:
            return IntText(row.size) + texts::kFormLastDaysSuffix;
        case FormWindow::AllRaces:
            break;
    }
    // AllRaces falls out of the switch to this default name.
    return texts::kFormAllRaces;
}

// The means are empty for an empty window, the best window's cells for a row without one.
std::string Mean(const FormRow& row, double value) {
    // These helpers let one column definition serve every row kind, returning blanks instead of
    // the zero placeholders.
    return row.races > 0 ? FormatFixed(value, 2) : std::string();
}
std::string MeanSpeed(const FormRow& row, double value, SpeedUnit unit) {
    return row.races > 0 ? FormatSpeed(value, unit) : std::string();
}
std::string Best(const FormRow& row, std::string text) {
    return row.hasBest ? std::move(text) : std::string();
}

}  // namespace

std::vector<Column<FormRow>> FormColumns(SpeedUnit unit) {
    return {
        {texts::kFormColWindow, WindowName},
        {texts::kOverviewColRaces, [](const FormRow& r) { return IntText(r.races); }},
        {texts::kFormColMeanSpeed, [unit](const FormRow& r) { return MeanSpeed(r, r.meanSpeed, unit); }},
        {texts::kFormColMeanErrorPercent, [](const FormRow& r) { return Mean(r, r.meanErrorPercent); }},
        {texts::kFormColBestMean,
         [unit](const FormRow& r) { return Best(r, FormatSpeed(r.bestMeanSpeed, unit)); }},
        {texts::kFormColBestFirst, [](const FormRow& r) { return Best(r, IntText(r.bestFirstRow)); }},
        {texts::kFormColBestLast, [](const FormRow& r) { return Best(r, IntText(r.bestLastRow)); }},
        {texts::kFormColBestDate, [](const FormRow& r) { return Best(r, r.bestDateText); }},
    };
}

Table FormTable(const std::vector<FormRow>& rows, SpeedUnit unit) {
    return ColumnsTable(FormColumns(unit), rows);
}

Table BuildFormTable(const AnalysedRaces& view, SpeedUnit unit) {
    return FormTable(BuildFormRows(view), unit);
}

FormSeries BuildFormSeries(const AnalysedRaces& view) {
    const RaceList& races = view.races;
    const std::size_t count = races.size();
    FormSeries series;
    series.speeds.resize(count);
    series.personalBest.resize(count);
    // Starts at −∞ so that the first speed always becomes the running best.
    double best = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < count; ++i) {
        series.speeds[i] = races[i].speed;
        best = std::max(best, series.speeds[i]);
        series.personalBest[i] = best;
    }

    // A sum of at most 1,000 32-bit speeds stays far below 2^53, so the double division
    // is the exact quotient correctly rounded, as ExactMean gives it.
    auto rolling = [&](std::size_t n) {
        LargeVector<double> means(count, std::numeric_limits<double>::quiet_NaN());
        std::int64_t sum = 0;
        for (std::size_t i = 0; i < count; ++i) {
            sum += races[i].speed;
            // Drops the race that has just left the n-race window, so the sum always covers races
            // i − n + 1 … i.
            if (i >= n)
                sum -= races[i - n].speed;
            if (i + 1 >= n)
                means[i] = static_cast<double>(sum) / static_cast<double>(n);
        }
        return means;
    };
    series.mean10 = rolling(10);
    series.mean100 = rolling(100);
    series.mean1000 = rolling(1000);
    return series;
}

}  // namespace dovin
