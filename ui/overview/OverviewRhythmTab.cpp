#include "OverviewRhythmTab.h"

#include <QSplitter>
#include <QVBoxLayout>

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
    auto* both = new QSplitter(Qt::Vertical);
    both->addWidget(hours_.split);
    both->addWidget(weekdays_.split);
    both->setChildrenCollapsible(false);
    both->setHandleWidth(6);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(both, 1);
}

OverviewRhythmTab::Part OverviewRhythmTab::makePart(const dovin::CareerTable& entry, const QString& axisTitle,
                                                    const QStringList& labels) {
    Part part;
    part.table = new OverviewTable(dialogs(), entry);
    part.plot = OverviewPlot(this);
    const CountBarsAndLine series = AddCountBarsAndLine(part.plot, texts::kSeriesRaceCount,
                                                        texts::kSeriesMeanSpeed, texts::kAxisMeanSpeed);
    part.bars = series.bars;
    part.means = series.line;
    part.bars->setPen(Qt::NoPen);
    part.bars->setWidth(0.7);
    part.means->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 5));

    auto ticker = QSharedPointer<QCPAxisTickerText>::create();
    for (int i = 0; i < labels.size(); ++i)
        ticker->addTick(i, labels[i]);
    part.plot->xAxis->setTicker(ticker);
    part.plot->xAxis->setRange(-0.6, labels.size() - 0.4);
    part.plot->xAxis->setLabel(axisTitle);
    ShowLegend(part.plot);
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

// An hour or a day without races has a bar of 0 and a gap in the line.
void OverviewRhythmTab::showBuckets(const Part& part, const dovin::RhythmBucket* buckets, int count) {
    QVector<double> keys, counts, means;
    for (int i = 0; i < count; ++i) {
        keys << i;
        counts << static_cast<double>(buckets[i].count);
        means << buckets[i].meanSpeed();
    }
    part.bars->setData(keys, counts, /*alreadySorted*/ true);
    part.means->setData(keys, means, /*alreadySorted*/ true);
    FitValueAxis(part.plot->yAxis, true);
    FitValueAxis(part.plot->yAxis2, false);
    part.plot->replot();
}

}  // namespace dovin::ui
