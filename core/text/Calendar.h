#pragma once

#include <cstdint>
#include <string>

#include "Arithmetic.h"
#include "Numbers.h"

namespace dovin {

// Calendar arithmetic on the proleptic Gregorian calendar, with days counted from
// 01.01.1970 (day 0); earlier dates are negative.
struct CivilDate {
    int year = 1970, month = 1, day = 1;
};

std::int64_t DayNumber(const CivilDate& date);
CivilDate DateOfDay(std::int64_t dayNumber);
// 0 for Monday … 6 for Sunday.
int Weekday(std::int64_t dayNumber);
// Seconds from 01.01.1970 00:00:00 to the date-time, no time zone.
std::int64_t SecondsOf(const DateTime& dateTime);
inline constexpr std::int64_t kSecondsPerDay = 86400;
// The day number of a moment given in those seconds.
constexpr std::int64_t DayOfMoment(std::int64_t moment) {
    return FloorDiv(moment, kSecondsPerDay);
}

// The ISO 8601 week of a day: its week-year and week number (1 to 53).
struct IsoWeek {
    int year = 0, week = 0;
};
IsoWeek IsoWeekOf(std::int64_t dayNumber);
// The Monday of ISO week `week` of `year`.
std::int64_t FirstDayOfIsoWeek(int year, int week);

// "DD.MM.YYYY".
std::string DateText(const CivilDate& date);

}  // namespace dovin
