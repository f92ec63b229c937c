#pragma once

#include <optional>
#include <string>

#include "AnalysedRaces.h"
#include "RaceSource.h"
#include "SpeedUnit.h"
#include "Workspace.h"

namespace dovin {

// The summary panel and the form table as one JSON object (UTF-8), ending in a line
// break: what `dovin-export summary` prints. `ws` holds a completed analysis and
// `view` its range (ReadAnalysedRaces). Keys, in this order:
//   races, timeSeconds (the summed race times), time (the panel's text),
//   averageSpeed, averageErrorPercent, totalErrors,
//   zeroErrorRaces, errorsUpTo1Percent, errors1To3Percent, errorsOver3Percent,
//   records, largestJump, racesSinceLastRecord, optimalRaces, badRaces,
//   exitsOverThreshold {threshold, count}, rank (text), growth,
//   upperCriticalSpeed, lowerCriticalSpeed,
//   form: the form table's rows, each {window (its name), kind ("lastRaces",
//   "lastDays" or "allRaces"), size (n races, d days, or the race count), races,
//   meanSpeed, meanErrorPercent} and, for the race windows, bestMeanSpeed,
//   bestFirstRace and bestLastRace (their "Номер заезда") and bestDate (text).
// A figure the panel shows with its share ("673 (11,22%)") is an object
// {count, percent}. Numbers carry the digits the panel shows: an integer text is a
// JSON integer, "523,5" the number 523.5. A panel text that is not a number (no
// analysis filled it) and the means of an empty window are null.
//   dashboard: the headline figures of `selected` (Dashboard.h): last100 {mean,
//   previousMean, difference} (left out below 200 races), last30days {races, mean,
//   previousRaces, previousMean}, record {speed, date, racesSince}, streak {current,
//   longest}; means with 2 decimals, dates "ДД.ММ.ГГГГ".
// The form rows and the dashboard are those of `selected`, the races chosen by date
// among `view`'s; with `withSelection` a last key, selection {from, to, races}, gives the
// earliest and latest date among them and their count, led by source (its command-line
// name) when the races were chosen by `source`.
// Every speed, mean, difference of speeds (growth, largest jump) and speed threshold is in
// `unit`: in characters a minute with the panel's digits, in another unit divided from them
// and rounded to two decimals; counts, times and percentages stay.
std::string SummaryJson(const Workspace& ws, const AnalysedRaces& view, const AnalysedRaces& selected,
                        bool withSelection, std::optional<RaceSource> source = std::nullopt,
                        SpeedUnit unit = SpeedUnit::Cpm);
inline std::string SummaryJson(const Workspace& ws, const AnalysedRaces& view) {
    return SummaryJson(ws, view, view, false);
}

}  // namespace dovin
