#pragma once

#include <string>

// Checks of option values for cli::Option::check: "" when the value is fit, else what the
// option takes.
namespace dovin::cli {

// A whole number from 1 to 2147483647 (the most races an analysis counts), or "все" (UTF-8)
// for all races.
std::string CheckRaceCount(const std::string& value);

// Column letters of the records table: I, D, T, S, E, P in either case, or none.
std::string CheckColumnLetters(const std::string& value);

// The letters in upper case, as the records table's column choice reads them.
std::string UpperCaseLetters(std::string value);

}  // namespace dovin::cli
