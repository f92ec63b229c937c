#include "OverviewCalendarTab.h"

#include <algorithm>

#include <QBoxLayout>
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

    body_ = new QBoxLayout(QBoxLayout::TopToBottom);
    body_->setSpacing(12);
    body_->addWidget(heatmap_, 1, Qt::AlignTop);
    body_->addWidget(streaks_, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addLayout(selector);
    column->addLayout(body_);
    column->addStretch(1);
}

bool OverviewCalendarTab::streaksBeside() const {
    return body_->direction() == QBoxLayout::LeftToRight;
}

// The streaks go beside the year where both fit at a comfortable size, else under it.
void OverviewCalendarTab::resizeEvent(QResizeEvent* event) {
    OverviewTab::resizeEvent(event);
    const int comfortable =
        heatmap_->sizeHint().width() + body_->spacing() + streaks_->sizeHint().width() + 8;
    body_->setDirection(width() >= comfortable ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void OverviewCalendarTab::build() {
    streaks_->setTable(dovin::BuildStreaksTable(races()));
    if (!races().races.empty()) {
        const auto [first, last] = std::minmax_element(
            races().races.begin(), races().races.end(),
            [](const dovin::Race& a, const dovin::Race& b) { return a.day() < b.day(); });
        heatmap_->setRaceDays(first->day(), last->day());
    }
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
