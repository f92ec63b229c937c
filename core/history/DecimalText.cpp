/*
 * Parses plain decimal texts into an exact integer and decimal count, and scales them to whole
 * numbers with half-up rounding.
 */
#include "DecimalText.h"

namespace dovin {

std::optional<DecimalText> ParseDecimalText(std::string_view text) {
    DecimalText number;
    bool point = false;
    int digits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch >= '0' && ch <= '9') {
            // Leading zeros count too; the 17-digit cap keeps the mantissa below 10^17 and the
            // decimal count at most 16.
            if (++digits > 17)
                return std::nullopt;
            number.mantissa = number.mantissa * 10 + static_cast<std::uint64_t>(ch - '0');
            number.decimals += point ? 1 : 0;
        } else if (ch == '.' && !point && i > 0 && i + 1 < text.size()) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    return number;
}

std::uint64_t PowerOfTen(int n) {
    std::uint64_t value = 1;
    while (n-- > 0)
        value *= 10;
    return value;
}

std::uint64_t ScaledHalfUp(const DecimalText& number, std::uint64_t factor) {
    // A mantissa of 17 digits times 1000 stays below 2^63.
    return DivideHalfUp(number.mantissa * factor, PowerOfTen(number.decimals));
}

}  // namespace dovin
