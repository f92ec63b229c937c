#pragma once

#include <functional>
#include <string>

#include <QWidget>

#include "AnalysedRaces.h"
#include "CareerTables.h"
#include "Dialogs.h"
#include "GoalChoice.h"
#include "PeriodsTable.h"

namespace dovin::ui {

class OverviewTable;

// What the tabs of the progress overview share: the races of the range bar's choice (out
// of `whole`, the typed view of the analysed range, read once when the window first
// shows), the dialogs, and the way back to the main window's source table.
struct OverviewContext {
    dovin::AnalysedRaces races;
    Dialogs& dialogs;
    // Makes a row of the main window's source table ("Номер заезда") current and shows it.
    std::function<void(int row)> selectSourceRow;
    dovin::AnalysedRaces whole;
    // The player's eras, kept in Settings.ini [Eras].
    std::vector<dovin::EraBoundary> eras;
    // The daily goal, kept in Settings.ini [Goal]; `goalChanged` is called when a tab sets it.
    GoalChoice goal{};
    std::function<void()> goalChanged{};
    // The unit of every speed the tabs show and save, kept in Settings.ini [Overview].
    dovin::SpeedUnit unit = dovin::SpeedUnit::Cpm;
};

// A tab of the overview: a thin view over core builders, built when it is first shown.
class OverviewTab : public QWidget {
  public:
    explicit OverviewTab(OverviewContext& context, QWidget* parent = nullptr)
        : QWidget(parent), context_(context) {}

    void ensureBuilt() {
        if (built_)
            return;
        built_ = true;
        build();
    }
    bool built() const { return built_; }
    // The table `command` that this tab shows and saves, with the options given as the command
    // line takes them (by name without "--"; the others as they are) and rebuilt; nullptr when
    // the tab has no such table. The tab must have been built.
    virtual OverviewTable* showTable(const std::string& command, const dovin::CareerOptionValues& values);

  protected:
    virtual void build() = 0;
    const dovin::AnalysedRaces& races() const { return context_.races; }
    // Every analysed race, whatever the range: the career's facts (record, best average, race
    // count, milestones) are its.
    const dovin::AnalysedRaces& career() const { return context_.whole; }
    bool rangeIsPart() const { return context_.races.races.size() != context_.whole.races.size(); }
    const std::vector<dovin::EraBoundary>& eras() const { return context_.eras; }
    const GoalChoice& goal() const { return context_.goal; }
    dovin::SpeedUnit unit() const { return context_.unit; }
    // The options of a table with the unit: what the command line takes with --unit.
    dovin::CareerOptionValues withUnit(dovin::CareerOptionValues values) const {
        values[std::string(dovin::kSpeedUnitOption)] = std::string(dovin::SpeedUnitName(context_.unit));
        return values;
    }
    void setGoal(const GoalChoice& goal) {
        context_.goal = goal;
        if (context_.goalChanged)
            context_.goalChanged();
    }
    Dialogs& dialogs() const { return context_.dialogs; }
    void selectSourceRow(int row) const {
        if (context_.selectSourceRow)
            context_.selectSourceRow(row);
    }

  private:
    OverviewContext& context_;
    bool built_ = false;
};

}  // namespace dovin::ui
