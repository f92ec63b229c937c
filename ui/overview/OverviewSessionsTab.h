#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "OverviewTable.h"
#include "OverviewPlot.h"
#include "PaneSplitter.h"
#include "OverviewTab.h"
#include "SessionsTable.h"

class QSpinBox;

namespace dovin::ui {

// "Сессии": the sessions for a chosen gap, and the warm-up curve: how far the k-th race of
// a session lies from the form around it (k = 1 … 20, then the rest together), with its
// 95 % interval as a band; a position of fewer than kFewRaces races is a faded point with
// whiskers that does not set the scale. Each position's label gives its race count. With
// fewer than two sessions it says so and draws no axes.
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
    QCPGraph* fewPoints() const { return few_; }
    QCPErrorBars* fewWhiskers() const { return fewWhiskers_; }
    QCPGraph* clipMarks() const { return clipMarks_; }
    QSharedPointer<QCPAxisTickerText> positionTicker() const { return positions_; }

  protected:
    void build() override;

  private:
    void selectFirstRace(int row);

    OverviewTable* table_;
    QCustomPlot* plot_;
    QCPGraph* curve_;
    QCPGraph* top_;
    QCPGraph* bottom_;
    QCPItemText* tooFew_;
    QCPGraph* few_;
    QCPErrorBars* fewWhiskers_;
    QCPGraph* clipMarks_;
    QSharedPointer<QCPAxisTickerText> positions_;
    PaneSplitter* split_;
    std::vector<std::int32_t> firstRaces_;  // of each session, an index into races()
};

}  // namespace dovin::ui
