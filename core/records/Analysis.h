#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Progress.h"
#include "StatisticsFileError.h"
#include "Texts.h"
#include "Workspace.h"

namespace dovin {

struct AnalysisOptions {
    // The races to analyse: "все" (Windows-1251) for all, else the number N of the last ones.
    std::string rangeText = texts::kRangeAll;
    // Which records-table columns to keep: ID, date, time, speed, errors, error
    // percentage, race number.
    std::array<bool, 7> keepColumns{true, true, true, true, true, true, true};
};

// The columns to keep from the letters I, D, T, S, E, P of a command-line parameter
// (upper-case only, anywhere in the text); the race number is always kept.
std::array<bool, 7> ColumnsFromLetters(std::string_view letters);

// The rules of the analysis that stand on their own.
const std::string& RankName(std::int32_t lastRecordSpeed);
std::int32_t ExitsThreshold(std::int32_t lastRecordSpeed);
// The average rounded half to even, plus 5 % of it rounded down.
std::int64_t OptimalLimit(double average);
// The mean of the first twelve speeds (summed, divided by 11 as the program always has),
// rounded half to even, less 10 % of it rounded down.
std::int64_t BadRaceLimit(std::int64_t sumOfFirstTwelve);
// The speeds that one more race must reach to move the shown average up or down by 1.
struct CriticalSpeeds {
    std::string average;  // the average as shown, one decimal
    std::string upper, lower;
};
CriticalSpeeds CriticalSpeedTexts(double average);

// The analysis over the source table of the workspace: the records, the summary
// figures, the chart series, the optimal and bad races, the main values. Each step
// reports its caption first. On failure it throws StatisticsFileError, saying where,
// and leaves what it wrote.
void RunAnalysis(Workspace& ws, const AnalysisOptions& options, const Progress& progress = {});

}  // namespace dovin
