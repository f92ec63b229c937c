#pragma once

#include <functional>

#include <qcustomplot.h>
#include <QString>
#include <QWidget>

namespace dovin::ui {

// Room for `count` points of a graph, not yet written. A million points take 16 MB, which
// 4 KiB pages would fill with a page fault each: the room is asked for on huge pages where
// the kernel offers them.
QVector<QCPGraphData> PlotPoints(qsizetype count);

// A plot in the overview's look: the window's font, Russian number formats, no interaction
// unless a tab asks for it.
QCustomPlot* OverviewPlot(QWidget* parent);

// A second value axis on the right, for a series of another unit.
QCPAxis* ShowRightAxis(QCustomPlot* plot, const QString& title);

// The legend in a row of its own above the plot, so that it hides no data.
void ShowLegend(QCustomPlot* plot);

// Race counts as bars on the left axis and a line of another unit on the right axis, in
// the overview's colours.
struct CountBarsAndLine {
    QCPBars* bars;
    QCPGraph* line;
};
CountBarsAndLine AddCountBarsAndLine(QCustomPlot* plot, const QString& barsName, const QString& lineName,
                                     const QString& rightAxisTitle);

// How "show all" fits a value axis: to what its visible graphs and bars hold, from 0, with
// 0 in sight, or not at all.
enum class ValueFit { Data, FromZero, DataAndZero, Kept };

// The wheel zooms and dragging pans along the bottom axis. The function returned, which a
// double-click calls too, shows the keys `keys()` gives with the value axes fitted, and
// draws the plot.
std::function<void()> ZoomAlongBottomAxis(QCustomPlot* plot, std::function<QCPRange()> keys, ValueFit left,
                                          ValueFit right = ValueFit::Kept);

// QCustomPlot works out a replot's ticks before it lays the plot out anew: after a resize the
// bottom axis keeps the labels of the old width (too few, or overlapping) until the next replot,
// which this asks for.
void ReplotAfterResize(QCustomPlot* plot);

// Fits a value axis to what the axis's visible graphs and bars hold, with a little room,
// from 0 when `fromZero`.
void FitValueAxis(QCPAxis* axis, bool fromZero);

}  // namespace dovin::ui
