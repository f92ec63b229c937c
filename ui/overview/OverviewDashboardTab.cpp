/*
 * Shows a scrolled grid of clickable cards, each summing up one figure of the shown races or the
 * whole career, with a sparkline of weekly means under the form card. build() computes one
 * Dashboard of the shown races and passes it to the show methods, which write each card's headline
 * and line. The record card uses the career's dashboard when the range is only part of the career.
 * A click on the record card selects the record race's row; another card calls openExplaining with
 * its index when that is set. On every resize, reflow sets the column count and fitHeight sizes
 * the grid to the height the cards need.
 */
#include "OverviewDashboardTab.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "AccuracyTexts.h"
#include "Calendar.h"
#include "ChartMenu.h"
#include "CompareTable.h"
#include "Controls.h"
#include "CountWords.h"
#include "WindowLanguage.h"
#include "Dashboard.h"
#include "DashboardAccuracyCard.h"
#include "DashboardTexts.h"
#include "DashboardTrend.h"
#include "DateSelection.h"
#include "Formats.h"
#include "GoalProgressText.h"
#include "GoalTexts.h"
#include "Hints.h"
#include "MilestoneProjections.h"
#include "OverviewCompareTab.h"
#include "SpeedUnitView.h"
#include "UiTexts.h"

namespace dovin::ui {

namespace {

constexpr int kCardWidth = 360;  // the narrowest a column of cards gets before one fewer fits
constexpr int kMaxColumns = 4;
// Sizes of the compact cards, and of the roomy ones where the tab has room to spare.
constexpr int kSparklineHeight = 44, kRoomySparklineHeight = 80;
constexpr int kHeadlinePixels = 24, kRoomyHeadlinePixels = 34;
constexpr int kLinePixels = 12, kRoomyLinePixels = 14;
// The roomy sizes apply only when the tab is at least this wide and also at least this tall.
constexpr QSize kRoomyTab(1200, 640);
const QColor kLineColour(40, 100, 200);

// A figure of the core (a count, a mean, a duration) as the shown language writes it.
QString Text(const std::string& cp1251) {
    return dovin::ui::ShownValue(cp1251);
}

// A count with its digits grouped, as the shown language writes it.
QString Grouped(std::int64_t value) {
    return Text(dovin::GroupedDigits(value));
}

// A speed with two decimals and a comma, thousands grouped by blanks: "1 234,57", in `unit`.
QString Mean(double cpm, dovin::SpeedUnit unit) {
    return Text(dovin::GroupedDigits(dovin::FormatSpeed(cpm, unit)));
}

// A day number turned into the core's date text.
QString Date(std::int64_t day) {
    return FromCp1251(dovin::DateText(dovin::DateOfDay(day)));
}

// A count and its noun in the form the number asks for (one, few or many).
QString Counted(std::int64_t n, const QString& one, const QString& few, const QString& many) {
    switch (dovin::CountFormOf(n)) {
        case dovin::CountForm::One:
            return Grouped(n) + QLatin1Char(' ') + one;
        case dovin::CountForm::Few:
            return Grouped(n) + QLatin1Char(' ') + few;
        case dovin::CountForm::Many:
            break;
    }
    return Grouped(n) + QLatin1Char(' ') + many;
}

QString Races(std::int64_t n) {
    return Counted(n, texts::kRaceOne, texts::kRaceFew, texts::kRaceMany);
}

QString Days(std::int64_t n) {
    return Counted(n, texts::kDayOne, texts::kDayFew, texts::kDayMany);
}

}  // namespace

DashboardCard::DashboardCard(const QString& opens, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("dashboardCard"));
    // Hover is enabled so the :hover rule of the style sheet restyles the card under the pointer;
    // the hint names what a click opens.
    setAttribute(Qt::WA_Hover);
    setStyleSheet(QStringLiteral(
        "#dashboardCard { border: 1px solid #c8ccd4; border-radius: 4px; background: #fbfbfc; }"
        "#dashboardCard:hover { border-color: #2864c8; background: #f2f6fd; }"));
    setCursor(Qt::PointingHandCursor);
    SetHint(this, opens);

    headline_ = new QLabel(this);
    headline_->setFont(Tahoma(kHeadlinePixels, true));
    headline_->setWordWrap(true);
    line_ = new QLabel(this);
    line_->setFont(Tahoma(kLinePixels));
    line_->setWordWrap(true);
    SetTextColour(line_, QColor(100, 100, 100));
    // The labels pass mouse events through, so presses and releases land on the card, whose
    // mouseReleaseEvent turns them into clicked().
    for (QLabel* label : {headline_, line_})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 6, 10, 8);
    column->setSpacing(2);
    column->addWidget(headline_);
    column->addWidget(line_);
    // The trailing stretch keeps the text at the card's top; addBelow inserts in front of it.
    column->addStretch(1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

void DashboardCard::setFigures(const QString& headline, const QString& line) {
    headline_->setText(headline);
    line_->setText(line);
}

void DashboardCard::setRoomy(bool roomy) {
    headline_->setFont(Tahoma(roomy ? kRoomyHeadlinePixels : kHeadlinePixels, true));
    line_->setFont(Tahoma(roomy ? kRoomyLinePixels : kLinePixels));
}

void DashboardCard::addBelow(QWidget* widget) {
    // A widget added below also passes mouse events through, and it goes just before the trailing
    // stretch, under the line.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->insertWidget(column->count() - 1, widget);
}

void DashboardCard::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left-button release still inside the card counts, so a press dragged off the card and
    // released elsewhere is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QFrame::mouseReleaseEvent(event);
}

OverviewDashboardTab::OverviewDashboardTab(OverviewContext& context, QWidget* parent)
    : OverviewTab(context, parent) {
    // One hint per card, in the order of the Card indices, since opens[i] goes to cards_[i].
    const QString opens[CardCount] = {texts::kOpensForm,
                                      texts::kOpensCompare,
                                      texts::kSelectsRecordRace,
                                      texts::kOpensBestWindow,
                                      texts::kOpensTab.arg(texts::kTabCalendar),
                                      texts::kOpensTab.arg(texts::kTabMilestones),
                                      texts::kOpensWeeks,
                                      texts::kOpensTab.arg(texts::kTabCalendar),
                                      texts::kOpensTab.arg(texts::kTabAccuracy)};
    auto* inner = new QWidget;
    grid_ = new QGridLayout(inner);
    grid_->setContentsMargins(8, 8, 8, 8);
    grid_->setSpacing(8);
    for (int i = 0; i < CardCount; ++i) {
        auto* card = new DashboardCard(opens[i], inner);
        cards_[static_cast<std::size_t>(i)] = card;
        connect(card, &DashboardCard::clicked, this, [this, i] {
            // The record card selects its race only when showRecord has left a positive row; other
            // cards call openExplaining only when it is set.
            if (i == Record) {
                if (recordRow_ > 0)
                    selectSourceRow(recordRow_);
            } else if (openExplaining) {
                openExplaining(static_cast<Card>(i));
            }
        });
    }

    // A bare chart of the weekly means: no axes, small fixed margins and a transparent background,
    // so it sits inside the form card.
    sparkline_ = new QCustomPlot;
    sparkline_->setObjectName(QStringLiteral("dashboardSparkline"));
    sparkline_->setFixedHeight(kSparklineHeight);
    sparkline_->setBackground(Qt::transparent);
    sparkline_->setAttribute(Qt::WA_OpaquePaintEvent, false);
    sparkline_->axisRect()->setAutoMargins(QCP::msNone);
    sparkline_->axisRect()->setMargins(QMargins(2, 4, 2, 4));
    sparkline_->xAxis->setVisible(false);
    sparkline_->yAxis->setVisible(false);
    QCPGraph* weeks = sparkline_->addGraph();
    weeks->setPen(QPen(kLineColour, 1.5));
    weeks->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, kLineColour, 3));
    cards_[Form]->addBelow(sparkline_);
    new PlotMenu(sparkline_, dialogs(), [this] { sparkline_->replot(); });

    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    // The grid follows the viewport's width and never scrolls sideways; reflow changes the column
    // count instead.
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidget(inner);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(scroll_);
    // Called here so the cards are in the grid before the first resize arrives.
    reflow();
}

void OverviewDashboardTab::build() {
    // The dashboard is built once from the shown races and shared by every card that takes it.
    const dovin::Dashboard board = dovin::BuildDashboard(races());
    showForm(board);
    showLastDays(board);
    // When the range is only part of the career, the record card shows the career record from a
    // second dashboard. It is also passed the range's dashboard for the best in range.
    showRecord(rangeIsPart() ? dovin::BuildDashboard(career()) : board, board);
    showBestAverage();
    showStreak(board);
    showMilestones();
    showWeek(board);
    showGoal();
    ShowAccuracyCard(cards_[Accuracy], races(), rangeIsPart());
    showSparkline();
    // Run last, once every card has its text, so the measured heights match the final contents.
    fitHeight();
}

void OverviewDashboardTab::resizeEvent(QResizeEvent* event) {
    OverviewTab::resizeEvent(event);
    // reflow runs first, so fitHeight measures the grid with its new column count.
    reflow();
    fitHeight();
}

// As many columns as cards of kCardWidth fit, up to kMaxColumns; the cards laid out again
// only when that number changes. Larger figures where the tab has room for them.
void OverviewDashboardTab::reflow() {
    const bool roomy = width() >= kRoomyTab.width() && height() >= kRoomyTab.height();
    // Fonts and the sparkline height are only changed when roominess flips.
    if (roomy != roomy_) {
        roomy_ = roomy;
        for (DashboardCard* card : cards_)
            card->setRoomy(roomy);
        sparkline_->setFixedHeight(roomy ? kRoomySparklineHeight : kSparklineHeight);
    }
    // The 16 pixels are the grid's two 8-pixel margins. At a width of 1100, room is 1084 and 3
    // columns fit; at 300, the quotient is 0 and is raised to 1.
    const int room = std::max(width(), 1) - 16;
    const int columns = std::clamp(room / kCardWidth, 1, kMaxColumns);
    if (columns == columns_)
        return;
    columns_ = columns;
    // The cards are removed and re-added row by row; with 3 columns, card 4 goes to row 1, column
    // 1.
    for (DashboardCard* card : cards_)
        grid_->removeWidget(card);
    // Unused columns get no stretch, so the used ones share the width evenly.
    for (int c = 0; c < kMaxColumns; ++c)
        grid_->setColumnStretch(c, c < columns ? 1 : 0);
    const int rows = (CardCount + columns - 1) / columns;
    for (int r = 0; r <= kMaxColumns * 2; ++r)
        grid_->setRowStretch(r, 0);
    for (int i = 0; i < CardCount; ++i)
        grid_->addWidget(cards_[static_cast<std::size_t>(i)], i / columns, i % columns);
    // The row after the last row of cards takes the spare height, keeping the cards at the top.
    grid_->setRowStretch(rows, 1);
}

// The scroll area would keep the cards as tall as their labels' minimum sizes ask, which
// assume the narrowest card: the cards' height at the width they have instead, at the width
// left beside a scroll bar when they need one.
void OverviewDashboardTab::fitHeight() {
    QWidget* inner = scroll_->widget();
    const int full = scroll_->width();
    int height = grid_->heightForWidth(full);
    // If the cards at full width are taller than the viewport, a vertical scroll bar will take
    // part of that width, so the height is measured again at the narrower width.
    if (height > scroll_->height())
        height = grid_->heightForWidth(full - scroll_->verticalScrollBar()->sizeHint().width());
    inner->setMinimumHeight(std::max(height, 0));  // -1 before the cards have a size
}

void OverviewDashboardTab::showForm(const dovin::Dashboard& board) {
    DashboardCard* card = cards_[Form];
    // Without figures for the last 100 races, the card shows how many races the range holds
    // instead.
    if (!board.last100) {
        card->setFigures(texts::kTooFewRaces,
                         texts::kFormNeeds200.arg(Grouped(static_cast<std::int64_t>(races().races.size()))));
        return;
    }
    const double difference = board.last100->mean - board.last100->previousMean;
    const QString amount = Mean(std::abs(difference), unit());
    QString line = texts::kFormSame;
    // The difference is compared as formatted text, so one that rounds to zero reads as the same.
    // For example, 0,004 shows as "0,00" and gives kFormSame rather than "higher by 0,00".
    if (amount != Mean(0, unit()))
        line = (difference > 0 ? texts::kFormHigher : texts::kFormLower).arg(amount);
    card->setFigures(SpeedWithUnit(board.last100->mean, unit()), line);
}

void OverviewDashboardTab::showLastDays(const dovin::Dashboard& board) {
    const dovin::Dashboard::Days& days = board.last30days;
    DashboardCard* card = cards_[LastDays];
    // No mean means no race in the last 30 days, and no comparison is made.
    if (!days.mean) {
        card->setFigures(texts::kDaysNone, texts::kDaysNoneLine);
        return;
    }
    // The comparison tab's preset, and so its sentence; the 30 days before come from every
    // analysed race, whatever the range's first day.
    const auto [a, b] = dovin::DefaultStretches(races());
    const dovin::AnalysedRaces before = dovin::SelectRaces(career(), a);
    // With no race in the stretch before, the line gives only the count of recent races.
    if (before.races.empty()) {
        card->setFigures(SpeedWithUnit(*days.mean, unit()), texts::kDaysNoneBefore.arg(Races(days.races)));
        return;
    }
    const dovin::StretchFigures figuresA = dovin::FindStretchFigures(before.races);
    const dovin::StretchFigures figuresB = dovin::FindStretchFigures(dovin::SelectRaces(races(), b).races);
    card->setFigures(
        SpeedWithUnit(*days.mean, unit()),
        texts::kDaysAgainst.arg(Races(days.races), Grouped(figuresA.races),
                                SpeedWithUnit(figuresA.meanSpeed, unit()),
                                CompareSentence(dovin::MeanSpeedDifference(figuresA, figuresB), unit())));
}

void OverviewDashboardTab::showRecord(const dovin::Dashboard& career, const dovin::Dashboard& range) {
    const dovin::Dashboard::Record& record = career.record;
    // Kept for the card's click, which passes this row to selectSourceRow.
    recordRow_ = record.row;
    // A racesSince of 0 means the record is the latest race.
    QString line = record.racesSince == 0 ? texts::kRecordLast.arg(Date(record.day))
                                          : texts::kRecordSince.arg(Date(record.day), Races(record.racesSince));
    if (rangeIsPart())
        line += texts::kRangeBest.arg(Text(
            dovin::GroupedDigits(dovin::FormatSpeed(range.record.speed, unit(), dovin::CpmDigits::Whole))));
    cards_[Record]->setFigures(SpeedWithUnit(record.speed, unit(), dovin::CpmDigits::Whole), line);
}

void OverviewDashboardTab::showBestAverage() {
    // The best average of 100 is always the career's; without one, the card says how many races
    // the career has.
    const std::optional<dovin::BestAverage> best = dovin::BestAverageOf100(career());
    if (!best) {
        cards_[BestAverage]->setFigures(
            texts::kTooFewRaces,
            texts::kBestNeeds100.arg(Grouped(static_cast<std::int64_t>(career().races.size()))));
        return;
    }
    QString line = texts::kBestAverage.arg(Date(best->day));
    if (rangeIsPart()) {
        // In a partial range, the range's best average is added, or a text saying the range has
        // none.
        const std::optional<dovin::BestAverage> inRange = dovin::BestAverageOf100(races());
        line += inRange ? texts::kRangeBestAverage.arg(SpeedWithUnit(inRange->mean, unit()))
                        : texts::kRangeBestAverageNone;
    }
    cards_[BestAverage]->setFigures(SpeedWithUnit(best->mean, unit()), line);
}

void OverviewDashboardTab::showStreak(const dovin::Dashboard& board) {
    cards_[Streak]->setFigures(
        Days(board.currentStreak),
        texts::kStreakLine.arg(Date(dovin::LatestDay(races().races)), Days(board.longestStreak)));
}

void OverviewDashboardTab::showMilestones() {
    const dovin::RaceCountProjection raceCount = dovin::ProjectRaceCount(career());
    const dovin::AverageProjection average = dovin::ProjectAverage(career(), unit());
    const dovin::MilestoneDates dates = dovin::ProjectMilestoneDates(career(), raceCount, average);
    QString headline, line;
    // An unset race-count target means every milestone is reached; a target without a projected
    // day is shown as not soon.
    if (!raceCount.target) {
        headline = texts::kMilestoneAllReached;
        line = texts::kMilestoneAllReachedLine;
    } else if (dates.raceCountDay) {
        headline = Date(*dates.raceCountDay);
        line = texts::kMilestoneRaceCount.arg(Grouped(*raceCount.target), Races(raceCount.remaining));
    } else {
        headline = texts::kMilestoneNotSoon;
        line = texts::kMilestoneRaceCountFar.arg(Grouped(*raceCount.target), Races(raceCount.remaining));
    }
    line += QStringLiteral("; ");
    // The average part follows after "; ". Its target is divided by CpmPerUnit to show it in the
    // chosen unit.
    if (!average.defined)
        line += texts::kMilestoneAverageUndefined;
    else if (dates.averageDay)
        line += texts::kMilestoneAverageOn.arg(Grouped(average.target / dovin::CpmPerUnit(unit())),
                                               Date(*dates.averageDay));
    else
        line += texts::kMilestoneAverageNot.arg(Grouped(average.target / dovin::CpmPerUnit(unit())));
    cards_[Milestones]->setFigures(headline, line);
}

void OverviewDashboardTab::showWeek(const dovin::Dashboard& board) {
    const std::int64_t latest = dovin::LatestDay(races().races);
    cards_[Week]->setFigures(Races(board.weekRaces),
                             texts::kWeekLine.arg(Date(latest - dovin::Weekday(latest)),
                                                  Text(dovin::FormatDuration(board.weekSeconds))));
}

void OverviewDashboardTab::showGoal() {
    const std::optional<dovin::DailyGoal> goal = this->goal().goal();
    DashboardCard* card = cards_[Goal];
    // With no goal set, the card gives the none texts and no progress is computed.
    if (!goal) {
        card->setFigures(texts::kGoalCardNone, texts::kGoalCardNoneLine);
    } else {
        const dovin::GoalProgress latest = dovin::LatestDayProgress(races(), *goal);
        const dovin::GoalStreaks streaks = dovin::BuildGoalStreaks(races(), *goal);
        const QString done = GoalProgressText(*goal, latest);
        // The headline says the goal is met, or else shows the progress made. The line uses the
        // in-range wording when the range is part of the career, and both streaks are counted
        // against the goal.
        card->setFigures(latest.met ? texts::kGoalCardMet : done,
                         (rangeIsPart() ? texts::kGoalCardLineInRange : texts::kGoalCardLine)
                             .arg(Date(dovin::LatestDay(races().races)), done)
                             .arg(latest.percent)
                             .arg(Days(streaks.current.days), Days(streaks.longest.days)));
    }
    fitHeight();  // the card's text may take more lines or fewer than before
}

// A week without races is a gap in the line (NaN), not a point drawn between its neighbours.
void OverviewDashboardTab::showSparkline() {
    const dovin::WeeklyMeans weekly = dovin::BuildWeeklyMeans(races());
    QVector<double> keys, values;
    // low and high start at the opposite extremes, so the first defined mean sets both.
    double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
    for (std::size_t week = 0; week < weekly.means.size(); ++week) {
        keys << static_cast<double>(week);
        std::optional<double> mean = weekly.means[week];
        if (mean)
            mean = dovin::InUnit(*mean, unit());
        values << (mean ? *mean : std::numeric_limits<double>::quiet_NaN());
        if (mean) {
            low = std::min(low, *mean);
            high = std::max(high, *mean);
        }
    }
    sparkline_->graph(0)->setData(keys, values, /*alreadySorted*/ true);
    // Keys are week indices; the half-week margins keep the first and last points off the edges.
    sparkline_->xAxis->setRange(-0.5, static_cast<double>(weekly.means.size()) - 0.5);
    // The padding is 8 % of the spread but at least InUnit(1.0, unit()), so a flat series of equal
    // means still gets a non-empty range. Means from 50 to 60 give 0.8 or that minimum, whichever
    // is larger.
    const double pad = std::max((high - low) * 0.08, dovin::InUnit(1.0, unit()));
    sparkline_->yAxis->setRange(low - pad, high + pad);
    sparkline_->replot();
}

}  // namespace dovin::ui
