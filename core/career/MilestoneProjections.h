#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "AnalysedRaces.h"
#include "MilestonesTable.h"

namespace dovin {

// The next race-count milestone at the mean daily pace of the last 30 days: the 30
// calendar days ending on the latest race date of the range.
struct RaceCountProjection {
    std::optional<std::int64_t> target;  // none when every race-count milestone is reached
    std::int64_t remaining = 0;          // target − races of the range
    std::int64_t racesInLast30Days = 0;  // the pace is this / 30 races a day
    std::optional<std::int64_t> days;    // ⌈remaining / pace⌉; none when the pace is 0
    std::optional<std::int64_t> day;     // the latest race date + days, a day number
    std::string text;  // "до 10000-го заезда 1 234 заезда: около 42 дней при …, около 14.05.2026"
};

// The next multiple of the unit's step (MilestoneStep, 50 characters a minute) above the
// current 100-race mean A, at the slope of the
// least-squares line of A_i over the last 1,000 range positions (those from 99 on).
struct AverageProjection {
    bool defined = false;         // false below 100 races: there is no A
    std::int64_t currentSum = 0;  // the sum of the last 100 speeds: A = currentSum / 100
    std::int64_t target = 0;      // the next step strictly above A, in characters a minute
    std::int32_t fitFirst = 0;    // range positions of the fitted A_i
    std::int32_t fitLast = 0;
    double slope = 0;                   // of the line, in A per race
    double valueAtFitFirst = 0;         // the line at fitFirst: line(i) = value + slope · (i − fitFirst)
    std::optional<std::int64_t> races;  // ⌈(target − A) / slope⌉; none when the line is flat or falling
    // Those races at the race-count projection's pace: ⌈races · 30 / races of the last 30
    // days⌉ days after the latest race date (a day number); none without races or a pace.
    std::optional<std::int64_t> day;
    std::string text;  // "до среднего 100 заездов 500 не хватает 12,34: …, около 14.05.2026"
};

// The next step of the unit above the highest speed of the range, reached when the 100-race
// mean has grown by the distance to it at the average projection's slope: the best race
// is assumed to keep its lead over the mean. Then a date at the pace of the last 30 days.
struct SpeedStepProjection {
    bool defined = false;  // false without races
    std::int64_t best = 0;
    std::int64_t target = 0;
    std::optional<std::int64_t> races;  // ⌈(target − best) / slope⌉
    std::optional<std::int64_t> day;
};

// The next milestones not yet reached, shown under the reached ones with their projected
// days (none when the projection gives none): the next speed step, the next 100-race
// average step, the next race count, each where there is one.
struct ProjectedMilestone {
    MilestoneKind kind = MilestoneKind::RaceCount;
    std::int64_t threshold = 0;
    std::optional<std::int64_t> day;
};

inline constexpr std::int64_t kProjectionDays = 30;
inline constexpr std::int64_t kTrendRaces = 1000;

// Both projections with their Russian sentences (Windows-1251), the speeds in `unit`.
RaceCountProjection ProjectRaceCount(const AnalysedRaces& view);
AverageProjection ProjectAverage(const AnalysedRaces& view, SpeedUnit unit = SpeedUnit::Cpm);
SpeedStepProjection ProjectSpeedStep(const AnalysedRaces& view, SpeedUnit unit = SpeedUnit::Cpm);
std::vector<ProjectedMilestone> NextMilestones(const AnalysedRaces& view, SpeedUnit unit = SpeedUnit::Cpm);

}  // namespace dovin
