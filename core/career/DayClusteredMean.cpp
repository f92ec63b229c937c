/*
 * Computes a group's mean together with a standard error that treats each calendar day as one
 * cluster, and combines two such errors into a difference interval. DayClusteredMean pairs each
 * value's deviation from the mean with its day and brings equal days together. It sums the
 * deviations per day and scales the sum of squared day totals by D ⁄ (D − 1). For example, values
 * {1, 3, 5} on days {7, 7, 8} have mean 3, day totals −2 and 2, squares 8, and SE = √(2 · 8) ⁄ 3 ≈
 * 1.33.
 */
#include "DayClusteredMean.h"

#include <algorithm>
#include <cmath>

namespace dovin {

namespace {

// The two-sided 95 % normal quantile, shared by both intervals below.
constexpr double kZ95 = 1.96;

}  // namespace

ClusteredMean DayClusteredMean(const std::vector<double>& values, const std::vector<std::int64_t>& days) {
    ClusteredMean result;
    // The count is filled in even when the lengths disagree, so a caller still sees how many
    // values came in.
    result.count = static_cast<std::int64_t>(values.size());
    if (values.empty() || days.size() != values.size())
        return result;
    double sum = 0;
    for (double x : values)
        sum += x;
    const double n = static_cast<double>(values.size());
    const double mean = sum / n;
    result.mean = mean;

    // Races come in table order, so a group's days are mostly already in runs; sort only when not.
    std::vector<std::pair<std::int64_t, double>> byDay(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        byDay[i] = {days[i], values[i] - mean};
    const auto earlier = [](const auto& a, const auto& b) { return a.first < b.first; };
    const auto later = [](const auto& a, const auto& b) { return a.first > b.first; };
    // A run sorted either way keeps equal days next to each other, which is all the day loop
    // needs; the stable sort handles every other order.
    if (!std::is_sorted(byDay.begin(), byDay.end(), earlier) && !std::is_sorted(byDay.begin(), byDay.end(), later))
        std::stable_sort(byDay.begin(), byDay.end(), earlier);

    double squares = 0;
    std::int64_t distinct = 0;
    for (std::size_t i = 0; i < byDay.size();) {
        double daySum = 0;
        std::size_t j = i;
        // Collects the run of entries sharing byDay[i]'s day; j stops at the first other day, and
        // i jumps there.
        for (; j < byDay.size() && byDay[j].first == byDay[i].first; ++j)
            daySum += byDay[j].second;
        squares += daySum * daySum;
        ++distinct;
        i = j;
    }
    result.days = distinct;
    // One day leaves D − 1 = 0 in the correction factor, so no error is given.
    if (distinct < 2)
        return result;
    const double d = static_cast<double>(distinct);
    const double error = std::sqrt(d / (d - 1) * squares) / n;
    result.standardError = error;
    result.interval = std::pair{mean - kZ95 * error, mean + kZ95 * error};
    return result;
}

std::optional<std::pair<double, double>> DifferenceInterval(double difference, const std::optional<double>& errorA,
                                                            const std::optional<double>& errorB) {
    if (!errorA || !errorB)
        return std::nullopt;
    // Independent errors add in quadrature: errors 3 and 4 give √25 = 5, a margin of 9.8.
    const double margin = kZ95 * std::sqrt(*errorA * *errorA + *errorB * *errorB);
    return std::pair{difference - margin, difference + margin};
}

}  // namespace dovin
