#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "AnalysedRaces.h"
#include "DayClusteredMean.h"
#include "LargeBlocks.h"

namespace dovin {

// The error percentage of a run of consecutive races.
struct AccuracyStretch {
    std::int64_t races = 0;
    std::int64_t errorFree = 0;  // races with 0 errors
    // The mean error percentage with its standard error, the races of a day one cluster.
    ClusteredMean errorPercent;
    // The share of error-free races, in percent; 0 for no race.
    double errorFreeShare() const;
};

inline constexpr std::size_t kRecentAccuracyRaces = 100;

// The last 100 races against the 100 before them, for the overview's card.
struct RecentAccuracy {
    // The last 100 races, or all of them where there are fewer.
    AccuracyStretch last;
    // The 100 races before those; none below 200 races.
    std::optional<AccuracyStretch> previous;
    // last − previous, with its 95 % interval where both have races on two days or more.
    std::optional<double> difference;
    std::optional<std::pair<double, double>> interval;
};
RecentAccuracy FindRecentAccuracy(const AnalysedRaces& view);

// The mean error percentage of each race and the n − 1 races before it, each window summed in
// table order; NaN before the n-th race.
LargeVector<double> RollingErrorPercentMeans(const AnalysedRaces& view, std::size_t n);

}  // namespace dovin
