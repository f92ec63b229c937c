/*
 * Finds every milestone a race range reaches and lays them out as a three-column table. The
 * milestones are race counts, speed steps, 100-race average steps and summed hours. FindMilestones
 * first counts the speed and average steps so it can refuse an oversized result before allocating.
 * It then collects each kind and sorts everything by race, kind and threshold. MilestonesTable
 * names each milestone and looks up its race's row number and date, and BuildMilestonesTable
 * chains the two.
 */
#include "MilestonesTable.h"

#include <algorithm>
#include <tuple>

#include "Arithmetic.h"
#include "CareerTexts.h"
#include "Numbers.h"
#include "TableColumns.h"

namespace dovin {

namespace {

// The sums of the 100 speeds ending at each range position from 99 on.
std::vector<std::int64_t> HundredRaceSums(const RaceList& races) {
    // Sliding window: sums[j] covers range positions j to j + 99, so 150 races give 51 sums.
    std::vector<std::int64_t> sums;
    if (races.size() < static_cast<std::size_t>(kAverageRaces))
        return sums;
    sums.reserve(races.size() - kAverageRaces + 1);
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < races.size(); ++i) {
        sum += races[i].speed;
        if (i >= static_cast<std::size_t>(kAverageRaces))
            sum -= races[i - kAverageRaces].speed;
        if (i + 1 >= static_cast<std::size_t>(kAverageRaces))
            sums.push_back(sum);
    }
    return sums;
}

// Steps of `unit` reached by a running maximum: for every multiple m · unit with
// start < m · unit ≤ a later value, the first position whose value reaches it.
template <typename Value>
void AddSteps(const std::vector<Value>& values, std::int64_t unit, std::int64_t positionOffset,
              MilestoneKind kind, std::int64_t thresholdPerStep, std::vector<Milestone>& out) {
    if (values.empty())
        return;
    // The first value is the baseline: steps at or below it are never added, matching StepCount's
    // front term.
    std::int64_t best = values.front();
    for (std::size_t i = 1; i < values.size(); ++i) {
        const std::int64_t value = values[i];
        if (value <= best)
            continue;
        // Every multiple crossed by the new maximum is added at this one position; with best 480,
        // value 560 and unit 50, m runs 10 to 11, giving thresholds 500 and 550.
        for (std::int64_t m = FloorDiv(best, unit) + 1; m <= FloorDiv(value, unit); ++m)
            out.push_back({static_cast<std::int32_t>(i + positionOffset), kind, m * thresholdPerStep});
        best = value;
    }
}

// How many steps AddSteps would add.
template <typename Value>
std::int64_t StepCount(const std::vector<Value>& values, std::int64_t unit) {
    if (values.empty())
        return 0;
    // The running maximum climbs from the first value to the highest and adds each multiple once,
    // so the difference of the two step indices is the exact count.
    const std::int64_t highest = *std::max_element(values.begin(), values.end());
    return FloorDiv(highest, unit) - FloorDiv(values.front(), unit);
}

}  // namespace

std::int64_t MilestoneStep(SpeedUnit unit) {
    switch (unit) {
        case SpeedUnit::Cpm:
            break;
        case SpeedUnit::Wpm:
            return 10 * CpmPerUnit(unit);
        case SpeedUnit::Cps:
            return CpmPerUnit(unit);
    }
    // Cpm and any value not listed fall back to kMilestoneStep.
    return kMilestoneStep;
}

std::vector<Milestone> FindMilestones(const AnalysedRaces& view, SpeedUnit unit) {
    const std::int64_t step = MilestoneStep(unit);
    const RaceList& races = view.races;
    std::vector<std::int32_t> speeds(races.size());
    for (std::size_t i = 0; i < races.size(); ++i)
        speeds[i] = races[i].speed;
    const std::vector<std::int64_t> sums = HundredRaceSums(races);
    // Average steps are measured on sums, so their unit is 100 steps.
    const std::int64_t steps = StepCount(speeds, step) + StepCount(sums, kAverageRaces * step);
    // Checked before reserving, so a huge speed span is refused rather than allocated.
    if (steps > kMaxMilestones)
        throw TableBuildError(texts::kMilestonesTooManyPrefix + IntText(steps) +
                              texts::kMilestonesTooManySuffix);

    std::vector<Milestone> found;
    found.reserve(static_cast<std::size_t>(steps) + kRaceCountMilestones.size() + kHourMilestones.size());
    for (std::int64_t k : kRaceCountMilestones)
        if (k <= static_cast<std::int64_t>(races.size()))
            found.push_back({static_cast<std::int32_t>(k - 1), MilestoneKind::RaceCount, k});
    AddSteps(speeds, step, 0, MilestoneKind::Speed, step, found);
    // A_i ≥ X exactly when the sum of the 100 speeds is at least 100 · X.
    AddSteps(sums, kAverageRaces * step, kAverageRaces - 1, MilestoneKind::Average, step, found);
    std::int64_t seconds = 0;
    std::size_t nextHours = 0;
    // The loop ends early once every hour milestone is found.
    for (std::size_t i = 0; i < races.size() && nextHours < kHourMilestones.size(); ++i) {
        seconds += races[i].raceTime;
        // A while, not an if: one long race can cross several hour thresholds at once.
        while (nextHours < kHourMilestones.size() && seconds >= kHourMilestones[nextHours] * 3600) {
            found.push_back({static_cast<std::int32_t>(i), MilestoneKind::Time, kHourMilestones[nextHours]});
            ++nextHours;
        }
    }
    std::sort(found.begin(), found.end(), [](const Milestone& a, const Milestone& b) {
        // Kind compares in enum order, so within one race a race count precedes speed, average and
        // time.
        return std::tie(a.race, a.kind, a.threshold) < std::tie(b.race, b.kind, b.threshold);
    });
    return found;
}

std::string MilestoneName(const Milestone& milestone, SpeedUnit unit) {
    const bool speed = milestone.kind == MilestoneKind::Speed || milestone.kind == MilestoneKind::Average;
    // A speed step is a whole number of the unit's steps, so it divides evenly.
    const std::string threshold =
        IntText(speed ? milestone.threshold / CpmPerUnit(unit) : milestone.threshold);
    switch (milestone.kind) {
        case MilestoneKind::RaceCount:
            return threshold + texts::kMilestoneRaceSuffix;
        case MilestoneKind::Speed:
            return texts::kMilestoneSpeedPrefix + threshold;
        case MilestoneKind::Average:
            return texts::kMilestoneAveragePrefix + threshold;
        case MilestoneKind::Time:
            return threshold + texts::kMilestoneHoursSuffix;
    }
    return threshold;
}

Table MilestonesTable(const AnalysedRaces& view, const std::vector<Milestone>& milestones, SpeedUnit unit) {
    // Milestone::race indexes view.races, so the milestones must come from the same view.
    auto raceOf = [&view](const Milestone& m) -> const Race& {
        return view.races[static_cast<std::size_t>(m.race)];
    };
    const std::vector<Column<Milestone>> columns = {
        {texts::kMilestoneColMilestone, [unit](const Milestone& m) { return MilestoneName(m, unit); }},
        {texts::kMilestoneColRaceNumber, [&](const Milestone& m) { return IntText(raceOf(m).row); }},
        {texts::kMilestoneColDate, [&](const Milestone& m) { return raceOf(m).dateText(); }},
    };
    return ColumnsTable(columns, milestones);
}

Table BuildMilestonesTable(const AnalysedRaces& view, SpeedUnit unit) {
    return MilestonesTable(view, FindMilestones(view, unit), unit);
}

}  // namespace dovin
