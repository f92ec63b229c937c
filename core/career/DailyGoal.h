#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "AnalysedRaces.h"
#include "DayRun.h"

namespace dovin {

// A daily goal: minutes of racing (the sum of a calendar day's race times) or races a day.
enum class GoalKind { Minutes, Races };

constexpr std::int64_t kMinGoal = 1;
constexpr std::int64_t kMaxGoalMinutes = 1440;
constexpr std::int64_t kMaxGoalRaces = 100000;

struct DailyGoal {
    GoalKind kind = GoalKind::Minutes;
    std::int64_t amount = 0;  // minutes 1 to 1440, or races 1 to 100000
};

// The goal of the streaks table's options, as the command line gives them: "" for an option
// left out; at most one of them given. Throws TableBuildError (Russian) for a value out of
// its range and for both given.
std::optional<DailyGoal> DailyGoalFromTexts(std::string_view minutes, std::string_view races);

// One day against the goal.
struct GoalProgress {
    std::int64_t done = 0;    // seconds of race time for a goal of minutes, else races
    std::int64_t target = 0;  // the goal's amount
    std::int64_t percent = 0; // the share of the goal, rounded down: 100 or more only when met
    bool met = false;         // the day's race times reach amount · 60 seconds, or its races amount
};
GoalProgress ProgressOfDay(const DailyGoal& goal, std::int64_t races, std::int64_t seconds);

// How the calendar marks a day with races: the goal met, half of it or more, or less.
enum class GoalMark { Met, Partly, Missed };
constexpr std::int64_t kPartlyMetPercent = 50;
GoalMark MarkOf(const GoalProgress& progress);

// The latest race date of the range against the goal; the races must not be empty.
GoalProgress LatestDayProgress(const AnalysedRaces& view, const DailyGoal& goal);

// The days that met the goal, as runs of calendar days: a day that missed it, or had no races,
// ends a run.
struct GoalStreaks {
    DayRun goalDays;  // how many days met it, the first and the last of them
    DayRun current;   // the run that ends on the latest race date; none when that day missed it
    DayRun longest;   // the longest run anywhere; the earliest of equal ones
};
GoalStreaks BuildGoalStreaks(const AnalysedRaces& view, const DailyGoal& goal);

}  // namespace dovin
