#pragma once

#include "CalendarYear.h"
#include "OverviewTable.h"
#include "OverviewTab.h"

class QBoxLayout;
class QComboBox;

namespace dovin::ui {

class OverviewHeatmap;

// "Календарь": a year of races per day, with a year selector, and beside it (under it
// where the window is narrow) the streaks table. A click on a day selects its first race in
// the main window.
class OverviewCalendarTab : public OverviewTab {
    Q_OBJECT

  public:
    explicit OverviewCalendarTab(OverviewContext& context, QWidget* parent = nullptr);

    OverviewHeatmap* heatmap() const { return heatmap_; }
    QComboBox* yearSelector() const { return year_; }
    OverviewTable* streaksTable() const { return streaks_; }
    bool streaksBeside() const;

  protected:
    void build() override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void showYear();

    QComboBox* year_;
    QBoxLayout* body_;
    OverviewHeatmap* heatmap_;
    OverviewTable* streaks_;
    dovin::CalendarYear shown_;
};

}  // namespace dovin::ui
