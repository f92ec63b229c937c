#include "OverviewSessionsTab.h"

#include <algorithm>
#include <vector>

#include <QVBoxLayout>

#include "ChartMenu.h"
#include "Controls.h"
#include "UiTexts.h"
#include "WarmupTable.h"

namespace dovin::ui {

OverviewSessionsTab::OverviewSessionsTab(OverviewContext& context, QWidget* parent)
    : OverviewTab(context, parent) {
    table_ = new OverviewTable(dialogs(), dovin::CareerTableNamed("sessions"));
    table_->setPreferredRows(10);
    table_->grid()->sortBy(GridView::Sort{0, SortOrder::Descending});  // the newest first
    table_->optionsChanged = [this] {
        if (built())
            build();
    };

    plot_ = OverviewPlot(this);
    const QColor band(70, 110, 190, 50);
    top_ = plot_->addGraph();
    top_->setName(texts::kSeriesWarmupBand);
    top_->setPen(Qt::NoPen);
    top_->setBrush(band);
    bottom_ = plot_->addGraph();
    bottom_->setPen(Qt::NoPen);
    bottom_->removeFromLegend();
    top_->setChannelFillGraph(bottom_);
    curve_ = plot_->addGraph();
    curve_->setName(texts::kSeriesWarmupCurve);
    curve_->setPen(QPen(QColor(70, 110, 190), 2));
    curve_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 6));
    plot_->yAxis->grid()->setZeroLinePen(QPen(QColor(120, 120, 120), 1));
    plot_->xAxis->setLabel(texts::kAxisSessionPosition);
    plot_->yAxis->setLabel(texts::kAxisAgainstForm);
    auto positions = QSharedPointer<QCPAxisTickerText>::create();
    for (int k = 1; k <= dovin::kWarmupPositions; ++k)
        positions->addTick(k, QString::number(k));
    positions->addTick(dovin::kWarmupPositions + 1, texts::kWarmupRest);
    plot_->xAxis->setTicker(positions);
    plot_->xAxis->setRange(0.5, dovin::kWarmupPositions + 1.5);
    ShowLegend(plot_);
    // The chart cannot be moved: its full view is the one it shows.
    new PlotMenu(plot_, dialogs(), [this] { plot_->replot(); });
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

QSpinBox* OverviewSessionsTab::gapSelector() const {
    return table_->numberSelector("gap");
}

void OverviewSessionsTab::build() {
    const int gap = dovin::SessionGapFromText(table_->optionValues().at("gap"));
    const dovin::Sessions sessions = dovin::FindSessions(races(), gap);
    table_->setTable(dovin::SessionsTable(races(), sessions));

    const bool enough = sessions.sessions.size() >= 2 && races().races.size() >= 2;
    QVector<double> keys, means, bandKeys, tops, bottoms;
    double low = 0, high = 0;
    if (enough) {
        const std::vector<dovin::WarmupPosition> positions = dovin::FindWarmup(races(), gap);
        for (std::size_t k = 0; k < positions.size(); ++k) {
            const dovin::DeviationGroup& group = positions[k].deviation;
            if (!group.mean)
                continue;
            keys << static_cast<double>(k + 1);
            means << *group.mean;
            low = std::min(low, *group.mean);
            high = std::max(high, *group.mean);
            if (group.interval) {
                bandKeys << static_cast<double>(k + 1);
                bottoms << group.interval->first;
                tops << group.interval->second;
                low = std::min(low, group.interval->first);
                high = std::max(high, group.interval->second);
            }
        }
    }
    curve_->setData(keys, means, /*alreadySorted*/ true);
    top_->setData(bandKeys, tops, /*alreadySorted*/ true);
    bottom_->setData(bandKeys, bottoms, /*alreadySorted*/ true);
    tooFew_->setVisible(!enough);
    plot_->axisRect()->setVisible(enough);
    plot_->legend->setVisible(enough);
    const double pad = std::max((high - low) * 0.08, 1.0);
    plot_->yAxis->setRange(low - pad, high + pad);
    plot_->replot();
    split_->fitFirstPaneOnce();
}

}  // namespace dovin::ui
