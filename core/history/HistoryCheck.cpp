/*
 * Checks a history the way the commands see it. The bytes are loaded into the loader's table, rows
 * with an empty date cell are dropped, and the remaining rows are walked with their original file
 * lines to find unreadable fields, repeated IDs and races dated earlier than the one before. Note
 * counts every problem but keeps only a limited number of each kind. The kept problems are then
 * ordered by line, and CheckLines turns them into messages with an overflow line per kind and a
 * closing summary.
 */
#include "HistoryCheck.h"

#include <algorithm>
#include <unordered_map>

#include "ForeignRace.h"
#include "GameLines.h"
#include "HistoryError.h"
#include "HistoryMerge.h"
#include "HistoryTexts.h"
#include "GridOps.h"
#include "Loader.h"
#include "RaceFields.h"
#include "Table.h"
#include "Workspace.h"

namespace dovin {

namespace {

using Kind = HistoryProblem::Kind;

// The count always goes up, but a problem is listed only while the count of its kind before it is
// under kListedPerKind, so the 101st problem of a kind is counted but not listed.
void Note(HistoryCheck& check, HistoryProblem problem) {
    if (static_cast<std::size_t>(check.counts[static_cast<int>(problem.kind)]++) < HistoryCheck::kListedPerKind)
        check.listed.push_back(std::move(problem));
}

}  // namespace

HistoryCheck CheckHistory(std::string_view bytes) {
    // The table the open step makes: a row moved up over a removed line keeps only as many
    // fields as the file's last line has.
    Table table;
    LoadStatisticsBytes(table, bytes);
    // SourceLines maps each remaining table row back to its line in the file, because the rows
    // after a removed line shift up.
    const SourceLines lines(DeleteGridRowsWithEmptyCell(table, race_fields::kDateColumn));
    HistoryCheck check;
    std::unordered_map<std::string_view, std::int64_t> firstLineOfId;
    DateTimeReader dates;
    std::int64_t previousLine = 0, previousMoment = 0;
    DateTime previous;
    // Row 0 is the header, so races start at row 1.
    for (int row = 1; row < table.rowCount(); ++row) {
        const std::int64_t line = lines.lineOf(row);
        ++check.races;
        const std::string_view id = table.cell(0, row);
        // try_emplace keeps the first line of each ID; a later occurrence fails to insert and is
        // reported together with that first line.
        if (const auto [first, added] = firstLineOfId.try_emplace(id, line); !added)
            Note(check, {Kind::RepeatedId, line, 0, std::string(id), first->second, {}, {}});
        DateTime when;
        const auto fieldAt = [&](int column) { return table.cell(column, row); };
        if (const auto fault = race_fields::FaultOfFields(race_fields::kFieldCount, fieldAt, dates, when)) {
            Note(check, {Kind::Unreadable, line, fault->column, std::string(fault->text), 0, {}, {}});
            // With an unreadable date there is no moment to compare, so this race takes no part in
            // the order check; races with other unreadable fields still go on to it.
            if (fault->column == race_fields::kDateColumn)
                continue;
        }
        const std::int64_t moment = MomentOf(when);
        // previousLine stays 0 until the first dated race, so that race is never out of order;
        // each race is compared only with the one just before it, so moments 5, 3, 4 give a single
        // problem, at the 3.
        if (previousLine > 0 && moment < previousMoment)
            Note(check, {Kind::OutOfOrder, line, 0, {}, previousLine, when, previous});
        previousLine = line;
        previousMoment = moment;
        previous = when;
    }
    // A stable sort keeps problems found on the same line in the order they were found.
    std::stable_sort(check.listed.begin(), check.listed.end(),
                     [](const HistoryProblem& a, const HistoryProblem& b) { return a.line < b.line; });
    return check;
}

HistoryCheck CheckHistoryFile(const std::string& path) {
    const LoadedSource file = *ReadSourceFile(path, false);
    return CheckHistory(file.view());
}

std::vector<Message> CheckLines(const HistoryCheck& check, const std::string& path) {
    std::vector<Message> lines;
    for (const HistoryProblem& problem : check.listed) {
        Message line;
        line.addPath(path).add(texts::kHistoryLine + std::to_string(problem.line) + ": ");
        switch (problem.kind) {
            case Kind::Unreadable:
                line.add(texts::kErrFieldUnreadable + FieldName(problem.column) + texts::kErrFieldEnd + ": ");
                AddQuotedFileText(line, problem.text);
                break;
            case Kind::RepeatedId:
                AddQuotedFileText(line.add(texts::kCheckRepeatedId), problem.text);
                line.add(texts::kCheckFirstSeen + std::to_string(problem.otherLine));
                break;
            case Kind::OutOfOrder:
                line.add(texts::kCheckOutOfOrder + DateTimeText(problem.when) + texts::kCheckEarlierThan +
                         std::to_string(problem.otherLine) + ": " + DateTimeText(problem.before) + ")");
                break;
        }
        lines.push_back(std::move(line));
    }
    for (std::size_t kind = 0; kind < check.counts.size(); ++kind)
        if (check.counts[kind] > static_cast<std::int64_t>(HistoryCheck::kListedPerKind))
            lines.emplace_back(texts::kCheckMore +
                               std::to_string(check.counts[kind] - static_cast<std::int64_t>(HistoryCheck::kListedPerKind)));
    std::string total = texts::kCheckRaces + std::to_string(check.races);
    if (check.clean())
        total += texts::kCheckClean;
    else
        total += texts::kCheckUnreadable + std::to_string(check.counts[0]) + texts::kCheckRepeats +
                 std::to_string(check.counts[1]) + texts::kCheckDisorder + std::to_string(check.counts[2]);
    lines.emplace_back(total);
    return lines;
}

}  // namespace dovin
