#include "OverviewRhythmTab.h"

#include <algorithm>

#include <QSplitter>
#include <QVBoxLayout>

#include "ChartMenu.h"
#include "DeviationScale.h"
#include "UiTexts.h"

namespace dovin::ui {

OverviewRhythmTab::OverviewRhythmTab(OverviewContext& context, QWidget* parent)
    : OverviewTab(context, parent) {
    QStringList hours;
    for (int hour = 0; hour < 24; ++hour)
        hours << QString::number(hour);
    QStringList weekdays;
    for (const QString& day : texts::kWeekdayNames)
        weekdays << day;
    hours_ = makePart(dovin::CareerTableNamed("hours"), texts::kAxisHour, hours);
    weekdays_ = makePart(dovin::CareerTableNamed("weekdays"), texts::kAxisWeekday, weekdays);

    hours_.split = new PaneSplitter(Qt::Horizontal, hours_.table, hours_.plot);
    weekdays_.split = new PaneSplitter(Qt::Horizontal, weekdays_.table, weekdays_.plot);
    // The tables scroll; the charts keep half of a narrow window.
    hours_.split->setMostFittedShare(50);
    weekdays_.split->setMostFittedShare(50);
    auto* both = new QSplitter(Qt::Vertical);
    both->addWidget(hours_.split);
    both->addWidget(weekdays_.split);
    both->setChildrenCollapsible(false);
    both->setHandleWidth(6);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(both, 1);
}

namespace {

QCPBars* DeviationBars(QCustomPlot* plot, const QString& name, const QColor& colour) {
    auto* bars = new QCPBars(plot->xAxis, plot->yAxis);
    bars->setName(name);
    bars->setBrush(colour);
    bars->setPen(Qt::NoPen);
    bars->setWidth(0.7);
    return bars;
}

QCPErrorBars* Whiskers(QCustomPlot* plot, QCPBars* bars, const QColor& colour) {
    auto* whiskers = new QCPErrorBars(plot->xAxis, plot->yAxis);
    whiskers->setDataPlottable(bars);
    whiskers->setPen(QPen(colour, 1.2));
    whiskers->removeFromLegend();
    return whiskers;
}

}  // namespace

OverviewRhythmTab::Part OverviewRhythmTab::makePart(const dovin::CareerTable& entry, const QString& axisTitle,
                                                    const QStringList& labels) {
    Part part;
    part.table = new OverviewTable(dialogs(), entry);
    part.plot = OverviewPlot(this);
    part.bars = DeviationBars(part.plot, texts::kSeriesAgainstForm, QColor(70, 120, 190));
    part.fewBars = DeviationBars(part.plot, texts::kSeriesFewRaces, QColor(70, 120, 190, 70));
    part.whiskers = Whiskers(part.plot, part.bars, QColor(40, 40, 40));
    part.fewWhiskers = Whiskers(part.plot, part.fewBars, QColor(40, 40, 40, 90));
    part.clipMarks = ClipMarks(part.plot);
    part.plot->yAxis->setLabel(texts::kAxisAgainstForm);
    part.plot->yAxis->grid()->setZeroLinePen(QPen(QColor(60, 60, 60), 1));

    // As many labels as fit without overlapping.
    QString widest;
    for (const QString& label : labels)
        if (label.size() > widest.size())
            widest = label;
    part.plot->xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new IndexLabelTicker(
        part.plot->xAxis, labels.size(), nullptr,
        [labels](std::int64_t i) { return labels[static_cast<int>(i)]; }, widest)));
    part.plot->xAxis->setRange(-0.6, labels.size() - 0.4);
    part.plot->xAxis->setLabel(axisTitle);
    ShowLegend(part.plot);
    // The chart cannot be moved: its full view is the one it shows.
    new PlotMenu(part.plot, dialogs(), [plot = part.plot] { plot->replot(); });
    return part;
}

void OverviewRhythmTab::build() {
    const dovin::Rhythm rhythm = dovin::FindRhythm(races());
    hours_.table->setTable(dovin::HoursTable(rhythm));
    weekdays_.table->setTable(dovin::WeekdaysTable(rhythm));
    showBuckets(hours_, rhythm.hours.data(), static_cast<int>(rhythm.hours.size()));
    showBuckets(weekdays_, rhythm.weekdays.data(), static_cast<int>(rhythm.weekdays.size()));
    hours_.split->fitFirstPaneOnce();
    weekdays_.split->fitFirstPaneOnce();
}

// A group without a deviation (no race, or a single race in all) has no bar; a group without
// an interval (its races on one day) has no whisker. The groups of at least kFewRaces races set
// the value axis; a faded group that reaches past it is clipped, with a mark at the edge.
void OverviewRhythmTab::showBuckets(const Part& part, const dovin::RhythmBucket* buckets, int count) {
    struct Series {
        QVector<double> keys, values, below, above;
    } many, few;
    std::vector<dovin::ClusteredMean> groups;
    for (int i = 0; i < count; ++i)
        groups.push_back(buckets[i].deviation);
    const QCPRange range = DeviationAxisRange(groups);
    QVector<double> markKeys, markValues;
    for (int i = 0; i < count; ++i) {
        const dovin::DeviationGroup& group = groups[static_cast<std::size_t>(i)];
        if (!group.mean)
            continue;
        Series& series = group.count >= kFewRaces ? many : few;
        series.keys << i;
        series.values << *group.mean;
        series.below << (group.interval ? *group.mean - group.interval->first : qQNaN());
        series.above << (group.interval ? group.interval->second - *group.mean : qQNaN());
        MarkClipped(group, range, i, markKeys, markValues);
    }
    part.bars->setData(many.keys, many.values, /*alreadySorted*/ true);
    part.whiskers->setData(many.below, many.above);
    part.fewBars->setData(few.keys, few.values, /*alreadySorted*/ true);
    part.fewWhiskers->setData(few.below, few.above);
    part.clipMarks->setData(markKeys, markValues);
    part.plot->yAxis->setRange(range);
    part.plot->replot();
}

}  // namespace dovin::ui
