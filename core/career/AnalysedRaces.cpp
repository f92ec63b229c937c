#include "AnalysedRaces.h"

#include <optional>

#include "Calendar.h"
#include "Numbers.h"
#include "StatisticsFileError.h"

namespace dovin {

namespace {

constexpr int kColDate = 1, kColTime = 2, kColSpeed = 3, kColErrors = 4, kColPercent = 5;

template <typename T>
T Need(const std::optional<T>& value) {
    if (!value)
        throw StatisticsFileError();
    return *value;
}

}  // namespace

AnalysedRaces ReadAnalysedRaces(const Workspace& ws) {
    const Table& source = ws.source;
    const AnalysedRange range = ws.range;
    AnalysedRaces view;
    view.races.reserve(static_cast<std::size_t>(range.count > 0 ? range.count : 0));
    DateTimeReader dates;
    DateTime lastDate;
    std::int64_t lastDayStart = 0;
    for (int row = range.firstRow; row <= range.lastRow(); ++row) {
        Race race;
        race.row = row;
        race.dateTime = source.cell(kColDate, row);
        const DateTime dt = Need(dates.read(race.dateTime));
        // The races of a day follow each other: its day number is worked out once.
        if (row == range.firstRow || dt.day != lastDate.day || dt.month != lastDate.month ||
            dt.year != lastDate.year) {
            lastDate = dt;
            lastDayStart = DayNumber({dt.year, dt.month, dt.day}) * kSecondsPerDay;
        }
        race.moment = lastDayStart + dt.hour * 3600 + dt.minute * 60 + dt.second;
        race.raceTime = Need(ParseInt32(source.cell(kColTime, row)));
        race.speed = Need(ParseInt32(source.cell(kColSpeed, row)));
        race.errors = Need(ParseInt32(source.cell(kColErrors, row)));
        race.errorPercent = Need(ParsePercent(source.cell(kColPercent, row)));
        view.races.push_back(race);
    }
    const Table& records = ws.records;
    for (int r = 1; r < records.rowCount(); ++r) {
        std::optional<std::int32_t> row = ParseInt32(records.cell(0, r));
        if (row && *row >= range.firstRow && *row <= range.lastRow())
            view.records.push_back(*row - range.firstRow);
    }
    return view;
}

}  // namespace dovin
