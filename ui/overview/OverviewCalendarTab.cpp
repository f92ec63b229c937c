#include "OverviewCalendarTab.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "Controls.h"
#include "Hints.h"
#include "OverviewHeatmap.h"
#include "StreaksTable.h"
#include "UiTexts.h"

namespace dovin::ui {

OverviewCalendarTab::OverviewCalendarTab(OverviewContext& context, QWidget* parent)
    : OverviewTab(context, parent) {
    auto* selector = new QHBoxLayout;
    selector->setContentsMargins(4, 4, 4, 0);
    selector->addWidget(new QLabel(texts::kCalendarYear, this));
    year_ = new QComboBox(this);
    selector->addWidget(year_);
    auto* hint = new QLabel(texts::kCalendarHint, this);
    SetTextColour(hint, Qt::darkGray);
    selector->addSpacing(16);
    selector->addWidget(hint);
    selector->addStretch(1);
    connect(year_, &QComboBox::currentIndexChanged, this, [this] {
        if (built())
            showYear();
    });

    heatmap_ = new OverviewHeatmap(this);
    connect(heatmap_, &OverviewHeatmap::raceClicked, this, [this](int row) { selectSourceRow(row); });

    streaks_ = new OverviewTable(dialogs(), dovin::CareerTableNamed("streaks"));
    auto* caption = new QLabel(texts::kStreaksCaption, streaks_);
    caption->setFont(Tahoma(11, true));
    streaks_->bar()->insertWidget(0, caption);
    streaks_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addLayout(selector);
    column->addWidget(heatmap_);
    column->addSpacing(8);
    column->addWidget(streaks_);
    column->addStretch(1);
}

void OverviewCalendarTab::build() {
    streaks_->setTable(dovin::BuildStreaksTable(races()));
    const QSignalBlocker quiet(year_);
    year_->clear();
    for (int year : dovin::CalendarYears(races()))
        year_->addItem(QString::number(year), year);
    year_->setCurrentIndex(year_->count() - 1);  // the latest year
    showYear();
}

void OverviewCalendarTab::showYear() {
    if (year_->currentIndex() < 0) {
        heatmap_->setYear(nullptr);
        return;
    }
    shown_ = dovin::BuildCalendarYear(races(), year_->currentData().toInt());
    heatmap_->setYear(&shown_);
}

}  // namespace dovin::ui
