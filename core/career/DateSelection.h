#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "AnalysedRaces.h"
#include "RaceSource.h"

namespace dovin {

// A date given by the player: "ДД.ММ.ГГГГ" or "ГГГГ-ММ-ДД", as its day number (Calendar.h);
// nullopt for anything else, or for a date the calendar does not have (31.02.2024).
std::optional<std::int64_t> ParseDateArgument(std::string_view text);

// Which races of the analysed range a table is built from: those of `source` when it is
// given, and of them those dated from `from` to `to` (day numbers, both included, either end
// open), or those of the last `days` calendar days that end on their latest race date.
// `days` never comes with `from` or `to`.
struct DateSelection {
    std::optional<std::int64_t> from{}, to{};
    std::optional<std::int64_t> days{};
    std::optional<RaceSource> source{};

    bool empty() const { return !from && !to && !days && !source; }
};

// The latest date among the races; the races must not be empty.
std::int64_t LatestDay(const RaceList& races);

// The races that the selection keeps, in table order, with the records among them.
AnalysedRaces SelectRaces(const AnalysedRaces& view, const DateSelection& selection);

}  // namespace dovin
