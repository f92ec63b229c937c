#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "AnalysedRaces.h"

namespace dovin {

// The years that hold races of the range, ascending.
std::vector<int> CalendarYears(const AnalysedRaces& view);

// One day of a year heatmap with what its cell and its tooltip show.
struct CalendarDay {
    std::int64_t dayNumber = 0;  // Calendar.h
    std::string dateText;        // "ДД.ММ.ГГГГ"
    int month = 1;               // 1 to 12
    int column = 0;              // week column, 0 for the week (Monday to Sunday) that holds 1 January
    int row = 0;                 // weekday, 0 for Monday … 6 for Sunday
    std::int64_t races = 0;
    std::int64_t timeSeconds = 0;  // the summed race times
    std::string time;              // FormatDuration of them; empty on a day without races
    double meanSpeed = 0;          // the exact mean of the speeds; 0 without races
    std::string meanSpeedText;     // FormatFixed with 2 decimals; empty without races
    // 0 without races; else the quarter of the busiest day's count that the count falls
    // in: shade s holds the counts above (s - 1) / 4 and up to s / 4 of it, so the
    // busiest day has 4 and a day with a quarter of it or less has 1.
    int shade = 0;
    // The day's first race in table order: its index in AnalysedRaces::races and its
    // "Номер заезда" (the main table's row to select); -1 and 0 without races.
    std::int32_t firstRacePosition = -1;
    std::int32_t firstRaceRow = 0;
};

struct CalendarYear {
    int year = 0;
    int columns = 0;                     // week columns of the grid: 53 or 54
    std::int64_t busiest = 0;            // the most races on one day of the year; 0 for a year without races
    std::array<int, 12> monthColumns{};  // the column of the 1st of each month, for the month names
    std::vector<CalendarDay> days;       // every day of the year, 1 January first

    // The day at a cell of the grid; nullptr for the cells of the first and last week
    // that lie outside the year.
    const CalendarDay* at(int column, int row) const;
};

// The heatmap of one year (1 to 9999) from the races of the range dated in it; a year
// without races gives its days, all of shade 0.
CalendarYear BuildCalendarYear(const AnalysedRaces& view, int year);

}  // namespace dovin
