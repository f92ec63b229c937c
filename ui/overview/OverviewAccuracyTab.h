#pragma once

#include <functional>
#include <vector>

#include "AccuracyTable.h"
#include "DeviationChart.h"
#include "OverviewTab.h"
#include "OverviewTable.h"
#include "PaneSplitter.h"
#include "PeriodsTable.h"

class QComboBox;

namespace dovin::ui {

// "Точность": the accuracy table by band of the error percentage beside the speed against form
// per band (as "Часы и дни" draws it), and under them the error percentage over the range: the
// mean per period as a line on the left axis, the share of error-free races as bars on the right.
class OverviewAccuracyTab : public OverviewTab {
    Q_OBJECT

  public:
    explicit OverviewAccuracyTab(OverviewContext& context, QWidget* parent = nullptr);

    OverviewTable* table() const { return table_; }
    const DeviationChart& bandChart() const { return bands_; }
    QCustomPlot* periodsPlot() const { return periodsPlot_; }
    // day, week, month (the default) or year, as the periods table's option names them.
    QComboBox* periodSelector() const { return period_; }
    // The periods of at least kFewRaces races, and the faded ones, by the index of the period.
    QCPGraph* meanErrorLine() const { return meanLine_; }
    QCPGraph* meanErrorFewPoints() const { return meanFew_; }
    QCPBars* errorFreeBars() const { return freeBars_; }
    QCPBars* errorFreeFewBars() const { return freeFew_; }
    // A mark where a faded period's mean lies past the left axis.
    QCPGraph* meanErrorClipMarks() const { return meanClip_; }
    const std::vector<dovin::PeriodRow>& periods() const { return rows_; }

  protected:
    void build() override;

  private:
    void showPeriods();

    OverviewTable* table_;
    DeviationChart bands_;
    PaneSplitter* split_;
    QComboBox* period_;
    QCustomPlot* periodsPlot_;
    QCPGraph* meanLine_;
    QCPGraph* meanFew_;
    QCPBars* freeBars_;
    QCPBars* freeFew_;
    QCPGraph* meanClip_;
    std::function<void()> showAllPeriods_;
    std::vector<dovin::PeriodRow> rows_;
};

}  // namespace dovin::ui
