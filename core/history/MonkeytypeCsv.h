#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ForeignRace.h"

namespace dovin {

// "MODE" or "MODE/MODE2".
ModeFilter ModeFilterOf(std::string_view text);

// A Monkeytype results download: its first line starts with "_id,isPb,wpm,acc,", after a
// UTF-8 byte-order mark or not.
bool LooksLikeMonkeytypeCsv(std::string_view bytes);

// Converts every result of the download to the game's line, in the file's order: ID from
// `_id`, date and time from `timestamp` on the clock, race time from `testDuration`,
// speed from `wpm` × 5, errors from `charStats`, error percentage 100 − `acc`. A row with
// more fields than the header (an unquoted `funbox`) takes its first 17 fields from the
// left and its last 6 from the right. A result with `bailedOut` true is an abandoned test, no
// race; of the others, only those of `settings.mode` and `settings.language` when given.
// Throws HistoryError naming `input` and the line.
ImportedResults ImportMonkeytypeCsv(std::string_view bytes, const std::string& input, const ImportSettings& settings);

}  // namespace dovin
