/*
 * Compares two date stretches of races side by side. ParseStretch reads a stretch as a
 * DateSelection, and DefaultStretches supplies two back-to-back 30-day ones. FindStretchFigures
 * reduces one non-empty race list to a StretchFigures in a single accumulating pass, then adds the
 * rank and best-run figures. CompareTable sets two such figures into a six-column table in which
 * every difference is B minus A, and the mean rows carry a 95% interval built from day-clustered
 * standard errors. MeanSpeedDifference gives the same mean-speed difference and interval on their
 * own.
 */
#include "CompareTable.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Calendar.h"
#include "CareerTexts.h"
#include "DayClusteredMean.h"
#include "Formats.h"
#include "GridOps.h"
#include "NearestRank.h"
#include "Numbers.h"

namespace dovin {

namespace {

// Slides a window of n consecutive races in list order, keeping the integer sum: each step adds
// the new race and drops the one n places back. For speeds 3, 5, 4, 6 and n = 2 the sums are 8, 9
// and 10, so the best sum is 10 and the mean is 5. Returns nullopt when there are fewer than n
// races.
std::optional<double> BestMean(const RaceList& races, std::size_t n) {
    if (races.size() < n)
        return std::nullopt;
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        sum += races[i].speed;
    std::int64_t best = sum;
    for (std::size_t i = n; i < races.size(); ++i) {
        sum += races[i].speed - races[i - n].speed;
        best = std::max(best, sum);
    }
    // Only the best integer sum is divided, once, at the end.
    return ExactMean(best, static_cast<std::int64_t>(n));
}

std::string Fixed(double value) {
    return FormatFixed(value, 2);
}
// A missing value becomes an empty string, so its cell stays blank.
std::string Fixed(const std::optional<double>& value) {
    return value ? Fixed(*value) : std::string();
}

}  // namespace

// Splits at the first "..". Either side may be empty and then leaves that end open, so ".." keeps
// every race and "01.01.2013.." has no upper end.
std::optional<DateSelection> ParseStretch(std::string_view text) {
    const std::size_t dots = text.find("..");
    if (dots == std::string_view::npos)
        return std::nullopt;
    DateSelection stretch;
    const std::string_view from = text.substr(0, dots), to = text.substr(dots + 2);
    // The optional is assigned inside the condition and then tested, so a side that does not parse
    // rejects the whole stretch.
    if (!from.empty() && !(stretch.from = ParseDateArgument(from)))
        return std::nullopt;
    if (!to.empty() && !(stretch.to = ParseDateArgument(to)))
        return std::nullopt;
    // Equal ends are allowed and select a single day; the order is checked only when both ends are
    // given.
    if (stretch.from && stretch.to && *stretch.from > *stretch.to)
        return std::nullopt;
    return stretch;
}

// Both ranges are 30 days, both ends included: A runs from latest−59 to latest−30 and B from
// latest−29 to latest. LatestDay reads front(), so the view must hold at least one race.
std::pair<DateSelection, DateSelection> DefaultStretches(const AnalysedRaces& view) {
    const std::int64_t latest = LatestDay(view.races);
    DateSelection a, b;
    a.from = latest - 59;
    a.to = latest - 30;
    b.from = latest - 29;
    b.to = latest;
    return {a, b};
}

// races.front() is read before the loop, so an empty list is not allowed.
StretchFigures FindStretchFigures(const RaceList& races) {
    StretchFigures f;
    f.races = static_cast<std::int64_t>(races.size());
    f.firstDay = f.lastDay = races.front().day();
    f.maxSpeed = races.front().speed;
    std::vector<std::int64_t> days;
    std::vector<double> speeds, percents;
    days.reserve(races.size());
    speeds.reserve(races.size());
    percents.reserve(races.size());
    std::int64_t speedSum = 0;
    // The squares are summed in 128 bits so that n·S2 below cannot overflow. Each square is formed
    // in int64, which holds the square of any int32.
    __int128 squareSum = 0;
    double percentSum = 0;
    for (const Race& race : races) {
        const std::int64_t day = race.day();
        f.firstDay = std::min(f.firstDay, day);
        f.lastDay = std::max(f.lastDay, day);
        days.push_back(day);
        speeds.push_back(race.speed);
        percents.push_back(race.errorPercent);
        f.timeSeconds += race.raceTime;
        speedSum += race.speed;
        squareSum += static_cast<__int128>(std::int64_t{race.speed} * race.speed);
        percentSum += race.errorPercent;
        f.maxSpeed = std::max(f.maxSpeed, race.speed);
    }
    // The clustered errors need days in step with speeds and percents, so they are computed before
    // days is sorted below.
    f.speedError = DayClusteredMean(speeds, days).standardError;
    f.errorPercentError = DayClusteredMean(percents, days).standardError;
    std::sort(days.begin(), days.end());
    // Sorting and then unique counts the distinct days.
    f.daysWithRaces = std::unique(days.begin(), days.end()) - days.begin();

    const std::int64_t n = f.races;
    f.meanSpeed = ExactMean(speedSum, n);
    // n · S2 − S1² is exact in 128 bits: n² times the population variance.
    const __int128 scaled = static_cast<__int128>(n) * squareSum - static_cast<__int128>(speedSum) * speedSum;
    // For speeds 2 and 4: n = 2, S1 = 6, S2 = 20, so 2·20 − 36 = 4. Dividing by n² = 4 gives a
    // variance of 1, so the deviation is 1.
    f.deviation = std::sqrt(static_cast<double>(scaled) / (static_cast<double>(n) * static_cast<double>(n)));

    const std::vector<std::int32_t> ranked =
        SpeedsAtRanks(races, {NearestRank(50, n), NearestRank(10, n), NearestRank(90, n)});
    // ranked follows the order in which the ranks were asked for: median, then 10th, then 90th
    // percentile.
    f.median = ranked[0];
    f.p10 = ranked[1];
    f.p90 = ranked[2];

    // The error percents are doubles, so their mean is a plain floating division and not
    // ExactMean.
    f.meanErrorPercent = percentSum / static_cast<double>(n);
    // A stretch with fewer than 10 or 100 races leaves these empty, and their cells then stay
    // blank.
    f.best10 = BestMean(races, 10);
    f.best100 = BestMean(races, 100);
    return f;
}

SpeedDifference MeanSpeedDifference(const StretchFigures& a, const StretchFigures& b) {
    SpeedDifference result;
    result.difference = b.meanSpeed - a.meanSpeed;
    result.interval = DifferenceInterval(result.difference, a.speedError, b.speedError);
    return result;
}

// Collects every row as six strings first, then copies them below the header. The helper lambdas
// differ only in how they format values and whether they fill the interval columns.
Table CompareTable(const StretchFigures& a, const StretchFigures& b, SpeedUnit unit) {
    std::vector<std::vector<std::string>> rows;
    auto integers = [&](const std::string& name, std::int64_t va, std::int64_t vb) {
        rows.push_back({name, IntText(va), IntText(vb), IntText(vb - va), "", ""});
    };
    auto wholeSpeeds = [&](const std::string& name, std::int32_t va, std::int32_t vb) {
        auto speed = [unit](double cpm) { return FormatSpeed(cpm, unit, CpmDigits::Whole); };
        // Widening vb to int64 before subtracting keeps the difference of two int32 speeds from
        // overflowing.
        rows.push_back({name, speed(va), speed(vb), speed(std::int64_t{vb} - va), "", ""});
    };
    auto speed = [unit](const std::optional<double>& cpm) {
        return cpm ? FormatSpeed(*cpm, unit) : std::string();
    };
    auto speeds = [&](const std::string& name, const std::optional<double>& va,
                      const std::optional<double>& vb) {
        std::string difference;
        // The difference is filled only when both sides have a value.
        if (va && vb)
            difference = speed(*vb - *va);
        rows.push_back({name, speed(va), speed(vb), difference, "", ""});
    };
    // write is the formatter for the row. The same one formats both values, the difference and
    // both interval bounds, so mean speed stays in unit and error percent in two decimals.
    auto withInterval = [&](const std::string& name, double ma, double mb, const std::optional<double>& ea,
                            const std::optional<double>& eb, auto write) {
        const double difference = mb - ma;
        const auto interval = DifferenceInterval(difference, ea, eb);
        rows.push_back({name, write(ma), write(mb), write(difference), interval ? write(interval->first) : "",
                        interval ? write(interval->second) : ""});
    };
    auto percent = [](const std::optional<double>& value) { return Fixed(value); };

    rows.push_back({texts::kCompareFrom, DateText(DateOfDay(a.firstDay)), DateText(DateOfDay(b.firstDay)), "", "", ""});
    rows.push_back({texts::kCompareTo, DateText(DateOfDay(a.lastDay)), DateText(DateOfDay(b.lastDay)), "", "", ""});
    integers(texts::kOverviewColRaces, a.races, b.races);
    integers(texts::kOverviewDaysWithRaces, a.daysWithRaces, b.daysWithRaces);
    integers(texts::kPeriodsColSeconds, a.timeSeconds, b.timeSeconds);
    withInterval(texts::kPeriodsColMeanSpeed, a.meanSpeed, b.meanSpeed, a.speedError, b.speedError, speed);
    wholeSpeeds(texts::kCompareMedian, a.median, b.median);
    wholeSpeeds(texts::kCompareP10, a.p10, b.p10);
    wholeSpeeds(texts::kCompareP90, a.p90, b.p90);
    speeds(texts::kCompareDeviation, a.deviation, b.deviation);
    wholeSpeeds(texts::kPeriodsColMaxSpeed, a.maxSpeed, b.maxSpeed);
    withInterval(texts::kPeriodsColMeanErrorPercent, a.meanErrorPercent, b.meanErrorPercent,
                 a.errorPercentError, b.errorPercentError, percent);
    speeds(texts::kCompareBest10, a.best10, b.best10);
    speeds(texts::kCompareBest100, a.best100, b.best100);

    // One more row than the data, because row 0 holds the header and data row r goes to row r + 1.
    Table table(6, static_cast<int>(rows.size()) + 1);
    SetHeaderRow(table, {texts::kSpreadColMeasure, "A", "B", texts::kCompareDifference, texts::kCompareLow,
                         texts::kCompareHigh});
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            table.setCell(static_cast<int>(c), static_cast<int>(r) + 1, rows[r][c]);
    return table;
}

}  // namespace dovin
