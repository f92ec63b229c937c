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

// Splits a statistics file by the loader's rules (StatisticsLines.h: CR LF or LF; a CR
// inside a line is dropped; 0x1A ends the file at a line start and its line elsewhere),
// cleaning the bytes in place; the views point into them. Line 1 is the header. A line
// without a field 1, or with an empty one, is no race and is left out. Throws HistoryError
// naming `input` and the line for a date that cannot be read.
GameFile ReadGameLines(char* data, std::size_t size, const std::string& input);
GameFile ReadGameLines(std::string& bytes, const std::string& input);

// Whether the file can be a statistics file: a ";" in its first line as the loader reads it.
bool LooksLikeGameFile(std::string_view bytes);

}  // namespace dovin
