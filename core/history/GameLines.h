#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "LargeBlocks.h"

namespace dovin {

// A race line of a statistics file as the loader reads it, with its ID (field 0) and the
// sort key of its date and time (field 1).
struct GameRace {
    std::string_view id;
    std::string_view text;
    std::int64_t moment = 0;
};

struct GameFile {
    std::string_view bytes;  // the whole file, as cleaned
    bool hasHeader = false;
    std::string_view header;
    LargeVector<GameRace> races;
};

// Which races a file may hold: a history keeps every line the loader reads as a race with a
// date; a file merged into it brings only races whose six fields all read as the analysis
// reads them, and lines ended by LF or CR LF.
enum class RaceRule { Dated, Readable };

// Splits a statistics file by the loader's rules (StatisticsLines.h: CR LF or LF; a CR
// inside a line is dropped; 0x1A ends the file at a line start and its line elsewhere),
// cleaning the bytes in place; the views point into them. Line 1 is the header. A line
// without a field 1, or with an empty one, is no race and is left out. Throws HistoryError
// naming `input`, the line and the field for a race that breaks the rule, and for a CR
// without LF in a file read by RaceRule::Readable.
GameFile ReadGameLines(char* data, std::size_t size, const std::string& input, RaceRule rule = RaceRule::Dated);
GameFile ReadGameLines(std::string& bytes, const std::string& input, RaceRule rule = RaceRule::Dated);

// The name of field `column` (0 to 5) as the game's standard header gives it.
std::string FieldName(int column);

// Whether the file can be a statistics file: a ";" in its first line as the loader reads it.
bool LooksLikeGameFile(std::string_view bytes);

}  // namespace dovin
