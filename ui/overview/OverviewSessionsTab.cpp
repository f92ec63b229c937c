/*
 * A sessions table above a warm-up chart that shows how far the speed at each position within a
 * session lies from the form. build reads the gap option, finds the sessions and fills the table
 * along with firstRaces_, which a double-click on a row uses to select that session's first race.
 * Positions of at least kFewRaces races form a curve with a shaded interval band; the others are
 * faded points with whiskers. Below two sessions or two races, the chart area and legend are
 * hidden and a text takes their place.
 */
#include "OverviewSessionsTab.h"

#include <algorithm>
#include <vector>

#include <QVBoxLayout>

#include "ChartMenu.h"
#include "Controls.h"
#include "DeviationScale.h"
#include "Hints.h"
#include "SpeedUnitView.h"
#include "UiTexts.h"
#include "UnitTexts.h"
#include "WarmupTable.h"

namespace dovin::ui {

OverviewSessionsTab::OverviewSessionsTab(OverviewContext& context, QWidget* parent)
    : OverviewTab(context, parent) {
    table_ = new OverviewTable(dialogs(), dovin::CareerTableNamed("sessions"));
    table_->setPreferredRows(10);
    table_->grid()->sortBy(GridView::Sort{0, SortOrder::Descending});  // the newest first
    // Option changes rebuild the tab only once it has been built.
    table_->optionsChanged = [this] {
        if (built())
            build();
    };
    SetHint(table_->grid(), texts::kSessionsHint);
    connect(table_->grid(), &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { selectFirstRace(table_->definedRow(index)); });

    plot_ = OverviewPlot(this);
    const QColor band(70, 110, 190, 50);
    top_ = plot_->addGraph();
    top_->setName(texts::kSeriesWarmupBand);
    top_->setPen(Qt::NoPen);
    top_->setBrush(band);
    bottom_ = plot_->addGraph();
    bottom_->setPen(Qt::NoPen);
    bottom_->removeFromLegend();
    // The band is the area between top_ and bottom_, which is left out of the legend.
    top_->setChannelFillGraph(bottom_);
    curve_ = plot_->addGraph();
    curve_->setName(texts::kSeriesWarmupCurve);
    curve_->setPen(QPen(QColor(70, 110, 190), 2));
    curve_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 6));
    // Positions of fewer than kFewRaces races: faded points with whiskers, off the curve.
    few_ = plot_->addGraph();
    few_->setName(texts::kSeriesFewRaces);
    few_->setLineStyle(QCPGraph::lsNone);
    few_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, QColor(70, 110, 190, 90), 6));
    fewWhiskers_ = new QCPErrorBars(plot_->xAxis, plot_->yAxis);
    fewWhiskers_->setDataPlottable(few_);
    fewWhiskers_->setPen(QPen(QColor(40, 40, 40, 90), 1.2));
    fewWhiskers_->removeFromLegend();
    clipMarks_ = ClipMarks(plot_);
    plot_->yAxis->grid()->setZeroLinePen(QPen(QColor(120, 120, 120), 1));
    plot_->xAxis->setLabel(texts::kAxisSessionPosition);
    plot_->yAxis->setLabel(texts::kAxisAgainstFormIn.arg(UnitLabel(unit())));
    positions_ = QSharedPointer<QCPAxisTickerText>::create();
    plot_->xAxis->setTicker(positions_);
    // Keys run from 1 to kWarmupPositions + 1, the last being the remaining races, with half a
    // step of room at each side.
    plot_->xAxis->setRange(0.5, dovin::kWarmupPositions + 1.5);
    ShowLegend(plot_);
    // The chart cannot be moved: its full view is the one it shows.
    new PlotMenu(plot_, dialogs(), [this] { plot_->replot(); });
    // A text in the middle of the viewport, shown when there are too few sessions for the chart.
    tooFew_ = new QCPItemText(plot_);
    tooFew_->position->setType(QCPItemPosition::ptViewportRatio);
    tooFew_->position->setCoords(0.5, 0.5);
    tooFew_->setText(texts::kTooFewSessions);
    tooFew_->setFont(Tahoma(12, true));
    tooFew_->setColor(Qt::darkGray);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    split_ = new PaneSplitter(Qt::Vertical, table_, plot_);
    column->addWidget(split_, 1);
}

void OverviewSessionsTab::selectFirstRace(int row) {
    if (row >= 0 && static_cast<std::size_t>(row) < firstRaces_.size())
        selectSourceRow(
            races().races[static_cast<std::size_t>(firstRaces_[static_cast<std::size_t>(row)])].row);
}

QSpinBox* OverviewSessionsTab::gapSelector() const {
    return table_->numberSelector("gap");
}

void OverviewSessionsTab::build() {
    // The gap comes from the option's text, so the same option value drives the table and the
    // warm-up.
    const int gap = dovin::SessionGapFromText(table_->optionValues().at("gap"));
    const dovin::Sessions sessions = dovin::FindSessions(races(), gap);
    table_->setTable(dovin::SessionsTable(races(), sessions, unit()));
    firstRaces_.clear();
    for (const dovin::Session& session : sessions.sessions)
        firstRaces_.push_back(session.first);

    // Without enough data, positions stays empty: the curve is cleared and the ticks show bare
    // names.
    const bool enough = sessions.sessions.size() >= 2 && races().races.size() >= 2;
    QVector<double> keys, means, bandKeys, tops, bottoms, fewKeys, fewMeans, fewBelow, fewAbove, markKeys,
        markValues;
    std::vector<dovin::WarmupPosition> positions;
    if (enough)
        positions = dovin::FindWarmup(races(), gap);
    std::vector<dovin::ClusteredMean> groups;
    for (const dovin::WarmupPosition& position : positions)
        groups.push_back(InUnit(position.deviation, unit()));
    // A single value axis range covers every group, the faded ones included.
    const QCPRange range = DeviationAxisRange(groups, dovin::InUnit(1.0, unit()));
    positions_->clear();
    // Key k + 1 is labelled with its position or "rest", and with its race count when a position
    // exists for it; k = 0 gives the tick at 1 labelled from "1".
    for (int k = 0; k <= dovin::kWarmupPositions; ++k) {
        const QString name = k < dovin::kWarmupPositions ? QString::number(k + 1) : texts::kWarmupRest;
        const std::size_t at = static_cast<std::size_t>(k);
        positions_->addTick(k + 1, at < positions.size()
                                       ? texts::kWarmupPositionCount.arg(name).arg(positions[at].races)
                                       : name);
    }
    for (std::size_t k = 0; k < groups.size(); ++k) {
        const dovin::ClusteredMean& group = groups[k];
        // A position without a mean leaves a gap at its key.
        if (!group.mean)
            continue;
        const double key = static_cast<double>(k + 1);
        // Groups of at least kFewRaces races go on the curve, and their interval, when present,
        // adds a point to the band.
        if (group.count >= kFewRaces) {
            keys << key;
            means << *group.mean;
            if (group.interval) {
                bandKeys << key;
                bottoms << group.interval->first;
                tops << group.interval->second;
            }
        } else {
            fewKeys << key;
            fewMeans << *group.mean;
            // Whiskers are distances from the mean: mean 5 with interval 2..9 gives 3 below and 4
            // above; without an interval the NaN draws no whisker.
            fewBelow << (group.interval ? *group.mean - group.interval->first : qQNaN());
            fewAbove << (group.interval ? group.interval->second - *group.mean : qQNaN());
        }
        // Adds a mark where the group reaches outside the value axis range.
        MarkClipped(group, range, key, markKeys, markValues);
    }
    // Keys are added as k rises, so every series is already sorted.
    curve_->setData(keys, means, /*alreadySorted*/ true);
    top_->setData(bandKeys, tops, /*alreadySorted*/ true);
    bottom_->setData(bandKeys, bottoms, /*alreadySorted*/ true);
    few_->setData(fewKeys, fewMeans, /*alreadySorted*/ true);
    fewWhiskers_->setData(fewBelow, fewAbove);
    clipMarks_->setData(markKeys, markValues);
    tooFew_->setVisible(!enough);
    plot_->axisRect()->setVisible(enough);
    plot_->legend->setVisible(enough);
    // The value axis is set to the computed range, not fitted to the data.
    plot_->yAxis->setRange(range);
    plot_->replot();
    split_->fitFirstPaneOnce();
}

}  // namespace dovin::ui
