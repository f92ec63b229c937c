#pragma once

#include <string>
#include <string_view>

namespace dovin {

// A text of the program with its numbers as the shown language writes them. In Russian the
// text as it is. In English every number written with a decimal comma ("1234,56", "-0,5",
// "12,3%", "1 234,57", both numbers of "123,4 ± 5,6") takes a decimal point and commas
// between the thousands of its integer part ("1,234.56"), and so does a whole number grouped
// with blanks ("12 345" → "12,345"); other whole numbers, dates ("01.05.2024"), times
// ("12:30:05") and everything else stay as they are.
std::string ShownNumbers(std::string_view cell);

}  // namespace dovin
