#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AnalysedRaces.h"
#include "SpeedUnit.h"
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
    std::int64_t errorFreeRaces = 0;  // races with 0 errors; not a column of the table
};

// The last day of the period that starts on `firstDay`.
std::int64_t LastDayOfPeriod(std::int64_t firstDay, PeriodKind kind);

// One row per period that holds a race, in ascending order of its first day whatever
// the order of the races.
std::vector<PeriodRow> BuildPeriodRows(const AnalysedRaces& view, PeriodKind kind);

// A day on which a player's era begins, with the era's name (Windows-1251; may be empty).
struct EraBoundary {
    std::int64_t day = 0;
    std::string name;
};

// The option `at`: "DATE[=NAME][,DATE[=NAME]…]" in UTF-8, DATE as ParseDateArgument reads it.
// The boundaries come sorted, a day given twice keeping its first name. nullopt, with
// `error` saying why (UTF-8, in the shown language), for a date that does not read or a NAME
// that Windows-1251 cannot hold or that holds ";", "," or "=".
std::optional<std::vector<EraBoundary>> ParseEraBoundaries(std::string_view utf8, std::string& error);

// One row per era that holds a race: the races before the first boundary ("до ДД.ММ.ГГГГ",
// starting on their earliest date), then from each boundary to the day before the next
// (its name, or "с ДД.ММ.ГГГГ"). `boundaries` sorted as ParseEraBoundaries gives them.
std::vector<PeriodRow> BuildEraRows(const AnalysedRaces& view, const std::vector<EraBoundary>& boundaries);

// The periods table of the rows, header row first: "Период;Начало;Заездов;Чистое время;
// Ср Скорость;Max Скорости;Ср % ошибок;Рекордов;Дней с заездами;Время в сек".
// Speeds in `unit`.
Table PeriodsTable(const std::vector<PeriodRow>& rows, SpeedUnit unit = SpeedUnit::Cpm);

// The races of the analysed range by period: PeriodsTable(BuildPeriodRows(view, kind)).
// The command line and the window save TableText() of it.
Table BuildPeriodsTable(const AnalysedRaces& view, PeriodKind kind = PeriodKind::Month,
                        SpeedUnit unit = SpeedUnit::Cpm);

}  // namespace dovin
