#include "WarmupTable.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "FormDeviation.h"
#include "Numbers.h"
#include "TableColumns.h"
#include "Texts.h"

namespace dovin {

namespace {

struct WarmupRow {
    std::string position;
    std::int64_t races = 0;
    std::vector<std::string> cells;  // DeviationCells of its group
};

}  // namespace

Table BuildWarmupTable(const AnalysedRaces& view, int gapMinutes) {
    const Sessions sessions = FindSessions(view, gapMinutes);
    const std::vector<double> deviations = FormDeviations(view.races);
    std::array<std::int64_t, kWarmupPositions + 1> races{};
    std::array<std::vector<double>, kWarmupPositions + 1> byPosition;
    for (const Session& session : sessions.sessions)
        for (std::int32_t i = session.first; i <= session.last; ++i) {
            const auto k = static_cast<std::size_t>(std::min(i - session.first, kWarmupPositions));
            ++races[k];
            // A lone race has no form to lie from: it counts, without a deviation.
            if (!deviations.empty())
                byPosition[k].push_back(deviations[static_cast<std::size_t>(i)]);
        }

    std::vector<WarmupRow> rows;
    for (int k = 0; k <= kWarmupPositions; ++k) {
        WarmupRow row;
        row.position = k < kWarmupPositions ? IntText(k + 1) : texts::kWarmupLastRow;
        row.races = races[static_cast<std::size_t>(k)];
        row.cells = DeviationCells(GroupDeviation(byPosition[static_cast<std::size_t>(k)]));
        rows.push_back(std::move(row));
    }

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
