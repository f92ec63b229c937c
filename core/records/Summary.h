#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace dovin {

// The figures of the summary panel, in the order of the records report.
enum class Figure {
    Races,                // all races of the range
    TimeSpent,            // summed race time
    AverageSpeed,         // smoothed average speed
    Exits,                // races at or above the exits threshold; its caption names the threshold
    MileageSinceRecord,   // races after the last race at the highest speed
    Rank,                 // rank name
    AverageErrorPercent,  // smoothed error percentage
    TotalErrors,
    ZeroErrorRaces,
    ErrorsUpTo1Percent,    // more than 0 %, at most 1 %
    Errors1To3Percent,     // more than 1 %, at most 3 %
    ErrorsOver3Percent,    // more than 3 %
    Records,
    LargestJump,
    OptimalRaces,
    BadRaces,
    Growth,
    UpperCriticalSpeed,
    LowerCriticalSpeed,
};
inline constexpr std::size_t kFigureCount = 19;

// One figure as the panel shows it: its caption and its value, Windows-1251.
struct SummaryLine {
    std::string caption;
    std::string value;
};

// The summary panel's figures. Captions start as the window's form gives them and
// values as its placeholders; the analysis fills the values and the exits caption.
struct Summary {
    Summary();
    std::array<SummaryLine, kFigureCount> lines;  // indexed by Figure

    SummaryLine& operator[](Figure figure) { return lines[static_cast<std::size_t>(figure)]; }
    const SummaryLine& operator[](Figure figure) const { return lines[static_cast<std::size_t>(figure)]; }
};

}  // namespace dovin
