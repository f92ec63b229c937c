#pragma once

#include <functional>
#include <vector>

#include "OverviewParts.h"
#include "OverviewTab.h"
#include "PeriodsTable.h"

class QComboBox;

namespace dovin::ui {

// "Периоды": the races by day, week, month or year, and a chart of the race count per
// period (bars) with the mean speed (line, right axis).
class OverviewPeriodsTab : public OverviewTab {
    Q_OBJECT

  public:
    explicit OverviewPeriodsTab(OverviewContext& context, QWidget* parent = nullptr);

    OverviewTable* table() const { return table_; }
    QComboBox* periodSelector() const;
    QCustomPlot* plot() const { return plot_; }
    QCPBars* raceBars() const { return bars_; }
    QCPGraph* meanSpeedLine() const { return means_; }
    dovin::PeriodKind kind() const;

  protected:
    void build() override;

  private:
    OverviewTable* table_;
    std::function<void()> showAll_;
    QCustomPlot* plot_;
    QCPBars* bars_;
    QCPGraph* means_;
    PaneSplitter* split_;
    std::vector<dovin::PeriodRow> rows_;
};

}  // namespace dovin::ui
