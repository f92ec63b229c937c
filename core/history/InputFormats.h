#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ForeignRace.h"

namespace dovin {

// A kind of file the merge takes, recognised by its content. A new format is its importer
// and one row of InputFormats().
struct InputFormat {
    const std::string& name;  // "Monkeytype", "keybr", "статистика игры"
    bool countsResults;       // its entries are counted as results (a download), else as races
    bool (*recognise)(std::string_view bytes);
    // Converts a download to the game's lines; null for the game's own statistics file,
    // whose lines are kept as they are.
    ImportedResults (*convert)(std::string_view bytes, const std::string& input, const ImportSettings& settings);
};

// In the order they are tried: the downloads first, the game's statistics file last (a
// ";" in the first line is all it has to show).
const std::vector<InputFormat>& InputFormats();

// The format of an input. Throws HistoryError naming it when it is none, and a UTF-16
// file as such.
const InputFormat& FormatOfInput(std::string_view bytes, const std::string& input);

}  // namespace dovin
