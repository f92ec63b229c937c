#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QPointF>
#include <QRectF>
#include <QString>

namespace dovin::ui {

// A value as the chart writes it, on its marks, its left axis and its readout:
// "#,##0.###" with a no-break space between thousands and a decimal comma; fifteen
// significant digits, then the last decimal shown rounded half away from zero.
QString MarkText(double value);

// The point a cursor x value names: v rounded to one decimal as the summary panel does, then
// its whole part toward zero. Empty when the rounded value is no 32-bit integer count of tenths.
std::optional<std::int32_t> CursorPointIndex(double v);

// A point that may carry a value mark, in chart pixels.
struct MarkPoint {
    std::int64_t index;
    QPointF anchor;
    double value;
};

struct PlacedMark {
    std::int64_t index;
    QPointF anchor;
    QString text;
    QRectF box;  // where the text stands, centred `arrowLength` pixels above the anchor
};

// Of `points` (in point order, each inside the view), the highest of each pixel column
// (the whole part of the anchor's x; the first of equals), so that spikes keep their marks.
std::vector<MarkPoint> HighestPerColumn(const std::vector<MarkPoint>& points);

// The marks of `candidates` that are drawn: the higher placed first, the first of equals
// before the later, and a mark whose text box would overlap one placed left out. In point
// order. `textWidth` measures a text; `textHeight` is a line's height.
std::vector<PlacedMark> PlaceMarks(const std::vector<MarkPoint>& candidates,
                                   const std::function<double(const QString&)>& textWidth, double textHeight,
                                   double arrowLength);

}  // namespace dovin::ui
