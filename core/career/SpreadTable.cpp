/*
 * Computes the spread of speeds and error percentages over the races and writes it as a ten-row
 * table. The spread covers values at fixed nearest ranks, the mean, the population deviation and
 * the coefficient of variation. FindSpread turns the percents into ranks once, reads both columns
 * at those ranks, then fills in the moments. SpreadLines lays out the ranked rows first, then
 * mean, deviation and variation, in the order of its names array.
 */
#include "SpreadTable.h"

#include <cmath>
#include <string>
#include <vector>

#include "CareerTexts.h"
#include "Formats.h"
#include "NearestRank.h"
#include "Numbers.h"
#include "TableColumns.h"

namespace dovin {

namespace {

// 0 percent maps to rank 1, the minimum, since the nearest rank of 0 would be 0; e.g. with 20
// races P10 is rank 2 and P100 is rank 20.
std::vector<std::int64_t> SpreadRanks(std::int64_t count) {
    std::vector<std::int64_t> ranks;
    for (int percent : kSpreadPercents)
        ranks.push_back(percent == 0 ? 1 : NearestRank(percent, count));
    return ranks;
}

template <typename T>
void SetRanked(SpreadColumn<T>& column, const std::vector<T>& values) {
    // values comes from the AtRanks functions in the order of ranks, one per percent.
    for (std::size_t i = 0; i < column.ranked.size(); ++i)
        column.ranked[i] = values[i];
}

// A zero mean leaves the variation empty instead of dividing by it.
std::optional<double> Variation(double deviation, double mean) {
    if (mean == 0)
        return std::nullopt;
    return 100 * deviation / mean;
}

void FillSpeeds(const RaceList& races, SpreadColumn<std::int32_t>& column) {
    const auto count = static_cast<std::int64_t>(races.size());
    std::int64_t sum = 0;
    // Squares of speeds are added in 128 bits, so the sum cannot overflow over many races.
    __int128 squares = 0;
    for (const Race& race : races) {
        sum += race.speed;
        squares += static_cast<__int128>(std::int64_t{race.speed} * race.speed);
    }
    // C · Σx² − (Σx)² is C² times the variance, exactly: below 2^125 for any C < 2^31.
    const __int128 scaled = static_cast<__int128>(count) * squares - static_cast<__int128>(sum) * sum;
    const __int128 countSquared = static_cast<__int128>(count) * count;
    column.mean = ExactMean(sum, count);
    // Only the final division is in floating point; e.g. speeds 2 and 4 give C = 2, Σx = 6, Σx² =
    // 20, scaled = 40 − 36 = 4, and 4 / 4 gives variance 1 and deviation 1.
    column.deviation = std::sqrt(static_cast<double>(scaled) / static_cast<double>(countSquared));
    column.variation = Variation(column.deviation, column.mean);
}

void FillPercents(const RaceList& races, SpreadColumn<double>& column) {
    const auto count = static_cast<double>(races.size());
    double sum = 0;
    for (const Race& race : races)
        sum += race.errorPercent;
    // count is above 0 here, because FindSpread returns early when there is no race.
    column.mean = sum / count;
    // The corrected two-pass sum: the second term takes back the rounding of the mean.
    double deviations = 0, squares = 0;
    for (const Race& race : races) {
        const double d = race.errorPercent - column.mean;
        deviations += d;
        squares += d * d;
    }
    const double variance = (squares - deviations * deviations / count) / count;
    // Rounding can leave a tiny negative variance; it is clamped to 0 so sqrt never gives NaN.
    column.deviation = std::sqrt(variance > 0 ? variance : 0.0);
    column.variation = Variation(column.deviation, column.mean);
}

}  // namespace

Spread FindSpread(const AnalysedRaces& view) {
    Spread spread;
    spread.count = static_cast<std::int64_t>(view.races.size());
    // With no race, every column keeps its zero defaults and SpreadLines leaves all cells blank.
    if (spread.count == 0)
        return spread;
    const std::vector<std::int64_t> ranks = SpreadRanks(spread.count);
    SetRanked(spread.speed, SpeedsAtRanks(view.races, ranks));
    SetRanked(spread.errorPercent, ErrorPercentsAtRanks(view.races, ranks));
    FillSpeeds(view.races, spread.speed);
    FillPercents(view.races, spread.errorPercent);
    return spread;
}

namespace {

// A row of the spread table: the measure and its two cells, written by the measure's rule.
struct SpreadLine {
    const std::string& name;
    std::string speed, errorPercent;
};

std::string FixedOrBlank(const std::optional<double>& value) {
    return value ? FormatFixed(*value, 2) : std::string();
}

std::vector<SpreadLine> SpreadLines(const Spread& spread, SpeedUnit unit) {
    const std::string* names[] = {&texts::kSpreadMinimum,  &texts::kSpreadP10,  &texts::kSpreadP25,
                                  &texts::kSpreadMedian,   &texts::kSpreadP75,  &texts::kSpreadP90,
                                  &texts::kSpreadMaximum,  &texts::kSpreadMean, &texts::kSpreadDeviation,
                                  &texts::kSpreadVariation};
    std::vector<SpreadLine> lines;
    for (const std::string* name : names)
        lines.push_back({*name, {}, {}});
    if (spread.count == 0)
        return lines;
    // Rows 0 to 6 are the ranked ones, so mean, deviation and variation land at 7, 8 and 9,
    // matching the names array.
    const std::size_t ranked = kSpreadPercents.size();
    auto set = [&](std::size_t i, std::string speed, std::string errorPercent) {
        lines[i].speed = std::move(speed);
        lines[i].errorPercent = std::move(errorPercent);
    };
    set(ranked, FormatSpeed(spread.speed.mean, unit), FormatFixed(spread.errorPercent.mean, 2));
    set(ranked + 1, FormatSpeed(spread.speed.deviation, unit), FormatFixed(spread.errorPercent.deviation, 2));
    set(ranked + 2, FixedOrBlank(spread.speed.variation), FixedOrBlank(spread.errorPercent.variation));
    for (std::size_t i = 0; i < ranked; ++i)
        set(i, FormatSpeed(spread.speed.ranked[i], unit, CpmDigits::Whole),
            FormatFixed(spread.errorPercent.ranked[i], 2));
    return lines;
}

}  // namespace

Table SpreadTable(const Spread& spread, SpeedUnit unit) {
    // Built once, because the columns capture nothing and only read each line.
    static const std::vector<Column<SpreadLine>> columns = {
        {texts::kSpreadColMeasure, [](const SpreadLine& l) { return std::string_view(l.name); }},
        {texts::kSpreadColSpeed, [](const SpreadLine& l) { return std::string_view(l.speed); }},
        {texts::kSpreadColErrorPercent, [](const SpreadLine& l) { return std::string_view(l.errorPercent); }},
    };
    return ColumnsTable(columns, SpreadLines(spread, unit));
}

Table BuildSpreadTable(const AnalysedRaces& view, SpeedUnit unit) {
    return SpreadTable(FindSpread(view), unit);
}

}  // namespace dovin
