/*
 * Shows the player's form as a table of form windows above a chart. The chart plots per-race
 * speeds, three rolling means, a step line of the personal best and an optional error-percent line
 * on the right axis. The constructor builds widgets and toggles only. build() computes the rows
 * and series, creates the graphs, the ticker, the highlight rectangle and the cursor, and opens on
 * the latest races. The full series stay in series_. updateRacePoints() reduces them to the
 * visible range and the plot's width on every x-range change and resize, and fitValueAxis() then
 * sizes the value axes. The event filter on the plot drives the red cursor and the readout.
 */
#include "OverviewFormTab.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSplitter>
#include <QVBoxLayout>

#include "AccuracyTexts.h"
#include "ChartMarks.h"
#include "ChartMenu.h"
#include "ColumnEnvelope.h"
#include "Controls.h"
#include "Hints.h"
#include "RecentAccuracy.h"
#include "SpeedUnitView.h"
#include "UiTexts.h"
#include "UnitTexts.h"

namespace dovin::ui {

namespace {

// The name is held by reference to a long-lived text constant. Look() returns the entries in line
// order: races, the means of 10, 100 and 1000, then the best.
struct LineLook {
    const QString& name;
    QColor colour;
};

// There is no bounds check, so the line must be from 0 to 4.
const LineLook& Look(int line) {
    static const LineLook looks[] = {
        {texts::kFormRaces, QColor(110, 140, 200)}, {texts::kFormMean10, QColor(240, 150, 40)},
        {texts::kFormMean100, QColor(30, 150, 60)}, {texts::kFormMean1000, QColor(20, 40, 160)},
        {texts::kFormBest, QColor(210, 30, 30)},
    };
    return looks[line];
}

const QColor kErrorLineColour(200, 60, 40);
constexpr std::size_t kErrorWindow = 100;

// Makes a 12×12 transparent icon with a 10×4 bar of the colour across its middle, as a legend
// swatch for the check boxes.
QIcon Swatch(const QColor& colour) {
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(1, 4, 10, 4, colour);
    return QIcon(pixmap);
}

// A step line needs only the points where it steps, and its last one: the same picture
// from a few hundred points instead of a million.
QVector<QCPGraphData> StepPoints(const dovin::LargeVector<double>& values) {
    QVector<QCPGraphData> points;
    // The values 5, 5, 7, 7, 7 keep the points at 0, 2 and 4: the first point, the step, and the
    // last point.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (i == 0 || i + 1 == values.size() || values[i] != values[i - 1])
            points.append(QCPGraphData(static_cast<double>(i), values[i]));
    return points;
}

}  // namespace

OverviewFormTab::OverviewFormTab(OverviewContext& context, QWidget* parent) : OverviewTab(context, parent) {
    table_ = new OverviewTable(dialogs(), dovin::CareerTableNamed("form"));
    SetHint(table_->grid(), texts::kFormDoubleClickHint);
    connect(table_->grid(), &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { showBestWindow(table_->definedRow(index)); });

    auto* chart = new QWidget;
    auto* chartColumn = new QVBoxLayout(chart);
    chartColumn->setContentsMargins(0, 0, 0, 0);
    chartColumn->setSpacing(2);
    auto* toggles = new QHBoxLayout;
    toggles->setContentsMargins(6, 0, 6, 0);
    for (int line = 0; line < LineCount; ++line) {
        auto* box = new QCheckBox(Look(line).name, chart);
        box->setIcon(Swatch(Look(line).colour));
        box->setChecked(true);
        toggles->addWidget(box);
        toggles_[static_cast<std::size_t>(line)] = box;
        connect(box, &QCheckBox::toggled, this, [this, line](bool shown) {
            // graphs_ holds nulls until build(), so a toggle before then only changes the box.
            // build() reads isChecked() for each line.
            if (QCPGraph* graph = graphs_[static_cast<std::size_t>(line)]) {
                graph->setVisible(shown);
                plot_->replot();
            }
        });
    }
    // In the table's bar: the row above the chart has no room for one more box in a narrow window.
    errorToggle_ = new QCheckBox(texts::kFormErrorPercent, table_);
    errorToggle_->setIcon(Swatch(kErrorLineColour));
    table_->bar()->insertWidget(0, errorToggle_);
    // Before build() the box only records the choice. build() calls showErrorPercent(true) if the
    // box is checked by then.
    connect(errorToggle_, &QCheckBox::toggled, this, [this](bool shown) {
        if (built())
            showErrorPercent(shown);
    });
    readout_ = new QLabel(chart);
    // The readout takes the room the check boxes leave and asks for none of its own.
    readout_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    readout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    readout_->setFont(Tahoma(11, true));
    SetTextColour(readout_, Qt::darkGray);
    // Until the pointer first reaches the plot, the readout's place tells how to move about it.
    readout_->setText(texts::kChartFullViewHint);
    toggles->addWidget(readout_, 1);
    chartColumn->addLayout(toggles);

    plot_ = OverviewPlot(chart);
    plot_->setMouseTracking(true);
    // With mouse tracking on, the filter receives moves without a button pressed, which keeps the
    // cursor following the pointer.
    plot_->installEventFilter(this);
    // The menu's full view does nothing before build(), because there are no races to show.
    new PlotMenu(plot_, dialogs(), [this] {
        if (built())
            showAll();
    });
    chartColumn->addWidget(plot_, 1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    split_ = new PaneSplitter(Qt::Vertical, table_, chart);
    column->addWidget(split_, 1);
}

void OverviewFormTab::build() {
    const dovin::AnalysedRaces& view = races();
    rows_ = dovin::BuildFormRows(view);
    table_->setTable(dovin::FormTable(rows_, unit()));

    series_ = dovin::BuildFormSeries(view);
    for (dovin::LargeVector<double>* values :
         {&series_.speeds, &series_.personalBest, &series_.mean10, &series_.mean100, &series_.mean1000})
        ToUnit(*values, unit());
    // The graphs are created here. Only the personal best gets its points now, once, as steps. The
    // other lines get theirs from updateRacePoints() whenever the view changes.
    for (int line = 0; line < LineCount; ++line) {
        QCPGraph* graph = plot_->addGraph();
        if (line == PersonalBest)
            graph->data()->set(StepPoints(series_.personalBest), /*alreadySorted*/ true);
        graph->setName(Look(line).name);
        graph->setAdaptiveSampling(true);
        if (line == Speeds) {
            QColor light = Look(line).colour;
            light.setAlpha(110);
            graph->setLineStyle(QCPGraph::lsNone);
            // Single races are translucent discs with no joining line, so the means stay readable
            // on top of them.
            graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, light, light, 3));
        } else {
            graph->setPen(QPen(Look(line).colour, line == PersonalBest ? 2 : 1.5));
            if (line == PersonalBest)
                graph->setLineStyle(QCPGraph::lsStepLeft);
        }
        graph->setVisible(toggles_[static_cast<std::size_t>(line)]->isChecked());
        graphs_[static_cast<std::size_t>(line)] = graph;
    }

    const std::int64_t count = static_cast<std::int64_t>(view.races.size());
    plot_->xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new IndexLabelTicker(
        plot_->xAxis, count,
        [this](std::int64_t i) { return races().races[static_cast<std::size_t>(i)].day(); },
        [this](std::int64_t i) { return FromCp1251(races().races[static_cast<std::size_t>(i)].dateText()); },
        QStringLiteral("00.00.0000"))));
    plot_->xAxis->setLabel(texts::kAxisRaces);
    plot_->yAxis->setLabel(texts::kAxisSpeedIn.arg(UnitLabel(unit())));
    plot_->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    plot_->axisRect()->setRangeDrag(Qt::Horizontal);
    plot_->axisRect()->setRangeZoom(Qt::Horizontal);
    // Any x-range change, whether by drag, zoom or setRange, rebuilds the per-race points for the
    // new view.
    connect(plot_->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
            [this] { updateRacePoints(); });

    // The highlight lies on the grid layer, behind the lines, and spans the full height through
    // axis-rect ratios 0 to 1. It stays hidden until a best window is chosen.
    window_ = new QCPItemRect(plot_);
    window_->setLayer(QStringLiteral("grid"));
    window_->setPen(QPen(QColor(230, 190, 60)));
    window_->setBrush(QColor(255, 235, 150, 120));
    window_->topLeft->setTypeY(QCPItemPosition::ptAxisRectRatio);
    window_->bottomRight->setTypeY(QCPItemPosition::ptAxisRectRatio);
    window_->setVisible(false);

    // The cursor has its own buffered layer above the overlay, so moving it calls only that
    // layer's replot instead of redrawing every graph.
    plot_->addLayer(QStringLiteral("cursor"), plot_->layer(QStringLiteral("overlay")), QCustomPlot::limAbove);
    plot_->layer(QStringLiteral("cursor"))->setMode(QCPLayer::lmBuffered);
    cursor_ = new QCPItemStraightLine(plot_);
    cursor_->setLayer(QStringLiteral("cursor"));
    cursor_->setPen(QPen(Qt::red, 1));
    cursor_->setSelectable(false);
    cursor_->setVisible(false);

    if (errorToggle_->isChecked())
        showErrorPercent(true);
    // The chart opens on the latest races rather than on the whole career.
    showLatest();
    split_->fitFirstPaneOnce();
}

// The error line is made the first time it is asked for: its means cost a pass over every
// window of 100 races.
void OverviewFormTab::showErrorPercent(bool shown) {
    // The means and the graph are made once. Later toggles only hide or show the line and the
    // right axis.
    if (shown && errorGraph_ == nullptr) {
        errorMeans_ = dovin::RollingErrorPercentMeans(races(), kErrorWindow);
        errorGraph_ = plot_->addGraph(plot_->xAxis, plot_->yAxis2);
        errorGraph_->setName(texts::kFormErrorPercentLine);
        errorGraph_->setPen(QPen(kErrorLineColour, 1.5));
        errorGraph_->setAdaptiveSampling(true);
        ShowRightAxis(plot_, texts::kAxisFormErrorPercent);
    }
    // Hiding a line that was never made does nothing.
    if (errorGraph_ == nullptr)
        return;
    errorGraph_->setVisible(shown);
    plot_->yAxis2->setVisible(shown);
    updateRacePoints();
    fitValueAxis();
    if (plot_->isVisible())
        plot_->replot();
}

void OverviewFormTab::showAll() {
    window_->setVisible(false);
    // The last index is 0 when there are no races, which keeps the range from -0.5 to 0.5.
    const double last = std::max<double>(0, static_cast<double>(races().races.size()) - 1);
    plot_->xAxis->setRange(-0.5, last + 0.5);
    updateRacePoints();
    fitValueAxis();
    // Before the first display the plot is drawn when it gets its size.
    if (plot_->isVisible())
        plot_->replot();
}

void OverviewFormTab::showLatest() {
    const auto count = static_cast<double>(races().races.size());
    // A career of kOpeningRaces races or fewer is shown whole. A longer one shows the indices from
    // count − kOpeningRaces to count − 1, widened by half a race on each side.
    if (count <= kOpeningRaces) {
        showAll();
        return;
    }
    window_->setVisible(false);
    plot_->xAxis->setRange(count - kOpeningRaces - 0.5, count - 0.5);
    updateRacePoints();
    fitValueAxis();
    if (plot_->isVisible())
        plot_->replot();
}

void OverviewFormTab::showBestWindow(int index) {
    // A row out of range, or one without a best window, is ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= rows_.size() ||
        !rows_[static_cast<std::size_t>(index)].hasBest)
        return;
    const dovin::FormRow& row = rows_[static_cast<std::size_t>(index)];
    const double from = row.bestFirstPosition - 0.5;
    const double to = row.bestLastPosition + 0.5;
    // The margin is 5% of the window's width, and at least one race. Positions 100..199 give a
    // window of 99.5..199.5, a margin of 5, and a view of 94.5..204.5.
    const double margin = std::max(1.0, (to - from) * 0.05);
    plot_->xAxis->setRange(from - margin, to + margin);
    updateRacePoints();
    window_->topLeft->setCoords(from, 0);
    window_->bottomRight->setCoords(to, 1);
    window_->setVisible(true);
    fitValueAxis();
    plot_->replot();
    // The window's first race is passed to selectSourceRow().
    selectSourceRow(row.bestFirstRow);
}

bool OverviewFormTab::showBestWindowOf(std::int64_t races) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // The first row that is a window of the last `races` races and has a best is shown. The
        // method returns false when no row matches.
        if (rows_[i].window == dovin::FormWindow::LastRaces && rows_[i].size == races && rows_[i].hasBest) {
            showBestWindow(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

// The series of a point per race get the points that draw the visible races on the
// plot's width: a million races cost what a screen's width of them costs.
void OverviewFormTab::updateRacePoints() {
    // Indexed by line, these are the lines before PersonalBest. PersonalBest's points come from
    // StepPoints() and are not rebuilt here.
    const dovin::LargeVector<double>* sources[PersonalBest] = {&series_.speeds, &series_.mean10,
                                                               &series_.mean100, &series_.mean1000};
    const QCPRange shown = plot_->xAxis->range();
    // The axis rect takes its width at the next replot: the plot's is as wide or wider.
    // Before the plot is laid out it has no width of its own; take a wide screen's.
    constexpr int kWidthBeforeLayout = 1920;
    const int width = std::max(plot_->axisRect()->width(), plot_->width());
    // A width of 1 pixel or less means the plot has no layout yet, so 1920 columns are used.
    const int columns = width > 1 ? width : kWidthBeforeLayout;
    for (int line = 0; line < PersonalBest; ++line) {
        QCPGraph* graph = graphs_[static_cast<std::size_t>(line)];
        if (graph == nullptr)
            continue;
        const dovin::LargeVector<double>& values = *sources[line];
        // EnvelopePoints() reduces the visible slice to points for about one screen column each.
        // Speeds use the scatter style, and the means use the line style.
        graph->data()->set(EnvelopePoints(values.data(), values.size(), shown.lower, shown.upper, columns,
                                          line == Speeds ? EnvelopeStyle::Scatter : EnvelopeStyle::Line),
                           /*alreadySorted*/ true);
    }
    if (errorGraph_ != nullptr)
        errorGraph_->data()->set(EnvelopePoints(errorMeans_.data(), errorMeans_.size(), shown.lower, shown.upper,
                                                columns, EnvelopeStyle::Line),
                                 /*alreadySorted*/ true);
}

// The value axis spans what the shown series hold within the visible races.
void OverviewFormTab::fitValueAxis() {
    QCPRange span;
    bool found = false;
    // Only visible graphs that have points in the current view widen the span.
    for (QCPGraph* graph : graphs_) {
        if (graph == nullptr || !graph->visible())
            continue;
        bool has = false;
        QCPRange range = graph->getValueRange(has, QCP::sdBoth, plot_->xAxis->range());
        // The step line holds its last step before the view all across it.
        if (graph == graphs_[PersonalBest]) {
            // findBegin() gives the first step at or after the left edge. The step before it is
            // the value the line holds where the view begins.
            auto held = graph->data()->findBegin(plot_->xAxis->range().lower, /*expandedRange*/ false);
            if (held != graph->data()->constBegin()) {
                const double value = (held - 1)->value;
                range = has ? QCPRange(std::min(range.lower, value), std::max(range.upper, value))
                            : QCPRange(value, value);
                has = true;
            }
        }
        if (!has)
            continue;
        span = found ? QCPRange(std::min(span.lower, range.lower), std::max(span.upper, range.upper)) : range;
        found = true;
    }
    if (found) {
        // The pad is 5% of the span, and at least one character a minute in the unit. A span of
        // 300..400 cpm is padded by 5 to 295..405.
        const double pad = std::max(dovin::InUnit(1.0, unit()), span.size() * 0.05);
        plot_->yAxis->setRange(span.lower - pad, span.upper + pad);
    }
    // The error percentage from 0, or from below where a mean lies below it.
    if (errorGraph_ != nullptr && errorGraph_->visible()) {
        bool has = false;
        const QCPRange errors = errorGraph_->getValueRange(has, QCP::sdBoth, plot_->xAxis->range());
        if (has) {
            const double low = std::min(0.0, errors.lower);
            // Errors from 2 to 6 give a right axis from 0 to 6.5, because the pad is the larger of
            // 0.5 and 5% of 6.
            plot_->yAxis2->setRange(low, errors.upper + std::max(0.5, (errors.upper - low) * 0.05));
        }
    }
}

void OverviewFormTab::moveCursor(int x, int y) {
    // Before build() there is no cursor to move.
    if (cursor_ == nullptr)
        return;
    QCPLayer* layer = plot_->layer(QStringLiteral("cursor"));
    const QRect area = plot_->axisRect()->rect();
    const std::int64_t count = static_cast<std::int64_t>(races().races.size());
    // Outside the axis rect, or with no races, the cursor is hidden. Its layer is redrawn only if
    // the cursor was visible.
    if (!area.contains(x, y) || count == 0) {
        if (cursor_->visible()) {
            cursor_->setVisible(false);
            layer->replot();
        }
        return;
    }
    const double key = plot_->xAxis->pixelToCoord(x);
    // The pointer snaps to the nearest race, clamped to the races there are. A key of 41.6 picks
    // race 42.
    const std::int64_t index = std::clamp<std::int64_t>(std::llround(key), 0, count - 1);
    const double at = static_cast<double>(index);
    cursor_->point1->setCoords(at, 0);
    cursor_->point2->setCoords(at, 1);
    cursor_->setVisible(true);
    layer->replot();

    const dovin::Race& race = races().races[static_cast<std::size_t>(index)];
    // In characters a minute the speed goes through MarkText() with the unit text. Other units go
    // through SpeedWithUnit().
    const QString speed = unit() == dovin::SpeedUnit::Cpm ? MarkText(race.speed) + texts::kSpeedUnit
                                                          : SpeedWithUnit(race.speed, unit());
    readout_->setText(speed + texts::kRaceReadout.arg(race.row).arg(FromCp1251(race.dateTime)));
}

bool OverviewFormTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == plot_) {
        if (event->type() == QEvent::MouseMove) {
            const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
            moveCursor(pos.x(), pos.y());
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            // A double click returns to the full view and is consumed, so the plot itself never
            // sees it.
            showAll();
            return true;
        } else if (event->type() == QEvent::Leave) {
            moveCursor(-1, -1);
        } else if (event->type() == QEvent::Resize) {
            // A resize rebuilds the points for the new width. Other events go on to the base
            // filter.
            updateRacePoints();
        }
    }
    return OverviewTab::eventFilter(watched, event);
}

}  // namespace dovin::ui
