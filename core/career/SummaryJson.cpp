/*
 * Turns the summary panel, the form table and the dashboard into one JSON document whose keys keep
 * insertion order. SummaryJson reads each Figure's displayed text from the workspace summary and
 * parses it back with Number, Speed, CountWithShare and ExitsThreshold, so the JSON carries the
 * digits the panel shows rather than recomputed values. Form rows are rendered through the same
 * FormColumns the table uses and then parsed back in the same way. Panel figures come from the
 * workspace, timeSeconds from `view`, and the form, dashboard and selection blocks from
 * `selected`.
 */
#include "SummaryJson.h"

#include <nlohmann/json.hpp>

#include "Calendar.h"
#include "Cp1251.h"
#include "Dashboard.h"
#include "Formats.h"
#include "FormTable.h"
#include "Numbers.h"
#include "Texts.h"

namespace dovin {

namespace {

using Json = nlohmann::ordered_json;

// An integer text as a JSON integer, a decimal-comma text as a JSON number, else null.
Json Number(std::string_view text) {
    // The integer parse is tried first so that "673" stays a JSON integer; "523,5" fails it and
    // falls to the comma parse as 523.5.
    if (std::optional<std::int64_t> integer = ParseInt64(text))
        return *integer;
    if (std::optional<double> real = ParseCommaReal(text))
        return *real;
    return nullptr;
}

// A speed the panel shows, in `unit`: in characters a minute the panel's digits, in another
// unit its number divided, with two decimals.
Json Speed(std::string_view text, SpeedUnit unit) {
    if (unit == SpeedUnit::Cpm)
        return Number(text);
    const std::optional<double> value = ParseCommaReal(text);
    // In another unit the panel's value is converted and formatted by FormatSpeed, then parsed
    // back, so the JSON holds exactly the two decimals the tables write; an unreadable text gives
    // null without conversion.
    return value ? Number(FormatSpeed(*value, unit)) : Json(nullptr);
}

// "673 (11,22%)" as {count, percent}.
Json CountWithShare(std::string_view text) {
    Json value = {{"count", nullptr}, {"percent", nullptr}};
    const std::size_t open = text.find(" (");
    // Requires at least one character between " (" and "%)", so the percent slice below has a
    // non-negative length; any other shape leaves both fields null.
    if (open == std::string_view::npos || text.size() < open + 4 || text.substr(text.size() - 2) != "%)")
        return value;
    value["count"] = Number(text.substr(0, open));
    // For "673 (11,22%)" open is 3, the size is 12, so count is "673" and percent is the 5
    // characters from index 5, "11,22", giving 11.22.
    value["percent"] = Number(text.substr(open + 2, text.size() - 2 - (open + 2)));
    return value;
}

// The threshold named by the exits caption "Выходов за 700:".
Json ExitsThreshold(std::string_view caption, SpeedUnit unit) {
    const std::string_view prefix = texts::kExitsCaptionPrefix;
    if (caption.substr(0, prefix.size()) != prefix)
        return nullptr;
    std::string_view rest = caption.substr(prefix.size());
    // Takes the rest of the caption up to ':', or all of it when there is no colon, and converts
    // it like any other speed.
    return Speed(rest.substr(0, rest.find(':')), unit);
}

const char* KindName(FormWindow window) {
    switch (window) {
        case FormWindow::LastRaces:
            return "lastRaces";
        case FormWindow::LastDays:
            return "lastDays";
        case FormWindow::AllRaces:
            break;
    }
    // Reached for AllRaces and for any value outside the listed cases.
    return "allRaces";
}

Json FormRows(const AnalysedRaces& view, SpeedUnit unit) {
    Json rows = Json::array();
    const std::vector<Column<FormRow>> columns = FormColumns(unit);
    // The cell indices below follow the order of FormColumns: 0 window name, 2 and 3 the means, 4
    // the best mean speed, 7 the best date.
    for (const FormRow& row : BuildFormRows(view)) {
        // The texts the table shows, so that both carry the same digits.
        std::vector<std::string> cells;
        for (const Column<FormRow>& column : columns)
            std::visit([&](const auto& text) { cells.emplace_back(text); }, column.cell(row));
        Json object = {{"window", Utf8FromCp1251(cells[0])},
                       {"kind", KindName(row.window)},
                       {"size", row.size},
                       {"races", row.races},
                       {"meanSpeed", Number(cells[2])},
                       {"meanErrorPercent", Number(cells[3])}};
        // The best-window keys appear only for rows that have a best, so other rows lack them
        // rather than holding null.
        if (row.hasBest) {
            object["bestMeanSpeed"] = Number(cells[4]);
            object["bestFirstRace"] = row.bestFirstRow;
            object["bestLastRace"] = row.bestLastRow;
            object["bestDate"] = Utf8FromCp1251(cells[7]);
        }
        rows.push_back(std::move(object));
    }
    return rows;
}

// A mean speed as the tables write it, with two decimals.
Json Mean(double mean, SpeedUnit unit) {
    return Number(FormatSpeed(mean, unit));
}
Json Mean(const std::optional<double>& mean, SpeedUnit unit) {
    return mean ? Mean(*mean, unit) : Json(nullptr);
}

Json DateJson(std::int64_t day) {
    return DateText(DateOfDay(day));
}

Json DashboardJson(const AnalysedRaces& selected, SpeedUnit unit) {
    Json json = Json::object();
    // An empty selection yields {} without building a dashboard.
    if (selected.races.empty())
        return json;
    const Dashboard board = BuildDashboard(selected);
    // The last100 key is left out entirely when the dashboard has no such block.
    if (board.last100)
        json["last100"] = {{"mean", Mean(board.last100->mean, unit)},
                           {"previousMean", Mean(board.last100->previousMean, unit)},
                           {"difference", Mean(board.last100->mean - board.last100->previousMean, unit)}};
    json["last30days"] = {{"races", board.last30days.races},
                          {"mean", Mean(board.last30days.mean, unit)},
                          {"previousRaces", board.last30days.previousRaces},
                          {"previousMean", Mean(board.last30days.previousMean, unit)}};
    // Unlike the means, the record speed is formatted with CpmDigits::Whole.
    json["record"] = {{"speed", Number(FormatSpeed(board.record.speed, unit, CpmDigits::Whole))},
                      {"date", DateJson(board.record.day)},
                      {"racesSince", board.record.racesSince}};
    json["streak"] = {{"current", board.currentStreak}, {"longest", board.longestStreak}};
    return json;
}

Json SelectionJson(const AnalysedRaces& selected, std::optional<RaceSource> source) {
    std::int64_t first = 0, last = 0;
    // The first race seeds both bounds; later races only widen them, so the races need not be in
    // date order.
    for (std::size_t i = 0; i < selected.races.size(); ++i) {
        const std::int64_t day = selected.races[i].day();
        if (i == 0 || day < first)
            first = day;
        if (i == 0 || day > last)
            last = day;
    }
    Json json;
    if (source)
        json["source"] = std::string(SourceName(*source));
    // With no races the dates are null, not day 0.
    json["from"] = selected.races.empty() ? Json(nullptr) : DateJson(first);
    json["to"] = selected.races.empty() ? Json(nullptr) : DateJson(last);
    json["races"] = selected.races.size();
    return json;
}

}  // namespace

std::string SummaryJson(const Workspace& ws, const AnalysedRaces& view, const AnalysedRaces& selected,
                        bool withSelection, std::optional<RaceSource> source, SpeedUnit unit) {
    const Summary& summary = ws.summary;
    // The views point into ws.summary and stay valid for this call only.
    auto value = [&](Figure figure) -> std::string_view { return summary[figure].value; };
    std::int64_t seconds = 0;
    // The time in seconds is summed from the races themselves; the panel's time is kept only as
    // text.
    for (const Race& race : view.races)
        seconds += race.raceTime;

    Json json;
    json["races"] = Number(value(Figure::Races));
    json["timeSeconds"] = seconds;
    json["time"] = Utf8FromCp1251(value(Figure::TimeSpent));
    json["averageSpeed"] = Speed(value(Figure::AverageSpeed), unit);
    json["averageErrorPercent"] = Number(value(Figure::AverageErrorPercent));
    json["totalErrors"] = Number(value(Figure::TotalErrors));
    json["zeroErrorRaces"] = CountWithShare(value(Figure::ZeroErrorRaces));
    json["errorsUpTo1Percent"] = CountWithShare(value(Figure::ErrorsUpTo1Percent));
    json["errors1To3Percent"] = CountWithShare(value(Figure::Errors1To3Percent));
    json["errorsOver3Percent"] = CountWithShare(value(Figure::ErrorsOver3Percent));
    json["records"] = Number(value(Figure::Records));
    json["largestJump"] = Speed(value(Figure::LargestJump), unit);
    json["racesSinceLastRecord"] = CountWithShare(value(Figure::MileageSinceRecord));
    json["optimalRaces"] = Number(value(Figure::OptimalRaces));
    json["badRaces"] = Number(value(Figure::BadRaces));
    json["exitsOverThreshold"] = {{"threshold", ExitsThreshold(summary[Figure::Exits].caption, unit)},
                                  {"count", Number(value(Figure::Exits))}};
    json["rank"] = Utf8FromCp1251(value(Figure::Rank));
    json["growth"] = Speed(value(Figure::Growth), unit);
    json["upperCriticalSpeed"] = Speed(value(Figure::UpperCriticalSpeed), unit);
    json["lowerCriticalSpeed"] = Speed(value(Figure::LowerCriticalSpeed), unit);
    json["form"] = FormRows(selected, unit);
    json["dashboard"] = DashboardJson(selected, unit);
    if (withSelection)
        json["selection"] = SelectionJson(selected, source);
    // Every text is converted from Windows-1251, so it is valid UTF-8; replace rather
    // than throw should that ever change.
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace dovin
