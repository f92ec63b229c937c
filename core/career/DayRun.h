#pragma once

#include <cstdint>

namespace dovin {

// A run of calendar days: its length and its first and last day numbers (Calendar.h).
// `days` is 0 when there is no such run; first and last are then meaningless.
struct DayRun {
    std::int64_t days = 0;
    std::int64_t first = 0, last = 0;
};

}  // namespace dovin
