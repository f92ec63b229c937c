/*
 * Maps day numbers to eras cut at sorted boundaries, and renders eras and boundaries as text.
 * EraOfDay locates a day's era by binary search. EraDates and EraName turn an era index back into
 * a date range or a label. IsEraName checks whether a UTF-8 name survives storage in Windows-1251,
 * and EraBoundariesText writes boundaries back out as option text.
 */
#include "Eras.h"

#include <algorithm>

#include "Calendar.h"
#include "CareerTexts.h"
#include "Cp1251.h"

namespace dovin {

std::ptrdiff_t EraOfDay(const std::vector<EraBoundary>& boundaries, std::int64_t day) {
    // upper_bound finds the first boundary strictly after the day. With boundaries on days 100 and
    // 200, day 150 gives era 0, day 50 gives −1, and day 200 gives 1.
    const auto next = std::upper_bound(boundaries.begin(), boundaries.end(), day,
                                       [](std::int64_t d, const EraBoundary& b) { return d < b.day; });
    return static_cast<std::ptrdiff_t>(next - boundaries.begin()) - 1;
}

DateSelection EraDates(const std::vector<EraBoundary>& boundaries, std::ptrdiff_t era) {
    DateSelection dates;
    const auto count = static_cast<std::ptrdiff_t>(boundaries.size());
    if (era >= 0 && era < count)
        dates.from = boundaries[static_cast<std::size_t>(era)].day;
    // The era ends the day before the next boundary. Era −1 has no from, and the last era has no
    // to.
    if (era + 1 < count)
        dates.to = boundaries[static_cast<std::size_t>(era + 1)].day - 1;
    return dates;
}

std::string EraName(const std::vector<EraBoundary>& boundaries, std::ptrdiff_t era) {
    if (boundaries.empty())
        return {};
    if (era < 0)
        return texts::kEraBefore + DateText(DateOfDay(boundaries.front().day));
    const EraBoundary& boundary = boundaries[static_cast<std::size_t>(era)];
    // Stored names are in Windows-1251, so they are returned as they are; a nameless boundary is
    // labelled by its date.
    return boundary.name.empty() ? texts::kEraFrom + DateText(DateOfDay(boundary.day)) : boundary.name;
}

bool IsEraName(std::string_view utf8) {
    // A name passes only when converting it to Windows-1251 and back reproduces it byte for byte,
    // and when it contains none of the separators used by the boundary text.
    return IsValidUtf8(utf8) && Utf8FromCp1251(Cp1251FromUtf8(utf8)) == utf8 &&
           utf8.find_first_of(";,=") == std::string_view::npos;
}

std::string EraBoundariesText(const std::vector<EraBoundary>& boundaries) {
    std::string text;
    for (const EraBoundary& boundary : boundaries) {
        if (!text.empty())
            text += ',';
        text += DateText(DateOfDay(boundary.day));
        if (!boundary.name.empty())
            text += '=' + Utf8FromCp1251(boundary.name);
    }
    return text;
}

}  // namespace dovin
