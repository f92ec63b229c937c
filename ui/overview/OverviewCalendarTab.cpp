/*
 * Builds the calendar tab: a year selector and a daily goal editor above a heatmap of the chosen
 * year and a table of goal streaks, laid side by side or one under the other depending on width.
 * The goal lives in the tab's goal() choice. Each edit, whether from the editor or from a streaks
 * command through showTable, runs setGoal and then takeGoal, which passes the goal to the heatmap
 * and, once built, rebuilds the streaks. Where the kind may change, showGoal runs between the two
 * to bring the editor in line.
 */
#include "OverviewCalendarTab.h"

#include <algorithm>
#include <stdexcept>

#include <QBoxLayout>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "Controls.h"
#include "GoalTexts.h"
#include "Hints.h"
#include "Numbers.h"
#include "OverviewHeatmap.h"
#include "TextCodec.h"
#include "UiTexts.h"

namespace dovin::ui {

namespace {

constexpr const char* kGoalMinutesOption = "goal-minutes";
constexpr const char* kGoalRacesOption = "goal-races";

// The streaks table's options for a goal, as the command line gives them.
dovin::CareerOptionValues GoalOptions(const std::optional<dovin::DailyGoal>& goal) {
    if (!goal)
        return {};
    return {{goal->kind == dovin::GoalKind::Minutes ? kGoalMinutesOption : kGoalRacesOption,
             std::to_string(goal->amount)}};
}

// The streaks' option of a goal of the kind given, with its label and unit.
const dovin::CareerOption& GoalOption(const dovin::CareerTable& streaks, dovin::GoalKind kind) {
    const std::string name = kind == dovin::GoalKind::Minutes ? kGoalMinutesOption : kGoalRacesOption;
    for (const dovin::CareerOption& option : streaks.options)
        if (option.name == name)
            return option;
    // The constructor looks up the minutes option and showGoal looks up the chosen kind's, so a
    // streaks table without that option throws from there.
    throw std::out_of_range("streaks have no option " + name);
}

}  // namespace

OverviewCalendarTab::OverviewCalendarTab(OverviewContext& context, QWidget* parent)
    : OverviewTab(context, parent) {
    auto* selector = new QHBoxLayout;
    selector->setContentsMargins(4, 4, 4, 0);
    selector->addWidget(new QLabel(texts::kCalendarYear, this));
    year_ = new QComboBox(this);
    selector->addWidget(year_);
    selector->addSpacing(16);
    const dovin::CareerTable& streaks = dovin::CareerTableNamed("streaks");
    // The minutes option's label names the editor for both kinds.
    auto* goalLabel = new QLabel(ShownText(GoalOption(streaks, dovin::GoalKind::Minutes).label), this);
    SetHint(goalLabel, texts::kGoalEditorHint);
    selector->addWidget(goalLabel);
    goalKind_ = new QComboBox(this);
    goalKind_->setObjectName(QStringLiteral("goalKind"));
    // This first item has no data, which the kind handler reads as no goal.
    goalKind_->addItem(texts::kGoalNone);
    goalKind_->addItem(texts::kGoalByMinutes, static_cast<int>(dovin::GoalKind::Minutes));
    goalKind_->addItem(texts::kGoalByRaces, static_cast<int>(dovin::GoalKind::Races));
    selector->addWidget(goalKind_);
    goalAmount_ = new QSpinBox(this);
    goalAmount_->setObjectName(QStringLiteral("goalAmount"));
    // A typed number counts once it is entered, not at every digit.
    goalAmount_->setKeyboardTracking(false);
    selector->addWidget(goalAmount_);
    connect(goalKind_, &QComboBox::currentIndexChanged, this, [this] {
        // The choice keeps an amount for each kind, so switching kinds brings back that kind's
        // last amount.
        GoalChoice choice = goal();
        const QVariant kind = goalKind_->currentData();
        choice.kind = kind.isValid() ? std::optional(static_cast<dovin::GoalKind>(kind.toInt())) : std::nullopt;
        setGoal(choice);
        // setGoal comes first because showGoal reads goal() to set the spin box's range, suffix
        // and amount for the new kind.
        showGoal();
        takeGoal();
    });
    connect(goalAmount_, &QSpinBox::valueChanged, this, [this](int amount) {
        GoalChoice choice = goal();
        // With no goal the box is hidden, and a value change then changes nothing.
        if (!choice.kind)
            return;
        (*choice.kind == dovin::GoalKind::Minutes ? choice.minutes : choice.races) = amount;
        setGoal(choice);
        takeGoal();
    });
    auto* hint = new QLabel(texts::kCalendarHint, this);
    SetTextColour(hint, Qt::darkGray);
    // The hint takes the room the year and the goal leave; where that is narrow it wraps.
    hint->setWordWrap(true);
    // An Ignored width lets the layout shrink the hint below its text's width.
    hint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    selector->addSpacing(16);
    selector->addWidget(hint, 1);
    connect(year_, &QComboBox::currentIndexChanged, this, [this] {
        if (built())
            showYear();
    });

    heatmap_ = new OverviewHeatmap(this);
    heatmap_->setUnit(unit());
    connect(heatmap_, &OverviewHeatmap::raceClicked, this, [this](int row) { selectSourceRow(row); });

    streaks_ = new OverviewTable(dialogs(), streaks);
    auto* caption = new QLabel(texts::kStreaksCaption, streaks_);
    caption->setFont(Tahoma(11, true));
    streaks_->bar()->insertWidget(0, caption);
    // A fixed height keeps the table at its own size rather than stretching it.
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
    // Example: hints of 700 and 300 pixels with a spacing of 12 need 1020 pixels; at 1019 the
    // streaks go under the year.
    const int comfortable =
        heatmap_->sizeHint().width() + body_->spacing() + streaks_->sizeHint().width() + 8;
    body_->setDirection(width() >= comfortable ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void OverviewCalendarTab::showGoal() {
    const GoalChoice& choice = goal();
    // Blocked signals keep the changes below from reaching the handlers, which would otherwise set
    // and take the goal again.
    const QSignalBlocker quietKind(goalKind_);
    const QSignalBlocker quietAmount(goalAmount_);
    // Index 0 is the no-goal item.
    goalKind_->setCurrentIndex(choice.kind ? goalKind_->findData(static_cast<int>(*choice.kind)) : 0);
    goalAmount_->setVisible(choice.kind.has_value());
    if (!choice.kind)
        return;
    const bool minutes = *choice.kind == dovin::GoalKind::Minutes;
    // The range is set before the value, so the amount is clamped to this kind's range and not the
    // previous kind's.
    goalAmount_->setRange(static_cast<int>(dovin::kMinGoal),
                          static_cast<int>(minutes ? dovin::kMaxGoalMinutes : dovin::kMaxGoalRaces));
    goalAmount_->setSuffix(ShownText(GoalOption(streaks_->entry(), *choice.kind).unit));
    goalAmount_->setValue(minutes ? choice.minutes : choice.races);
}

void OverviewCalendarTab::takeGoal() {
    heatmap_->setGoal(goal().goal());
    // Until the first build only the heatmap takes the goal; build shows the streaks itself.
    if (built())
        showStreaks();
}

void OverviewCalendarTab::showStreaks() {
    streaks_->setTable(streaks_->entry().build(races(), GoalOptions(goal().goal())));
}

OverviewTable* OverviewCalendarTab::showTable(const std::string& command, const dovin::CareerOptionValues& values) {
    if (command != streaks_->entry().command)
        return OverviewTab::showTable(command, values);
    GoalChoice choice = goal();
    // When both options are given, races is taken second and wins the kind, though each valid
    // amount is still stored.
    for (const auto& [option, kind] : {std::pair{kGoalMinutesOption, dovin::GoalKind::Minutes},
                                       std::pair{kGoalRacesOption, dovin::GoalKind::Races}}) {
        const auto given = values.find(option);
        if (given == values.end())
            continue;
        const std::optional<std::int32_t> amount = dovin::ParseInt32(given->second);
        const std::int64_t most = kind == dovin::GoalKind::Minutes ? dovin::kMaxGoalMinutes : dovin::kMaxGoalRaces;
        if (!amount || *amount < dovin::kMinGoal || *amount > most)
            continue;  // the command line refuses it
        choice.kind = kind;
        (kind == dovin::GoalKind::Minutes ? choice.minutes : choice.races) = *amount;
    }
    // The streaks are rebuilt from the goal alone; the other given values are not used.
    setGoal(choice);
    showGoal();
    takeGoal();
    return streaks_;
}

void OverviewCalendarTab::build() {
    showGoal();
    heatmap_->setGoal(goal().goal());
    showStreaks();
    if (!races().races.empty()) {
        // Finds the earliest and latest race days, compared by day; with no races the heatmap is
        // given none.
        const auto [first, last] = std::minmax_element(
            races().races.begin(), races().races.end(),
            [](const dovin::Race& a, const dovin::Race& b) { return a.day() < b.day(); });
        heatmap_->setRaceDays(first->day(), last->day());
    }
    // Signals stay quiet while the list is refilled, so showYear runs once, below, and not once
    // for each item added.
    const QSignalBlocker quiet(year_);
    year_->clear();
    for (int year : dovin::CalendarYears(races()))
        year_->addItem(QString::number(year), year);
    year_->setCurrentIndex(year_->count() - 1);  // the latest year
    showYear();
}

void OverviewCalendarTab::showYear() {
    // With no year chosen, as when the list is empty, the heatmap is cleared.
    if (year_->currentIndex() < 0) {
        heatmap_->setYear(nullptr);
        return;
    }
    // The year is kept in the member shown_, and the heatmap is given its address.
    shown_ = dovin::BuildCalendarYear(races(), year_->currentData().toInt());
    heatmap_->setYear(&shown_);
}

}  // namespace dovin::ui
