#pragma once

#include <vector>

#include "AnalysedRaces.h"
#include "FormDeviation.h"
#include "SessionsTable.h"
#include "Table.h"

namespace dovin {

// The positions a race can have in its session: 1 to 20 each a row, the rest together.
inline constexpr int kWarmupPositions = 20;

// The races at one position in their sessions and how far their speeds lie from form.
struct WarmupPosition {
    std::int64_t races = 0;
    DeviationGroup deviation;  // empty for a lone race, which has no form to lie from
};

// Positions 1 … 20 and "21 и далее", in that order, over the sessions as the sessions table
// splits them. Throws TableBuildError for a gap outside kMinSessionGap..kMaxSessionGap.
std::vector<WarmupPosition> FindWarmup(const AnalysedRaces& view, int gapMinutes = kDefaultSessionGap);

// "Заезд в сессии;Заездов;Относительно формы;95% ДИ: от;95% ДИ: до": for the k-th race of
// a session (over the sessions that have one; sessions as the sessions table splits them),
// how far the speeds lie from the player's form, rows 1 … 20 and "21 и далее". Every row is
// there; its figures are empty where it has no race. Throws TableBuildError for a gap
// outside kMinSessionGap..kMaxSessionGap.
Table BuildWarmupTable(const AnalysedRaces& view, int gapMinutes = kDefaultSessionGap,
                       SpeedUnit unit = SpeedUnit::Cpm);

}  // namespace dovin
