#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Progress.h"
#include "StatisticsFileError.h"
#include "Workspace.h"

namespace dovin {

struct AnalysisOptions {
    std::string rangeText = "\xE2\xF1\xE5";  // "все" in Windows-1251
    // Check states of chk1..chk7: ID, date, time, speed, errors, percentage, race number.
    std::array<bool, 7> keepColumns{true, true, true, true, true, true, true};
};

// The check states of chk1..chk6 from the column letters I, D, T, S, E, P of a
// command-line parameter (upper-case only, anywhere in the text); chk7 stays checked.
std::array<bool, 7> ColumnsFromLetters(std::string_view letters);

// The rules of the analysis that stand on their own.
const std::string& RankName(std::int32_t lastRecordSpeed);
std::int32_t ExitsThreshold(std::int32_t lastRecordSpeed);
// The average rounded half to even, plus 5 % of it rounded down.
std::int64_t OptimalLimit(double average);
// The mean of the first twelve speeds (summed, divided by 11 as the program always has),
// rounded half to even, less 10 % of it rounded down.
std::int64_t BadRaceLimit(double sumOfFirstTwelve);
// The speeds that one more race must reach to move the shown average up or down by 1.
struct CriticalSpeeds {
    std::string average;  // the average as shown, one decimal
    std::string upper, lower;
};
CriticalSpeeds CriticalSpeedTexts(double average);

// The analysis, steps 1 to 15, over the source table of the workspace. Writes the
// records, optimal and bad tables, the summary, the chart series and the main
// values; on failure throws StatisticsFileError and leaves what it wrote.
void RunAnalysis(Workspace& ws, const AnalysisOptions& options, const Progress& progress = {});

}  // namespace dovin
