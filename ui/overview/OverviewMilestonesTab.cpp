#include "OverviewMilestonesTab.h"

#include <exception>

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
    projections->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(table_, 1);
    column->addWidget(projections);
}

void OverviewMilestonesTab::build() {
    try {
        milestones_ = dovin::FindMilestones(races());
    } catch (const std::exception& e) {
        dialogs().error(this, FromCp1251(e.what()));
        milestones_.clear();
    }
    dovin::Table table = dovin::MilestonesTable(races(), milestones_);
    const std::vector<dovin::ProjectedMilestone> next = dovin::NextMilestones(races());
    for (const dovin::ProjectedMilestone& milestone : next) {
        const int row = table.rowCount();
        table.setRowCount(row + 1);
        table.setCell(0, row, dovin::MilestoneName({0, milestone.kind, milestone.threshold}));
        if (milestone.day)
            table.setCell(2, row, dovin::DateText(dovin::DateOfDay(*milestone.day)));
    }
    table_->setTable(std::move(table), static_cast<int>(next.size()));
    raceCount_->setText(FromCp1251(dovin::ProjectRaceCount(races()).text));
    average_->setText(FromCp1251(dovin::ProjectAverage(races()).text));
}

void OverviewMilestonesTab::showMilestoneRace(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= milestones_.size())
        return;
    const std::int32_t race = milestones_[static_cast<std::size_t>(index)].race;
    selectSourceRow(races().races[static_cast<std::size_t>(race)].row);
}

}  // namespace dovin::ui
