#pragma once

#include <functional>

#include "OverviewParts.h"
#include "OverviewTab.h"
#include "SessionsTable.h"

class QSpinBox;

namespace dovin::ui {

// "Сессии": the sessions for a chosen gap, and over the sessions of ten races or more
// "Последние 5" minus "Первые 5" with their mean: how a session warms the player up or
// tires them.
class OverviewSessionsTab : public OverviewTab {
    Q_OBJECT

  public:
    explicit OverviewSessionsTab(OverviewContext& context, QWidget* parent = nullptr);

    OverviewTable* table() const { return table_; }
    QSpinBox* gapSelector() const;
    QCustomPlot* plot() const { return plot_; }
    QCPGraph* warmUpLine() const { return changes_; }
    QCPItemStraightLine* meanLine() const { return mean_; }
    QCPItemText* meanText() const { return meanText_; }

  protected:
    void build() override;

  private:
    OverviewTable* table_;
    std::function<void()> showAll_;
    QCustomPlot* plot_;
    QCPGraph* changes_;
    QCPItemStraightLine* mean_;
    QCPItemText* meanText_;
    QCPItemText* none_;
    PaneSplitter* split_;
    dovin::Sessions sessions_;
};

}  // namespace dovin::ui
