/*
 * Builds a bar chart of group deviations with whiskers, and fills it. MakeDeviationChart makes two
 * bar series, one for groups with enough races and a faded one for the rest, each with its own
 * error bars; it adds clip marks and a key axis labelled by group index. ShowDeviations converts
 * the groups to the shown speed unit, sets the value axis from them, and puts each group with a
 * mean into one series or the other.
 */
#include "DeviationChart.h"

#include "ChartMenu.h"
#include "DeviationScale.h"
#include "IndexLabelTicker.h"
#include "OverviewPlot.h"
#include "SpeedUnitView.h"
#include "UiTexts.h"
#include "UnitTexts.h"

namespace dovin::ui {

namespace {

QCPBars* DeviationBars(QCustomPlot* plot, const QString& name, const QColor& colour) {
    auto* bars = new QCPBars(plot->xAxis, plot->yAxis);
    bars->setName(name);
    bars->setBrush(colour);
    bars->setPen(Qt::NoPen);
    // Bars 0.7 keys wide at integer keys leave a gap between neighbouring groups.
    bars->setWidth(0.7);
    return bars;
}

QCPErrorBars* DeviationWhiskers(QCustomPlot* plot, QCPBars* bars, const QColor& colour) {
    auto* whiskers = new QCPErrorBars(plot->xAxis, plot->yAxis);
    // Tied to the bars, the whiskers take their keys from them, so their own data is only the
    // lengths below and above.
    whiskers->setDataPlottable(bars);
    whiskers->setPen(QPen(colour, 1.2));
    // Left out so the legend lists the bar series and not their whiskers.
    whiskers->removeFromLegend();
    return whiskers;
}

}  // namespace

DeviationChart MakeDeviationChart(QWidget* parent, Dialogs& dialogs, const QString& axisTitle,
                                  const QStringList& labels, dovin::SpeedUnit unit) {
    DeviationChart chart;
    chart.plot = OverviewPlot(parent);
    chart.bars = DeviationBars(chart.plot, texts::kSeriesAgainstForm, QColor(70, 120, 190));
    chart.fewBars = DeviationBars(chart.plot, texts::kSeriesFewRaces, QColor(70, 120, 190, 70));
    chart.whiskers = DeviationWhiskers(chart.plot, chart.bars, QColor(40, 40, 40));
    chart.fewWhiskers = DeviationWhiskers(chart.plot, chart.fewBars, QColor(40, 40, 40, 90));
    chart.clipMarks = ClipMarks(chart.plot);
    chart.plot->yAxis->setLabel(texts::kAxisAgainstFormIn.arg(UnitLabel(unit)));
    chart.plot->yAxis->grid()->setZeroLinePen(QPen(QColor(60, 60, 60), 1));

    // As many labels as fit without overlapping.
    QString widest;
    // The longest label by character count is handed to the ticker as the widest; of equal
    // lengths, the first one is kept.
    for (const QString& label : labels)
        if (label.size() > widest.size())
            widest = label;
    chart.plot->xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new IndexLabelTicker(
        chart.plot->xAxis, labels.size(), nullptr,
        [labels](std::int64_t i) { return labels[static_cast<int>(i)]; }, widest)));
    // With three groups the keys are 0 to 2 and the range −0.6 to 2.4, which leaves half a bar and
    // a margin at each side.
    chart.plot->xAxis->setRange(-0.6, labels.size() - 0.4);
    chart.plot->xAxis->setLabel(axisTitle);
    ShowLegend(chart.plot);
    ReplotAfterResize(chart.plot);
    // The chart cannot be moved: its full view is the one it shows.
    new PlotMenu(chart.plot, dialogs, [plot = chart.plot] { plot->replot(); });
    return chart;
}

// The groups of at least kFewRaces races set the value axis; a faded group that reaches past
// it is clipped, with a mark at the edge.
void ShowDeviations(const DeviationChart& chart, const std::vector<ClusteredMean>& groupsInCpm,
                    dovin::SpeedUnit unit) {
    struct Series {
        QVector<double> keys, values, below, above;
    } many, few;
    std::vector<ClusteredMean> groups;
    for (const ClusteredMean& group : groupsInCpm)
        groups.push_back(InUnit(group, unit));
    // The range is found after the conversion, with 1.0 converted to the same unit, so the groups
    // and the axis agree.
    const QCPRange range = DeviationAxisRange(groups, dovin::InUnit(1.0, unit));
    QVector<double> markKeys, markValues;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const ClusteredMean& group = groups[i];
        // A group without a mean draws no bar but keeps its index as key, so each label stays
        // under its group.
        if (!group.mean)
            continue;
        // Groups with fewer than kFewRaces races go to the faded series.
        Series& series = group.count >= kFewRaces ? many : few;
        series.keys << static_cast<double>(i);
        series.values << *group.mean;
        // Whisker lengths are distances from the mean; NaN stands where the group has no interval.
        series.below << (group.interval ? *group.mean - group.interval->first : qQNaN());
        series.above << (group.interval ? group.interval->second - *group.mean : qQNaN());
        MarkClipped(group, range, static_cast<double>(i), markKeys, markValues);
    }
    // Keys were appended in increasing order, which is what makes the sorted flag hold.
    chart.bars->setData(many.keys, many.values, /*alreadySorted*/ true);
    chart.whiskers->setData(many.below, many.above);
    chart.fewBars->setData(few.keys, few.values, /*alreadySorted*/ true);
    chart.fewWhiskers->setData(few.below, few.above);
    chart.clipMarks->setData(markKeys, markValues);
    chart.plot->yAxis->setRange(range);
    chart.plot->replot();
}

// Each bucket's deviation becomes one group, in bucket order, so a bucket's index is its key on
// the chart.
void ShowDeviations(const DeviationChart& chart, std::span<const RhythmBucket> buckets,
                    dovin::SpeedUnit unit) {
    std::vector<ClusteredMean> groups;
    for (const RhythmBucket& bucket : buckets)
        groups.push_back(bucket.deviation);
    ShowDeviations(chart, groups, unit);
}

}  // namespace dovin::ui
