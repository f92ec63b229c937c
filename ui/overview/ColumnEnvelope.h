#pragma once

#include <cstddef>

#include "qcustomplot.h"

namespace dovin::ui {

// How a series of one point per race is drawn.
enum class EnvelopeStyle {
    Line,     // joined points
    Scatter,  // points alone
};

// The points of values[0 .. count) at keys 0, 1, … (NaN for none) that draw the same
// picture as all of them over the keys [from, to] on a plot `columns` pixels wide. Up to a
// few points a column they are all the points; beyond, each column's range of keys gives
// the points of its lowest and highest value (and, for a line, its first and last), so
// that a million points cost what a screen's width of them costs. Every point is a real
// one, at its own key; a line gets one point beyond each end of the keys, to run on to the
// plot's edge. In key order.
QVector<QCPGraphData> EnvelopePoints(const double* values, std::size_t count, double from, double to,
                                     int columns, EnvelopeStyle style);

}  // namespace dovin::ui
