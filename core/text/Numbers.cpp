/*
 * Parses and writes the numbers and date-times found in the program's texts: strict integers,
 * reals with a decimal comma, and DD.MM.YYYY dates with an optional time. ParseDateTime tries the
 * fixed 19-byte form first and falls back to a general scanner. DateTimeReader keeps the date of
 * the last full-form text that readAnew read, so that timeOfKnownDay can read only the time part
 * of later texts.
 */
#include "Numbers.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace dovin {

namespace {

// Accepts an optional sign followed by one or more ASCII digits and nothing else. Leading zeros
// are allowed.
template <typename Int>
std::optional<Int> ParseStrictInt(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    bool negative = false;
    std::size_t i = 0;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        i = 1;
    }
    if (i == text.size())
        return std::nullopt;
    // Accumulate negatively so that the most negative value fits.
    Int value = 0;
    for (; i < text.size(); ++i) {
        char ch = text[i];
        if (ch < '0' || ch > '9')
            return std::nullopt;
        Int digit = ch - '0';
        // Checks, before computing it, that value × 10 − digit stays at or above the minimum. The
        // division truncates toward zero, which for this negative sum is the ceiling that the
        // check needs.
        if (value < (std::numeric_limits<Int>::min() + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        // For int32, "2147483648" reaches the minimum and is refused here, while "-2147483648"
        // returns it.
        if (value == std::numeric_limits<Int>::min())
            return std::nullopt;
        value = -value;
    }
    return value;
}

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

}  // namespace

std::optional<std::int32_t> ParseGeneralInt32(std::string_view text) {
    return ParseStrictInt<std::int32_t>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseStrictInt<std::int64_t>(text);
}

std::optional<double> ParseCommaReal(std::string_view text) {
    // [sign] digits [, digits] [e [sign] digits], at least one digit in the mantissa.
    std::size_t i = 0, n = text.size();
    // Rebuilds the text in the form from_chars reads: a sign only if it is a minus, and a dot for
    // the comma. "1," and ",5" both pass, since each has one mantissa digit.
    std::string normal;
    normal.reserve(n);
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            normal += '-';
        ++i;
    }
    std::size_t mantissaDigits = 0;
    while (i < n && IsDigit(text[i]))
        normal += text[i++], ++mantissaDigits;
    if (i < n && text[i] == ',') {
        normal += '.';
        ++i;
        while (i < n && IsDigit(text[i]))
            normal += text[i++], ++mantissaDigits;
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        normal += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            normal += text[i++];
        std::size_t exponentDigits = 0;
        while (i < n && IsDigit(text[i]))
            normal += text[i++], ++exponentDigits;
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too small reads as zero; too large is no number the program can use.
        std::size_t e = normal.find('e');
        // On out-of-range, from_chars does not write the value, so the exponent's sign decides the
        // result: "1e-400" gives 0.0, "-1e-400" gives -0.0, and "1e400" gives no number.
        bool underflow = e != std::string::npos && e + 1 < normal.size() && normal[e + 1] == '-';
        if (!underflow)
            return std::nullopt;
        return normal[0] == '-' ? -0.0 : 0.0;
    }
    if (ec != std::errc() || end != normal.data() + normal.size())
        return std::nullopt;
    return value;
}

std::optional<double> ParseGeneralPercent(std::string_view text) {
    // Dots become commas first, so "12.5" reads like "12,5". A text holding both, such as
    // "1.234,5", then has two commas and is refused.
    return ParseCommaReal(DotsToCommas(text));
}

std::string DotsToCommas(std::string_view text) {
    std::string result(text);
    for (char& ch : result)
        if (ch == '.')
            ch = ',';
    return result;
}

namespace {

bool IsRealDateTime(const DateTime& dt) {
    static constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (dt.year < 1 || dt.month < 1 || dt.month > 12 || dt.day < 1)
        return false;
    // The Gregorian leap rule: 2000 is a leap year, 1900 is not.
    bool leap = (dt.year % 4 == 0 && dt.year % 100 != 0) || dt.year % 400 == 0;
    int monthDays = kDaysInMonth[dt.month - 1] + (dt.month == 2 && leap ? 1 : 0);
    return dt.day <= monthDays && dt.hour <= 23 && dt.minute <= 59 && dt.second <= 59;
}

// The two digits at `at` as a number; a byte that is not a digit sets `notDigit`.
int TwoDigits(std::string_view text, std::size_t at, unsigned& notDigit) {
    // Subtracting in unsigned arithmetic makes any byte below '0' wrap to a large value, so one >
    // 9 test catches bytes on both sides of the digits. The returned number means nothing once
    // notDigit is set.
    const unsigned high = static_cast<unsigned char>(text[at]) - unsigned{'0'};
    const unsigned low = static_cast<unsigned char>(text[at + 1]) - unsigned{'0'};
    notDigit |= (high > 9) | (low > 9);
    return static_cast<int>(high * 10 + low);
}

// The form every statistics file uses, "DD.MM.YYYY HH:MM:SS", read by position.
std::optional<DateTime> ParseFullDateTime(std::string_view t) {
    // Reads t[0] to t[18], so t must hold 19 bytes, which ParseDateTime checks before calling.
    if (t[2] != '.' || t[5] != '.' || t[10] != ' ' || t[13] != ':' || t[16] != ':')
        return std::nullopt;
    unsigned notDigit = 0;
    auto two = [&](std::size_t at) { return TwoDigits(t, at, notDigit); };
    DateTime dt;
    dt.day = two(0);
    dt.month = two(3);
    dt.year = two(6) * 100 + two(8);
    dt.hour = two(11);
    dt.minute = two(14);
    dt.second = two(17);
    if (notDigit || !IsRealDateTime(dt))
        return std::nullopt;
    return dt;
}

}  // namespace

std::optional<DateTime> ParseDateTime(std::string_view text) {
    if (text.size() == 19) {
        if (auto dt = ParseFullDateTime(text))
            return dt;
    }
    std::size_t i = 0, n = text.size();
    auto number = [&](int minDigits, int maxDigits, int& out) {
        int digits = 0;
        out = 0;
        while (i < n && IsDigit(text[i]) && digits < maxDigits)
            out = out * 10 + (text[i++] - '0'), ++digits;
        // A number counts only if the next byte is not a digit. So "123.1.2020" or a five-digit
        // year fails rather than being split.
        return digits >= minDigits && !(i < n && IsDigit(text[i]));
    };
    auto expect = [&](char ch) {
        if (i < n && text[i] == ch) {
            ++i;
            return true;
        }
        return false;
    };
    DateTime dt;
    if (!number(1, 2, dt.day) || !expect('.') || !number(1, 2, dt.month) || !expect('.'))
        return std::nullopt;
    if (!number(4, 4, dt.year))
        return std::nullopt;
    // After the year, either the text ends or a time follows: an hour of one or two digits,
    // minutes of exactly two, and optionally seconds of exactly two.
    if (i < n) {
        if (!expect(' ') || !number(1, 2, dt.hour) || !expect(':') || !number(2, 2, dt.minute))
            return std::nullopt;
        if (i < n && (!expect(':') || !number(2, 2, dt.second)))
            return std::nullopt;
        if (i != n)
            return std::nullopt;
    }
    if (!IsRealDateTime(dt))
        return std::nullopt;
    return dt;
}

std::optional<DateTime> DateTimeReader::timeOfKnownDay(std::string_view text) const {
    // Only the time part is read, so the text must hold at least 19 bytes. Its date is taken to be
    // date_, from the last full-form text that readAnew kept, without comparing the first ten
    // bytes.
    if (text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    unsigned notDigit = 0;
    auto two = [&](std::size_t at) { return TwoDigits(text, at, notDigit); };
    DateTime dt = date_;
    dt.hour = two(11);
    dt.minute = two(14);
    dt.second = two(17);
    if (notDigit || dt.hour > 23 || dt.minute > 59 || dt.second > 59)
        return std::nullopt;
    return dt;
}

std::optional<DateTime> DateTimeReader::readAnew(std::string_view text) {
    std::optional<DateTime> dt = ParseDateTime(text);
    // The day is kept only for texts in the full 19-byte form, whose first ten bytes are the date.
    // A date accepted in the general form is returned without being kept.
    if (dt && text.size() == 19 && text[2] == '.' && text[5] == '.') {
        std::memcpy(day_, text.data(), 10);
        date_ = *dt;
        known_ = true;
    }
    return dt;
}

std::string ChartDateLabel(const DateTime& date) {
    char label[10];
    label[0] = static_cast<char>('0' + date.day / 10);
    label[1] = static_cast<char>('0' + date.day % 10);
    label[2] = '.';
    label[3] = static_cast<char>('0' + date.month / 10);
    label[4] = static_cast<char>('0' + date.month % 10);
    label[5] = '.';
    int yy = date.year % 100;
    label[6] = static_cast<char>('0' + yy / 10);
    label[7] = static_cast<char>('0' + yy % 10);
    label[8] = '.';
    // Nine bytes, "DD.MM.YY.": 01.01.1970 gives "01.01.70.".
    return std::string(label, 9);
}

std::string IntText(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace dovin
