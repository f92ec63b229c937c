#include "DateSelection.h"

#include <algorithm>

#include "Calendar.h"

namespace dovin {

namespace {

// Digits only, exactly `width` of them.
std::optional<int> Digits(std::string_view text, std::size_t width) {
    if (text.size() != width)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<std::int64_t> DayOfParts(std::optional<int> year, std::optional<int> month, std::optional<int> day) {
    if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12 || *day < 1)
        return std::nullopt;
    const CivilDate date{*year, *month, *day};
    const std::int64_t number = DayNumber(date);
    const CivilDate back = DateOfDay(number);
    if (back.day != date.day || back.month != date.month)
        return std::nullopt;  // 31.02 runs over into March
    return number;
}

}  // namespace

std::optional<std::int64_t> ParseDateArgument(std::string_view text) {
    if (text.size() != 10)
        return std::nullopt;
    if (text[2] == '.' && text[5] == '.')
        return DayOfParts(Digits(text.substr(6, 4), 4), Digits(text.substr(3, 2), 2), Digits(text.substr(0, 2), 2));
    if (text[4] == '-' && text[7] == '-')
        return DayOfParts(Digits(text.substr(0, 4), 4), Digits(text.substr(5, 2), 2), Digits(text.substr(8, 2), 2));
    return std::nullopt;
}

std::int64_t LatestDay(const RaceList& races) {
    std::int64_t latest = races.front().moment;
    for (const Race& race : races)
        latest = std::max(latest, race.moment);
    return DayOfMoment(latest);
}

AnalysedRaces SelectRaces(const AnalysedRaces& view, const DateSelection& selection) {
    const std::optional<RaceSource> source = selection.source;
    const auto ofSource = [&](const Race& race) { return !source || race.source == *source; };
    std::optional<std::int64_t> from = selection.from, to = selection.to;
    if (selection.days) {
        // The days count back from the source's own latest race.
        std::optional<std::int64_t> latest;
        for (const Race& race : view.races)
            if (ofSource(race) && (!latest || race.moment > *latest))
                latest = race.moment;
        if (latest) {
            to = DayOfMoment(*latest);
            from = *to - *selection.days + 1;
        }
    }
    auto kept = [&](const Race& race) {
        const std::int64_t day = race.day();
        return ofSource(race) && !(from && day < *from) && !(to && day > *to);
    };
    AnalysedRaces selected;
    // Room for all at once: a million races grown by doubling fault in fresh pages at every step,
    // and the pages a smaller selection leaves untouched cost nothing.
    selected.races.reserve(view.races.size());
    // Where each race of the view went: -1 for one left out.
    std::vector<std::int32_t> position(view.races.size(), -1);
    for (std::size_t i = 0; i < view.races.size(); ++i) {
        const Race& race = view.races[i];
        if (!kept(race))
            continue;
        position[i] = static_cast<std::int32_t>(selected.races.size());
        selected.races.push_back(race);
    }
    for (std::int32_t index : view.records)
        if (position[static_cast<std::size_t>(index)] >= 0)
            selected.records.push_back(position[static_cast<std::size_t>(index)]);
    return selected;
}

}  // namespace dovin
