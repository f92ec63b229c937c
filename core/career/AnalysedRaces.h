#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Calendar.h"
#include "LargeBlocks.h"
#include "RaceSource.h"
#include "Workspace.h"

namespace dovin {

// One race of the analysed range, its cells read once by the analysis's rules.
struct Race {
    std::int64_t moment = 0;    // its date-time, seconds from 01.01.1970 00:00:00 (no time zone)
    std::string_view dateTime;  // the date-time cell as it stands in the file
    double errorPercent = 0;    // "." or "," as the decimal separator
    std::int32_t row = 0;       // its row in the source table: "Номер заезда"
    std::int32_t raceTime = 0;  // seconds
    std::int32_t speed = 0;
    std::int32_t errors = 0;
    RaceSource source = RaceSource::Game;  // as its ID tells

    std::int64_t day() const { return DayOfMoment(moment); }              // day number of its date
    std::string dateText() const { return DateText(DateOfDay(day())); }   // ДД.ММ.ГГГГ
};

// A million races take 56 MB: on huge pages they are written without a page fault
// every 4 KiB.
using RaceList = LargeVector<Race>;

// The races of the range the last analysis covered, in table order: the one typed
// view that the overview's tables are built from. The texts point into the
// workspace's source table, which must outlive the view.
struct AnalysedRaces {
    RaceList races;
    // Indexes into `races` of the races of the records table's rows, in its order;
    // a row whose race lies outside the range is left out.
    std::vector<std::int32_t> records;
};

// Reads the analysed range of a workspace whose analysis has completed. Throws
// StatisticsFileError when a cell of the range does not read, as the analysis would.
AnalysedRaces ReadAnalysedRaces(const Workspace& ws);

}  // namespace dovin
