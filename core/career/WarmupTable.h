#pragma once

#include "AnalysedRaces.h"
#include "SessionsTable.h"
#include "Table.h"

namespace dovin {

// The positions a race can have in its session: 1 to 20 each a row, the rest together.
inline constexpr int kWarmupPositions = 20;

// "Заезд в сессии;Заездов;Относительно формы;95% ДИ: от;95% ДИ: до": for the k-th race of
// a session (over the sessions that have one; sessions as the sessions table splits them),
// how far the speeds lie from the player's form, rows 1 … 20 and "21 и далее". Every row is
// there; its figures are empty where it has no race. Throws TableBuildError for a gap
// outside kMinSessionGap..kMaxSessionGap.
Table BuildWarmupTable(const AnalysedRaces& view, int gapMinutes = kDefaultSessionGap);

}  // namespace dovin
