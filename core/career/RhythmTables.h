#pragma once

#include <array>
#include <cstdint>

#include "AnalysedRaces.h"
#include "FormDeviation.h"
#include "Table.h"

namespace dovin {

// The races of one hour of the day or one weekday.
struct RhythmBucket {
    std::int64_t count = 0;
    std::int64_t speedSum = 0;
    double errorPercentSum = 0;  // summed in table order
    DeviationGroup deviation;    // of its races' speeds from their form
    // NaN when the count is 0.
    double meanSpeed() const;
    double meanErrorPercent() const;
};

struct Rhythm {
    std::array<RhythmBucket, 24> hours;    // by the hour of the race's date-time
    std::array<RhythmBucket, 7> weekdays;  // Monday first
};

Rhythm FindRhythm(const AnalysedRaces& view);

// "Час;Заездов;Ср Скорость;Ср % ошибок;Относительно формы;95% ДИ: от;95% ДИ: до" and
// the rows 0 to 23; "День недели;…" and the rows Понедельник to Воскресенье. Every row
// is there; its figures are empty when it has no race.
Table HoursTable(const Rhythm& rhythm);
Table WeekdaysTable(const Rhythm& rhythm);

// The entry points of the window's tab and of the export.
Table BuildHoursTable(const AnalysedRaces& view);
Table BuildWeekdaysTable(const AnalysedRaces& view);

}  // namespace dovin
