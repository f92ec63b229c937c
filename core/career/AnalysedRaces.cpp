/*
 * Builds the typed race view of the last analysed range, either from the values the analysis kept
 * or by parsing the source table's cells again, then maps the records table's rows to indexes into
 * that view. A cell that fails to parse throws StatisticsFileError through Need. The dateTime
 * texts stay views into ws.source.
 */
#include "AnalysedRaces.h"

#include <optional>

#include "Calendar.h"
#include "Numbers.h"
#include "StatisticsFileError.h"

namespace dovin {

namespace {

// Column indexes of the source table's cells.
constexpr int kColId = 0, kColDate = 1, kColTime = 2, kColSpeed = 3, kColErrors = 4, kColPercent = 5;

// Turns a failed parse into StatisticsFileError, the same error the open step throws.
template <typename T>
T Need(const std::optional<T>& value) {
    if (!value)
        throw StatisticsFileError();
    return *value;
}

// The races as the analysis kept them: nothing is read again but where each date-time stands.
void TakeKeptRaces(const Workspace& ws, RaceList& races) {
    // Kept value k belongs to source row firstRow + k; only the date-time and ID cells are read
    // from the table.
    const RaceValues& kept = ws.races;
    const AnalysedRange range = ws.range;
    races.reserve(kept.size());
    for (std::size_t k = 0; k < kept.size(); ++k) {
        Race race;
        race.row = range.firstRow + static_cast<std::int32_t>(k);
        race.dateTime = ws.source.cell(kColDate, race.row);
        race.source = SourceOfId(ws.source.cell(kColId, race.row));
        race.moment = kept.moments[k];
        race.raceTime = kept.raceTimes[k];
        race.speed = kept.speeds[k];
        race.errors = kept.errors[k];
        race.errorPercent = kept.errorPercents[k];
        races.push_back(race);
    }
}

void ReadRaces(const Workspace& ws, RaceList& races) {
    const Table& source = ws.source;
    const AnalysedRange range = ws.range;
    // A non-positive count reserves nothing.
    races.reserve(static_cast<std::size_t>(range.count > 0 ? range.count : 0));
    DateTimeReader dates;
    DateTime lastDate;
    std::int64_t lastDayStart = 0;
    for (int row = range.firstRow; row <= range.lastRow(); ++row) {
        Race race;
        race.row = row;
        race.dateTime = source.cell(kColDate, row);
        race.source = SourceOfId(source.cell(kColId, row));
        const DateTime dt = Need(dates.read(race.dateTime));
        // The races of a day follow each other: its day number is worked out once.
        if (row == range.firstRow || dt.day != lastDate.day || dt.month != lastDate.month ||
            dt.year != lastDate.year) {
            // Only the previous race is compared, so a day that comes back after another day has
            // its day number worked out again; the result is the same.
            lastDate = dt;
            lastDayStart = DayNumber({dt.year, dt.month, dt.day}) * kSecondsPerDay;
        }
        // Seconds of the day are added to the day's start: 14:03:05 adds 14·3600 + 3·60 + 5 =
        // 50585.
        race.moment = lastDayStart + dt.hour * 3600 + dt.minute * 60 + dt.second;
        race.raceTime = Need(ParseInt32(source.cell(kColTime, row)));
        race.speed = Need(ParseInt32(source.cell(kColSpeed, row)));
        race.errors = Need(ParseInt32(source.cell(kColErrors, row)));
        race.errorPercent = Need(ParsePercent(source.cell(kColPercent, row)));
        races.push_back(race);
    }
}

}  // namespace

AnalysedRaces ReadAnalysedRaces(const Workspace& ws) {
    AnalysedRaces view;
    const AnalysedRange range = ws.range;
    // Kept values are used only when the range is non-empty and they cover exactly its count; any
    // mismatch makes every cell be parsed again.
    if (range.count > 0 && ws.races.size() == static_cast<std::size_t>(range.count))
        TakeKeptRaces(ws, view.races);
    else
        ReadRaces(ws, view.races);
    const Table& records = ws.records;
    // Row 0 is the header. Rows whose first cell does not parse, or that lie outside the range,
    // are skipped; a kept row is stored relative to the range, so row firstRow + 3 becomes 3.
    for (int r = 1; r < records.rowCount(); ++r) {
        std::optional<std::int32_t> row = ParseInt32(records.cell(0, r));
        if (row && *row >= range.firstRow && *row <= range.lastRow())
            view.records.push_back(*row - range.firstRow);
    }
    return view;
}

}  // namespace dovin
