#include "ShownNumbers.h"

#include "Language.h"

namespace dovin {

namespace {

bool IsNumeral(char c) {
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// The blanks the program groups digits with: a space, or a no-break space (0xA0 in Windows-1251).
bool IsGroupBlank(char c) {
    return c == ' ' || c == '\xA0';
}

std::size_t DigitsFrom(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && IsNumeral(text[end]))
        ++end;
    return end - at;
}

// The end of the integer part of a number grouped with blanks that starts at `at` ("1 234 567"),
// or `at` + its first digits when its groups are not three digits each.
std::size_t IntegerEnd(std::string_view text, std::size_t at) {
    const std::size_t first = DigitsFrom(text, at);
    std::size_t end = at + first;
    if (first > 3)
        return end;
    while (end + 4 <= text.size() && IsGroupBlank(text[end]) && DigitsFrom(text, end + 1) == 3)
        end += 4;
    return end;
}

// "1234" or "1 234" as "1,234".
std::string GroupedWithCommas(std::string_view integer) {
    std::string digits;
    for (char c : integer)
        if (IsNumeral(c))
            digits += c;
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace

std::string ShownNumbers(std::string_view cell) {
    if (ShownLanguage() == Language::Russian)
        return std::string(cell);
    std::string shown;
    shown.reserve(cell.size() + cell.size() / 4);
    std::size_t i = 0;
    while (i < cell.size()) {
        const char before = i > 0 ? cell[i - 1] : ' ';
        const bool starts = IsNumeral(cell[i]) && !IsNumeral(before) && !IsAsciiLetter(before) &&
                            before != ',' && before != '.';
        if (!starts) {
            shown += cell[i++];
            continue;
        }
        const std::size_t integerEnd = IntegerEnd(cell, i);
        const std::size_t fraction =
            integerEnd + 1 < cell.size() && cell[integerEnd] == ',' ? DigitsFrom(cell, integerEnd + 1) : 0;
        const std::size_t end = integerEnd + 1 + fraction;
        // "1,2,3" and "1,2.3" are not numbers with a decimal comma; they stay as written.
        const bool decimal =
            fraction > 0 &&
            !(end + 1 < cell.size() && (cell[end] == ',' || cell[end] == '.') && IsNumeral(cell[end + 1]));
        // A whole number the program grouped with blanks ("12 345") takes the English commas too.
        const bool grouped = integerEnd > i + DigitsFrom(cell, i);
        if (!decimal && grouped && !(integerEnd < cell.size() && cell[integerEnd] == ',')) {
            shown += GroupedWithCommas(cell.substr(i, integerEnd - i));
            i = integerEnd;
            continue;
        }
        if (!decimal) {
            const std::size_t digitsEnd = i + DigitsFrom(cell, i);
            shown.append(cell.substr(i, digitsEnd - i));
            i = digitsEnd;
            continue;
        }
        shown += GroupedWithCommas(cell.substr(i, integerEnd - i));
        shown += '.';
        shown.append(cell.substr(integerEnd + 1, fraction));
        i = end;
    }
    return shown;
}

}  // namespace dovin
