// The form table and series, the summary JSON, the periods, streaks and calendar after an
// analysis of arbitrary bytes. The first line of the input is the range text; the rest is
// the statistics file.
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "AnalysedRaces.h"
#include "Analysis.h"
#include "CalendarYear.h"
#include "FormTable.h"
#include "FuzzChecks.h"
#include "FuzzInput.h"
#include "GridOps.h"
#include "PeriodsTable.h"
#include "StreaksTable.h"
#include "DateSelection.h"
#include "RaceSource.h"
#include "SummaryJson.h"

namespace {

// Every line of a table's text ends with CR LF, one line per row.
void CheckLines(const dovin::Table& table) {
    const std::string text = dovin::TableText(table);
    std::size_t lines = 0, start = 0;
    // Each CR LF found counts one line and moves start past it; bytes after the last pair leave
    // start short of the text's size, which the next check catches.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        ++lines;
    FUZZ_CHECK(start == text.size());
    FUZZ_CHECK(lines == static_cast<std::size_t>(table.rowCount()));
}

// Checks the form rows (windows of the last races, windows of the last days, and a final row over
// every race), then their table text and the per-race series.
void CheckForm(const dovin::AnalysedRaces& view) {
    const std::int64_t count = static_cast<std::int64_t>(view.races.size());
    const std::vector<dovin::FormRow> rows = dovin::BuildFormRows(view);
    FUZZ_CHECK(!rows.empty());
    FUZZ_CHECK(rows.back().window == dovin::FormWindow::AllRaces && rows.back().races == count);
    std::int64_t lastDayWindow = 0;
    for (const dovin::FormRow& row : rows) {
        if (row.window == dovin::FormWindow::LastRaces) {
            // A window of the last races appears only when the range holds that many, so it holds
            // exactly its size.
            FUZZ_CHECK(row.races == row.size && row.size <= count);
            // The latest window is itself one run of that size, so the best run's mean can never
            // fall below it.
            FUZZ_CHECK(row.hasBest && row.bestMeanSpeed >= row.meanSpeed);
            FUZZ_CHECK(row.bestLastPosition - row.bestFirstPosition + 1 == row.size);
            // Positions index view.races, while bestFirstRow is the row in the source table; the
            // two must name the same race.
            FUZZ_CHECK(row.bestFirstPosition >= 0 && row.bestLastPosition < count);
            FUZZ_CHECK(row.bestFirstRow == view.races[static_cast<std::size_t>(row.bestFirstPosition)].row);
        } else if (row.window == dovin::FormWindow::LastDays) {
            // The latest date always holds a race; a longer window holds at least as many.
            FUZZ_CHECK(row.races >= 1 && row.races <= count && row.races >= lastDayWindow);
            // Carries the previous day window's count, so the check relies on day windows being
            // listed shortest first.
            lastDayWindow = row.races;
        }
    }
    const dovin::Table table = dovin::FormTable(rows);
    CheckLines(table);
    // Row 0 is the header; columns 2 and 3 of each data row must be fixed-point text.
    for (int r = 1; r < table.rowCount(); ++r)
        for (int c : {2, 3})
            FUZZ_CHECK(dovin::fuzz::IsFixedPointText(table.cell(c, r)));

    const dovin::FormSeries series = dovin::BuildFormSeries(view);
    FUZZ_CHECK(series.speeds.size() == view.races.size() && series.mean10.size() == view.races.size());
    for (std::size_t i = 0; i < view.races.size(); ++i) {
        // personalBest acts as a running maximum: never below that race's speed and never falling
        // from one race to the next.
        FUZZ_CHECK(series.personalBest[i] >= series.speeds[i]);
        FUZZ_CHECK(i == 0 || series.personalBest[i] >= series.personalBest[i - 1]);
        // mean10 is NaN exactly for the first nine races (i from 0 to 8) and a number from the
        // tenth race on.
        FUZZ_CHECK(std::isnan(series.mean10[i]) == (i < 9));
    }
}

// Returns the number of distinct race dates the periods count.
std::int64_t CheckPeriods(const dovin::AnalysedRaces& view, dovin::PeriodKind kind) {
    const std::vector<dovin::PeriodRow> rows = dovin::BuildPeriodRows(view, kind);
    std::int64_t races = 0, records = 0, days = 0, seconds = 0, allSeconds = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Periods come in strictly increasing order of their first day.
        FUZZ_CHECK(i == 0 || rows[i].firstDay > rows[i - 1].firstDay);
        // A day is counted only when it holds a race, so a period's days never exceed its races.
        FUZZ_CHECK(rows[i].daysWithRaces >= 1 && rows[i].daysWithRaces <= rows[i].races);
        races += rows[i].races;
        records += rows[i].records;
        days += rows[i].daysWithRaces;
        seconds += rows[i].timeSeconds;
    }
    for (const dovin::Race& race : view.races)
        allSeconds += race.raceTime;
    // The periods must share out every race, every record and every second of race time, with
    // nothing counted twice.
    FUZZ_CHECK(races == static_cast<std::int64_t>(view.races.size()));
    FUZZ_CHECK(records == static_cast<std::int64_t>(view.records.size()));
    FUZZ_CHECK(seconds == allSeconds);
    CheckLines(dovin::PeriodsTable(rows));
    // A race date falls in exactly one day, week, month or year period, so every kind must return
    // the same total; the caller checks this.
    return days;
}

void CheckStreaksAndCalendar(const dovin::AnalysedRaces& view, std::int64_t distinctDays) {
    const dovin::Streaks streaks = dovin::BuildStreaks(view);
    const dovin::DayRun& all = streaks.daysWithRaces;
    FUZZ_CHECK(all.days == distinctDays);
    // The latest race date holds a race, so the current streak ends there and has at least one
    // day.
    FUZZ_CHECK(streaks.current.last == all.last && streaks.current.days >= 1);
    FUZZ_CHECK(streaks.longest.days >= streaks.current.days && streaks.longest.days <= all.days);
    FUZZ_CHECK(streaks.longest.last - streaks.longest.first + 1 == streaks.longest.days);
    // For example, with first day 10 and last day 19 the span is 10 days; with 6 race days, the
    // longest break can be at most 4.
    FUZZ_CHECK(all.days + streaks.longestBreak.days <= all.last - all.first + 1);
    CheckLines(dovin::StreaksTable(streaks));

    std::int64_t races = 0, days = 0;
    const std::vector<int> years = dovin::CalendarYears(view);
    for (std::size_t y = 0; y < years.size(); ++y) {
        // Years are listed once each, in ascending order.
        FUZZ_CHECK(y == 0 || years[y] > years[y - 1]);
        const dovin::CalendarYear calendar = dovin::BuildCalendarYear(view, years[y]);
        FUZZ_CHECK(calendar.busiest >= 1);
        for (const dovin::CalendarDay& day : calendar.days) {
            // The grid lookup must lead back to this very day object.
            FUZZ_CHECK(calendar.at(day.column, day.row) == &day);
            // Shade s holds the counts above (s - 1) / 4 and up to s / 4 of the busiest.
            const std::int64_t quarters = 4 * day.races;
            // For example, with a busiest day of 8 and a day of 3 races, quarters is 12; shade 2
            // holds because 8 < 12 <= 16.
            FUZZ_CHECK(day.races > 0 ? (day.shade - 1) * calendar.busiest < quarters &&
                                           quarters <= day.shade * calendar.busiest
                                     : day.shade == 0);
            if (day.races > 0) {
                // firstRacePosition indexes view.races; the race there must fall on this date and
                // carry the day's first source row.
                const dovin::Race& first = view.races[static_cast<std::size_t>(day.firstRacePosition)];
                FUZZ_CHECK(first.day() == day.dayNumber && first.row == day.firstRaceRow);
                FUZZ_CHECK(dovin::fuzz::IsFixedPointText(day.meanSpeedText));
                ++days;
            }
            // Adds every day, including empty ones that add zero, while days counts only those
            // with races; both totals must match the whole range.
            races += day.races;
        }
    }
    FUZZ_CHECK(races == static_cast<std::int64_t>(view.races.size()));
    FUZZ_CHECK(days == distinctDays);
}

}  // namespace

// The summary of each source's races names that source and counts them; the three counts add up
// to every race, and the summary panel's figures stay the whole range's.
void CheckSummaryOfSources(const dovin::Workspace& ws, const dovin::AnalysedRaces& view) {
    std::size_t total = 0;
    for (const dovin::RaceSource source :
         {dovin::RaceSource::Game, dovin::RaceSource::Monkeytype, dovin::RaceSource::Keybr}) {
        const dovin::AnalysedRaces selected = dovin::SelectRaces(view, {.source = source});
        for (const dovin::Race& race : selected.races)
            FUZZ_CHECK(race.source == source && dovin::SourceOfId(ws.source.cell(0, race.row)) == source);
        total += selected.races.size();
        if (selected.races.empty())
            continue;
        // The selected summary keeps the whole range's race count at its top level and reports the
        // selection under its own key.
        const nlohmann::json json = nlohmann::json::parse(dovin::SummaryJson(ws, view, selected, true, source));
        FUZZ_CHECK(json.at("selection").at("source") == dovin::SourceName(source));
        FUZZ_CHECK(json.at("selection").at("races") == selected.races.size());
        FUZZ_CHECK(json.at("races") == view.races.size());
    }
    FUZZ_CHECK(total == view.races.size());
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dovin::Workspace ws;
    ws.collectChart = false;
    const dovin::AnalysisOptions options = dovin::fuzz::LoadRangeAndSource(ws, dovin::fuzz::Bytes(data, size));
    try {
        dovin::RunAnalysis(ws, options);
    } catch (const dovin::StatisticsFileError&) {
        // A file the analysis refuses is a legal outcome here, and nothing more is checked for it.
        return 0;
    }
    // What the analysis accepted, the typed view reads.
    dovin::AnalysedRaces view;
    try {
        view = dovin::ReadAnalysedRaces(ws);
    } catch (const dovin::StatisticsFileError&) {
        // Anything the analysis accepted must also read as typed races, so any failure here counts
        // as a finding.
        FUZZ_CHECK(!"the analysed range does not read");
    }
    FUZZ_CHECK(view.races.size() == static_cast<std::size_t>(ws.range.count));

    CheckForm(view);
    // The whole-range summary has no selection key, and its form array has one entry per form row.
    const nlohmann::json json = nlohmann::json::parse(dovin::SummaryJson(ws, view));
    FUZZ_CHECK(json.at("races") == view.races.size());
    FUZZ_CHECK(json.at("form").size() == dovin::BuildFormRows(view).size());
    FUZZ_CHECK(!json.contains("selection"));
    CheckSummaryOfSources(ws, view);

    // Day periods give the number of distinct race dates, the reference figure for the other
    // period kinds and for the streaks and calendar.
    const std::int64_t distinctDays = CheckPeriods(view, dovin::PeriodKind::Day);
    FUZZ_CHECK(CheckPeriods(view, dovin::PeriodKind::Week) == distinctDays);
    FUZZ_CHECK(CheckPeriods(view, dovin::PeriodKind::Month) == distinctDays);
    FUZZ_CHECK(CheckPeriods(view, dovin::PeriodKind::Year) == distinctDays);
    CheckStreaksAndCalendar(view, distinctDays);
    return 0;
}
