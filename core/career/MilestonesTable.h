#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "AnalysedRaces.h"
#include "SpeedUnit.h"
#include "Table.h"
#include "TableBuildError.h"

namespace dovin {

// The kinds of milestone, in their order among the milestones of one race.
enum class MilestoneKind {
    RaceCount,  // the threshold-th race of the range: "1000-й заезд"
    Speed,      // the first race at or above a speed, a multiple of 50: "Скорость 550"
    Average,  // the first race whose 100-race mean reaches a multiple of 50: "Среднее 100 заездов 450"
    Time,  // the first race whose summed race times reach threshold hours: "100 ч в заездах"
};

inline constexpr std::array<std::int64_t, 7> kRaceCountMilestones = {1000,   5000,   10000,  50000,
                                                                     100000, 500000, 1000000};
inline constexpr std::array<std::int64_t, 8> kHourMilestones = {1, 10, 50, 100, 500, 1000, 5000, 10000};
inline constexpr std::int64_t kMilestoneStep = 50;  // of the speed and average milestones
inline constexpr std::int64_t kAverageRaces = 100;
// The most milestones a table may have; a wider span of speeds is refused.
inline constexpr std::int64_t kMaxMilestones = 10'000'000;

struct Milestone {
    std::int32_t race = 0;  // index into AnalysedRaces::races
    MilestoneKind kind = MilestoneKind::RaceCount;
    std::int64_t threshold = 0;  // race count, speed or mean speed (characters a minute), or hours
};

// The step of the speed and average milestones in characters a minute: kMilestoneStep, in
// words a minute every 10, in characters a second every 1.
std::int64_t MilestoneStep(SpeedUnit unit);

// Every milestone reached in the range, ordered by race, then kind, then threshold.
// Speed steps are the multiples X of MilestoneStep(unit) with (first race's speed) < X ≤
// (highest speed); average steps those with A_99 < X ≤ max A_i, A_i being the mean of the
// 100 races ending at range position i (none below 100 races). Throws TableBuildError
// when there would be more than kMaxMilestones.
std::vector<Milestone> FindMilestones(const AnalysedRaces& view, SpeedUnit unit = SpeedUnit::Cpm);

// Its text in the "Веха" column (Windows-1251), a speed in `unit`: "Скорость 110".
std::string MilestoneName(const Milestone& milestone, SpeedUnit unit = SpeedUnit::Cpm);

// "Веха;Номер заезда;Дата", then one row per milestone; Дата is the race's date text.
Table MilestonesTable(const AnalysedRaces& view, const std::vector<Milestone>& milestones,
                      SpeedUnit unit = SpeedUnit::Cpm);

// The entry point of the window's tab and of the export: FindMilestones +
// MilestonesTable.
Table BuildMilestonesTable(const AnalysedRaces& view, SpeedUnit unit = SpeedUnit::Cpm);

}  // namespace dovin
