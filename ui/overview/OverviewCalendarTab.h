#pragma once

#include "CalendarYear.h"
#include "OverviewTable.h"
#include "OverviewTab.h"

class QBoxLayout;
class QComboBox;
class QSpinBox;

namespace dovin::ui {

class OverviewHeatmap;

// "Календарь": a year of races per day, with a year selector, and beside it (under it
// where the window is narrow) the streaks table. A click on a day selects its first race in
// the main window. The daily goal is set here (none, minutes or races a day, and how many):
// the days are marked against it and the streaks table adds its rows, as
// `streaks --goal-minutes` or `--goal-races` writes them.
class OverviewCalendarTab : public OverviewTab {
    Q_OBJECT

  public:
    explicit OverviewCalendarTab(OverviewContext& context, QWidget* parent = nullptr);

    OverviewHeatmap* heatmap() const { return heatmap_; }
    QComboBox* yearSelector() const { return year_; }
    OverviewTable* streaksTable() const { return streaks_; }
    QComboBox* goalKindSelector() const { return goalKind_; }
    QSpinBox* goalAmountSelector() const { return goalAmount_; }
    bool streaksBeside() const;
    // The streaks with the goal the options give ("goal-minutes" or "goal-races"), which
    // becomes the goal set here; without either, the goal set stays.
    OverviewTable* showTable(const std::string& command, const dovin::CareerOptionValues& values) override;

  protected:
    void build() override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void showYear();
    void showStreaks();
    // The editor shows the goal of the context.
    void showGoal();
    // The goal the editor shows made the context's, and the days and streaks shown against it.
    void takeGoal();

    QComboBox* year_;
    QComboBox* goalKind_;
    QSpinBox* goalAmount_;
    QBoxLayout* body_;
    OverviewHeatmap* heatmap_;
    OverviewTable* streaks_;
    dovin::CalendarYear shown_;
};

}  // namespace dovin::ui
