/*
 * Turns a range's race speeds into a histogram of fixed-width bins and its table, with a rolling
 * standard deviation and percentile markers for the chart. The bin width is checked before any
 * work is done and then scaled from the chosen unit into characters a minute. Bins are aligned to
 * multiples of that width, with empty bins kept. Each bin carries its own share and a running
 * cumulative share. BuildDistributionTable chains DistributionBins and DistributionTable, and the
 * other two functions read the same race list on their own.
 */
#include "DistributionTable.h"

#include <algorithm>
#include <cmath>

#include "Arithmetic.h"
#include "CareerTexts.h"
#include "Formats.h"
#include "NearestRank.h"
#include "Numbers.h"
#include "TableColumns.h"

namespace dovin {

namespace {

TableBuildError BadWidth(std::string_view text) {
    return TableBuildError(texts::kBinWidthInvalid + std::string(text));
}

}  // namespace

// Rejects text that does not parse as a 32-bit integer and any value outside the allowed range,
// quoting the offending text in the error.
int BinWidthFromText(std::string_view text) {
    const std::optional<std::int32_t> width = ParseInt32(text);
    if (!width || *width < kMinBinWidth || *width > kMaxBinWidth)
        throw BadWidth(text);
    return *width;
}

std::vector<DistributionBin> DistributionBins(const AnalysedRaces& view, int binWidth, SpeedUnit unit) {
    // The width is checked here too, because callers can pass an int directly without going
    // through BinWidthFromText.
    if (binWidth < kMinBinWidth || binWidth > kMaxBinWidth)
        throw BadWidth(IntText(binWidth));
    const RaceList& races = view.races;
    if (races.empty())
        return {};
    std::int32_t low = races.front().speed, high = low;
    for (const Race& race : races) {
        low = std::min(low, race.speed);
        high = std::max(high, race.speed);
    }
    const std::int64_t width = binWidth * CpmPerUnit(unit);
    // Floor division keeps the bin grid aligned to multiples of the width. With speeds 95…231 and
    // width 10, the first bin is 9 and the last is 23, giving 15 bins.
    const std::int64_t firstBin = FloorDiv(low, width);
    const std::int64_t binCount = FloorDiv(high, width) - firstBin + 1;
    // The bin count is capped before the vector is allocated, so a huge spread with a narrow width
    // fails with an error instead of a giant allocation.
    if (binCount > kMaxDistributionBins) {
        throw TableBuildError(texts::kDistributionTooWidePrefix + IntText(binCount) +
                              texts::kDistributionTooWideSuffix);
    }
    std::vector<DistributionBin> bins(static_cast<std::size_t>(binCount));
    const std::int64_t base = firstBin * width;  // at or below every speed
    for (const Race& race : races)
        ++bins[static_cast<std::size_t>((race.speed - base) / width)].count;
    const auto total = static_cast<std::int64_t>(races.size());
    std::int64_t cumulative = 0;
    for (std::size_t k = 0; k < bins.size(); ++k) {
        DistributionBin& bin = bins[k];
        bin.from = base + static_cast<std::int64_t>(k) * width;
        bin.to = bin.from + width - 1;
        cumulative += bin.count;
        bin.share = ExactMean(100 * bin.count, total);
        // Each share is rounded from the exact integer ratio, so the last bin's cumulative share
        // comes out as exactly 100.
        bin.cumulativeShare = ExactMean(100 * cumulative, total);
    }
    return bins;
}

Table DistributionTable(const std::vector<DistributionBin>& bins, SpeedUnit unit) {
    const std::vector<Column<DistributionBin>> columns = {
        {texts::kDistributionColFrom,
         [unit](const DistributionBin& b) {
             return FormatSpeed(static_cast<double>(b.from), unit, CpmDigits::Whole);
         }},
        {texts::kDistributionColTo,
         [unit](const DistributionBin& b) {
             return FormatSpeed(static_cast<double>(b.to), unit, CpmDigits::Whole);
         }},
        {texts::kDistributionColRaces, [](const DistributionBin& b) { return IntText(b.count); }},
        {texts::kDistributionColShare, [](const DistributionBin& b) { return FormatFixed(b.share, 2); }},
        {texts::kDistributionColCumulative,
         [](const DistributionBin& b) { return FormatFixed(b.cumulativeShare, 2); }},
    };
    return ColumnsTable(columns, bins);
}

Table BuildDistributionTable(const AnalysedRaces& view, int binWidth, SpeedUnit unit) {
    return DistributionTable(DistributionBins(view, binWidth, unit), unit);
}

// Keeps an exact sliding sum and sum of squares over the last n speeds, adding the entering race
// and dropping the one n places back. Each variance is therefore computed from exact integers
// rather than from accumulated floating-point error.
LargeVector<double> RollingSpeedDeviation(const AnalysedRaces& view) {
    const RaceList& races = view.races;
    constexpr std::size_t n = kRollingDeviationRaces;
    LargeVector<double> deviation(races.size(), std::nan(""));
    // Exact sums of the window's speeds and squares: n · Σx² − (Σx)² is n² times the variance.
    std::int64_t sum = 0;
    // The sum of squares is held in 128 bits so that n times it, and the squared sum, cannot
    // overflow.
    __int128 squares = 0;
    for (std::size_t i = 0; i < races.size(); ++i) {
        const std::int64_t in = races[i].speed;
        sum += in;
        squares += static_cast<__int128>(in * in);
        if (i >= n) {
            const std::int64_t out = races[i - n].speed;
            sum -= out;
            squares -= static_cast<__int128>(out * out);
        }
        // The first full window ends at index n − 1, so earlier entries stay NaN.
        if (i + 1 >= n) {
            const __int128 scaled = static_cast<__int128>(n) * squares - static_cast<__int128>(sum) * sum;
            deviation[i] = std::sqrt(static_cast<double>(scaled) / static_cast<double>(n * n));
        }
    }
    return deviation;
}

std::optional<SpeedMarkers> DistributionMarkers(const AnalysedRaces& view) {
    const auto count = static_cast<std::int64_t>(view.races.size());
    if (count == 0)
        return std::nullopt;
    const std::vector<std::int32_t> at =
        SpeedsAtRanks(view.races, {NearestRank(10, count), NearestRank(50, count), NearestRank(90, count)});
    return SpeedMarkers{at[0], at[1], at[2]};
}

}  // namespace dovin
