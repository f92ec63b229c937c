#pragma once

// The properties every importer keeps: each converted line is read back by the loader as
// a race with readable numbers, and a merge of the download counts every result once and
// writes its races oldest first.
#include <string>
#include <vector>

#include "FuzzChecks.h"
#include "FuzzInput.h"
#include "GameLines.h"
#include "HistoryCheck.h"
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
        FUZZ_CHECK(counts.results == results.results && counts.skipped == results.skipped &&
                   counts.abandoned == results.abandoned);
        FUZZ_CHECK(counts.added + counts.already == counts.results - counts.skipped - counts.abandoned);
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

// The lines of a file that the analysis cannot read, as check counts them.
inline std::int64_t UnreadableLines(const std::string& bytes) {
    return CheckHistory(bytes).counts[static_cast<int>(HistoryProblem::Kind::Unreadable)];
}

// check and the analysis agree: an analysis that reads every race finds what check finds,
// nothing, and one that refuses a cell refuses it at a line check lists. (An analysis that
// stops for want of races or of a record has not read every field.)
inline void CheckAgreesWithTheAnalysis(const std::string& file) {
    const HistoryCheck check = CheckHistory(file);
    Workspace ws;
    ws.collectChart = false;
    LoadStatisticsBytes(ws.source, file);
    ws.sourceLines = SourceLines(DeleteGridRowsWithEmptyCell(ws.source, 1));
    std::int64_t badLine = 0;
    bool read = false;
    try {
        RunAnalysis(ws, {});
        ReadAnalysedRaces(ws);
        read = true;
    } catch (const StatisticsFileError& error) {
        if (const auto* cell = std::get_if<BadCell>(&error.failure()))
            badLine = cell->line;
    }
    const std::int64_t unreadable = check.counts[static_cast<int>(HistoryProblem::Kind::Unreadable)];
    FUZZ_CHECK(!read || unreadable == 0);
    FUZZ_CHECK(badLine == 0 || unreadable != 0);
    if (badLine != 0 && unreadable <= static_cast<std::int64_t>(HistoryCheck::kListedPerKind)) {
        bool listed = false;
        for (const HistoryProblem& problem : check.listed)
            listed = listed || (problem.kind == HistoryProblem::Kind::Unreadable && problem.line == badLine);
        FUZZ_CHECK(listed);
    }
}

// Every race a merge adds reads back: merged into a new history, the input gives a file
// without an unreadable line (the history's own lines stay as they were, readable or not),
// and the analysis reads each written history as check says.
inline void CheckMergedHistoryReadsBack(const std::string& input, const std::string& written,
                                        const MergeOptions& options) {
    CheckAgreesWithTheAnalysis(written);
    const std::string alone = PlanMerge(std::nullopt, {{"g", input}}, options).bytes();
    FUZZ_CHECK(UnreadableLines(alone) == 0);
    CheckAgreesWithTheAnalysis(alone);
}

}  // namespace dovin::fuzz
