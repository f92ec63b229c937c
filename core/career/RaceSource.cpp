/*
 * Tells a race's source from the shape of its ID, and maps each source to and from its
 * command-line name through one name table indexed by the enum's value.
 */
#include "RaceSource.h"

namespace dovin {

namespace {

// Indexed by RaceSource's value, so its order must follow the enum's: Game, Monkeytype, Keybr.
constexpr std::string_view kNames[kRaceSourceCount] = {"game", "monkeytype", "keybr"};

bool IsLowerHexDigits(std::string_view text) {
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

}  // namespace

RaceSource SourceOfId(std::string_view id) {
    if (id.size() == 24 && IsLowerHexDigits(id))
        return RaceSource::Monkeytype;
    if (id.starts_with("keybr-"))
        return RaceSource::Keybr;
    return RaceSource::Game;
}

std::string_view SourceName(RaceSource source) {
    return kNames[static_cast<int>(source)];
}

std::optional<RaceSource> SourceFromName(std::string_view name) {
    for (int i = 0; i < kRaceSourceCount; ++i)
        if (kNames[i] == name)
            return static_cast<RaceSource>(i);
    return std::nullopt;
}

}  // namespace dovin
