/*
 * Compares the error percentage of the last 100 races with that of the 100 before them, and gives
 * a rolling mean of the error percentage. One helper builds both stretches by feeding each race's
 * percentage and day to DayClusteredMean. The difference's interval then comes from the two
 * stretches' standard errors.
 */
#include "RecentAccuracy.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace dovin {

namespace {

AccuracyStretch StretchOfRaces(const RaceList& races, std::size_t first, std::size_t count) {
    AccuracyStretch stretch;
    std::vector<double> percents;
    std::vector<std::int64_t> days;
    percents.reserve(count);
    days.reserve(count);
    for (std::size_t i = first; i < first + count; ++i) {
        percents.push_back(races[i].errorPercent);
        days.push_back(races[i].day());
        stretch.errorFree += races[i].errors == 0;
    }
    stretch.races = static_cast<std::int64_t>(count);
    stretch.errorPercent = DayClusteredMean(percents, days);
    return stretch;
}

}  // namespace

double AccuracyStretch::errorFreeShare() const {
    return races == 0 ? 0.0 : 100.0 * static_cast<double>(errorFree) / static_cast<double>(races);
}

RecentAccuracy FindRecentAccuracy(const AnalysedRaces& view) {
    const std::size_t count = view.races.size();
    // With 30 races, last is 30 and the stretch starts at index 0; with no race it is an empty
    // stretch.
    const std::size_t last = std::min(count, kRecentAccuracyRaces);
    RecentAccuracy recent;
    recent.last = StretchOfRaces(view.races, count - last, last);
    // Below 200 races, previous, difference and interval stay empty.
    if (count < 2 * kRecentAccuracyRaces)
        return recent;
    recent.previous = StretchOfRaces(view.races, count - 2 * kRecentAccuracyRaces, kRecentAccuracyRaces);
    recent.difference = *recent.last.errorPercent.mean - *recent.previous->errorPercent.mean;
    recent.interval = DifferenceInterval(*recent.difference, recent.previous->errorPercent.standardError,
                                         recent.last.errorPercent.standardError);
    return recent;
}

LargeVector<double> RollingErrorPercentMeans(const AnalysedRaces& view, std::size_t n) {
    const RaceList& races = view.races;
    LargeVector<double> means(races.size(), std::numeric_limits<double>::quiet_NaN());
    if (n == 0)
        return means;
    // Each window is summed afresh: a running sum that takes the oldest value off again would
    // lose the small values next to a huge one, and drift over a million races.
    for (std::size_t i = n - 1; i < races.size(); ++i) {
        double sum = 0;
        for (std::size_t k = i + 1 - n; k <= i; ++k)
            sum += races[k].errorPercent;
        // With n = 3, means[2] is the mean of races 0 to 2, while means[0] and means[1] stay NaN.
        means[i] = sum / static_cast<double>(n);
    }
    return means;
}

}  // namespace dovin
