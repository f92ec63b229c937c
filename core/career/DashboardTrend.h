#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "AnalysedRaces.h"
#include "MilestoneProjections.h"

namespace dovin {

// The mean speed of each ISO week (Monday first) of the year up to the latest race date:
// `weeks` weeks, the last one holding the latest race date. A week without races has no mean.
struct WeeklyMeans {
    std::int64_t firstDay = 0;  // the Monday of the first week
    std::vector<std::optional<double>> means;
};

inline constexpr int kTrendWeeks = 52;

// The races must not be empty.
WeeklyMeans BuildWeeklyMeans(const AnalysedRaces& view, int weeks = kTrendWeeks);

// The best mean of 100 races in a row (the earliest of equal sums), dated by its last race,
// as the form table's row "100" gives it; none below 100 races.
struct BestAverage {
    double mean = 0;
    std::int64_t day = 0;
    std::int32_t lastPosition = 0;  // index into AnalysedRaces::races
};
std::optional<BestAverage> BestAverageOf100(const AnalysedRaces& view);

// The calendar days on which the projections would be reached, counted from the latest
// race date; the average's races are turned into days at the race-count projection's pace
// (the races of the last 30 days, per day). None where the projection has no end or
// ends more than kDateHorizonDays away: a date a century ahead tells nothing.
inline constexpr std::int64_t kDateHorizonDays = 36525;
struct MilestoneDates {
    std::optional<std::int64_t> raceCountDay;
    std::optional<std::int64_t> averageDay;
};
MilestoneDates ProjectMilestoneDates(const AnalysedRaces& view, const RaceCountProjection& raceCount,
                                     const AverageProjection& average);

}  // namespace dovin
