#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Numbers.h"

namespace dovin {

// Which clock turns a moment into the date and time of a line: the machine's local time
// or UTC.
enum class Clock { Local, Utc };

// The results of one Monkeytype mode: `mode` alone ("words") or with `mode2` ("time/60").
struct ModeFilter {
    std::string mode;
    std::optional<std::string> mode2;
};

// How downloaded results become races: the clock of their dates, the Monkeytype mode and
// language kept (the other results are skipped), and the time of the merge in milliseconds
// since 1970-01-01 UTC (0: the system's clock when the merge starts).
struct ImportSettings {
    Clock clock = Clock::Local;
    std::optional<ModeFilter> mode;
    std::int64_t nowMillis = 0;
    std::optional<std::string> language{};
};

// A race of another typing site, already in the game's units.
struct ForeignRace {
    std::string id;              // ASCII, without ";" or line breaks
    std::int64_t millis = 0;     // since 1970-01-01 UTC
    std::int64_t seconds = 1;    // race time
    std::int64_t speed = 0;      // characters per minute
    std::int64_t errors = 0;
    std::int64_t percentHundredths = 0;  // error percentage × 100
};

// A converted race: its line in the game's format, its sort key and the line of the
// input it came from.
struct ImportedRace {
    std::string line;
    std::int64_t moment = 0;
    std::int64_t sourceLine = 0;
};

// Results counted by a text of theirs (a Monkeytype mode, a language), in the texts' order.
using ResultTally = std::map<std::string, std::int64_t>;

// What a download gave: its races in the input's order, how many results it held, how many
// of them a mode or language filter left out, and how many were abandoned tests, which are
// no races (results = races + skipped + abandoned). A Monkeytype download also counts all
// its results by mode ("time/60") and by language, whatever the filters.
struct ImportedResults {
    std::vector<ImportedRace> races;
    std::int64_t results = 0;
    std::int64_t skipped = 0;
    std::int64_t abandoned = 0;
    ResultTally modes{};
    ResultTally languages{};
};

// The sort key of a date and time to the second: later is larger.
std::int64_t MomentOf(const DateTime& when);

// The date and time of a moment on the clock; none outside the years 1 to 9999.
std::optional<DateTime> DateTimeOfMillis(std::int64_t millis, Clock clock);

// "ДД.ММ.ГГГГ ЧЧ:ММ:СС".
std::string DateTimeText(const DateTime& when);

// The race as a line of the game's statistics file, without its line end:
// "ID;ДД.ММ.ГГГГ ЧЧ:ММ:СС;time;speed;errors;percent" with the percent as "5.92".
std::string GameLineOf(const ForeignRace& race, const DateTime& when);

// The race as the merge takes it from line `line` of `input`. A result dated before
// 01.01.2000 or more than a day after the merge is refused (a cut timestamp, or one in
// seconds): throws HistoryError naming the line and `field`.
ImportedRace ConvertedRace(const ForeignRace& race, const ImportSettings& settings, const std::string& input,
                           std::int64_t line, const char* field);

// The bytes after a UTF-8 byte-order mark, or all of them when there is none.
std::string_view WithoutUtf8Bom(std::string_view bytes);

// Whether the text can stand as the ID of a converted line.
bool IsPlainId(std::string_view id);

}  // namespace dovin
