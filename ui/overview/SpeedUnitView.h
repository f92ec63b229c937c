#pragma once

#include <QString>

#include "DayClusteredMean.h"
#include "LargeBlocks.h"
#include "SpeedUnit.h"

namespace dovin::ui {

// The window's name of a unit: "зн/мин", "сл/мин", "зн/с".
QString UnitLabel(dovin::SpeedUnit unit);

// A speed given in characters a minute, written in `unit` as the tables write it (two
// decimals, thousands grouped: "1 234,57"; whole in characters a minute where `whole`), then
// the unit's name.
QString SpeedWithUnit(double cpm, dovin::SpeedUnit unit, dovin::CpmDigits cpmDigits = dovin::CpmDigits::Two);

// Values plotted in characters a minute, divided into `unit` in place.
void ToUnit(dovin::LargeVector<double>& values, dovin::SpeedUnit unit);
// A mean of speeds or of their differences with its interval, in `unit`.
dovin::ClusteredMean InUnit(dovin::ClusteredMean group, dovin::SpeedUnit unit);

}  // namespace dovin::ui
