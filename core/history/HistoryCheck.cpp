#include "HistoryCheck.h"

#include <algorithm>
#include <unordered_map>

#include "ForeignRace.h"
#include "GameLines.h"
#include "HistoryError.h"
#include "HistoryMerge.h"
#include "HistoryTexts.h"
#include "RaceFields.h"
#include "StatisticsLines.h"

namespace dovin {

namespace {

using Kind = HistoryProblem::Kind;

void Note(HistoryCheck& check, HistoryProblem problem) {
    if (static_cast<std::size_t>(check.counts[static_cast<int>(problem.kind)]++) < HistoryCheck::kListedPerKind)
        check.listed.push_back(std::move(problem));
}

}  // namespace

HistoryCheck CheckHistory(char* data, std::size_t size) {
    namespace lines = statistics_lines;
    HistoryCheck check;
    std::unordered_map<std::string_view, std::int64_t> firstLineOfId;
    DateTimeReader dates;
    std::int64_t lineNumber = 0, previousLine = 0, previousMoment = 0;
    DateTime previous;
    lines::ForEachLine(data, size, ';', [&](std::size_t lineStart, const std::vector<std::size_t>& ends) {
        if (++lineNumber == 1 || !lines::IsRace(ends))
            return;
        ++check.races;
        const std::string_view text(data + lineStart, ends.back());
        const std::string_view id = text.substr(0, lines::IdEnd(ends));
        if (const auto [first, added] = firstLineOfId.try_emplace(id, lineNumber); !added)
            Note(check, {Kind::RepeatedId, lineNumber, 0, false, std::string(id), first->second, {}, {}});
        DateTime when;
        if (const auto fault = race_fields::FaultOfRace(text, ends, dates, when)) {
            Note(check, {Kind::Unreadable, lineNumber, fault->column,
                         ends.size() <= static_cast<std::size_t>(fault->column), std::string(fault->text), 0, {}, {}});
            if (fault->column == race_fields::kDateColumn)
                return;
        }
        const std::int64_t moment = MomentOf(when);
        if (previousLine > 0 && moment < previousMoment)
            Note(check, {Kind::OutOfOrder, lineNumber, 0, false, {}, previousLine, when, previous});
        previousLine = lineNumber;
        previousMoment = moment;
        previous = when;
    });
    std::stable_sort(check.listed.begin(), check.listed.end(),
                     [](const HistoryProblem& a, const HistoryProblem& b) { return a.line < b.line; });
    return check;
}

HistoryCheck CheckHistoryFile(const std::string& path) {
    const LoadedSource file = *ReadSourceFile(path, false);
    return CheckHistory(file.bytes.get(), file.size);
}

std::vector<Message> CheckLines(const HistoryCheck& check, const std::string& path) {
    std::vector<Message> lines;
    for (const HistoryProblem& problem : check.listed) {
        Message line;
        line.addPath(path).add(texts::kHistoryLine + std::to_string(problem.line) + ": ");
        switch (problem.kind) {
            case Kind::Unreadable:
                if (problem.missing) {
                    line.add(texts::kErrFieldMissing + FieldName(problem.column) + texts::kErrFieldEnd);
                } else {
                    line.add(texts::kErrFieldUnreadable + FieldName(problem.column) + texts::kErrFieldEnd + ": ");
                    AddQuotedFileText(line, problem.text);
                }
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
