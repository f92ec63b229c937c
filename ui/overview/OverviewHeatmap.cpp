/*
 * Paints one calendar year as a grid of square cells whose pitch follows the widget's width, with
 * day names to the left, month names above and one legend line below, or two with a goal. The
 * geometry helpers origin, pitchFor, cellRect and legendRect are shared by painting, by hit
 * testing in dayAt, by tooltips and by the size hints, so all of these agree on where a cell is.
 * Whenever the width, the year or the presence of a goal changes, heightForWidth is applied as a
 * fixed height. The year is only pointed to, not owned, and selectedDay_ is dropped when a new
 * year does not hold it, because paintEvent finds the selected cell by its offset from the year's
 * first day. A click on a day with races outlines it and emits that day's first race row.
 */
#include "OverviewHeatmap.h"

#include <algorithm>

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "CalendarShades.h"
#include "GoalProgressText.h"
#include "GoalTexts.h"
#include "Language.h"
#include "TextCodec.h"
#include "UiTexts.h"

namespace dovin::ui {

namespace {

// The cell pitch is clamped to this range whatever the width.
constexpr int kLeastPitch = 11;
constexpr int kMostPitch = 26;
constexpr int kCellGap = 2;
constexpr int kRows = 7;
constexpr int kMargin = 6;
// Used as the column count while no year is set, so the size hints do not shrink before a year
// arrives.
constexpr int kWidestYear = 54;  // week columns of the widest year
// In the same order as the three legend names in paintGoalLegend, which pairs them by index.
constexpr dovin::GoalMark kGoalMarks[] = {dovin::GoalMark::Met, dovin::GoalMark::Partly, dovin::GoalMark::Missed};

}  // namespace

OverviewHeatmap::OverviewHeatmap(QWidget* parent) : QWidget(parent) {
    // Tracking makes mouseMoveEvent arrive without a pressed button, so the cursor shape can
    // follow the days.
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void OverviewHeatmap::setYear(const dovin::CalendarYear* year) {
    year_ = year;
    // The outline goes with a year that does not hold its day.
    if (year_ == nullptr || year_->days.empty() || !selectedDay_ ||
        *selectedDay_ < year_->days.front().dayNumber || *selectedDay_ > year_->days.back().dayNumber)
        selectedDay_.reset();
    // A new year may have a different column count and so a different pitch, so the height is
    // pinned again to what the current width needs.
    updateGeometry();
    setFixedHeight(heightForWidth(width()));
    update();
}

void OverviewHeatmap::setRaceDays(std::int64_t first, std::int64_t last) {
    // Until this is called, the bounds span every int64 value.
    firstRaceDay_ = first;
    lastRaceDay_ = last;
    update();
}

void OverviewHeatmap::setGoal(const std::optional<dovin::DailyGoal>& goal) {
    // Only gaining or losing a goal changes the legend's line count and so the height; a goal that
    // changes value only needs a repaint.
    const bool lines = goal.has_value() != goal_.has_value();
    goal_ = goal;
    if (lines) {
        updateGeometry();
        setFixedHeight(heightForWidth(width()));
    }
    update();
}

std::optional<dovin::GoalMark> OverviewHeatmap::markOf(const dovin::CalendarDay& day) const {
    // A day without races gets no mark even when there is a goal.
    if (!goal_ || day.races == 0)
        return std::nullopt;
    return dovin::MarkOf(dovin::ProgressOfDay(*goal_, day.races, day.timeSeconds));
}

int OverviewHeatmap::columns() const {
    return year_ != nullptr ? year_->columns : kWidestYear;
}

// Labels take a column left of the grid, the month names a line above it and the legend
// a line below; the cells are square, as wide as the width allows.
int OverviewHeatmap::pitchFor(int width) const {
    // For example, with a width of 800, an origin x of 40 and a margin of 6, (800 - 40 - 6) / 54
    // is 13 pixels, which already lies within 11 to 26.
    const int byWidth = (width - origin().x() - kMargin) / columns();
    return std::clamp(byWidth, kLeastPitch, kMostPitch);
}

int OverviewHeatmap::heightForWidth(int width) const {
    const QFontMetrics metrics(font());
    // One line for the month names plus the legend lines, each a text height and a margin; for
    // example, a font height of 14, no goal and a pitch of 13 give 2 * 20 + 7 * 13 + 6 = 137.
    return (1 + legendLines()) * (metrics.height() + kMargin) + kRows * pitchFor(width) + kMargin;
}

QPoint OverviewHeatmap::origin() const {
    const QFontMetrics metrics(font());
    // The day names' column: as wide as the first name in Russian, as it always was; in English as the widest.
    int names = metrics.horizontalAdvance(texts::kWeekdayNames[0]);
    // Only English widens the column to its widest weekday name.
    if (dovin::ShownLanguage() == dovin::Language::English)
        for (const TranslatedText& name : texts::kWeekdayNames)
            names = std::max(names, metrics.horizontalAdvance(name));
    // The label column gets a margin on each side, which paintEvent mirrors by drawing the names
    // at kMargin with a width of at.x() - 2 * kMargin.
    return {names + 2 * kMargin, metrics.height() + kMargin};
}

QRect OverviewHeatmap::cellRect(int column, int row) const {
    const int p = pitch();
    const QPoint at = origin();
    // Each cell is the pitch less the gap, so the 2-pixel gap falls to the right of and below
    // every cell.
    return {at.x() + column * p, at.y() + row * p, p - kCellGap, p - kCellGap};
}

const dovin::CalendarDay* OverviewHeatmap::dayAt(const QPoint& point) const {
    if (year_ == nullptr)
        return nullptr;
    const int p = pitch();
    const QPoint local = point - origin();
    if (local.x() < 0 || local.y() < 0)
        return nullptr;
    // For example, with a pitch of 13, a local x of 30 is column 2 at offset 4, inside the cell,
    // while a local x of 25 leaves an offset of 12, which is at least 11 and so lies in the gap.
    const int column = local.x() / p;
    const int row = local.y() / p;
    // The gap between cells belongs to no day.
    if (row >= kRows || column >= year_->columns || local.x() % p >= p - kCellGap ||
        local.y() % p >= p - kCellGap)
        return nullptr;
    return year_->at(column, row);
}

QString OverviewHeatmap::dayTip(const dovin::CalendarDay& day, const std::optional<dovin::DailyGoal>& goal,
                                dovin::SpeedUnit unit) {
    if (day.races == 0)
        return texts::kCalendarTipEmpty.arg(FromCp1251(day.dateText));
    QString tip =
        texts::kCalendarTip.arg(FromCp1251(day.dateText))
            .arg(day.races)
            .arg(ShownValue(day.time), ShownValue(unit == dovin::SpeedUnit::Cpm
                                                      ? day.meanSpeedText
                                                      : dovin::FormatSpeed(day.meanSpeed, unit)));
    if (goal)
        tip += GoalTipLine(*goal, dovin::ProgressOfDay(*goal, day.races, day.timeSeconds));
    return tip;
}

QColor OverviewHeatmap::shadeColour(int shade) {
    static const QColor shades[] = {QColor(218, 222, 228), QColor(198, 228, 139), QColor(123, 201, 111),
                                    QColor(35, 154, 59), QColor(25, 97, 39)};
    // Shades outside 0 to 4 take the colour of the nearest end.
    return shades[std::clamp(shade, 0, 4)];
}

QSize OverviewHeatmap::sizeHint() const {
    // Prefers a 16-pixel pitch.
    const int width = origin().x() + columns() * 16 + kMargin;
    return {width, heightForWidth(width)};
}

QSize OverviewHeatmap::minimumSizeHint() const {
    const QFontMetrics metrics(font());
    // The minimum width is the larger of the grid at the least pitch and the legend line; the
    // minimum height uses the same formula as heightForWidth at the least pitch.
    return {std::max(origin().x() + columns() * kLeastPitch, origin().x() + legendRect().width()) + kMargin,
            (1 + legendLines()) * (metrics.height() + kMargin) + kRows * kLeastPitch + kMargin};
}

int OverviewHeatmap::legendTop() const {
    return origin().y() + kRows * pitch() + kMargin;
}

// The swatches are as large as the legend's text is high.
int OverviewHeatmap::legendWidth() const {
    const QFontMetrics metrics(font());
    const int swatch = metrics.height() - 2;
    int width = metrics.horizontalAdvance(texts::kCalendarLegendTitle) + kMargin;
    // This loop must match the legend loop in paintEvent step for step, or legendRect and
    // minimumSizeHint will misjudge the painted width; without a year the legend is built for a
    // busiest count of 0.
    for (const ShadeLegendEntry& entry : ShadeLegend(year_ != nullptr ? year_->busiest : 0))
        width += swatch + 4 + metrics.horizontalAdvance(entry.text) + 2 * kMargin;
    return width + swatch + 4 + metrics.horizontalAdvance(texts::kCalendarOutside);
}

int OverviewHeatmap::goalLegendWidth() const {
    if (!goal_)
        return 0;
    const QFontMetrics metrics(font());
    const int swatch = metrics.height() - 2;
    int width = metrics.horizontalAdvance(texts::kGoalLegendTitle) + kMargin;
    // This mirrors paintGoalLegend's layout for the same reason.
    for (const TranslatedText* text : {&texts::kGoalLegendMet, &texts::kGoalLegendPartly, &texts::kGoalLegendMissed})
        width += swatch + 4 + metrics.horizontalAdvance(*text) + 2 * kMargin;
    return width;
}

QRect OverviewHeatmap::legendRect() const {
    const int line = QFontMetrics(font()).height();
    // For example, two lines at a text height of 14 give 2 * 14 + 1 * 6 = 34 pixels.
    return {origin().x(), legendTop(), std::max(legendWidth(), goalLegendWidth()),
            legendLines() * line + (legendLines() - 1) * kMargin};
}

void OverviewHeatmap::paintDay(QPainter& painter, const QRect& cell, const dovin::CalendarDay* day) const {
    // A null day, which is the legend's swatch, and days outside the race days are painted white
    // and then hatched, so the legend's sample matches the grid.
    if (day == nullptr || PlaceOfDay(day->dayNumber, firstRaceDay_, lastRaceDay_) != DayPlace::AmongRaces) {
        painter.fillRect(cell, Qt::white);
        painter.fillRect(cell, outsideHatch());
        return;
    }
    painter.fillRect(cell, shadeColour(day->shade));
    if (const std::optional<dovin::GoalMark> mark = markOf(*day))
        paintMark(painter, cell, *mark);
}

// A disc in the middle of the cell, ringed dark so that it reads on every shade: filled for a
// day that met the goal, its left half filled for half of it or more, empty for less.
void OverviewHeatmap::paintMark(QPainter& painter, const QRect& cell, dovin::GoalMark mark) {
    // At least 7 pixels, so that half a disc still reads in the smallest cells.
    const int size = std::min(std::max(7, cell.width() * 3 / 5), cell.width());
    const QRectF disc(cell.left() + (cell.width() - size) / 2.0, cell.top() + (cell.height() - size) / 2.0, size,
                      size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mark == dovin::GoalMark::Met ? goalColour() : QColor(Qt::white));
    painter.drawEllipse(disc);
    if (mark == dovin::GoalMark::Partly) {
        painter.setBrush(goalColour());
        // Qt's angles are in sixteenths of a degree: starting at the top and sweeping 180 degrees
        // counterclockwise fills the left half.
        painter.drawPie(disc, 90 * 16, 180 * 16);
    }
    // The outline is drawn last so that it sits over both fills.
    painter.setPen(QPen(outlineColour(), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(disc);
    painter.restore();
}

void OverviewHeatmap::paintGoalLegend(QPainter& painter, int top) const {
    const QFontMetrics metrics(font());
    const int swatch = metrics.height() - 2;
    const int baseline = top + metrics.ascent();
    int x = origin().x();
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(x, baseline, texts::kGoalLegendTitle);
    x += metrics.horizontalAdvance(texts::kGoalLegendTitle) + kMargin;
    const TranslatedText* names[] = {&texts::kGoalLegendMet, &texts::kGoalLegendPartly, &texts::kGoalLegendMissed};
    for (std::size_t i = 0; i < std::size(kGoalMarks); ++i) {
        const QRect cell(x, top + 1, swatch, swatch);
        // Each sample disc sits on a middle shade so that it looks as it does on a day.
        painter.fillRect(cell, shadeColour(2));
        paintMark(painter, cell, kGoalMarks[i]);
        x += swatch + 4;
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(x, baseline, *names[i]);
        x += metrics.horizontalAdvance(*names[i]) + 2 * kMargin;
    }
}

void OverviewHeatmap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int p = pitch();
    const QPoint at = origin();
    painter.setPen(palette().color(QPalette::WindowText));
    // Only every second weekday is named, in rows 0, 2, 4 and 6.
    for (int row = 0; row < kRows; row += 2)
        painter.drawText(QRect(kMargin, at.y() + row * p, at.x() - 2 * kMargin, p - kCellGap),
                         Qt::AlignLeft | Qt::AlignVCenter, texts::kWeekdayNames[row]);
    if (year_ == nullptr)
        return;
    for (int month = 0; month < 12; ++month)
        painter.drawText(at.x() + year_->monthColumns[static_cast<std::size_t>(month)] * p,
                         at.y() - kMargin / 2 - metrics.descent(), texts::kMonthNames[month]);
    painter.setPen(Qt::NoPen);
    for (const dovin::CalendarDay& day : year_->days)
        paintDay(painter, cellRect(day.column, day.row), &day);
    if (selectedDay_) {
        const dovin::CalendarDay& day =
            year_->days[static_cast<std::size_t>(*selectedDay_ - year_->days.front().dayNumber)];
        painter.setPen(QPen(outlineColour(), 2));
        painter.setBrush(Qt::NoBrush);
        // The half-pixel shift places the 2-pixel pen on whole pixels around the cell.
        painter.drawRect(QRectF(cellRect(day.column, day.row)).adjusted(-0.5, -0.5, -0.5, -0.5));
    }

    // The legend under the grid: the race counts of each shade, then the days outside.
    const QRect legend = legendRect();
    const int swatch = metrics.height() - 2;
    const int baseline = legend.top() + metrics.ascent();
    int x = legend.left();
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(x, baseline, texts::kCalendarLegendTitle);
    x += metrics.horizontalAdvance(texts::kCalendarLegendTitle) + kMargin;
    for (const ShadeLegendEntry& entry : ShadeLegend(year_->busiest)) {
        painter.fillRect(QRect(x, legend.top() + 1, swatch, swatch), shadeColour(entry.shade));
        x += swatch + 4;
        painter.drawText(x, baseline, entry.text);
        x += metrics.horizontalAdvance(entry.text) + 2 * kMargin;
    }
    // The sample for the days outside goes through paintDay, so it uses the same hatch as the
    // grid.
    paintDay(painter, QRect(x, legend.top() + 1, swatch, swatch), nullptr);
    painter.drawText(x + swatch + 4, baseline, texts::kCalendarOutside);
    if (goal_)
        paintGoalLegend(painter, legend.top() + metrics.height() + kMargin);
}

bool OverviewHeatmap::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Passing the cell's rectangle makes Qt hide the tip once the pointer leaves that cell.
        if (const dovin::CalendarDay* day = dayAt(help->pos()))
            QToolTip::showText(help->globalPos(), dayTip(*day, goal_, unit_), this,
                               cellRect(day->column, day->row));
        else
            QToolTip::hideText();
        // The event is consumed in both branches, so QWidget's own tooltip handling never runs.
        return true;
    }
    return QWidget::event(event);
}

// Square cells: the height follows the width.
void OverviewHeatmap::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int wanted = heightForWidth(width());
    // It is set only on a change, so a resize does not trigger further resizes.
    if (height() != wanted)
        setFixedHeight(wanted);
}

void OverviewHeatmap::mouseMoveEvent(QMouseEvent* event) {
    const dovin::CalendarDay* day = dayAt(event->position().toPoint());
    // The hand cursor appears on exactly the days that mouseReleaseEvent acts on.
    setCursor(day != nullptr && day->races > 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void OverviewHeatmap::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const dovin::CalendarDay* day = dayAt(event->position().toPoint());
    // Empty days change neither the selection nor the signal.
    if (day != nullptr && day->races > 0) {
        selectedDay_ = day->dayNumber;
        update();
        emit raceClicked(day->firstRaceRow);
    }
}

}  // namespace dovin::ui
