#pragma once

#include <vector>

#include "MilestonesTable.h"
#include "OverviewTable.h"
#include "OverviewTab.h"

class QLabel;

namespace dovin::ui {

// "Вехи": the career's milestones, those reached in the range in bold (a double-click selects
// the race in the main window), and under them the two projections in words. The save
// writes the range's milestones, as the command line does for the selected races.
class OverviewMilestonesTab : public OverviewTab {
    Q_OBJECT

  public:
    explicit OverviewMilestonesTab(OverviewContext& context, QWidget* parent = nullptr);

    OverviewTable* table() const { return table_; }
    QLabel* raceCountProjection() const { return raceCount_; }
    QLabel* averageProjection() const { return average_; }
    // Of every analysed race: their `race` indexes the career's races.
    const std::vector<dovin::Milestone>& milestones() const { return milestones_; }

    // Selects the race of milestone `index` (0 for the table's first row below its header)
    // in the main window.
    void showMilestoneRace(int index);

  protected:
    void build() override;

  private:
    std::vector<int> rowsReachedInRange() const;

    OverviewTable* table_;
    QLabel* raceCount_;
    QLabel* average_;
    std::vector<dovin::Milestone> milestones_;
};

}  // namespace dovin::ui
