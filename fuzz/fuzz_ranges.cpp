// Races chosen by date, eras, the comparison of two stretches, the speed against form and the
// dashboard, after an analysis of arbitrary bytes, checked against properties of their
// definitions: counts add up, rows in order, a stretch compared with itself differs by nothing.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "AnalysedRaces.h"
#include "Analysis.h"
#include "Calendar.h"
#include "CompareTable.h"
#include "Dashboard.h"
#include "Eras.h"
#include "DateSelection.h"
#include "FormDeviation.h"
#include "FuzzChecks.h"
#include "FuzzInput.h"
#include "GridOps.h"
#include "Numbers.h"
#include "PeriodsTable.h"
#include "TableBuildError.h"
#include "WarmupTable.h"

namespace {

using namespace dovin;

std::int64_t IntCell(const Table& table, int col, int row) {
    const std::optional<std::int64_t> value = ParseInt64(table.cell(col, row));
    FUZZ_CHECK(value.has_value());
    return *value;
}

// The selection keeps exactly the races of its days, in table order.
void CheckSelection(const AnalysedRaces& view, std::int64_t from, std::int64_t to) {
    const AnalysedRaces selected = SelectRaces(view, {from, to, {}});
    std::size_t next = 0;
    for (const Race& race : view.races) {
        if (race.day() < from || race.day() > to)
            continue;
        FUZZ_CHECK(next < selected.races.size() && selected.races[next].row == race.row);
        ++next;
    }
    FUZZ_CHECK(next == selected.races.size());
    for (std::int32_t index : selected.records)
        FUZZ_CHECK(index >= 0 && static_cast<std::size_t>(index) < selected.races.size());
    const AnalysedRaces lastDay = SelectRaces(view, {{}, {}, 1});
    FUZZ_CHECK(!lastDay.races.empty());
    for (const Race& race : lastDay.races)
        FUZZ_CHECK(race.day() == LatestDay(view.races));
}

// Every race is in one era; the eras come in the order of their first days.
void CheckEras(const AnalysedRaces& view, std::int64_t boundary) {
    const std::vector<EraBoundary> boundaries = {{boundary, {}}, {boundary + 30, {}}};
    const std::vector<PeriodRow> rows = BuildEraRows(view, boundaries);
    std::int64_t races = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        races += rows[i].races;
        FUZZ_CHECK(i == 0 || rows[i - 1].firstDay < rows[i].firstDay);
        // The era's dates, as the overview's range takes them, select the row's races.
        const std::ptrdiff_t era = EraOfDay(boundaries, rows[i].firstDay);
        FUZZ_CHECK(rows[i].name == EraName(boundaries, era));
        FUZZ_CHECK(static_cast<std::int64_t>(SelectRaces(view, EraDates(boundaries, era)).races.size()) ==
                   rows[i].races);
    }
    FUZZ_CHECK(races == static_cast<std::int64_t>(view.races.size()));
    std::string error;
    const auto again = ParseEraBoundaries(EraBoundariesText(boundaries), error);
    FUZZ_CHECK(again && again->size() == boundaries.size() && (*again)[0].day == boundary);
}

// A stretch against itself: every difference is zero, every interval holds it.
void CheckCompare(const AnalysedRaces& view) {
    const StretchFigures all = FindStretchFigures(view.races);
    const Table table = CompareTable(all, all);
    FUZZ_CHECK(table.rowCount() == 15 && table.colCount() == 6);
    FUZZ_CHECK(IntCell(table, 1, 3) == static_cast<std::int64_t>(view.races.size()));
    for (int r = 3; r < table.rowCount(); ++r) {
        const std::string_view difference = table.cell(3, r);
        FUZZ_CHECK(difference.empty() || difference == "0" || difference == "0,00" || difference == "-0,00");
    }
    const SpeedDifference speed = MeanSpeedDifference(all, all);
    FUZZ_CHECK(speed.difference == 0);
    // The races of a day are one cluster of the interval: it needs two days.
    std::set<std::int64_t> days;
    for (const Race& race : view.races)
        days.insert(race.day());
    FUZZ_CHECK(speed.interval.has_value() == (days.size() >= 2));
    if (speed.interval)
        FUZZ_CHECK(speed.interval->first <= 0 && speed.interval->second >= 0);
}

// The races of the warm-up rows add up to every race; a deviation exists from two races on.
void CheckWarmup(const AnalysedRaces& view, int gap) {
    const Table table = BuildWarmupTable(view, gap);
    FUZZ_CHECK(table.rowCount() == kWarmupPositions + 2);
    std::int64_t races = 0;
    for (int r = 1; r < table.rowCount(); ++r)
        races += IntCell(table, 1, r);
    FUZZ_CHECK(races == static_cast<std::int64_t>(view.races.size()));
    const std::vector<double> deviations = FormDeviations(view.races);
    FUZZ_CHECK(deviations.size() == (view.races.size() >= 2 ? view.races.size() : 0));
}

void CheckDashboard(const AnalysedRaces& view) {
    const Dashboard board = BuildDashboard(view);
    const auto count = static_cast<std::int64_t>(view.races.size());
    FUZZ_CHECK(board.record.racesSince >= 0 && board.record.racesSince < count);
    // The record's row is the race the window selects for it: at the record's speed and day.
    const Race& record = view.races[static_cast<std::size_t>(count - 1 - board.record.racesSince)];
    FUZZ_CHECK(record.row == board.record.row && record.speed == board.record.speed &&
               record.day() == board.record.day);
    FUZZ_CHECK(board.currentStreak >= 1 && board.currentStreak <= board.longestStreak);
    FUZZ_CHECK(board.last30days.races >= 1 && board.last30days.races + board.last30days.previousRaces <= count);
    FUZZ_CHECK(board.last100.has_value() == (count >= 200));
    FUZZ_CHECK(board.weekRaces >= 1 && board.weekRaces <= count);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Workspace ws;
    const AnalysedRaces view = fuzz::AnalyseWhole(ws, fuzz::Bytes(data, size));
    if (view.races.empty())
        return 0;
    const std::int64_t first = view.races.front().day();
    CheckSelection(view, first - static_cast<std::int64_t>(size % 7), first + static_cast<std::int64_t>(size % 40));
    CheckEras(view, first + static_cast<std::int64_t>(size % 20));
    CheckCompare(view);
    try {
        CheckWarmup(view, static_cast<int>(size % kMaxSessionGap) + 1);
    } catch (const TableBuildError&) {
        // Too many sessions for a table is refused as for the sessions table.
    }
    CheckDashboard(view);
    return 0;
}
