#pragma once

#include <functional>

#include "OverviewTable.h"
#include "OverviewPlot.h"
#include "PaneSplitter.h"
#include "OverviewTab.h"
#include "SessionsTable.h"

class QSpinBox;

namespace dovin::ui {

// "Сессии": the sessions for a chosen gap, and the warm-up curve: how far the k-th race of
// a session lies from the form around it (k = 1 … 20, then the rest together), with its
// 95 % interval as a band. With fewer than two sessions it says so and draws no axes.
class OverviewSessionsTab : public OverviewTab {
    Q_OBJECT

  public:
    explicit OverviewSessionsTab(OverviewContext& context, QWidget* parent = nullptr);

    OverviewTable* table() const { return table_; }
    QSpinBox* gapSelector() const;
    QCustomPlot* plot() const { return plot_; }
    QCPGraph* warmupCurve() const { return curve_; }
    QCPGraph* bandTop() const { return top_; }
    QCPGraph* bandBottom() const { return bottom_; }
    QCPItemText* tooFewText() const { return tooFew_; }

  protected:
    void build() override;

  private:
    OverviewTable* table_;
    QCustomPlot* plot_;
    QCPGraph* curve_;
    QCPGraph* top_;
    QCPGraph* bottom_;
    QCPItemText* tooFew_;
    PaneSplitter* split_;
};

}  // namespace dovin::ui
