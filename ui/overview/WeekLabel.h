#pragma once

#include <QString>

#include "PeriodsTable.h"

namespace dovin::ui {

// An ISO week as the overview shows it: "2011-W09" → "нед. 9, 2011". Files keep the
// "2011-W09" form; any other text comes back as it is.
QString WeekOnScreen(const QString& text);

// A label as wide as any period name of the kind shows on screen.
QString WidestPeriodName(dovin::PeriodKind kind);

}  // namespace dovin::ui
