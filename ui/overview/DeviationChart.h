#pragma once

#include <span>
#include <vector>

#include <qcustomplot.h>
#include <QString>
#include <QStringList>

#include "DayClusteredMean.h"
#include "Dialogs.h"
#include "RhythmTables.h"
#include "SpeedUnit.h"

namespace dovin::ui {

// A chart of the speed against form by group (an hour, a weekday, a band of errors): bars about
// a zero line with the 95 % interval as whiskers; a group of fewer than kFewRaces races faded,
// never setting the value axis, and cut at the axis with a mark where it reaches past it.
struct DeviationChart {
    QCustomPlot* plot = nullptr;
    QCPBars* bars = nullptr;  // the groups of at least kFewRaces races
    QCPBars* fewBars = nullptr;
    QCPErrorBars* whiskers = nullptr;
    QCPErrorBars* fewWhiskers = nullptr;
    QCPGraph* clipMarks = nullptr;
};

// The chart with a label under each group, as many as fit, and its context menu; its values
// in `unit`.
DeviationChart MakeDeviationChart(QWidget* parent, Dialogs& dialogs, const QString& axisTitle,
                                  const QStringList& labels, dovin::SpeedUnit unit);

// Group i drawn at key i, its figures (in characters a minute) in `unit`. A group without a
// mean has no bar; a group without an interval (its races on one day) has no whisker.
void ShowDeviations(const DeviationChart& chart, const std::vector<ClusteredMean>& groups,
                    dovin::SpeedUnit unit);
// The deviations of the buckets' races.
void ShowDeviations(const DeviationChart& chart, std::span<const RhythmBucket> buckets,
                    dovin::SpeedUnit unit);

}  // namespace dovin::ui
