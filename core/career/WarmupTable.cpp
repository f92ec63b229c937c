/*
 * Measures how race speed relates to a race's position within its session. FindWarmup splits the
 * view into sessions with FindSessions, computes every race's deviation from form once, and
 * buckets races by position, capping the position so that races 21 and later share the last
 * bucket. BuildWarmupTable turns each bucket into a labelled row via DeviationCells and lays the
 * rows out with ColumnsTable.
 */
#include "WarmupTable.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "CareerTexts.h"
#include "FormDeviation.h"
#include "Numbers.h"
#include "TableColumns.h"

namespace dovin {

namespace {

struct WarmupRow {
    std::string position;
    std::int64_t races = 0;
    std::vector<std::string> cells;  // DeviationCells of its group
};

}  // namespace

std::vector<WarmupPosition> FindWarmup(const AnalysedRaces& view, int gapMinutes) {
    const Sessions sessions = FindSessions(view, gapMinutes);
    const std::vector<double> deviations = FormDeviations(view.races);
    std::vector<WarmupPosition> positions(kWarmupPositions + 1);
    std::array<std::vector<double>, kWarmupPositions + 1> byPosition;
    std::array<std::vector<std::int64_t>, kWarmupPositions + 1> daysByPosition;
    for (const Session& session : sessions.sessions)
        for (std::int32_t i = session.first; i <= session.last; ++i) {
            // Positions count from 0 and are capped: in a session of races 100 to 130, race 100
            // lands in bucket 0, race 119 in bucket 19, and races 120 to 130 in bucket 20.
            const auto k = static_cast<std::size_t>(std::min(i - session.first, kWarmupPositions));
            ++positions[k].races;
            // Races are counted even without deviations, so counts stay right while the groups get
            // no values; deviations share view.races' indexing.
            if (!deviations.empty()) {
                byPosition[k].push_back(deviations[static_cast<std::size_t>(i)]);
                daysByPosition[k].push_back(view.races[static_cast<std::size_t>(i)].day());
            }
        }
    // Every bucket gets a group, even one with no race, so each row exists.
    for (std::size_t k = 0; k < positions.size(); ++k)
        positions[k].deviation = GroupDeviation(byPosition[k], daysByPosition[k]);
    return positions;
}

Table BuildWarmupTable(const AnalysedRaces& view, int gapMinutes, SpeedUnit unit) {
    const std::vector<WarmupPosition> positions = FindWarmup(view, gapMinutes);
    std::vector<WarmupRow> rows;
    for (std::size_t k = 0; k < positions.size(); ++k)
        rows.push_back(
            {k < kWarmupPositions ? IntText(static_cast<std::int64_t>(k) + 1) : texts::kWarmupLastRow,
             positions[k].races, DeviationCells(positions[k].deviation, unit)});

    // Built once per process; the lambdas read cells 0 to 2, so DeviationCells must return at
    // least three.
    static const std::vector<Column<WarmupRow>> columns = {
        {texts::kWarmupColPosition, [](const WarmupRow& r) { return r.position; }},
        {texts::kRhythmColRaces, [](const WarmupRow& r) { return IntText(r.races); }},
        {texts::kDeviationFromForm, [](const WarmupRow& r) { return r.cells[0]; }},
        {texts::kCompareLow, [](const WarmupRow& r) { return r.cells[1]; }},
        {texts::kCompareHigh, [](const WarmupRow& r) { return r.cells[2]; }},
    };
    return ColumnsTable(columns, rows);
}

}  // namespace dovin
