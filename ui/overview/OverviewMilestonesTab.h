#pragma once

#include <vector>

#include "MilestonesTable.h"
#include "OverviewTable.h"
#include "OverviewTab.h"

class QLabel;

namespace dovin::ui {

// "Вехи": the milestones reached in the range (a double-click selects the race in the main
// window), and under them the two projections in words.
class OverviewMilestonesTab : public OverviewTab {
    Q_OBJECT

  public:
    explicit OverviewMilestonesTab(OverviewContext& context, QWidget* parent = nullptr);

    OverviewTable* table() const { return table_; }
    QLabel* raceCountProjection() const { return raceCount_; }
    QLabel* averageProjection() const { return average_; }
    const std::vector<dovin::Milestone>& milestones() const { return milestones_; }

    // Selects the race of milestone `index` (0 for the table's first row below its header)
    // in the main window.
    void showMilestoneRace(int index);

  protected:
    void build() override;

  private:
    OverviewTable* table_;
    QLabel* raceCount_;
    QLabel* average_;
    std::vector<dovin::Milestone> milestones_;
};

}  // namespace dovin::ui
