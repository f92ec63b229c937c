#pragma once

#include <array>
#include <functional>
#include <vector>

#include "DistributionTable.h"
#include "OverviewTable.h"
#include "OverviewPlot.h"
#include "PaneSplitter.h"
#include "IndexLabelTicker.h"
#include "OverviewTab.h"

class QSpinBox;

namespace dovin::ui {

// "Распределение": the speeds in bins of a chosen width as a histogram with the cumulative
// share (right axis) and markers at P10, the median and P90; beside it the spread table;
// under it the rolling standard deviation of 100 races over the range.
class OverviewDistributionTab : public OverviewTab {
    Q_OBJECT

  public:
    explicit OverviewDistributionTab(OverviewContext& context, QWidget* parent = nullptr);

    OverviewTable* table() const { return table_; }
    OverviewTable* spreadTable() const { return spread_; }
    QSpinBox* binWidthSelector() const;
    QCustomPlot* histogram() const { return histogram_; }
    QCPBars* bins() const { return bars_; }
    QCPGraph* cumulativeLine() const { return cumulative_; }
    // P10, the median and P90, in this order.
    QCPItemStraightLine* marker(int k) const { return markers_[static_cast<std::size_t>(k)]; }
    QCPItemText* markerText(int k) const { return markerTexts_[static_cast<std::size_t>(k)]; }
    QCustomPlot* deviationPlot() const { return deviation_; }
    QCPGraph* deviationLine() const { return deviationLine_; }

  protected:
    void build() override;

  private:
    void showBins();
    void placeMarkerTexts();

    OverviewTable* table_;
    OverviewTable* spread_;
    std::function<void()> showAllBins_, showAllRaces_;
    QCustomPlot* histogram_;
    QCPBars* bars_;
    QCPGraph* cumulative_;
    std::array<QCPItemStraightLine*, 3> markers_{};
    std::array<QCPItemText*, 3> markerTexts_{};
    QCustomPlot* deviation_;
    QCPGraph* deviationLine_;
    PaneSplitter* split_;
    PaneSplitter* tables_;
    std::vector<dovin::DistributionBin> binsShown_;
};

}  // namespace dovin::ui
