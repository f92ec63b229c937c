/*
 * Lays out one calendar year as a grid of week columns and weekday rows, and fills each day with
 * its race count, total time and mean speed from the view. It also lists the distinct years the
 * races fall in. Each day's shade scales its count against the busiest day of that year.
 */
#include "CalendarYear.h"

#include <algorithm>

#include "Calendar.h"
#include "Formats.h"

namespace dovin {

std::vector<int> CalendarYears(const AnalysedRaces& view) {
    if (view.races.empty())
        return {};
    // The year is looked up only when a race leaves the year of the race before it.
    std::vector<int> years;
    std::int64_t yearStart = 0, nextYearStart = 0;
    for (const Race& race : view.races) {
        const std::int64_t day = race.day();
        if (!years.empty() && day >= yearStart && day < nextYearStart)
            continue;
        const int year = DateOfDay(day).year;
        yearStart = DayNumber({year, 1, 1});
        nextYearStart = DayNumber({year + 1, 1, 1});
        years.push_back(year);
    }
    // Races that go back to an earlier year push that year again, so sorting and removing
    // duplicates gives each year once, ascending.
    std::sort(years.begin(), years.end());
    years.erase(std::unique(years.begin(), years.end()), years.end());
    return years;
}

const CalendarDay* CalendarYear::at(int column, int row) const {
    if (days.empty() || row < 0 || row > 6)
        return nullptr;
    // Day i sits at column (i + firstWeekday) / 7 and row equal to its weekday, so column·7 + row
    // − days.front().row gives back i: with the first weekday 3, column 0 row 3 is day 0 and
    // column 1 row 0 is day 4. Cells before 1 January or after 31 December return null.
    const std::int64_t index = std::int64_t{column} * 7 + row - days.front().row;
    if (index < 0 || index >= static_cast<std::int64_t>(days.size()))
        return nullptr;
    return &days[static_cast<std::size_t>(index)];
}

CalendarYear BuildCalendarYear(const AnalysedRaces& view, int year) {
    CalendarYear calendar;
    calendar.year = year;
    const std::int64_t first = DayNumber({year, 1, 1});
    const std::int64_t end = DayNumber({year + 1, 1, 1});
    const int firstWeekday = Weekday(first);
    // 365 or 366 days, one entry per day from 1 January.
    calendar.days.resize(static_cast<std::size_t>(end - first));
    for (std::size_t i = 0; i < calendar.days.size(); ++i) {
        CalendarDay& day = calendar.days[i];
        day.dayNumber = first + static_cast<std::int64_t>(i);
        const CivilDate date = DateOfDay(day.dayNumber);
        day.dateText = DateText(date);
        day.month = date.month;
        day.column = (static_cast<int>(i) + firstWeekday) / 7;
        day.row = Weekday(day.dayNumber);
        if (date.day == 1)
            calendar.monthColumns[static_cast<std::size_t>(date.month - 1)] = day.column;
    }
    // The last day's column, plus one, gives the number of week columns.
    calendar.columns = calendar.days.back().column + 1;

    // Speeds are summed in 64 bits apart from the days and used only for the means.
    std::vector<std::int64_t> speedSums(calendar.days.size(), 0);
    for (std::size_t position = 0; position < view.races.size(); ++position) {
        const Race& race = view.races[position];
        const std::int64_t dayNumber = race.day();
        if (dayNumber < first || dayNumber >= end)
            continue;
        const std::size_t i = static_cast<std::size_t>(dayNumber - first);
        CalendarDay& day = calendar.days[i];
        // The first race of a day in view order gives its position and row; races of other years
        // were skipped above.
        if (day.races++ == 0) {
            day.firstRacePosition = static_cast<std::int32_t>(position);
            day.firstRaceRow = race.row;
        }
        day.timeSeconds += race.raceTime;
        speedSums[i] += race.speed;
    }

    for (const CalendarDay& day : calendar.days)
        calendar.busiest = std::max(calendar.busiest, day.races);
    for (std::size_t i = 0; i < calendar.days.size(); ++i) {
        CalendarDay& day = calendar.days[i];
        if (day.races == 0)
            continue;
        day.time = FormatDuration(day.timeSeconds);
        day.meanSpeed = ExactMean(speedSums[i], day.races);
        day.meanSpeedText = FormatFixed(day.meanSpeed, 2);
        // Rounds 4·races / busiest up, giving 1 to 4: with busiest 10, 1 race gives 1, 3 races
        // give (12 + 9) / 10 = 2, and 10 races give 4. Busiest is at least 1 here, since this day
        // has races.
        day.shade = static_cast<int>((4 * day.races + calendar.busiest - 1) / calendar.busiest);
    }
    return calendar;
}

}  // namespace dovin
