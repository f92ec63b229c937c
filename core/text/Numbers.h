#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace dovin {

// Strict decimal integers: an optional sign and digits, nothing else.
std::optional<std::int32_t> ParseGeneralInt32(std::string_view text);
inline std::optional<std::int32_t> ParseInt32(std::string_view text) {
    // Up to nine plain digits cannot overflow: the case of every count in a
    // statistics file, read here without the general checks.
    if (text.empty() || text.size() > 9)
        return ParseGeneralInt32(text);
    std::int32_t value = 0;
    for (char ch : text) {
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(ch)) - unsigned{'0'};
        if (digit > 9)
            return ParseGeneralInt32(text);
        value = value * 10 + static_cast<std::int32_t>(digit);
    }
    return value;
}
// The same rule for the 64-bit totals the summary shows (errors of a million races).
std::optional<std::int64_t> ParseInt64(std::string_view text);

// A decimal number with "," as the decimal separator: optional sign, digits with at
// most one ",", optional exponent. No blanks.
std::optional<double> ParseCommaReal(std::string_view text);
// The error percentage of the statistics file: every "." becomes "," first.
std::optional<double> ParseGeneralPercent(std::string_view text);
inline std::optional<double> ParsePercent(std::string_view text) {
    // Short plain decimals ("1.25", "0", "3,5") are read exactly without a copy: a
    // mantissa below 10^15 divided by an exact power of ten rounds once, as the
    // general reading does.
    static constexpr double kPowers[] = {1,   10,  100,  1e3,  1e4,  1e5,  1e6, 1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14};
    if (text.empty() || text.size() > 15)
        return ParseGeneralPercent(text);
    std::uint64_t mantissa = 0;
    std::size_t point = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(text[i])) - unsigned{'0'};
        if (digit <= 9)
            mantissa = mantissa * 10 + digit;
        else if ((text[i] == '.' || text[i] == ',') && point == text.size() && i > 0)
            point = i;
        else
            return ParseGeneralPercent(text);
    }
    const std::size_t decimals = point == text.size() ? 0 : text.size() - 1 - point;
    return static_cast<double>(mantissa) / kPowers[decimals];
}
// Replaces every "." by ",".
std::string DotsToCommas(std::string_view text);

struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
// "DD.MM.YYYY HH:MM:SS" (one-digit day, month and hour, a time without seconds and a
// date without time are accepted too), checked against the calendar.
std::optional<DateTime> ParseDateTime(std::string_view text);
// Reads the dates of races in file order, giving what ParseDateTime gives. The races
// of one day follow each other and repeat its "DD.MM.YYYY", which was checked for the
// first of them, so for the others only the time of day is read.
class DateTimeReader {
  public:
    std::optional<DateTime> read(std::string_view text) {
        if (known_ && text.size() == 19 && std::memcmp(text.data(), day_, 10) == 0) {
            if (std::optional<DateTime> dt = timeOfKnownDay(text))
                return dt;
        }
        return readAnew(text);
    }

  private:
    std::optional<DateTime> timeOfKnownDay(std::string_view text) const;
    std::optional<DateTime> readAnew(std::string_view text);

    char day_[10] = {};
    bool known_ = false;
    DateTime date_;
};

// "DD.MM.YY." as the chart labels its points.
std::string ChartDateLabel(const DateTime& date);

std::string IntText(std::int64_t value);

}  // namespace dovin
