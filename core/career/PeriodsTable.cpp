/*
 * Groups a race range into calendar periods or user-defined eras and formats one table row per
 * period. GroupRows does the grouping for both. It takes two callbacks: one maps a date to its
 * period's first day, the other names the period. BuildPeriodRows supplies calendar callbacks, and
 * BuildEraRows supplies callbacks built from the boundaries that ParseEraBoundaries reads from the
 * `at` option. PeriodsTable then formats the rows as text columns.
 */
#include "PeriodsTable.h"

#include <algorithm>
#include <cstdio>

#include "Calendar.h"
#include "CareerTexts.h"
#include "Cp1251.h"
#include "DateSelection.h"
#include "Eras.h"
#include "Formats.h"
#include "Language.h"
#include "Numbers.h"
#include "QuotedExcerpt.h"
#include "TableColumns.h"

namespace dovin {

namespace {

std::int64_t FirstDayOfPeriod(std::int64_t day, PeriodKind kind) {
    switch (kind) {
        case PeriodKind::Day:
            return day;
        case PeriodKind::Week:
            // Steps back by Weekday(day) days to the start of the period's week.
            return day - Weekday(day);
        case PeriodKind::Month: {
            const CivilDate date = DateOfDay(day);
            return DayNumber({date.year, date.month, 1});
        }
        case PeriodKind::Year:
            break;
    }
    // Year and any unlisted kind start on 1 January.
    return DayNumber({DateOfDay(day).year, 1, 1});
}

std::string PeriodName(std::int64_t firstDay, PeriodKind kind) {
    const std::string date = DateText(DateOfDay(firstDay));  // "DD.MM.YYYY"
    switch (kind) {
        case PeriodKind::Day:
            return date;
        case PeriodKind::Week: {
            const IsoWeek week = IsoWeekOf(firstDay);
            char name[32];
            // The ISO week-year can differ from the calendar year: a first day of 31.12.2012 is
            // named 2013-W01.
            std::snprintf(name, sizeof name, "%04d-W%02d", week.year, week.week);
            return name;
        }
        case PeriodKind::Month:
            // Dropping "DD." from "DD.MM.YYYY" leaves "MM.YYYY"; dropping six characters below
            // leaves "YYYY".
            return date.substr(3);
        case PeriodKind::Year:
            break;
    }
    return date.substr(6);
}

struct PeriodTotals {
    std::int64_t races = 0, timeSum = 0, speedSum = 0, records = 0, days = 0, errorFree = 0;
    std::int32_t maxSpeed = 0;
    double percentSum = 0;
};

}  // namespace

std::optional<PeriodKind> PeriodKindFromName(std::string_view name) {
    // Matching is exact and case-sensitive.
    if (name == "day")
        return PeriodKind::Day;
    if (name == "week")
        return PeriodKind::Week;
    if (name == "month")
        return PeriodKind::Month;
    if (name == "year")
        return PeriodKind::Year;
    return std::nullopt;
}

namespace {

// The rows of the periods that `firstDayOf(day, minDay)` groups the races by, each period
// known by its first day and named by `nameOf(firstDay)`. minDay is the earliest race date.
template <typename FirstDayOf, typename NameOf>
std::vector<PeriodRow> GroupRows(const AnalysedRaces& view, FirstDayOf firstDayOf, NameOf nameOf) {
    if (view.races.empty())
        return {};
    std::int64_t minDay = view.races.front().day(), maxDay = minDay, lastDay = minDay;
    std::size_t dayChanges = 0;  // at least the number of periods less one
    for (const Race& race : view.races) {
        const std::int64_t day = race.day();
        minDay = std::min(minDay, day);
        maxDay = std::max(maxDay, day);
        dayChanges += day != lastDay;
        lastDay = day;
    }
    // Periods and dates are found by their offset from the first period's first day: a
    // plain array even for dates from year 1 to year 9999 (3.7 million days).
    const std::int64_t base = firstDayOf(minDay, minDay);
    const std::size_t span = static_cast<std::size_t>(maxDay - base + 1);
    std::vector<std::int32_t> periodAt(span, -1);  // by first day: index into totals
    std::vector<bool> daySeen(span, false);
    std::vector<std::int64_t> firstDays;  // of the periods, in the order they are met
    std::vector<PeriodTotals> totals;
    // Race-to-race date changes bound the period count from above, so the reserve rarely
    // overshoots.
    firstDays.reserve(std::min(dayChanges + 1, span));
    totals.reserve(std::min(dayChanges + 1, span));
    auto periodIndex = [&](std::int64_t day) {
        const std::int64_t first = firstDayOf(day, minDay);
        std::int32_t& index = periodAt[static_cast<std::size_t>(first - base)];
        // -1 marks a period not yet met; its totals are created on first sight.
        if (index < 0) {
            index = static_cast<std::int32_t>(totals.size());
            firstDays.push_back(first);
            totals.emplace_back();
        }
        return static_cast<std::size_t>(index);
    };

    // A day's races mostly follow each other: the period is looked up when the date changes.
    lastDay = minDay - 1;
    std::size_t period = 0;
    for (const Race& race : view.races) {
        const std::int64_t day = race.day();
        if (day != lastDay) {
            period = periodIndex(day);
            // daySeen counts a date once even when its races are not adjacent in the list.
            if (!daySeen[static_cast<std::size_t>(day - base)]) {
                daySeen[static_cast<std::size_t>(day - base)] = true;
                ++totals[period].days;
            }
            lastDay = day;
        }
        PeriodTotals& t = totals[period];
        // The first race of a period sets its maximum, so no speed is taken as a floor.
        t.maxSpeed = t.races == 0 ? race.speed : std::max(t.maxSpeed, race.speed);
        ++t.races;
        t.timeSum += race.raceTime;
        t.speedSum += race.speed;
        t.percentSum += race.errorPercent;
        t.errorFree += race.errors == 0;
    }
    for (std::int32_t index : view.records)
        ++totals[periodIndex(view.races[static_cast<std::size_t>(index)].day())].records;

    std::vector<std::size_t> order(totals.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Periods were created in race order, which need not be date order.
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return firstDays[a] < firstDays[b]; });

    std::vector<PeriodRow> rows;
    rows.reserve(order.size());
    for (std::size_t i : order) {
        const PeriodTotals& t = totals[i];
        PeriodRow row;
        row.firstDay = firstDays[i];
        row.name = nameOf(row.firstDay);
        row.races = t.races;
        row.timeSeconds = t.timeSum;
        row.meanSpeed = ExactMean(t.speedSum, t.races);
        row.maxSpeed = t.maxSpeed;
        // Each period holds at least one race, so the count is never zero.
        row.meanErrorPercent = t.percentSum / static_cast<double>(t.races);
        row.records = t.records;
        row.daysWithRaces = t.days;
        row.errorFreeRaces = t.errorFree;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

std::vector<PeriodRow> BuildPeriodRows(const AnalysedRaces& view, PeriodKind kind) {
    return GroupRows(
        view, [kind](std::int64_t day, std::int64_t) { return FirstDayOfPeriod(day, kind); },
        [kind](std::int64_t firstDay) { return PeriodName(firstDay, kind); });
}

std::optional<std::vector<EraBoundary>> ParseEraBoundaries(std::string_view utf8, std::string& error) {
    std::vector<EraBoundary> boundaries;
    std::size_t start = 0;
    // Splitting on commas with <= keeps the last item: a trailing comma or an empty text gives one
    // empty item, judged like any other.
    while (start <= utf8.size()) {
        std::size_t end = utf8.find(',', start);
        if (end == std::string_view::npos)
            end = utf8.size();
        const std::string_view item = utf8.substr(start, end - start);
        const std::size_t equals = item.find('=');
        // Without '=', the whole item is the date and the name stays empty.
        const std::string_view date = item.substr(0, equals);
        const std::optional<std::int64_t> day = ParseDateArgument(date);
        if (!day) {
            error = ShownUtf8(texts::kEraNotADate) + "\"" + QuotedExcerpt(date) + "\"";
            return std::nullopt;
        }
        EraBoundary boundary{*day, {}};
        if (equals != std::string_view::npos) {
            const std::string_view name = item.substr(equals + 1);
            if (!IsEraName(name)) {
                error = ShownUtf8(texts::kEraBadName) + "\"" + QuotedExcerpt(name) + "\"";
                return std::nullopt;
            }
            boundary.name = Cp1251FromUtf8(name);
        }
        boundaries.push_back(std::move(boundary));
        start = end + 1;
    }
    // A stable sort keeps equal days in input order, so unique keeps the first name given for a
    // day.
    std::stable_sort(boundaries.begin(), boundaries.end(),
                     [](const EraBoundary& a, const EraBoundary& b) { return a.day < b.day; });
    boundaries.erase(std::unique(boundaries.begin(), boundaries.end(),
                                 [](const EraBoundary& a, const EraBoundary& b) { return a.day == b.day; }),
                     boundaries.end());
    return boundaries;
}

std::vector<PeriodRow> BuildEraRows(const AnalysedRaces& view, const std::vector<EraBoundary>& boundaries) {
    if (boundaries.empty())
        return GroupRows(
            view, [](std::int64_t, std::int64_t minDay) { return minDay; },
            [](std::int64_t) { return std::string(); });
    return GroupRows(
        view,
        [&](std::int64_t day, std::int64_t minDay) {
            const std::ptrdiff_t era = EraOfDay(boundaries, day);
            // Races before the first boundary belong to an era that starts on their earliest date.
            return era < 0 ? minDay : boundaries[static_cast<std::size_t>(era)].day;
        },
        [&](std::int64_t firstDay) { return EraName(boundaries, EraOfDay(boundaries, firstDay)); });
}

std::int64_t LastDayOfPeriod(std::int64_t firstDay, PeriodKind kind) {
    const CivilDate date = DateOfDay(firstDay);
    switch (kind) {
        case PeriodKind::Day:
            return firstDay;
        case PeriodKind::Week:
            return firstDay + 6;
        case PeriodKind::Month:
            // December is handled apart because there is no month 13 to step back from.
            return date.month == 12 ? DayNumber({date.year, 12, 31})
                                    : DayNumber({date.year, date.month + 1, 1}) - 1;
        case PeriodKind::Year:
            break;
    }
    return DayNumber({date.year, 12, 31});
}

Table PeriodsTable(const std::vector<PeriodRow>& rows, SpeedUnit unit) {
    const std::vector<Column<PeriodRow>> columns = {
        {texts::kPeriodsColPeriod, [](const PeriodRow& r) { return std::string_view(r.name); }},
        {texts::kPeriodsColStart, [](const PeriodRow& r) { return DateText(DateOfDay(r.firstDay)); }},
        {texts::kOverviewColRaces, [](const PeriodRow& r) { return IntText(r.races); }},
        {texts::kPeriodsColNetTime, [](const PeriodRow& r) { return FormatDuration(r.timeSeconds); }},
        {texts::kPeriodsColMeanSpeed, [unit](const PeriodRow& r) { return FormatSpeed(r.meanSpeed, unit); }},
        {texts::kPeriodsColMaxSpeed,
         [unit](const PeriodRow& r) { return FormatSpeed(r.maxSpeed, unit, CpmDigits::Whole); }},
        {texts::kPeriodsColMeanErrorPercent,
         [](const PeriodRow& r) { return FormatFixed(r.meanErrorPercent, 2); }},
        {texts::kPeriodsColRecords, [](const PeriodRow& r) { return IntText(r.records); }},
        {texts::kOverviewDaysWithRaces, [](const PeriodRow& r) { return IntText(r.daysWithRaces); }},
        {texts::kPeriodsColSeconds, [](const PeriodRow& r) { return IntText(r.timeSeconds); }},
    };
    return ColumnsTable(columns, rows);
}

Table BuildPeriodsTable(const AnalysedRaces& view, PeriodKind kind, SpeedUnit unit) {
    return PeriodsTable(BuildPeriodRows(view, kind), unit);
}

}  // namespace dovin
