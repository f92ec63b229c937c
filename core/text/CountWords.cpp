/*
 * Writes integers with their digits grouped in threes, and picks the form of a counted noun for a
 * number in the shown language.
 */
#include "CountWords.h"

#include "Language.h"
#include "Numbers.h"

namespace dovin {

std::string GroupedDigits(std::int64_t value) {
    return GroupedDigits(IntText(value));
}

std::string GroupedDigits(const std::string& number) {
    const std::size_t sign = !number.empty() && number[0] == '-' ? 1 : 0;
    std::size_t end = number.find(',');
    if (end == std::string::npos)
        end = number.size();
    std::string text = number.substr(0, sign);
    for (std::size_t i = sign; i < end; ++i) {
        // A blank goes before each digit whose distance to `end` is a multiple of three. In
        // "1234,57" end is 4, so only the 2 gets one.
        if (i > sign && (end - i) % 3 == 0)
            text += ' ';
        text += number[i];
    }
    return text + number.substr(end);
}

CountForm CountFormOf(std::int64_t value) {
    if (ShownLanguage() == Language::English)
        return value == 1 || value == -1 ? CountForm::One : CountForm::Many;
    const std::int64_t n = value < 0 ? -(value % 100) : value % 100;
    if (n >= 11 && n <= 14)
        return CountForm::Many;
    if (n % 10 == 1)
        return CountForm::One;
    if (n % 10 >= 2 && n % 10 <= 4)
        return CountForm::Few;
    return CountForm::Many;
}

}  // namespace dovin
