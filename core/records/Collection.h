#pragma once

#include <cstdint>

#include "Progress.h"
#include "Table.h"
#include "TableBuildError.h"
#include "Workspace.h"

namespace dovin {

// The column of the count of races at a speed, empty for a speed no race reached.
inline constexpr int kCollectionCountColumn = 1;

// The most speed rows a collection may have; a wider span is refused rather than
// exhausting memory.
inline constexpr std::int64_t kMaxCollectionSpeeds = 10'000'000;

// Builds the speed collection into `out`: one row per whole speed from
// values.MinSpeed to values.RecordSpeed with the number of source rows (1 to the
// last, in the analysis range or not) whose speed text is exactly that speed's text,
// their largest and smallest error count. Progress receives
// "Идет построение шаблона таблицы...", then "Осталось k из L" once per speed row
// in order, then "Dovin". The counting is one pass over the source rows.
// Throws TableBuildError for an error cell that is not an integer in a counted row
// (after the captions of the rows before its speed) and for a span wider than
// kMaxCollectionSpeeds (before any caption).
void BuildCollection(const Table& source, const MainValues& values, Table& out,
                     const Progress& progress = {});

}  // namespace dovin
