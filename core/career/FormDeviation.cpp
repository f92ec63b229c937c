/*
 * Measures how far each race's speed lies from the mean of its neighbours, and summarises such
 * deviations for a group of races. FormDeviations builds prefix sums once, so every window sum
 * costs two lookups. GroupDeviation hands the deviations and their days to DayClusteredMean.
 * DeviationCells then formats the resulting mean and interval.
 */
#include "FormDeviation.h"

#include <algorithm>
#include <cmath>

#include "Formats.h"

namespace dovin {

namespace {

constexpr std::size_t kFormReach = 50;  // races on either side

}  // namespace

std::vector<double> FormDeviations(const RaceList& races) {
    const std::size_t count = races.size();
    if (count < 2)
        return {};
    std::vector<std::int64_t> prefix(count + 1, 0);
    for (std::size_t i = 0; i < count; ++i)
        prefix[i + 1] = prefix[i] + races[i].speed;
    std::vector<double> deviations(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The window is clipped at both ends of the list. Race 0 of a 10-race list uses races 1…9,
        // divided by 9.
        const std::size_t first = i > kFormReach ? i - kFormReach : 0;
        const std::size_t last = std::min(count - 1, i + kFormReach);
        // The race's own speed is taken out, so its form never includes itself. With two or more
        // races, last − first is at least 1.
        const std::int64_t others = prefix[last + 1] - prefix[first] - races[i].speed;
        const double form = ExactMean(others, static_cast<std::int64_t>(last - first));
        deviations[i] = races[i].speed - form;
    }
    return deviations;
}

DeviationGroup GroupDeviation(const std::vector<double>& deviations, const std::vector<std::int64_t>& days) {
    return DayClusteredMean(deviations, days);
}

std::vector<std::string> DeviationCells(const DeviationGroup& group, SpeedUnit unit) {
    // An empty group yields three blanks, and a group on a single day yields the mean alone.
    if (!group.mean)
        return {"", "", ""};
    if (!group.interval)
        return {FormatSpeed(*group.mean, unit), "", ""};
    return {FormatSpeed(*group.mean, unit), FormatSpeed(group.interval->first, unit),
            FormatSpeed(group.interval->second, unit)};
}

}  // namespace dovin
