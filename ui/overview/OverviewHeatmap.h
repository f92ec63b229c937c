#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include <QBrush>
#include <QColor>
#include <QRect>
#include <QWidget>

#include "CalendarYear.h"
#include "DailyGoal.h"
#include "SpeedUnit.h"

namespace dovin::ui {

// One year of races per day: a column per week, rows Monday to Sunday, the month names
// above, five shades from no races to the year's busiest day, hatched days before the first
// and after the last race of the range, and under the grid a legend of the race counts each
// shade stands for. With a daily goal, a disc on each day with races says whether it met the
// goal (filled), half of it or more (half filled) or less (empty), over the day's shade, and a
// second line of the legend says so. The cell under the mouse is found by arithmetic; a click
// on a day with races reports its first race and outlines the day.
class OverviewHeatmap : public QWidget {
    Q_OBJECT

  public:
    explicit OverviewHeatmap(QWidget* parent = nullptr);

    // The year shown; it must outlive the widget or the next call.
    void setYear(const dovin::CalendarYear* year);
    const dovin::CalendarYear* year() const { return year_; }
    // The first and the last day with races of the range; the days outside are hatched.
    void setRaceDays(std::int64_t first, std::int64_t last);
    // The daily goal the days are marked against; none marks no day.
    void setGoal(const std::optional<dovin::DailyGoal>& goal);
    const std::optional<dovin::DailyGoal>& goal() const { return goal_; }
    // The day last clicked that had races, while it is in the year shown.
    std::optional<std::int64_t> selectedDay() const { return selectedDay_; }

    // Where a cell of the grid is painted, and the day under a point (nullptr for none).
    QRect cellRect(int column, int row) const;
    const dovin::CalendarDay* dayAt(const QPoint& point) const;
    // The tooltip of a day: its date, races, time and mean speed, and on a day with races its
    // progress towards the goal.
    // The day's mean speed in `unit`.
    static QString dayTip(const dovin::CalendarDay& day, const std::optional<dovin::DailyGoal>& goal = {},
                          dovin::SpeedUnit unit = dovin::SpeedUnit::Cpm);
    // The unit of the days' hints.
    void setUnit(dovin::SpeedUnit unit) { unit_ = unit; }
    static QColor shadeColour(int shade);
    static QColor outlineColour() { return {20, 20, 20}; }
    static QBrush outsideHatch() { return {QColor(176, 182, 192), Qt::BDiagPattern}; }
    static QColor goalColour() { return {255, 190, 0}; }
    // Where the legend is painted: a swatch and its text per shade, then the days outside; with a
    // goal, a second line: a disc and its text per mark.
    QRect legendRect() const;
    // The goal's mark of a day of the year shown; none for a day without races or without a goal.
    std::optional<dovin::GoalMark> markOf(const dovin::CalendarDay& day) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    // "Номер заезда" of the first race of the day clicked.
    void raceClicked(int row);

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // The grid's geometry: its top left corner and the pitch of a cell.
    int pitch() const { return pitchFor(width()); }
    int pitchFor(int width) const;
    QPoint origin() const;
    int columns() const;
    int legendTop() const;
    int legendWidth() const;
    int goalLegendWidth() const;
    int legendLines() const { return goal_ ? 2 : 1; }
    void paintDay(QPainter& painter, const QRect& cell, const dovin::CalendarDay* day) const;
    static void paintMark(QPainter& painter, const QRect& cell, dovin::GoalMark mark);
    void paintGoalLegend(QPainter& painter, int top) const;

    const dovin::CalendarYear* year_ = nullptr;
    std::int64_t firstRaceDay_ = std::numeric_limits<std::int64_t>::min();
    std::int64_t lastRaceDay_ = std::numeric_limits<std::int64_t>::max();
    std::optional<std::int64_t> selectedDay_;
    std::optional<dovin::DailyGoal> goal_;
    dovin::SpeedUnit unit_ = dovin::SpeedUnit::Cpm;
};

}  // namespace dovin::ui
