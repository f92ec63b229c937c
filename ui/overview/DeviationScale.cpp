/*
 * Fits the value axis of a deviation chart to its groups and marks the groups it cuts off.
 * DeviationAxisRange picks the range, ClippedEnds compares a group's bar and whisker with that
 * range, and MarkClipped turns each cut end into a point for the graph that ClipMarks adds. The
 * range passed to MarkClipped has to be the one set on the axis, or the marks sit off its edges.
 */
#include "DeviationScale.h"

#include <algorithm>

#include "UiTexts.h"

namespace dovin::ui {

namespace {

// Gives the lower end of the bar and whisker; the group must have a mean, which callers check
// first.
double Low(const ClusteredMean& group) {
    return group.interval ? std::min(group.interval->first, *group.mean) : *group.mean;
}

double High(const ClusteredMean& group) {
    return group.interval ? std::max(group.interval->second, *group.mean) : *group.mean;
}

}  // namespace

QCPRange DeviationAxisRange(const std::vector<ClusteredMean>& groups, double leastPad) {
    const bool anyLarge = std::any_of(groups.begin(), groups.end(),
                                      [](const ClusteredMean& g) { return g.mean && g.count >= kFewRaces; });
    double low = 0, high = 0;
    for (const ClusteredMean& group : groups) {
        if (!group.mean)
            continue;
        if (group.count >= kFewRaces) {
            low = std::min(low, Low(group));
            high = std::max(high, High(group));
        } else if (!anyLarge) {
            low = std::min(low, *group.mean);
            high = std::max(high, *group.mean);
        }
    }
    // Example: means from -3 to 5 span 8, which gives 0.64 of room; that is raised to 1, so the
    // range is -4 to 6. With no means at all the range is -1 to 1.
    const double pad = std::max((high - low) * 0.08, leastPad);
    return QCPRange(low - pad, high + pad);
}

Clipped ClippedEnds(const ClusteredMean& group, const QCPRange& range) {
    if (!group.mean)
        return {};
    return {Low(group) < range.lower, High(group) > range.upper};
}

QCPGraph* ClipMarks(QCustomPlot* plot) {
    QCPGraph* marks = plot->addGraph();
    marks->setName(texts::kSeriesClipped);
    marks->setLineStyle(QCPGraph::lsNone);
    marks->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCrossSquare, QColor(150, 40, 40), 9));
    marks->setPen(QPen(QColor(150, 40, 40), 1.5));
    return marks;
}

void MarkClipped(const ClusteredMean& group, const QCPRange& range, double key, QVector<double>& keys,
                 QVector<double>& values) {
    // Just inside the edge, where the plot does not cut the mark in half.
    const double inset = range.size() * 0.03;
    const Clipped clipped = ClippedEnds(group, range);
    // A group cut at both ends gets two marks at the same key.
    if (clipped.below) {
        keys << key;
        values << range.lower + inset;
    }
    if (clipped.above) {
        keys << key;
        values << range.upper - inset;
    }
}

}  // namespace dovin::ui
