/*
 * Builds the accuracy tab: a band table beside a deviation chart per error band, and below them a
 * chart of the error percentage by period, with the period kind taken from the selector. build
 * fills both halves from the races; showPeriods redraws only the lower chart, called from build or
 * from a change of the selector once the tab is built. The periods chart keeps its rows in rows_,
 * which its axis labels read, and splits the periods into a series of at least kFewRaces races and
 * a faded one.
 */
#include "OverviewAccuracyTab.h"

#include <algorithm>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

#include "AccuracyTexts.h"
#include "ChartMenu.h"
#include "DeviationScale.h"
#include "Hints.h"
#include "IndexLabelTicker.h"
#include "OverviewPlot.h"
#include "TextCodec.h"
#include "UiTexts.h"
#include "WeekLabel.h"

namespace dovin::ui {

namespace {

const QColor kErrorColour(200, 60, 40);
const QColor kErrorFreeColour(80, 170, 100);

QColor Faded(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

// Gives one label per accuracy band, in the order AccuracyBandNames gives.
QStringList BandLabels() {
    QStringList labels;
    for (const std::string& name : dovin::AccuracyBandNames())
        labels << ShownText(name);
    return labels;
}

// The calendar periods of the periods table's option, without its eras.
QComboBox* PeriodSelector(QWidget* parent, QLabel*& label) {
    const dovin::CareerOption& by = dovin::CareerTableNamed("periods").options.front();
    label = new QLabel(ShownText(by.label), parent);
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("periodKind"));
    for (std::size_t i = 0; i < by.values.size(); ++i) {
        // Values that PeriodKindFromName rejects are left out; each item keeps the raw name as its
        // data, which showPeriods reads back.
        if (!dovin::PeriodKindFromName(by.values[i]))
            continue;
        const QString value = QString::fromStdString(by.values[i]);
        // A value without a label of its own shows its name.
        box->addItem(i < by.valueLabels.size() ? ShownText(by.valueLabels[i]) : value, value);
    }
    box->setCurrentIndex(box->findData(QStringLiteral("month")));
    return box;
}

QCPBars* ErrorFreeBars(QCustomPlot* plot, const QColor& colour) {
    // The shares use the right axis, which showPeriods sets to 0..100, apart from the mean's left
    // axis.
    auto* bars = new QCPBars(plot->xAxis, plot->yAxis2);
    bars->setName(texts::kSeriesErrorFree);
    bars->setBrush(colour);
    bars->setPen(Qt::NoPen);
    bars->setWidth(0.7);
    return bars;
}

}  // namespace

OverviewAccuracyTab::OverviewAccuracyTab(OverviewContext& context, QWidget* parent) : OverviewTab(context, parent) {
    table_ = new OverviewTable(dialogs(), dovin::CareerTableNamed("accuracy"));
    bands_ = MakeDeviationChart(this, dialogs(), texts::kAxisErrorBand, BandLabels(), unit());
    split_ = new PaneSplitter(Qt::Horizontal, table_, bands_.plot);
    // The table scrolls; the chart keeps half of a narrow window.
    split_->setMostFittedShare(50);

    auto* over = new QWidget;
    auto* overColumn = new QVBoxLayout(over);
    overColumn->setContentsMargins(0, 0, 0, 0);
    overColumn->setSpacing(2);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(6, 0, 6, 0);
    QLabel* periodLabel = nullptr;
    period_ = PeriodSelector(over, periodLabel);
    bar->addWidget(periodLabel);
    bar->addWidget(period_);
    bar->addStretch(1);
    overColumn->addLayout(bar);
    // Before the first build the change waits, since build calls showPeriods itself.
    connect(period_, &QComboBox::currentIndexChanged, this, [this] {
        if (built())
            showPeriods();
    });

    periodsPlot_ = OverviewPlot(over);
    SetHint(periodsPlot_, texts::kAccuracyPeriodsHint);
    ShowRightAxis(periodsPlot_, texts::kAxisErrorFreeShare);
    freeBars_ = ErrorFreeBars(periodsPlot_, Faded(kErrorFreeColour, 150));
    // A fainter copy for small periods, kept out of the legend so that the legend names one
    // error-free series.
    freeFew_ = ErrorFreeBars(periodsPlot_, Faded(kErrorFreeColour, 50));
    freeFew_->removeFromLegend();
    meanLine_ = periodsPlot_->addGraph(periodsPlot_->xAxis, periodsPlot_->yAxis);
    meanLine_->setName(texts::kSeriesMeanErrorPercent);
    meanLine_->setPen(QPen(kErrorColour, 2));
    meanLine_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
    // Small periods are drawn as separate dots with no line, so the main line never joins them.
    meanFew_ = periodsPlot_->addGraph(periodsPlot_->xAxis, periodsPlot_->yAxis);
    meanFew_->setName(texts::kSeriesErrorFewRaces);
    meanFew_->setLineStyle(QCPGraph::lsNone);
    meanFew_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, Faded(kErrorColour, 90), 6));
    meanClip_ = ClipMarks(periodsPlot_);
    periodsPlot_->yAxis->setLabel(texts::kAxisMeanErrorPercent);
    periodsPlot_->xAxis->setLabel(texts::kAxisPeriod);
    ShowLegend(periodsPlot_);
    ReplotAfterResize(periodsPlot_);
    // The value axes stay as build sets them: the share from 0 to 100, the mean from the periods
    // of kFewRaces races or more.
    showAllPeriods_ = ZoomAlongBottomAxis(
        periodsPlot_,
        [this] { return QCPRange(-0.6, std::max<double>(1, static_cast<double>(rows_.size())) - 0.4); },
        ValueFit::Kept, ValueFit::Kept);
    new PlotMenu(periodsPlot_, dialogs(), showAllPeriods_);
    overColumn->addWidget(periodsPlot_, 1);

    auto* both = new QSplitter(Qt::Vertical);
    both->addWidget(split_);
    both->addWidget(over);
    both->setChildrenCollapsible(false);
    both->setHandleWidth(6);
    // Half each: the periods chart would otherwise take all but what the table asks for.
    both->setStretchFactor(0, 1);
    both->setStretchFactor(1, 1);
    both->setSizes({1000, 1000});
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(both, 1);
}

void OverviewAccuracyTab::build() {
    const dovin::AccuracyBands bands = dovin::FindAccuracyBands(races());
    table_->setTable(dovin::AccuracyTable(bands, unit()));
    ShowDeviations(bands_, bands, unit());
    showPeriods();
    // Runs last, once the table holds its rows.
    split_->fitFirstPaneOnce();
}

// A period of fewer than kFewRaces races is drawn faded and does not set the left axis: the
// periods of more do, or, where there are none, every period's mean. A faded mean past the axis
// is cut there with a mark.
void OverviewAccuracyTab::showPeriods() {
    // A selector value that PeriodKindFromName rejects falls back to Month.
    const dovin::PeriodKind kind =
        dovin::PeriodKindFromName(period_->currentData().toString().toStdString()).value_or(dovin::PeriodKind::Month);
    rows_ = dovin::BuildPeriodRows(races(), kind);

    std::vector<dovin::ClusteredMean> means;
    bool anyNegative = false;
    for (const dovin::PeriodRow& row : rows_) {
        dovin::ClusteredMean mean;
        mean.count = row.races;
        // Every period gets a mean and no interval, so DeviationAxisRange reads both its low and
        // its high as the mean itself.
        mean.mean = row.meanErrorPercent;
        means.push_back(mean);
        anyNegative = anyNegative || row.meanErrorPercent < 0;
    }
    QCPRange range = DeviationAxisRange(means);
    // This also drops the room below 0 that DeviationAxisRange added.
    if (!anyNegative)
        range.lower = 0;  // a percentage of errors: nothing to show below 0

    QVector<double> keys, values, barKeys, shares, fewKeys, fewValues, fewShares, markKeys, markValues;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const dovin::PeriodRow& row = rows_[i];
        const double key = static_cast<double>(i);
        const double share = 100.0 * static_cast<double>(row.errorFreeRaces) / static_cast<double>(row.races);
        keys << key;
        // Periods of at least kFewRaces races go to the line and the solid bars; the rest go to
        // the dots and the faded bars.
        if (row.races >= kFewRaces) {
            values << row.meanErrorPercent;
            barKeys << key;
            shares << share;
            continue;
        }
        values << qQNaN();  // a gap in the line where a small period stands
        fewKeys << key;
        fewValues << row.meanErrorPercent;
        fewShares << share;
        // Only small periods can be cut: when some period is large, the range covers every large
        // mean, and when none is, every mean sets the range.
        MarkClipped(means[i], range, key, markKeys, markValues);
    }
    // Keys rise with i, so every series is already sorted.
    meanLine_->setData(keys, values, /*alreadySorted*/ true);
    meanFew_->setData(fewKeys, fewValues, /*alreadySorted*/ true);
    freeBars_->setData(barKeys, shares, /*alreadySorted*/ true);
    freeFew_->setData(fewKeys, fewShares, /*alreadySorted*/ true);
    meanClip_->setData(markKeys, markValues);
    // Thousands of days leave no room for a marker on each.
    meanLine_->setScatterStyle(
        QCPScatterStyle(rows_.size() > 200 ? QCPScatterStyle::ssNone : QCPScatterStyle::ssDisc, 4));
    // The left range comes from the means; the right one is fixed because it shows a percentage.
    periodsPlot_->yAxis->setRange(range);
    periodsPlot_->yAxis2->setRange(0, 100);
    // A new ticker is made each time, since the count and the widest name change with the rows.
    // Its labels read rows_, so rows_ must hold these rows while they are drawn. There is no key
    // function, so each period labels itself.
    periodsPlot_->xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new IndexLabelTicker(
        periodsPlot_->xAxis, static_cast<std::int64_t>(rows_.size()), {},
        [this](std::int64_t i) { return WeekOnScreen(ShownText(rows_[static_cast<std::size_t>(i)].name)); },
        WidestPeriodName(kind))));
    showAllPeriods_();
}

}  // namespace dovin::ui
