/*
 * Helpers that give the overview's QCustomPlot charts their shared look and behaviour: a plot
 * factory, a right value axis, a legend row above the data, a bars-plus-line pair, horizontal zoom
 * with a "show all" function, value axis fitting and a replot after each resize. OverviewPlot and
 * ShowLegend hook beforeReplot, so axis titles and legend wrapping are recomputed just before
 * every draw, after whatever set them. The function ZoomAlongBottomAxis returns fits both value
 * axes through FitValueAxis, so it sees only the plottables that are visible when it runs.
 */
#include "OverviewPlot.h"

#include <algorithm>
#include <cstdint>

#include <QTimer>

#include "Controls.h"
#include "LargeBlocks.h"
#include "StepTicker.h"
#include "UiTexts.h"
#include "WindowLanguage.h"

namespace dovin::ui {

QVector<QCPGraphData> PlotPoints(qsizetype count) {
    QVector<QCPGraphData> points;
    // Reserving first gives the storage its final address, so the advice applies to the block that
    // resize then fills without reallocating.
    points.reserve(count);
    AdviseHugePages(points.data(), static_cast<std::size_t>(count) * sizeof(QCPGraphData));
    points.resize(count);
    return points;
}

QCustomPlot* OverviewPlot(QWidget* parent) {
    auto* plot = new QCustomPlot(parent);
    plot->setLocale(ShownLocale());
    // The area outside the axis rect takes the parent window's colour, and only the data area is
    // white.
    plot->setBackground(parent->palette().brush(QPalette::Window));
    plot->axisRect()->setBackground(Qt::white);
    plot->setPlottingHints(QCP::phCacheLabels | QCP::phFastPolylines);
    plot->setNoAntialiasingOnDrag(true);
    const QFont ticks = Tahoma(11);
    const QFont titles = Tahoma(11, true);
    for (QCPAxis* axis : plot->axisRect()->axes()) {
        axis->setTickLabelFont(ticks);
        axis->setLabelFont(titles);
        // Each axis gets a ticker object of its own.
        axis->setTicker(QSharedPointer<StepTicker>::create());
    }
    plot->legend->setFont(ticks);
    // Room for the axis titles, the tick labels and some data at the window's smallest size.
    plot->setMinimumSize(200, 170);
    // A value axis title longer than the plot is high goes on two lines, broken after its comma.
    QObject::connect(plot, &QCustomPlot::beforeReplot, plot, [plot] {
        // The title is first joined back onto one line and measured, so a title broken at a small
        // height is joined again when the plot grows; for a plot 300 high, a title 250 wide
        // exceeds 210 and is broken. setLabel runs only when the text differs.
        for (QCPAxis* axis : {plot->yAxis, plot->yAxis2}) {
            QString title = axis->label().replace(QStringLiteral(",\n"), QStringLiteral(", "));
            if (QFontMetrics(axis->labelFont()).horizontalAdvance(title) > plot->height() - 90)
                title.replace(QStringLiteral(", "), QStringLiteral(",\n"));
            if (title != axis->label())
                axis->setLabel(title);
        }
    });
    return plot;
}

QCPAxis* ShowRightAxis(QCustomPlot* plot, const QString& title) {
    QCPAxis* right = plot->yAxis2;
    right->setVisible(true);
    right->setTickLabels(true);
    right->setLabel(title);
    return right;
}

void ShowLegend(QCustomPlot* plot) {
    QCPLegend* legend = plot->legend;
    legend->setVisible(true);
    // The legend is taken out of the axis rect's inset layout before it goes into the new row,
    // since an element sits in one layout at a time.
    plot->axisRect()->insetLayout()->take(legend);
    plot->plotLayout()->insertRow(0);
    // The tiny stretch factor keeps the legend row near its minimum height, and the axis rect row
    // takes the rest.
    plot->plotLayout()->setRowStretchFactor(0, 0.001);
    // As wide as its items, at the left, rather than spread over the plot's width.
    auto* row = new QCPLayoutGrid;
    plot->plotLayout()->addElement(0, 0, row);
    row->addElement(0, 0, legend);
    // An empty element in the second column takes the remaining width, which keeps the legend at
    // the left.
    row->addElement(0, 1, new QCPLayoutElement(plot));
    row->setColumnStretchFactor(0, 0.001);
    legend->setFillOrder(QCPLegend::foColumnsFirst);
    legend->setBorderPen(Qt::NoPen);
    legend->setBrush(Qt::NoBrush);
    legend->setMargins(QMargins(4, 2, 4, 0));
    legend->setColumnSpacing(16);
    // Where the row is too narrow for the items side by side, they go one under another.
    // Measured side by side: a legend still one item under another would always seem to fit,
    // and every redraw would flip it.
    QObject::connect(plot, &QCustomPlot::beforeReplot, legend, [plot, legend] {
        legend->setWrap(0);
        legend->setFillOrder(legend->fillOrder(), /*rearrange*/ true);
        // The 8 pixels leave a small margin at the row's edge.
        const bool narrow = legend->minimumOuterSizeHint().width() > plot->width() - 8;
        legend->setWrap(narrow ? 1 : 0);
        legend->setFillOrder(legend->fillOrder(), /*rearrange*/ true);
    });
}

CountBarsAndLine AddCountBarsAndLine(QCustomPlot* plot, const QString& barsName, const QString& lineName,
                                     const QString& rightAxisTitle) {
    CountBarsAndLine series;
    series.bars = new QCPBars(plot->xAxis, plot->yAxis);
    series.bars->setName(barsName);
    series.bars->setBrush(QColor(110, 150, 210));
    // The line goes on the right axis, which ShowRightAxis makes visible and titles.
    series.line = plot->addGraph(plot->xAxis, ShowRightAxis(plot, rightAxisTitle));
    series.line->setName(lineName);
    series.line->setPen(QPen(QColor(220, 90, 30), 2));
    plot->yAxis->setLabel(texts::kAxisRaceCount);
    return series;
}

std::function<void()> ZoomAlongBottomAxis(QCustomPlot* plot, std::function<QCPRange()> keys, ValueFit left,
                                          ValueFit right) {
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    plot->axisRect()->setRangeDrag(Qt::Horizontal);
    plot->axisRect()->setRangeZoom(Qt::Horizontal);
    // Data fits to the data with padding, FromZero starts the axis at 0, and DataAndZero fits to
    // the data and then widens the range to take in 0: data of 40..60 pads to 38.8..61.2, then
    // becomes 0..61.2.
    auto fit = [](QCPAxis* axis, ValueFit how) {
        if (how == ValueFit::Kept)
            return;
        FitValueAxis(axis, how == ValueFit::FromZero);
        if (how == ValueFit::DataAndZero) {
            QCPRange shown = axis->range();
            shown.expand(0);
            axis->setRange(shown);
        }
    };
    // keys is moved into this function, and the double-click handler holds its own copy of it.
    std::function<void()> showAll = [plot, keys = std::move(keys), left, right, fit] {
        plot->xAxis->setRange(keys());
        fit(plot->yAxis, left);
        fit(plot->yAxis2, right);
        plot->replot();
    };
    QObject::connect(plot, &QCustomPlot::mouseDoubleClick, plot, [showAll](QMouseEvent*) { showAll(); });
    return showAll;
}

// Joins the value ranges of the axis's visible plottables that report any data, then pads both
// ends by 6 % of the span, and by at least 1.
void FitValueAxis(QCPAxis* axis, bool fromZero) {
    bool found = false;
    QCPRange span;
    for (QCPAbstractPlottable* plottable : axis->plottables()) {
        if (!plottable->visible())
            continue;
        bool has = false;
        const QCPRange range = plottable->getValueRange(has, QCP::sdBoth);
        if (!has)
            continue;
        span = found ? QCPRange(std::min(span.lower, range.lower), std::max(span.upper, range.upper)) : range;
        found = true;
    }
    // Without visible data the axis gets 0..1 rather than an empty range.
    if (!found) {
        axis->setRange(0, 1);
        return;
    }
    // Data that runs below 0 keeps its own lower end, and the padding below still applies.
    if (fromZero)
        span.lower = std::min(0.0, span.lower);
    const double pad = std::max(span.size() * 0.06, 1.0);
    // Only a lower end of exactly 0 goes unpadded. Data of 10..60 with fromZero becomes 0..60 and
    // then 0..63.6; without it, 7..63. A single value of 5 gives a span of 0 and a pad of 1, so
    // 4..6.
    axis->setRange(fromZero && span.lower == 0 ? 0 : span.lower - pad, span.upper + pad);
}

namespace {

class ResizeReplotter : public QObject {
  public:
    // The plot is the filter's parent and deletes it.
    explicit ResizeReplotter(QCustomPlot* plot) : QObject(plot), plot_(plot) { plot->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == plot_ && event->type() == QEvent::Resize)
            QTimer::singleShot(0, plot_, [plot = plot_] { plot->replot(QCustomPlot::rpQueuedReplot); });
        // Returning false lets the plot handle the resize itself.
        return false;
    }

  private:
    QCustomPlot* plot_;
};

}  // namespace

void ReplotAfterResize(QCustomPlot* plot) {
    // Nothing is kept: the plot owns the filter.
    new ResizeReplotter(plot);
}

}  // namespace dovin::ui
