#pragma once

#include <cstdint>

namespace dovin {

// a / b rounded down, where C++ rounds towards zero: FloorDiv(-1, 50) is -1. b > 0.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && a < 0);
}

}  // namespace dovin
