#pragma once

// The properties every importer keeps: each converted line is read back by the loader as
// a race with readable numbers, and a merge of the download counts every result once and
// writes its races oldest first.
#include <string>
#include <vector>

#include "FuzzChecks.h"
#include "GameLines.h"
#include "HistoryError.h"
#include "HistoryMerge.h"
#include "Loader.h"
#include "Numbers.h"

namespace dovin::fuzz {

inline void CheckGameLine(const ImportedRace& race) {
    Table table(5, 5);
    LoadStatisticsBytes(table, "header;\r\n" + race.line + "\r\n");
    FUZZ_CHECK(table.rowCount() == 3 && table.colCount() == 6);
    const std::optional<DateTime> when = ParseDateTime(table.cell(1, 1));
    FUZZ_CHECK(when && MomentOf(*when) == race.moment);
    for (int column = 2; column <= 4; ++column)
        FUZZ_CHECK(ParseInt32(table.cell(column, 1)).has_value());
    FUZZ_CHECK(ParsePercent(table.cell(5, 1)).has_value());
    FUZZ_CHECK(std::string(table.cell(0, 1)) + ";" == race.line.substr(0, race.line.find(';') + 1));
}

// Merges the download twice into a new history: the first time every race is added, the
// second time every one is already there, and the history is written oldest first.
inline void CheckMergeOf(const std::string& bytes, const ImportedResults& results, const MergeOptions& options) {
    const MergePlan plan = PlanMerge(std::nullopt, {{"a", bytes}, {"b", bytes}}, options);
    FUZZ_CHECK(plan.inputs().size() == 2);
    for (const InputCounts& counts : plan.inputs()) {
        FUZZ_CHECK(counts.results == results.results && counts.skipped == results.skipped);
        FUZZ_CHECK(counts.added + counts.already == counts.results - counts.skipped);
        FUZZ_CHECK(counts.conflicts <= counts.already);
    }
    FUZZ_CHECK(plan.inputs()[1].added == 0);
    FUZZ_CHECK(plan.total() == plan.inputs()[0].added);
    std::string written = plan.bytes();
    const GameFile file = ReadGameLines(written, "history");
    FUZZ_CHECK(static_cast<std::int64_t>(file.races.size()) == plan.total());
    for (std::size_t i = 1; i < file.races.size(); ++i)
        FUZZ_CHECK(file.races[i - 1].moment <= file.races[i].moment);
}

}  // namespace dovin::fuzz
