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

int HourOf(std::int64_t moment) {
    return static_cast<int>((moment - DayOfMoment(moment) * kSecondsPerDay) / 3600);
}

struct BucketLine {
    const std::string& name;
    const RhythmBucket& bucket;
};

// The means are empty for a bucket without races.
std::string MeanOf(const RhythmBucket& bucket, double mean) {
    return bucket.count > 0 ? FormatFixed(mean, 2) : std::string();
}

template <std::size_t N>
Table BucketTable(const std::string& firstHeader, const std::array<RhythmBucket, N>& buckets,
                  const std::array<std::string, N>& names) {
    const std::vector<Column<BucketLine>> columns = {
        {firstHeader, [](const BucketLine& l) { return std::string_view(l.name); }},
        {texts::kRhythmColRaces, [](const BucketLine& l) { return IntText(l.bucket.count); }},
        {texts::kRhythmColMeanSpeed,
         [](const BucketLine& l) { return MeanOf(l.bucket, l.bucket.meanSpeed()); }},
        {texts::kRhythmColMeanErrorPercent,
         [](const BucketLine& l) { return MeanOf(l.bucket, l.bucket.meanErrorPercent()); }},
        {texts::kDeviationFromForm, [](const BucketLine& l) { return DeviationCells(l.bucket.deviation)[0]; }},
        {texts::kCompareLow, [](const BucketLine& l) { return DeviationCells(l.bucket.deviation)[1]; }},
        {texts::kCompareHigh, [](const BucketLine& l) { return DeviationCells(l.bucket.deviation)[2]; }},
    };
    std::vector<BucketLine> lines;
    for (std::size_t i = 0; i < N; ++i)
        lines.push_back({names[i], buckets[i]});
    return ColumnsTable(columns, lines);
}

}  // namespace

double RhythmBucket::meanSpeed() const {
    return count == 0 ? std::nan("") : ExactMean(speedSum, count);
}

double RhythmBucket::meanErrorPercent() const {
    return count == 0 ? std::nan("") : errorPercentSum / static_cast<double>(count);
}

Rhythm FindRhythm(const AnalysedRaces& view) {
    Rhythm rhythm;
    const std::vector<double> deviations = FormDeviations(view.races);
    std::array<std::vector<double>, 24> hourDeviations;
    std::array<std::vector<double>, 7> weekdayDeviations;
    std::array<std::vector<std::int64_t>, 24> hourDays;
    std::array<std::vector<std::int64_t>, 7> weekdayDays;
    for (std::size_t i = 0; i < view.races.size(); ++i) {
        const Race& race = view.races[i];
        const int hour = HourOf(race.moment), weekday = Weekday(race.day());
        for (RhythmBucket* bucket : {&rhythm.hours[hour], &rhythm.weekdays[weekday]}) {
            ++bucket->count;
            bucket->speedSum += race.speed;
            bucket->errorPercentSum += race.errorPercent;
        }
        if (!deviations.empty()) {
            hourDeviations[hour].push_back(deviations[i]);
            weekdayDeviations[weekday].push_back(deviations[i]);
            hourDays[hour].push_back(race.day());
            weekdayDays[weekday].push_back(race.day());
        }
    }
    for (int h = 0; h < 24; ++h)
        rhythm.hours[h].deviation = GroupDeviation(hourDeviations[h], hourDays[h]);
    for (int d = 0; d < 7; ++d)
        rhythm.weekdays[d].deviation = GroupDeviation(weekdayDeviations[d], weekdayDays[d]);
    return rhythm;
}

Table HoursTable(const Rhythm& rhythm) {
    std::array<std::string, 24> names;
    for (int h = 0; h < 24; ++h)
        names[h] = IntText(h);
    return BucketTable(texts::kRhythmColHour, rhythm.hours, names);
}

Table WeekdaysTable(const Rhythm& rhythm) {
    const std::array<std::string, 7> names = {texts::kMonday,   texts::kTuesday, texts::kWednesday,
                                              texts::kThursday, texts::kFriday,  texts::kSaturday,
                                              texts::kSunday};
    return BucketTable(texts::kRhythmColWeekday, rhythm.weekdays, names);
}

Table BuildHoursTable(const AnalysedRaces& view) {
    return HoursTable(FindRhythm(view));
}

Table BuildWeekdaysTable(const AnalysedRaces& view) {
    return WeekdaysTable(FindRhythm(view));
}

}  // namespace dovin
