#pragma once

#include <cstdint>
#include <string>

namespace dovin {

// Digits in groups of three with a blank between them: "999", "1 234", "-1 000 000".
std::string GroupedDigits(std::int64_t value);
// The same for a number already written with a decimal comma: "1234,57" → "1 234,57".
std::string GroupedDigits(const std::string& number);

// Which form of a counted Russian noun follows the number: 1, 21, 101 … take One;
// 2 to 4, 22 to 24 … take Few; the rest (11 to 14 among them) Many. In English, whose
// translations of the forms the texts carry, 1 alone takes One and every other number Many.
enum class CountForm { One, Few, Many };
CountForm CountFormOf(std::int64_t value);

}  // namespace dovin
