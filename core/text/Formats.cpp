#include "Formats.h"

#include <cmath>
#include <cstdio>

#include "Numbers.h"
#include "Texts.h"

namespace dovin {

namespace {

std::int64_t Pow10(int n) {
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    // The first rounding: value × 10000 with a 64-bit significand, to an integer, ties to even.
    long double product = static_cast<long double>(value) * 10000.0L;
    // rintl rounds as nearbyintl does, in the default mode, but without saving and
    // restoring the floating-point environment on every call.
    long double m = std::rintl(product);
    // The two roundings hold for every m that a 64-bit integer holds; 2^63 is exact in a
    // long double, so the test is exact too.
    constexpr long double kLimit = 9223372036854775808.0L;
    if (!(m >= -kLimit && m < kLimit)) {
        // Outside what the program uses; give a plain text rather than overflow.
        char buffer[512];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals < 0 ? 0 : decimals, value);
        std::string text(buffer);
        for (char& ch : text)
            if (ch == '.')
                ch = ',';
        return text;
    }
    std::int64_t scaled = static_cast<std::int64_t>(m);
    bool negative = scaled < 0;
    // Negated in unsigned arithmetic, where the lowest 64-bit integer has its magnitude too.
    std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);

    // The second rounding: the four-decimal value to `decimals` digits, ties away from zero.
    std::uint64_t digits;  // the magnitude in units of 10^-decimals
    int shown = decimals < 0 ? 0 : decimals;
    if (shown <= 4) {
        std::uint64_t divisor = static_cast<std::uint64_t>(Pow10(4 - shown));
        digits = magnitude / divisor;
        if ((magnitude % divisor) * 2 >= divisor)
            ++digits;
    } else {
        digits = magnitude;  // extra digits are zeros, appended below
    }
    int fractionDigits = shown <= 4 ? shown : 4;
    std::uint64_t unit = static_cast<std::uint64_t>(Pow10(fractionDigits));
    std::string text = negative ? "-" : "";
    text += std::to_string(digits / unit);
    if (shown > 0) {
        text += ',';
        std::string fraction = std::to_string(digits % unit);
        text.append(fractionDigits - fraction.size(), '0');
        text += fraction;
        text.append(shown - fractionDigits, '0');
    }
    return text;
}

double ExactMean(std::int64_t sum, std::int64_t count) {
    using Wide = unsigned __int128;
    if (sum == 0 || count <= 0)
        return 0.0;
    // Both exact as doubles: the one division rounds the exact quotient once.
    constexpr std::int64_t kExact = std::int64_t{1} << 53;
    if (sum > -kExact && sum < kExact && count < kExact)
        return static_cast<double>(sum) / static_cast<double>(count);
    const bool negative = sum < 0;
    const Wide n = negative ? Wide(0) - Wide(static_cast<__int128>(sum)) : Wide(sum);
    const Wide d = Wide(count);
    auto bitLength = [](Wide v) {
        int bits = 0;
        while (v != 0) {
            v >>= 1;
            ++bits;
        }
        return bits;
    };
    // Scale n / d by 2^shift so that its whole part has 55 or 56 bits: 53 to keep,
    // the rest and the remainder decide the rounding. n < 2^64 and d < 2^63, so the
    // shifted n stays below 2^119.
    const int shift = 55 - (bitLength(n) - bitLength(d));
    Wide quotient, remainder;
    if (shift >= 0) {
        quotient = (n << shift) / d;
        remainder = (n << shift) % d;
    } else {
        quotient = n / (d << -shift);
        remainder = n % (d << -shift);
    }
    const int drop = bitLength(quotient) - 53;
    Wide mantissa = quotient >> drop;
    const Wide rest = quotient & ((Wide(1) << drop) - 1);
    const Wide half = Wide(1) << (drop - 1);
    if (rest > half || (rest == half && (remainder != 0 || (mantissa & 1) != 0)))
        ++mantissa;
    const double magnitude = std::ldexp(static_cast<double>(static_cast<std::uint64_t>(mantissa)), drop - shift);
    return negative ? -magnitude : magnitude;
}

std::string FormatDuration(std::int64_t seconds) {
    std::int64_t days = seconds / 86400;
    std::int64_t hours = (seconds % 86400) / 3600;
    std::int64_t minutes = (seconds % 3600) / 60;
    std::int64_t secs = (seconds % 3600) % 60;
    std::string text;
    if (days != 0) {
        text = IntText(days) + texts::kUnitDays + IntText(hours) + texts::kUnitHours + IntText(minutes) +
               texts::kUnitMinutes;
    } else if (hours != 0) {
        text = IntText(hours) + texts::kUnitHours + IntText(minutes) + texts::kUnitMinutes;
    } else if (minutes != 0) {
        text = IntText(minutes) + texts::kUnitMinutes;
    }
    return text + IntText(secs) + texts::kUnitSeconds;
}

}  // namespace dovin
