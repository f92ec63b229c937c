#pragma once

#include <cstdint>
#include <vector>

#include <qcustomplot.h>

#include "DayClusteredMean.h"

namespace dovin::ui {

// A group of races is small below this many: drawn faded, and it never sets a chart's scale.
inline constexpr std::int64_t kFewRaces = 30;

// The value range of a chart of mean deviations: 0 and every mean and whisker of the groups of
// at least kFewRaces races, with a little room. Where no group has so many, the means of all
// groups set it, their whiskers clipped. An outlier of a small group never flattens the rest.
// The room is at least `leastPad` (1 character a minute in the unit of the means).
QCPRange DeviationAxisRange(const std::vector<ClusteredMean>& groups, double leastPad = 1.0);

// Whether a group's bar or whisker reaches past the range's lower or upper end.
struct Clipped {
    bool below = false, above = false;
};
Clipped ClippedEnds(const ClusteredMean& group, const QCPRange& range);

// The marks of ClippedEnds: a graph of points just inside the axis's edge.
QCPGraph* ClipMarks(QCustomPlot* plot);
// Adds the marks of a group drawn at `key` to the points of ClipMarks.
void MarkClipped(const ClusteredMean& group, const QCPRange& range, double key, QVector<double>& keys,
                 QVector<double>& values);

}  // namespace dovin::ui
