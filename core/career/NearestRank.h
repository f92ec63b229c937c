#pragma once

#include <cstdint>
#include <vector>

#include "AnalysedRaces.h"

namespace dovin {

// The rank of percentile `percent` of `count` values by the nearest-rank rule:
// k = ⌈percent · count / 100⌉, counted from 1, in integers. 0 for no values.
std::int64_t NearestRank(int percent, std::int64_t count);

// The speeds of the races at the given ranks of their ascending order (ranks counted
// from 1, each at most races.size(), in any order). Counts the speeds when they span
// a narrow range, selects them otherwise; never sorts them all.
std::vector<std::int32_t> SpeedsAtRanks(const RaceList& races,
                                        const std::vector<std::int64_t>& ranks);
// The same for the error percentages.
std::vector<double> ErrorPercentsAtRanks(const RaceList& races,
                                         const std::vector<std::int64_t>& ranks);

}  // namespace dovin
