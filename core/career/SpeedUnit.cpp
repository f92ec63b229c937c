/*
 * Converts between speed units and their names and labels, and writes a speed kept in characters a
 * minute as a table cell in the chosen unit.
 */
#include "SpeedUnit.h"

#include <cmath>

#include "CareerTexts.h"
#include "Formats.h"
#include "Numbers.h"

namespace dovin {

std::optional<SpeedUnit> SpeedUnitFromName(std::string_view name) {
    // 3 is the size of kSpeedUnitNames, whose order matches the enum's values.
    for (int i = 0; i < 3; ++i)
        if (kSpeedUnitNames[i] == name)
            return static_cast<SpeedUnit>(i);
    return std::nullopt;
}

std::string_view SpeedUnitName(SpeedUnit unit) {
    return kSpeedUnitNames[static_cast<int>(unit)];
}

const std::string& SpeedUnitLabel(SpeedUnit unit) {
    const std::string* labels[] = {&texts::kUnitCpm, &texts::kUnitWpm, &texts::kUnitCps};
    return *labels[static_cast<int>(unit)];
}

std::int64_t CpmPerUnit(SpeedUnit unit) {
    switch (unit) {
        case SpeedUnit::Cpm:
            break;
        case SpeedUnit::Wpm:
            return 5;
        case SpeedUnit::Cps:
            return 60;
    }
    return 1;
}

std::string FormatSpeed(double cpm, SpeedUnit unit, CpmDigits cpmDigits) {
    // Other units are always divided and written with two decimals, whatever cpmDigits asks; e.g.
    // 300 cpm in wpm is 60.
    if (unit != SpeedUnit::Cpm)
        return FormatFixed(InUnit(cpm, unit), 2);
    if (cpmDigits == CpmDigits::Whole)
        return IntText(static_cast<std::int64_t>(std::llround(cpm)));
    return FormatFixed(cpm, 2);
}

}  // namespace dovin
