/*
 * Picks the values at given ascending ranks without a full sort. Speeds use counting when they
 * span a narrow range and partial selection otherwise; error percentages always use selection.
 */
#include "NearestRank.h"

#include <algorithm>
#include <numeric>

namespace dovin {

namespace {

// Selects the values at the ranks with successive nth_element calls, each over the part
// not yet known to lie below the previous rank.
template <typename T>
std::vector<T> SelectRanks(std::vector<T> values, const std::vector<std::int64_t>& ranks) {
    std::vector<std::size_t> order(ranks.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Ranks are visited in ascending order so each selection can start where the last stopped;
    // result keeps the callers' order.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return ranks[a] < ranks[b]; });
    std::vector<T> result(ranks.size());
    auto from = values.begin();
    for (std::size_t i : order) {
        auto nth = values.begin() + (ranks[i] - 1);
        // After this, nothing before nth is larger, so a higher or equal rank lies in [nth, end);
        // each rank must be between 1 and values.size().
        std::nth_element(from, nth, values.end());
        result[i] = *nth;
        from = nth;
    }
    return result;
}

}  // namespace

std::int64_t NearestRank(int percent, std::int64_t count) {
    // Adding 99 rounds up: 90 percent of 15 gives (1350 + 99) / 100 = 14; a count of 0 gives 0.
    return (std::int64_t{percent} * count + 99) / 100;
}

std::vector<std::int32_t> SpeedsAtRanks(const RaceList& races,
                                        const std::vector<std::int64_t>& ranks) {
    if (races.empty())
        return std::vector<std::int32_t>(ranks.size());
    std::int32_t low = races.front().speed, high = low;
    for (const Race& race : races) {
        low = std::min(low, race.speed);
        high = std::max(high, race.speed);
    }
    const std::int64_t span = std::int64_t{high} - low + 1;
    // Counting costs memory in proportion to the span, so it is used only while the span stays
    // within the race count plus 65536.
    if (span > static_cast<std::int64_t>(races.size()) + 65536) {
        std::vector<std::int32_t> speeds(races.size());
        for (std::size_t i = 0; i < races.size(); ++i)
            speeds[i] = races[i].speed;
        return SelectRanks(std::move(speeds), ranks);
    }
    std::vector<std::uint32_t> counts(static_cast<std::size_t>(span));
    for (const Race& race : races)
        ++counts[static_cast<std::size_t>(std::int64_t{race.speed} - low)];
    // Turned into running totals, counts[s] is the rank of the last race at speed low + s.
    std::partial_sum(counts.begin(), counts.end(), counts.begin());
    std::vector<std::int32_t> result(ranks.size());
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        // The first speed whose running total reaches the rank: speeds 100, 100, 102 give totals
        // [2, 2, 3], so rank 2 reads 100 and rank 3 reads 102.
        const auto at = std::lower_bound(counts.begin(), counts.end(), static_cast<std::uint32_t>(ranks[i]));
        result[i] = static_cast<std::int32_t>(low + (at - counts.begin()));
    }
    return result;
}

std::vector<double> ErrorPercentsAtRanks(const RaceList& races,
                                         const std::vector<std::int64_t>& ranks) {
    if (races.empty())
        return std::vector<double>(ranks.size());
    std::vector<double> percents(races.size());
    for (std::size_t i = 0; i < races.size(); ++i)
        percents[i] = races[i].errorPercent;
    return SelectRanks(std::move(percents), ranks);
}

}  // namespace dovin
