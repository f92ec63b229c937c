#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AnalysedRaces.h"
#include "Table.h"

namespace dovin {

// The calendar periods races are counted by. A race's period is that of its date.
enum class PeriodKind {
    Day,   // named "ДД.ММ.ГГГГ"
    Week,  // ISO 8601, Monday first, named "ГГГГ-Wнн" with the ISO week-year: 31.12.2012 is in 2013-W01
    Month,  // named "ММ.ГГГГ"
    Year,   // named "ГГГГ"
};

// The option `by`: "day", "week", "month" or "year"; nullopt for anything else.
// Without the option the kind is PeriodKind::Month.
std::optional<PeriodKind> PeriodKindFromName(std::string_view name);

// One period that holds races, as numbers.
struct PeriodRow {
    std::int64_t firstDay = 0;  // day number (Calendar.h) of the period's first day
    std::string name;           // "Период"
    std::int64_t races = 0;
    std::int64_t timeSeconds = 0;  // the summed race times
    double meanSpeed = 0;          // the exact quotient of the integer sum
    std::int32_t maxSpeed = 0;
    double meanErrorPercent = 0;     // the percentages summed in table order, divided by the count
    std::int64_t records = 0;        // the records table's races in the period
    std::int64_t daysWithRaces = 0;  // distinct dates
};

// One row per period that holds a race, in ascending order of its first day whatever
// the order of the races.
std::vector<PeriodRow> BuildPeriodRows(const AnalysedRaces& view, PeriodKind kind);

// The periods table of the rows, header row first: "Период;Начало;Заездов;Чистое время;
// Ср Скорость;Max Скорости;Ср % ошибок;Рекордов;Дней с заездами;Время в сек".
Table PeriodsTable(const std::vector<PeriodRow>& rows);

// The races of the analysed range by period: PeriodsTable(BuildPeriodRows(view, kind)).
// The command line and the window save TableText() of it.
Table BuildPeriodsTable(const AnalysedRaces& view, PeriodKind kind = PeriodKind::Month);

}  // namespace dovin
