/*
 * Groups the races by hour of the day and by weekday and turns each set of groups into a table.
 * FindRhythm computes each race's form deviation once, along with its hour and weekday.
 * FillBuckets then adds counts, sums and per-group deviations to the 24 and 7 buckets.
 * BucketsTable writes one row per bucket, pairing bucket i with names[i]. The Build functions
 * recompute the rhythm on every call.
 */
#include "RhythmTables.h"

#include <cmath>
#include <string>
#include <vector>

#include "Calendar.h"
#include "CareerTexts.h"
#include "Formats.h"
#include "Numbers.h"
#include "TableColumns.h"

namespace dovin {

namespace {

// Seconds since the start of the race's day, divided by 3600; e.g. a moment 9000 s after its day's
// start gives 2.
int HourOf(std::int64_t moment) {
    return static_cast<int>((moment - DayOfMoment(moment) * kSecondsPerDay) / 3600);
}

// Refers to a name and a bucket owned by the caller, so the lines must not outlive the names and
// buckets passed to BucketsTable.
struct BucketLine {
    const std::string& name;
    const RhythmBucket& bucket;
};

// The means are empty for a bucket without races.
std::string MeanOf(const RhythmBucket& bucket, double mean) {
    return bucket.count > 0 ? FormatFixed(mean, 2) : std::string();
}

}  // namespace

// ExactMean of the integer sum over the count; an empty bucket gives NaN rather than dividing by
// zero.
double RhythmBucket::meanSpeed() const {
    return count == 0 ? std::nan("") : ExactMean(speedSum, count);
}

double RhythmBucket::meanErrorPercent() const {
    return count == 0 ? std::nan("") : errorPercentSum / static_cast<double>(count);
}

void FillBuckets(const RaceList& races, const std::vector<double>& deviations,
                 const std::vector<std::uint8_t>& groupOf, std::span<RhythmBucket> buckets) {
    // Deviations and days are gathered per group, so each group's deviation is computed once, from
    // its own races, with each race's day alongside.
    std::vector<std::vector<double>> groupDeviations(buckets.size());
    std::vector<std::vector<std::int64_t>> groupDays(buckets.size());
    for (std::size_t i = 0; i < races.size(); ++i) {
        const Race& race = races[i];
        // groupOf[i] must be below buckets.size(); hours give 0 to 23 and weekdays 0 to 6,
        // matching the 24 and 7 buckets.
        const std::size_t group = groupOf[i];
        RhythmBucket& bucket = buckets[group];
        ++bucket.count;
        bucket.speedSum += race.speed;
        bucket.errorPercentSum += race.errorPercent;
        // Empty deviations leave every group's lists empty, and GroupDeviation still runs on them
        // for each bucket.
        if (!deviations.empty()) {
            groupDeviations[group].push_back(deviations[i]);
            groupDays[group].push_back(race.day());
        }
    }
    for (std::size_t g = 0; g < buckets.size(); ++g)
        buckets[g].deviation = GroupDeviation(groupDeviations[g], groupDays[g]);
}

Table BucketsTable(const std::string& firstHeader, std::span<const RhythmBucket> buckets,
                   std::span<const std::string> names, SpeedUnit unit) {
    const std::vector<Column<BucketLine>> columns = {
        {firstHeader, [](const BucketLine& l) { return std::string_view(l.name); }},
        {texts::kRhythmColRaces, [](const BucketLine& l) { return IntText(l.bucket.count); }},
        {texts::kRhythmColMeanSpeed,
         [unit](const BucketLine& l) {
             // The speed cell is left blank for an empty bucket instead of writing the NaN mean.
             return l.bucket.count > 0 ? FormatSpeed(l.bucket.meanSpeed(), unit) : std::string();
         }},
        {texts::kRhythmColMeanErrorPercent,
         [](const BucketLine& l) { return MeanOf(l.bucket, l.bucket.meanErrorPercent()); }},
        {texts::kDeviationFromForm,
         [unit](const BucketLine& l) { return DeviationCells(l.bucket.deviation, unit)[0]; }},
        {texts::kCompareLow,
         [unit](const BucketLine& l) { return DeviationCells(l.bucket.deviation, unit)[1]; }},
        {texts::kCompareHigh,
         [unit](const BucketLine& l) { return DeviationCells(l.bucket.deviation, unit)[2]; }},
    };
    std::vector<BucketLine> lines;
    // names must have at least as many entries as buckets.
    for (std::size_t i = 0; i < buckets.size(); ++i)
        lines.push_back({names[i], buckets[i]});
    return ColumnsTable(columns, lines);
}

Rhythm FindRhythm(const AnalysedRaces& view) {
    Rhythm rhythm;
    const std::vector<double> deviations = FormDeviations(view.races);
    std::vector<std::uint8_t> hours(view.races.size()), weekdays(view.races.size());
    for (std::size_t i = 0; i < view.races.size(); ++i) {
        hours[i] = static_cast<std::uint8_t>(HourOf(view.races[i].moment));
        weekdays[i] = static_cast<std::uint8_t>(Weekday(view.races[i].day()));
    }
    FillBuckets(view.races, deviations, hours, rhythm.hours);
    FillBuckets(view.races, deviations, weekdays, rhythm.weekdays);
    return rhythm;
}

Table HoursTable(const Rhythm& rhythm, SpeedUnit unit) {
    std::array<std::string, 24> names;
    for (int h = 0; h < 24; ++h)
        names[h] = IntText(h);
    return BucketsTable(texts::kRhythmColHour, rhythm.hours, names, unit);
}

Table WeekdaysTable(const Rhythm& rhythm, SpeedUnit unit) {
    const std::array<std::string, 7> names = {texts::kMonday,   texts::kTuesday, texts::kWednesday,
                                              texts::kThursday, texts::kFriday,  texts::kSaturday,
                                              texts::kSunday};
    return BucketsTable(texts::kRhythmColWeekday, rhythm.weekdays, names, unit);
}

Table BuildHoursTable(const AnalysedRaces& view, SpeedUnit unit) {
    return HoursTable(FindRhythm(view), unit);
}

Table BuildWeekdaysTable(const AnalysedRaces& view, SpeedUnit unit) {
    return WeekdaysTable(FindRhythm(view), unit);
}

}  // namespace dovin
