#include "OptionChecks.h"

#include <algorithm>

namespace dovin::cli {

namespace {

constexpr const char* kAllRaces = "\xD0\xB2\xD1\x81\xD0\xB5";  // "все"

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char UpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string CheckRaceCount(const std::string& value) {
    if (value == kAllRaces)
        return "";
    const bool digits = !value.empty() && std::all_of(value.begin(), value.end(), IsDigit);
    const bool positive = std::any_of(value.begin(), value.end(), [](char c) { return c != '0'; });
    if (digits && positive)
        return "";
    return std::string("a whole number of at least 1 or ") + kAllRaces;
}

std::string CheckColumnLetters(const std::string& value) {
    const std::string letters = "IDTSEP";
    for (char c : value)
        if (letters.find(UpperCase(c)) == std::string::npos)
            return "only the letters I, D, T, S, E and P (either case)";
    return "";
}

std::string UpperCaseLetters(std::string value) {
    std::transform(value.begin(), value.end(), value.begin(), UpperCase);
    return value;
}

}  // namespace dovin::cli
