#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace dovin {

// Where a race was typed, as its ID tells: the merge writes a Monkeytype result's `_id` (24
// lower-case hexadecimal digits) and a keybr result's `keybr-` and its time; every other ID
// is the game's own.
enum class RaceSource : std::uint8_t { Game, Monkeytype, Keybr };

inline constexpr int kRaceSourceCount = 3;

RaceSource SourceOfId(std::string_view id);

// The command line's names: "game", "monkeytype", "keybr".
std::string_view SourceName(RaceSource source);
std::optional<RaceSource> SourceFromName(std::string_view name);

}  // namespace dovin
