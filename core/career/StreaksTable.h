#pragma once

#include <cstdint>

#include <optional>

#include "AnalysedRaces.h"
#include "DailyGoal.h"
#include "DayRun.h"
#include "Table.h"

namespace dovin {

// The player's days with races, as numbers.
struct Streaks {
    DayRun daysWithRaces;  // the number of distinct race dates, the earliest and the latest
    DayRun current;        // the run of consecutive race days that ends on the latest race date
    DayRun longest;        // the longest such run anywhere; the earliest of equal ones
    DayRun longestBreak;   // the longest run of days without races between the earliest and the
                           // latest race date; the earliest of equal ones
};
Streaks BuildStreaks(const AnalysedRaces& view);

// "Показатель;Дней;С;По", then the four rows "Дней с заездами", "Текущая серия",
// "Самая длинная серия", "Самый длинный перерыв": the number of days and the first and
// last day as ДД.ММ.ГГГГ; a run of no day gives 0 and two empty cells. With a goal, three
// rows after them: "Дней с выполненной целью", "Текущая серия целей", "Самая длинная серия целей".
Table StreaksTable(const Streaks& streaks, const GoalStreaks* goal = nullptr);

// StreaksTable of the range, with the goal's rows where a goal is given: what the command line
// and the window save.
Table BuildStreaksTable(const AnalysedRaces& view, const std::optional<DailyGoal>& goal = std::nullopt);

}  // namespace dovin
