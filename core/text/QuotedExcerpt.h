#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dovin {

// The most characters of a text that a message quotes.
inline constexpr std::size_t kQuotedCharacters = 60;

// A text of a file or of the command line as a message quotes it: control bytes shown as
// \r, \n, \t or \xNN, and cut after kQuotedCharacters characters (an escape counting as
// what it shows) with "…". A text that is valid UTF-8 is counted by its characters and
// ends in a UTF-8 "…"; any other is taken as Windows-1251, a character a byte.
std::string QuotedExcerpt(std::string_view text);

// The same for a text known to be Windows-1251, whatever its bytes look like.
std::string QuotedExcerptCp1251(std::string_view text);

}  // namespace dovin
