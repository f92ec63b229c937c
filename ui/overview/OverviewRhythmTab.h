#pragma once

#include "DeviationScale.h"
#include "OverviewTable.h"
#include "OverviewPlot.h"
#include "PaneSplitter.h"
#include "IndexLabelTicker.h"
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
    QCustomPlot* hoursPlot() const { return hours_.plot; }
    QCustomPlot* weekdaysPlot() const { return weekdays_.plot; }
    // The groups of at least kFewRaces races, and the faded ones.
    QCPBars* hourBars() const { return hours_.bars; }
    QCPBars* hourFewBars() const { return hours_.fewBars; }
    QCPBars* weekdayBars() const { return weekdays_.bars; }
    QCPBars* weekdayFewBars() const { return weekdays_.fewBars; }
    QCPErrorBars* hourWhiskers() const { return hours_.whiskers; }
    QCPErrorBars* hourFewWhiskers() const { return hours_.fewWhiskers; }
    // A mark where a faded group reaches past the value axis.
    QCPGraph* hourClipMarks() const { return hours_.clipMarks; }

  protected:
    void build() override;

  private:
    struct Part {
        OverviewTable* table;
        QCustomPlot* plot;
        QCPBars* bars;
        QCPBars* fewBars;
        QCPErrorBars* whiskers;
        QCPErrorBars* fewWhiskers;
        QCPGraph* clipMarks;
        PaneSplitter* split;
    };
    Part makePart(const dovin::CareerTable& entry, const QString& axisTitle, const QStringList& labels);
    static void showBuckets(const Part& part, const dovin::RhythmBucket* buckets, int count);

    Part hours_, weekdays_;
};

}  // namespace dovin::ui
