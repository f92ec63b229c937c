#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "AnalysedRaces.h"
#include "SpeedUnit.h"
#include "Table.h"
#include "TableBuildError.h"

namespace dovin {

// The width of a speed bin: 1 to 1000, 10 unless chosen.
inline constexpr int kMinBinWidth = 1;
inline constexpr int kMaxBinWidth = 1000;
inline constexpr int kDefaultBinWidth = 10;
// The most bins a distribution may have; a wider span is refused.
inline constexpr std::int64_t kMaxDistributionBins = 10'000'000;

// The bin width option as given on the command line. Throws TableBuildError (Russian)
// unless the text is an integer from kMinBinWidth to kMaxBinWidth.
int BinWidthFromText(std::string_view text);

// The races whose speed lies in [from, to]: from = k · width, to = from + width − 1, in
// characters a minute.
struct DistributionBin {
    std::int64_t from = 0, to = 0;
    std::int64_t count = 0;
    double share = 0;            // 100 · count / races, correctly rounded
    double cumulativeShare = 0;  // the same for this bin and all lower ones
};

// One bin for every k from ⌊lowest speed / width⌋ to ⌊highest speed / width⌋ (floor
// division), empty ones included; none for an empty range. The width is given in `unit`
// (2 words a minute are bins of 10 characters a minute). Throws TableBuildError for a
// width outside kMinBinWidth..kMaxBinWidth and for more than kMaxDistributionBins bins.
std::vector<DistributionBin> DistributionBins(const AnalysedRaces& view, int binWidth = kDefaultBinWidth,
                                              SpeedUnit unit = SpeedUnit::Cpm);

// "От;До;Заездов;Доля, %;Накопленная доля, %", then one row per bin, lowest first.
// Their ends in `unit`.
Table DistributionTable(const std::vector<DistributionBin>& bins, SpeedUnit unit = SpeedUnit::Cpm);

// The entry point of the window's tab and of the export: DistributionBins +
// DistributionTable.
Table BuildDistributionTable(const AnalysedRaces& view, int binWidth = kDefaultBinWidth,
                             SpeedUnit unit = SpeedUnit::Cpm);

// The population standard deviation of the speeds of the kRollingDeviationRaces races
// ending at each race of the range, one value per race; NaN before the 100th race.
inline constexpr int kRollingDeviationRaces = 100;
LargeVector<double> RollingSpeedDeviation(const AnalysedRaces& view);

// The chart's markers: P10, the median and P90 of the speeds by nearest rank.
struct SpeedMarkers {
    std::int32_t p10 = 0, median = 0, p90 = 0;
};
// None for an empty range.
std::optional<SpeedMarkers> DistributionMarkers(const AnalysedRaces& view);

}  // namespace dovin
