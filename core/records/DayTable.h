#pragma once

#include <string_view>

#include "Table.h"
#include "TableBuildError.h"

namespace dovin {

// Builds the day table into `out` from the source rows of the analysis range named
// by `rangeText` (Windows-1251 "все" for all data rows, else an integer N for the
// last N): one row per run of consecutive races whose date-time texts share their
// first 10 characters, below the header row, numbered from 1.
// Throws TableBuildError when the range text is not an integer, when N exceeds the
// number of races, and when a time, speed or errors cell of the range is not an
// integer. N of 0 or less is an empty range: the header alone.
void BuildDayTable(const Table& source, std::string_view rangeText, Table& out);

}  // namespace dovin
