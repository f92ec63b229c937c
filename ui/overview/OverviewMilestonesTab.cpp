/*
 * Shows the career's milestones, followed by rows for the next projected milestones, with two
 * projection lines below. build finds the milestones over the whole career and shows that table;
 * when the range is only part of the career, a table built from the range's races is saved in its
 * place. The row index of each milestone is its index in milestones_, which ties together build,
 * the marking in rowsReachedInRange and the double-click handler that selects a milestone's race
 * in the main window.
 */
#include "OverviewMilestonesTab.h"

#include <algorithm>
#include <exception>
#include <optional>

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "Calendar.h"
#include "Controls.h"
#include "Hints.h"
#include "MilestoneProjections.h"
#include "UiTexts.h"

namespace dovin::ui {

OverviewMilestonesTab::OverviewMilestonesTab(OverviewContext& context, QWidget* parent)
    : OverviewTab(context, parent) {
    table_ = new OverviewTable(dialogs(), dovin::CareerTableNamed("milestones"));
    SetHint(table_->grid(), texts::kMilestonesHint);
    connect(table_->grid(), &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { showMilestoneRace(table_->definedRow(index)); });

    auto* projections = new QGroupBox(texts::kProjections);
    auto* lines = new QVBoxLayout(projections);
    raceCount_ = new QLabel(projections);
    average_ = new QLabel(projections);
    for (QLabel* line : {raceCount_, average_}) {
        line->setWordWrap(true);
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        line->setFont(Tahoma(12));
        lines->addWidget(line);
    }
    // Kept to its own height, so the table's stretch of 1 takes the spare space.
    projections->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(table_, 1);
    column->addWidget(projections);
}

void OverviewMilestonesTab::build() {
    std::optional<dovin::Table> saved;
    try {
        milestones_ = dovin::FindMilestones(career(), unit());
        if (rangeIsPart())
            saved = dovin::BuildMilestonesTable(races(), unit());
    } catch (const std::exception& e) {
        // On failure, no milestones are shown or marked, and the saved table is a milestones table
        // of the range built from an empty list.
        dialogs().error(this, ShownText(e.what()));
        milestones_.clear();
        saved = dovin::MilestonesTable(races(), {}, unit());
    }
    dovin::Table table = dovin::MilestonesTable(career(), milestones_, unit());
    const std::vector<dovin::ProjectedMilestone> next = dovin::NextMilestones(career(), unit());
    for (const dovin::ProjectedMilestone& milestone : next) {
        const int row = table.rowCount();
        table.setRowCount(row + 1);
        table.setCell(0, row, dovin::MilestoneName({0, milestone.kind, milestone.threshold}, unit()));
        // Column 2 holds the projected date only when the projection has a day; otherwise it stays
        // blank.
        if (milestone.day)
            table.setCell(2, row, dovin::DateText(dovin::DateOfDay(*milestone.day)));
    }
    // The count tells the table how many trailing rows are projections.
    table_->setTable(std::move(table), static_cast<int>(next.size()));
    if (saved)
        table_->saveInstead(std::move(*saved));
    // The marked indices are milestone indices, which equal the rows because the projections
    // follow them.
    table_->markRows(rowsReachedInRange());
    raceCount_->setText(ShownValue(dovin::ProjectRaceCount(career()).text));
    average_->setText(ShownValue(dovin::ProjectAverage(career(), unit()).text));
}

// The rows of the milestones whose race is one of the range's, told by its source row.
std::vector<int> OverviewMilestonesTab::rowsReachedInRange() const {
    std::vector<std::int32_t> rangeRows;
    rangeRows.reserve(races().races.size());
    for (const dovin::Race& race : races().races)
        rangeRows.push_back(race.row);
    // Sorted for binary_search; the range's races and the career's races are separate vectors, so
    // they are matched by source row rather than by index.
    std::sort(rangeRows.begin(), rangeRows.end());
    std::vector<int> reached;
    for (std::size_t i = 0; i < milestones_.size(); ++i) {
        const auto row = career().races[static_cast<std::size_t>(milestones_[i].race)].row;
        if (std::binary_search(rangeRows.begin(), rangeRows.end(), row))
            reached.push_back(static_cast<int>(i));
    }
    return reached;
}

void OverviewMilestonesTab::showMilestoneRace(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= milestones_.size())
        return;
    const std::int32_t race = milestones_[static_cast<std::size_t>(index)].race;
    // A milestone's race is an index into the career, which is mapped to its source row before
    // selection.
    selectSourceRow(career().races[static_cast<std::size_t>(race)].row);
}

}  // namespace dovin::ui
