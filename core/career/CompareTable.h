#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "AnalysedRaces.h"
#include "DateSelection.h"
#include "SpeedUnit.h"
#include "Table.h"

namespace dovin {

// A stretch "FROM..TO" with either end empty: "..31.12.2012", "01.01.2013..", ".." for every race.
// nullopt without "..", with a date that does not read, or with FROM later than TO.
std::optional<DateSelection> ParseStretch(std::string_view text);

// The two stretches when none is given: B the last 30 days, A the 30 days before them, both
// counted back from the latest race date of `view` (which must hold a race).
std::pair<DateSelection, DateSelection> DefaultStretches(const AnalysedRaces& view);

// The figures of one stretch that the comparison sets side by side.
struct StretchFigures {
    std::int64_t races = 0, daysWithRaces = 0, timeSeconds = 0;
    std::int64_t firstDay = 0, lastDay = 0;
    double meanSpeed = 0;
    // The standard errors of the means, a day's races one cluster; none below 2 days.
    std::optional<double> speedError;
    std::int32_t median = 0, p10 = 0, p90 = 0, maxSpeed = 0;
    double deviation = 0;  // the population standard deviation, as in the spread table
    double meanErrorPercent = 0;
    std::optional<double> errorPercentError;
    std::optional<double> best10, best100;  // the best mean of so many races in a row
};

// The races must not be empty.
StretchFigures FindStretchFigures(const RaceList& races);

// The comparison: "Показатель;A;B;Разница;95% ДИ: от;95% ДИ: до", then a row per figure;
// speeds, their differences and intervals in `unit`.
Table CompareTable(const StretchFigures& a, const StretchFigures& b, SpeedUnit unit = SpeedUnit::Cpm);

// The difference B − A of the mean speeds with its 95 % interval, for the sentence under
// the table; no interval below 2 days with races on either side.
struct SpeedDifference {
    double difference = 0;
    std::optional<std::pair<double, double>> interval;
};
SpeedDifference MeanSpeedDifference(const StretchFigures& a, const StretchFigures& b);

}  // namespace dovin
