/*
 * Converts between civil dates and a signed day count whose day 0 is 01.01.1970, and builds the
 * weekday, the seconds from that day, ISO weeks and the DD.MM.YYYY text on top of it. DayNumber
 * and DateOfDay are inverses of each other. Weekday, FirstDayOfIsoWeek and IsoWeekOf work only on
 * day numbers and call the two converters where they need a year.
 */
#include "Calendar.h"

namespace dovin {

// After H. Hinnant's days_from_civil and civil_from_days: the year is shifted to
// start in March, so that the leap day comes last.
std::int64_t DayNumber(const CivilDate& date) {
    const std::int64_t y = static_cast<std::int64_t>(date.year) - (date.month <= 2 ? 1 : 0);
    // This is floor division by 400, correct for negative years too: y = -1 gives (-1 - 399) / 400
    // = -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t m = date.month;
    const std::int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 146097 is the number of days in 400 years. The last constant moves day 0 to 01.01.1970: that
    // date gives y 1969, era 4, yearOfEra 369, dayOfYear 306 and dayOfEra 135080, and 4 × 146097 +
    // 135080 = 719468.
    return era * 146097 + dayOfEra - 719468;
}

CivilDate DateOfDay(std::int64_t dayNumber) {
    const std::int64_t z = dayNumber + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    CivilDate date;
    date.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    date.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

int Weekday(std::int64_t dayNumber) {
    // 01.01.1970 was a Thursday.
    const std::int64_t shifted = (dayNumber + 3) % 7;
    // % keeps the sign of a negative operand, so the correction is needed: day -5 gives (-5 + 3) %
    // 7 = -2, and 5 after the correction, a Saturday.
    return static_cast<int>(shifted < 0 ? shifted + 7 : shifted);
}

std::int64_t SecondsOf(const DateTime& dt) {
    return DayNumber({dt.year, dt.month, dt.day}) * kSecondsPerDay + dt.hour * 3600 + dt.minute * 60 +
           dt.second;
}

std::int64_t FirstDayOfIsoWeek(int year, int week) {
    // Week 1 is the week that holds 4 January.
    const std::int64_t fourth = DayNumber({year, 1, 4});
    return fourth - Weekday(fourth) + 7 * static_cast<std::int64_t>(week - 1);
}

IsoWeek IsoWeekOf(std::int64_t dayNumber) {
    // The week belongs to the year of its Thursday.
    const std::int64_t thursday = dayNumber - Weekday(dayNumber) + 3;
    const int year = DateOfDay(thursday).year;
    const std::int64_t firstMonday = FirstDayOfIsoWeek(year, 1);
    return {year, static_cast<int>((dayNumber - firstMonday) / 7 + 1)};
}

std::string DateText(const CivilDate& date) {
    std::string text(10, '.');
    auto two = [&](std::size_t at, int value) {
        text[at] = static_cast<char>('0' + value / 10 % 10);
        text[at + 1] = static_cast<char>('0' + value % 10);
    };
    two(0, date.day);
    two(3, date.month);
    two(6, date.year / 100);
    two(8, date.year % 100);
    return text;
}

}  // namespace dovin
