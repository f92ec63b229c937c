#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include <QBrush>
#include <QColor>
#include <QRect>
#include <QWidget>

#include "CalendarYear.h"

namespace dovin::ui {

// One year of races per day: a column per week, rows Monday to Sunday, the month names
// above, five shades from no races to the year's busiest day, hatched days before the first
// and after the last race of the range, and under the grid a legend of the race counts each
// shade stands for. The cell under the mouse is found by arithmetic; a click on a day with
// races reports its first race and outlines the day.
class OverviewHeatmap : public QWidget {
    Q_OBJECT

  public:
    explicit OverviewHeatmap(QWidget* parent = nullptr);

    // The year shown; it must outlive the widget or the next call.
    void setYear(const dovin::CalendarYear* year);
    const dovin::CalendarYear* year() const { return year_; }
    // The first and the last day with races of the range; the days outside are hatched.
    void setRaceDays(std::int64_t first, std::int64_t last);
    // The day last clicked that had races, while it is in the year shown.
    std::optional<std::int64_t> selectedDay() const { return selectedDay_; }

    // Where a cell of the grid is painted, and the day under a point (nullptr for none).
    QRect cellRect(int column, int row) const;
    const dovin::CalendarDay* dayAt(const QPoint& point) const;
    // The tooltip of a day: its date, races, time and mean speed.
    static QString dayTip(const dovin::CalendarDay& day);
    static QColor shadeColour(int shade);
    static QColor outlineColour() { return {20, 20, 20}; }
    static QBrush outsideHatch() { return {QColor(176, 182, 192), Qt::BDiagPattern}; }
    // Where the legend is painted: a swatch and its text per shade, then the days outside.
    QRect legendRect() const;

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
    void paintDay(QPainter& painter, const QRect& cell, const dovin::CalendarDay* day) const;

    const dovin::CalendarYear* year_ = nullptr;
    std::int64_t firstRaceDay_ = std::numeric_limits<std::int64_t>::min();
    std::int64_t lastRaceDay_ = std::numeric_limits<std::int64_t>::max();
    std::optional<std::int64_t> selectedDay_;
};

}  // namespace dovin::ui
