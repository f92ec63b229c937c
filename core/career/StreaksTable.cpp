#include "StreaksTable.h"

#include <algorithm>
#include <vector>

#include "Calendar.h"
#include "CareerTexts.h"
#include "Numbers.h"
#include "TableColumns.h"

namespace dovin {

Streaks BuildStreaks(const AnalysedRaces& view) {
    Streaks streaks;
    if (view.races.empty())
        return streaks;
    std::int64_t minDay = view.races.front().day(), maxDay = minDay;
    for (const Race& race : view.races) {
        minDay = std::min(minDay, race.day());
        maxDay = std::max(maxDay, race.day());
    }
    // One flag per calendar day from the earliest to the latest (at most 3.7 million
    // from year 1 to 9999): the runs are then read in calendar order without sorting.
    std::vector<char> raced(static_cast<std::size_t>(maxDay - minDay + 1), 0);
    for (const Race& race : view.races)
        raced[static_cast<std::size_t>(race.day() - minDay)] = 1;

    streaks.daysWithRaces = {0, minDay, maxDay};
    DayRun run;  // the current run of days with races or without them
    bool runRaced = true;
    auto close = [&] {
        DayRun& best = runRaced ? streaks.longest : streaks.longestBreak;
        if (run.days > best.days)  // strictly longer: the earliest of equal runs stays
            best = run;
    };
    for (std::int64_t day = minDay; day <= maxDay; ++day) {
        const bool dayRaced = raced[static_cast<std::size_t>(day - minDay)] != 0;
        streaks.daysWithRaces.days += dayRaced;
        if (run.days > 0 && dayRaced == runRaced) {
            ++run.days;
            run.last = day;
            continue;
        }
        if (run.days > 0)
            close();
        run = {1, day, day};
        runRaced = dayRaced;
    }
    close();  // the latest date has races, so this run is the current one
    streaks.current = run;
    return streaks;
}

namespace {

struct StreakLine {
    const std::string& name;
    const DayRun& run;
};

// A run of no day gives 0 and two empty dates.
std::string RunDate(const DayRun& run, std::int64_t day) {
    return run.days > 0 ? DateText(DateOfDay(day)) : std::string();
}

}  // namespace

Table StreaksTable(const Streaks& streaks, const GoalStreaks* goal) {
    static const std::vector<Column<StreakLine>> columns = {
        {texts::kStreaksColFigure, [](const StreakLine& l) { return std::string_view(l.name); }},
        {texts::kStreaksColDays, [](const StreakLine& l) { return IntText(l.run.days); }},
        {texts::kStreaksColFrom, [](const StreakLine& l) { return RunDate(l.run, l.run.first); }},
        {texts::kStreaksColTo, [](const StreakLine& l) { return RunDate(l.run, l.run.last); }},
    };
    std::vector<StreakLine> lines = {{texts::kOverviewDaysWithRaces, streaks.daysWithRaces},
                                     {texts::kStreaksCurrent, streaks.current},
                                     {texts::kStreaksLongest, streaks.longest},
                                     {texts::kStreaksLongestBreak, streaks.longestBreak}};
    if (goal != nullptr) {
        lines.push_back({texts::kGoalDays, goal->goalDays});
        lines.push_back({texts::kGoalCurrent, goal->current});
        lines.push_back({texts::kGoalLongest, goal->longest});
    }
    return ColumnsTable(columns, lines);
}

Table BuildStreaksTable(const AnalysedRaces& view, const std::optional<DailyGoal>& goal) {
    if (!goal)
        return StreaksTable(BuildStreaks(view));
    const GoalStreaks goalStreaks = BuildGoalStreaks(view, *goal);
    return StreaksTable(BuildStreaks(view), &goalStreaks);
}

}  // namespace dovin
