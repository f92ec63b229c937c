#pragma once

#include "OverviewParts.h"
#include "OverviewTab.h"
#include "RhythmTables.h"

namespace dovin::ui {

// "Часы и дни": the race count (bars) and the mean speed (line, right axis) by hour of
// the day and by weekday, each chart beside its table.
class OverviewRhythmTab : public OverviewTab {
    Q_OBJECT

  public:
    explicit OverviewRhythmTab(OverviewContext& context, QWidget* parent = nullptr);

    OverviewTable* hoursTable() const { return hours_.table; }
    OverviewTable* weekdaysTable() const { return weekdays_.table; }
    QCustomPlot* hoursPlot() const { return hours_.plot; }
    QCustomPlot* weekdaysPlot() const { return weekdays_.plot; }
    QCPBars* hourBars() const { return hours_.bars; }
    QCPGraph* hourMeans() const { return hours_.means; }
    QCPBars* weekdayBars() const { return weekdays_.bars; }
    QCPGraph* weekdayMeans() const { return weekdays_.means; }

  protected:
    void build() override;

  private:
    struct Part {
        OverviewTable* table;
        QCustomPlot* plot;
        QCPBars* bars;
        QCPGraph* means;
        PaneSplitter* split;
    };
    Part makePart(const dovin::CareerTable& entry, const QString& axisTitle, const QStringList& labels);
    static void showBuckets(const Part& part, const dovin::RhythmBucket* buckets, int count);

    Part hours_, weekdays_;
};

}  // namespace dovin::ui
