#pragma once

#include "AnalysedRaces.h"

namespace dovin::ui {

class DashboardCard;

// The card of the error percentage: the mean of the last 100 races against the 100 before, each
// with its share of error-free races, and the difference with its 95 % interval (the races of a
// day one cluster). Below 200 races it says what there is. The figures are the range's, and
// named so where the range is part of the races.
void ShowAccuracyCard(DashboardCard* card, const dovin::AnalysedRaces& races, bool rangeIsPart);

}  // namespace dovin::ui
