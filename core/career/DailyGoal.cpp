/*
 * Reads a daily goal from command-line texts and measures days against it, either as race seconds
 * for a goal in minutes or as race counts. GoalTarget turns the goal into the unit that days add
 * up: minutes are multiplied by 60 to compare with summed race times. ProgressOfDay and MarkOf
 * rate a single day. BuildGoalStreaks groups races by calendar day, sums each day, and tracks the
 * goal days, the longest run of consecutive goal days and the run that ends on the latest race
 * date.
 */
#include "DailyGoal.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "CareerTexts.h"
#include "DateSelection.h"
#include "Numbers.h"
#include "TableBuildError.h"

namespace dovin {

namespace {

// What a day adds up against the goal: its race times in seconds, or its races.
std::int64_t GoalAmountOf(const DailyGoal& goal, const Race& race) {
    // For a goal of races, each race adds 1.
    return goal.kind == GoalKind::Minutes ? race.raceTime : 1;
}

std::int64_t GoalTarget(const DailyGoal& goal) {
    // A goal of 30 minutes becomes 1800 seconds.
    return goal.kind == GoalKind::Minutes ? goal.amount * 60 : goal.amount;
}

// Unparsable text, a value below kMinGoal and a value above most all throw, with the offending
// text appended to the message.
std::int64_t GoalAmountFromText(std::string_view text, std::int64_t most, const std::string& invalid) {
    const std::optional<std::int64_t> amount = ParseInt64(text);
    if (!amount || *amount < kMinGoal || *amount > most)
        throw TableBuildError(invalid + std::string(text));
    return *amount;
}

}  // namespace

// Giving both options throws before either is parsed; giving neither returns nullopt.
std::optional<DailyGoal> DailyGoalFromTexts(std::string_view minutes, std::string_view races) {
    if (!minutes.empty() && !races.empty())
        throw TableBuildError(texts::kGoalBoth);
    if (!minutes.empty())
        return DailyGoal{GoalKind::Minutes, GoalAmountFromText(minutes, kMaxGoalMinutes, texts::kGoalMinutesInvalid)};
    if (!races.empty())
        return DailyGoal{GoalKind::Races, GoalAmountFromText(races, kMaxGoalRaces, texts::kGoalRacesInvalid)};
    return std::nullopt;
}

GoalProgress ProgressOfDay(const DailyGoal& goal, std::int64_t races, std::int64_t seconds) {
    // A negative count or time is clamped to 0.
    const std::int64_t done = std::max<std::int64_t>(goal.kind == GoalKind::Minutes ? seconds : races, 0);
    const std::int64_t target = GoalTarget(goal);
    // The percent is rounded down by integer division. With a goal of 30 minutes and 1500 seconds
    // done: 150000 / 1800 = 83, so the day is not met. target reports the goal's amount, not the
    // seconds.
    return {done, goal.amount, done * 100 / target, done >= target};
}

GoalMark MarkOf(const GoalProgress& progress) {
    if (progress.met)
        return GoalMark::Met;
    return progress.percent >= kPartlyMetPercent ? GoalMark::Partly : GoalMark::Missed;
}

GoalProgress LatestDayProgress(const AnalysedRaces& view, const DailyGoal& goal) {
    // Sums the races and race time of the latest date only. LatestDay requires a non-empty list.
    const std::int64_t latest = LatestDay(view.races);
    std::int64_t races = 0, seconds = 0;
    for (const Race& race : view.races) {
        if (race.day() != latest)
            continue;
        ++races;
        seconds += race.raceTime;
    }
    return ProgressOfDay(goal, races, seconds);
}

GoalStreaks BuildGoalStreaks(const AnalysedRaces& view, const DailyGoal& goal) {
    GoalStreaks streaks;
    if (view.races.empty())
        return streaks;
    // Each race's day and what it adds, in calendar order (a file's races are mostly in it).
    std::vector<std::pair<std::int64_t, std::int64_t>> days;
    days.reserve(view.races.size());
    for (const Race& race : view.races)
        days.emplace_back(race.day(), GoalAmountOf(goal, race));
    const auto byDay = [](const auto& a, const auto& b) { return a.first < b.first; };
    // Sorts only when needed. Order within a day does not matter, because the day's amounts are
    // only summed.
    if (!std::is_sorted(days.begin(), days.end(), byDay))
        std::sort(days.begin(), days.end(), byDay);

    const std::int64_t target = GoalTarget(goal);
    DayRun run;
    for (std::size_t i = 0; i < days.size();) {
        const std::int64_t day = days[i].first;
        std::int64_t sum = 0;
        // Advances i past every entry of the current day.
        for (; i < days.size() && days[i].first == day; ++i)
            sum += days[i].second;
        if (sum < target)
            continue;  // the next goal day cannot follow this run's last
        // The post-increment tests the count before this day, so the first goal day is recorded
        // once.
        if (streaks.goalDays.days++ == 0)
            streaks.goalDays.first = day;
        streaks.goalDays.last = day;
        // A run grows only when the previous goal day was exactly the day before; otherwise a new
        // run starts. Goal days 10, 11 and 13 give runs of 1 and 2, then 1 again.
        run = run.days > 0 && run.last == day - 1 ? DayRun{run.days + 1, run.first, day} : DayRun{1, day, day};
        if (run.days > streaks.longest.days)  // strictly longer: the earliest of equal runs stays
            streaks.longest = run;
    }
    // After sorting, days.back() is the latest race date, so a run counts as current only if it
    // ends there.
    if (run.days > 0 && run.last == days.back().first)
        streaks.current = run;
    return streaks;
}

}  // namespace dovin
