#pragma once

#include <functional>
#include <vector>

#include "OverviewTable.h"
#include "OverviewPlot.h"
#include "PaneSplitter.h"
#include "IndexLabelTicker.h"
#include "OverviewTab.h"
#include "PeriodsTable.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace dovin::ui {

// "Периоды": the races by day, week, month, year or the player's eras, and a chart of the
// race count per period (bars) with the mean speed (line, right axis). A click on a bar
// asks for its period as the overview's range.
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
    // Whether the selector shows "Эпохи".
    bool byEras() const;
    // "Эпохи…": the editor of the eras' boundaries, shown while the periods are eras.
    QPushButton* erasButton() const { return erasButton_; }
    // Shown in place of the chart while the periods are eras and none is defined.
    QLabel* noErasHint() const { return noErasHint_; }
    // What a click on the bar of a row asks for: eraPicked or datesPicked.
    void pickRow(int row);
    // The index into races() of the earliest race of a row; -1 for no row.
    std::int32_t firstRaceOf(int row) const;

  public slots:
    // The eras editor; its boundaries, when accepted, go out with erasEdited.
    void editEras();

  signals:
    void erasEdited(const std::vector<dovin::EraBoundary>& eras);
    // The era (as EraOfDay counts them) of an era's bar.
    void eraPicked(int era);
    // The first and last day of a day's, week's, month's or year's bar.
    void datesPicked(qint64 from, qint64 to);

  protected:
    void build() override;

  private:
    OverviewTable* table_;
    std::function<void()> showAll_;
    QCustomPlot* plot_;
    QCPBars* bars_;
    QCPGraph* means_;
    PaneSplitter* split_;
    QPushButton* erasButton_;
    QLabel* noErasHint_;
    std::vector<dovin::PeriodRow> rows_;
};

}  // namespace dovin::ui
