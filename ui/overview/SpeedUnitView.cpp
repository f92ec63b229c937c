/*
 * Turns speeds held in characters a minute into the unit the overview shows: as text with grouped
 * digits and the unit's label, as plotted values converted in place, and as a clustered mean with
 * its interval.
 */
#include "SpeedUnitView.h"

#include "CountWords.h"
#include "TextCodec.h"
#include "UnitTexts.h"

namespace dovin::ui {

QString UnitLabel(dovin::SpeedUnit unit) {
    return ShownText(dovin::SpeedUnitLabel(unit));
}

QString SpeedWithUnit(double cpm, dovin::SpeedUnit unit, dovin::CpmDigits cpmDigits) {
    return texts::kSpeedInUnit.arg(ShownValue(dovin::GroupedDigits(dovin::FormatSpeed(cpm, unit, cpmDigits))),
                                   UnitLabel(unit));
}

void ToUnit(dovin::LargeVector<double>& values, dovin::SpeedUnit unit) {
    // Values are already in characters a minute, so no pass is made.
    if (unit == dovin::SpeedUnit::Cpm)
        return;
    for (double& value : values)
        value = dovin::InUnit(value, unit);
}

dovin::ClusteredMean InUnit(dovin::ClusteredMean group, dovin::SpeedUnit unit) {
    // An absent mean or interval stays absent.
    if (group.mean)
        group.mean = dovin::InUnit(*group.mean, unit);
    if (group.interval)
        group.interval = std::pair{dovin::InUnit(group.interval->first, unit),
                                   dovin::InUnit(group.interval->second, unit)};
    return group;
}

}  // namespace dovin::ui
