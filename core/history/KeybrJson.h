#pragma once

#include <string>
#include <string_view>

#include "ForeignRace.h"

namespace dovin {

// A keybr download: after a UTF-8 byte-order mark and white space, a JSON array.
bool LooksLikeKeybrJson(std::string_view bytes);

// Converts every result of the array to the game's line, in the file's order: ID
// "keybr-" and the milliseconds of `timeStamp`, date and time of `timeStamp` on the
// clock, race time `time` / 1000, speed `speed`, errors `errors`, error percentage
// 100 × `errors` / `length`. Throws HistoryError naming `input` and the line where the
// broken result starts.
ImportedResults ImportKeybrJson(std::string_view bytes, const std::string& input, const ImportSettings& settings);

// Milliseconds since 1970-01-01 UTC of "YYYY-MM-DDTHH:MM:SS[.fff][Z|±HH:MM]".
std::optional<std::int64_t> MillisOfIsoTime(std::string_view text);

}  // namespace dovin
