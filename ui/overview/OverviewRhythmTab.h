#pragma once

#include "DeviationChart.h"
#include "DeviationScale.h"
#include "OverviewTable.h"
#include "PaneSplitter.h"
#include "OverviewTab.h"
#include "RhythmTables.h"

namespace dovin::ui {

// "Часы и дни": by hour of the day and by weekday, how far the speeds lie from the form
// around them (bars about a zero line, the 95 % interval as whiskers; a group of fewer than
// kFewRaces races faded, never setting the scale), each chart beside its table, which keeps the
// raw means. Raw means by hour mostly tell when in the career those races were typed; the deviation does not.
class OverviewRhythmTab : public OverviewTab {
    Q_OBJECT

  public:
    explicit OverviewRhythmTab(OverviewContext& context, QWidget* parent = nullptr);

    OverviewTable* hoursTable() const { return hours_.table; }
    OverviewTable* weekdaysTable() const { return weekdays_.table; }
    QCustomPlot* hoursPlot() const { return hours_.chart.plot; }
    QCustomPlot* weekdaysPlot() const { return weekdays_.chart.plot; }
    // The groups of at least kFewRaces races, and the faded ones.
    QCPBars* hourBars() const { return hours_.chart.bars; }
    QCPBars* hourFewBars() const { return hours_.chart.fewBars; }
    QCPBars* weekdayBars() const { return weekdays_.chart.bars; }
    QCPBars* weekdayFewBars() const { return weekdays_.chart.fewBars; }
    QCPErrorBars* hourWhiskers() const { return hours_.chart.whiskers; }
    QCPErrorBars* hourFewWhiskers() const { return hours_.chart.fewWhiskers; }
    // A mark where a faded group reaches past the value axis.
    QCPGraph* hourClipMarks() const { return hours_.chart.clipMarks; }

  protected:
    void build() override;

  private:
    struct Part {
        OverviewTable* table;
        DeviationChart chart;
        PaneSplitter* split;
    };
    Part makePart(const dovin::CareerTable& entry, const QString& axisTitle, const QStringList& labels);

    Part hours_, weekdays_;
};

}  // namespace dovin::ui
