#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace dovin {

// A plain decimal number as written: digits, optionally "." and more digits. Kept as an
// integer and a count of decimals, so that sums and roundings are exact.
struct DecimalText {
    std::uint64_t mantissa = 0;
    int decimals = 0;
};

// At most 17 digits in all, no sign, no exponent, no blanks.
std::optional<DecimalText> ParseDecimalText(std::string_view text);

// 10^n for n from 0 to 18.
std::uint64_t PowerOfTen(int n);

// numerator / denominator rounded half up; denominator > 0, numerator below 2^63.
inline std::uint64_t DivideHalfUp(std::uint64_t numerator, std::uint64_t denominator) {
    const std::uint64_t rest = numerator % denominator;
    return numerator / denominator + (rest != 0 && rest >= denominator - rest ? 1 : 0);
}

// The number times `factor` (at most 1000) rounded half up to a whole number.
std::uint64_t ScaledHalfUp(const DecimalText& number, std::uint64_t factor);

}  // namespace dovin
