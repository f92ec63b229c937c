#pragma once

#include <cstdint>
#include <vector>

#include <QString>

// What the calendar's cells stand for: the race counts of each shade and the days outside
// the races shown.
namespace dovin::ui {

// A shade of the heatmap and the race counts it stands for ("0", "3", "4–10").
struct ShadeLegendEntry {
    int shade;
    std::int64_t least, most;
    QString text;
};

// The shades a year whose busiest day had `busiest` races can show, lightest first (shade 0,
// no races, always); a shade that no count falls in is left out. Shade s holds the counts
// above (s - 1) / 4 and up to s / 4 of the busiest day's, as CalendarDay::shade is found.
std::vector<ShadeLegendEntry> ShadeLegend(std::int64_t busiest);

// Where a day lies against the first and the last day with races of the range.
enum class DayPlace { BeforeFirstRace, AmongRaces, AfterLastRace };
DayPlace PlaceOfDay(std::int64_t day, std::int64_t firstRaceDay, std::int64_t lastRaceDay);

}  // namespace dovin::ui
