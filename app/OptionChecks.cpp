/*
 * Checks command-line option values. Each check returns an empty string when the value fits,
 * otherwise the text saying what the option takes. UpperCaseLetters raises only ASCII letters.
 */
#include "OptionChecks.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "CommandTexts.h"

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
    constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();  // what the analysis holds
    bool fits = !value.empty();
    std::int64_t number = 0;
    for (char c : value) {
        // The number is tested after each digit, so it cannot grow past int64. For example,
        // "2147483648" fails at its last digit, and "0" fails the later test for at least 1.
        if (!IsDigit(c) || (number = number * 10 + (c - '0')) > kHighest) {
            fits = false;
            break;
        }
    }
    if (fits && number >= 1)
        return "";
    return Say(texts::kTakesRaceCount, {std::to_string(kHighest), kAllRaces});
}

std::string CheckColumnLetters(const std::string& value) {
    const std::string letters = "IDTSEP";
    for (char c : value)
        if (letters.find(UpperCase(c)) == std::string::npos)
            return Say(texts::kTakesColumnLetters);
    return "";
}

std::string UpperCaseLetters(std::string value) {
    std::transform(value.begin(), value.end(), value.begin(), UpperCase);
    return value;
}

}  // namespace dovin::cli
