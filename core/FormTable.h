#pragma once

#include <vector>

#include "AnalysedRaces.h"
#include "Table.h"

namespace dovin {

// The player's recent form over the analysed range: the means of the last 10, 100,
// 1,000, 10,000 and 100,000 races with the best mean of as many consecutive races,
// the last 7, 30 and 365 calendar days, and the whole range. Header row first.
Table BuildFormTable(const AnalysedRaces& view);

// What the form chart draws, one value per race of the range in table order.
struct FormSeries {
    std::vector<double> speeds;
    // The mean of a race and the n - 1 races before it; NaN before the n-th race.
    std::vector<double> mean10, mean100, mean1000;
    std::vector<double> personalBest;  // the running maximum of the speeds
};
FormSeries BuildFormSeries(const AnalysedRaces& view);

}  // namespace dovin
