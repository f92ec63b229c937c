#pragma once

#include <cstdint>

#include "AnalysedRaces.h"
#include "Table.h"

namespace dovin {

// A run of calendar days: its length and its first and last day numbers (Calendar.h).
// `days` is 0 when there is no such run; first and last are then meaningless.
struct DayRun {
    std::int64_t days = 0;
    std::int64_t first = 0, last = 0;
};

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
// last day as ДД.ММ.ГГГГ; a run of no day gives 0 and two empty cells.
Table StreaksTable(const Streaks& streaks);

// StreaksTable(BuildStreaks(view)), which the command line and the window save. No options.
Table BuildStreaksTable(const AnalysedRaces& view);

}  // namespace dovin
