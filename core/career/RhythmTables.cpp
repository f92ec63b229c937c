#include "RhythmTables.h"

#include <cmath>
#include <string>

#include "Calendar.h"
#include "Formats.h"
#include "GridOps.h"
#include "Numbers.h"
#include "Texts.h"

namespace dovin {

namespace {

int HourOf(std::int64_t moment) {
    return static_cast<int>((moment - DayOfMoment(moment) * kSecondsPerDay) / 3600);
}

template <std::size_t N>
Table BucketTable(const std::string& firstHeader, const std::array<RhythmBucket, N>& buckets,
                  const std::array<std::string, N>& names) {
    Table out(4, static_cast<int>(N) + 1);
    SetHeaderRow(out, {firstHeader, texts::kRhythmColRaces, texts::kRhythmColMeanSpeed,
                       texts::kRhythmColMeanErrorPercent});
    for (std::size_t i = 0; i < N; ++i) {
        const int row = static_cast<int>(i) + 1;
        const RhythmBucket& bucket = buckets[i];
        out.setCell(0, row, names[i]);
        out.setCell(1, row, IntText(bucket.count));
        if (bucket.count > 0) {
            out.setCell(2, row, FormatFixed(bucket.meanSpeed(), 2));
            out.setCell(3, row, FormatFixed(bucket.meanErrorPercent(), 2));
        }
    }
    return out;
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
    for (const Race& race : view.races) {
        for (RhythmBucket* bucket :
             {&rhythm.hours[HourOf(race.moment)], &rhythm.weekdays[Weekday(race.day())]}) {
            ++bucket->count;
            bucket->speedSum += race.speed;
            bucket->errorPercentSum += race.errorPercent;
        }
    }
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
