#pragma once

#include <cstdint>
#include <string>

namespace dovin {

// A real number with `decimals` digits after a decimal comma. Two roundings: first
// to four decimals (extended precision, ties to even), then the four-decimal value
// to `decimals` digits, ties away from zero. "-" whenever the four-decimal value is
// negative.
std::string FormatFixed(double value, int decimals);

// sum / count, the exact quotient rounded once to the nearest double (ties to even),
// however large the sum: a sum above 2^53 is not rounded before the division.
// `count` must be above 0.
double ExactMean(std::int64_t sum, std::int64_t count);

// Seconds as days, hours, minutes and seconds: "1 д 0 ч 0 м 0 с", "59 с".
// The text is Windows-1251.
std::string FormatDuration(std::int64_t seconds);

}  // namespace dovin
