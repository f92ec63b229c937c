#pragma once

#include <array>
#include <vector>

#include "FormTable.h"
#include "OverviewTable.h"
#include "OverviewPlot.h"
#include "PaneSplitter.h"
#include "IndexLabelTicker.h"
#include "OverviewTab.h"

class QCheckBox;
class QLabel;

namespace dovin::ui {

// "Форма": the form table, and the range's speeds with their rolling means and the
// personal best. A double-click on a row with a best window zooms the chart to it and
// selects its first race in the main window.
class OverviewFormTab : public OverviewTab {
    Q_OBJECT

  public:
    // The chart's series, each with its check box.
    enum Line { Speeds, Mean10, Mean100, Mean1000, PersonalBest, LineCount };

    explicit OverviewFormTab(OverviewContext& context, QWidget* parent = nullptr);

    OverviewTable* table() const { return table_; }
    QCustomPlot* plot() const { return plot_; }
    QCPGraph* graph(Line line) const { return graphs_[line]; }
    QCheckBox* lineToggle(Line line) const { return toggles_[line]; }
    // The mean error percentage of the 100-race window on the right axis, off by default; the
    // graph is made when the box is first checked.
    QCheckBox* errorToggle() const { return errorToggle_; }
    QCPGraph* errorGraph() const { return errorGraph_; }
    // The race under the pointer; before the pointer reaches the plot, how to zoom and pan.
    QLabel* readout() const { return readout_; }
    const std::vector<dovin::FormRow>& rows() const { return rows_; }

    // Zooms the chart to the best window of form row `index` (0 for the table's first row
    // below its header) and selects its first race in the main window; nothing for a row
    // without one.
    void showBestWindow(int index);
    // The same for the best window of the last `races` races' row (100: the best mean of 100
    // races in a row); false when the table has none.
    bool showBestWindowOf(std::int64_t races);
    // The whole range.
    void showAll();
    // The last kOpeningRaces races, or all when there are no more: how the chart opens.
    void showLatest();
    static constexpr int kOpeningRaces = 1000;
    // The cursor line and the readout for the mouse at plot pixel (x, y).
    void moveCursor(int x, int y);

  protected:
    void build() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fitValueAxis();
    void updateRacePoints();
    void showErrorPercent(bool shown);

    OverviewTable* table_;
    QCustomPlot* plot_ = nullptr;
    QLabel* readout_ = nullptr;
    std::array<QCheckBox*, LineCount> toggles_{};
    std::array<QCPGraph*, LineCount> graphs_{};
    QCheckBox* errorToggle_ = nullptr;
    QCPGraph* errorGraph_ = nullptr;
    dovin::LargeVector<double> errorMeans_;  // of the 100-race windows, made with errorGraph_
    QCPItemStraightLine* cursor_ = nullptr;
    QCPItemRect* window_ = nullptr;
    PaneSplitter* split_;
    std::vector<dovin::FormRow> rows_;
    dovin::FormSeries series_;  // a value per race, drawn by updateRacePoints()
};

}  // namespace dovin::ui
