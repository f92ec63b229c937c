#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "AnalysedRaces.h"
#include "FormDeviation.h"
#include "Table.h"

namespace dovin {

// The races of one group: an hour of the day, a weekday, a band of the error percentage.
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

// Adds race i of `races` to buckets[groupOf[i]], its deviation deviations[i] (FormDeviations of
// the same races; empty for fewer than two races) to the bucket's group deviation.
void FillBuckets(const RaceList& races, const std::vector<double>& deviations,
                 const std::vector<std::uint8_t>& groupOf, std::span<RhythmBucket> buckets);

// "FIRSTHEADER;Заездов;Ср Скорость;Ср % ошибок;Относительно формы;95% ДИ: от;95% ДИ: до" and a row
// per bucket, named names[i]; a bucket without races has only its name and a count of 0.
// Speeds in `unit`.
Table BucketsTable(const std::string& firstHeader, std::span<const RhythmBucket> buckets,
                   std::span<const std::string> names, SpeedUnit unit = SpeedUnit::Cpm);

// "Час;Заездов;Ср Скорость;Ср % ошибок;Относительно формы;95% ДИ: от;95% ДИ: до" and
// the rows 0 to 23; "День недели;…" and the rows Понедельник to Воскресенье. Every row
// is there; its figures are empty when it has no race.
Table HoursTable(const Rhythm& rhythm, SpeedUnit unit = SpeedUnit::Cpm);
Table WeekdaysTable(const Rhythm& rhythm, SpeedUnit unit = SpeedUnit::Cpm);

// The entry points of the window's tab and of the export.
Table BuildHoursTable(const AnalysedRaces& view, SpeedUnit unit = SpeedUnit::Cpm);
Table BuildWeekdaysTable(const AnalysedRaces& view, SpeedUnit unit = SpeedUnit::Cpm);

}  // namespace dovin
