/*
 * Thins a per-race series to the points that draw its envelope at the plot's pixel width. It first
 * clips the requested keys to the span of real values. Where few enough keys fall per column it
 * keeps every point; otherwise it keeps each column's extreme points, and for a line also the
 * column's first and last. The points come back in key order.
 */
#include "ColumnEnvelope.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dovin::ui {

namespace {

// Up to this many points a column, every point is drawn.
constexpr std::size_t kAllPointsPerColumn = 4;

}  // namespace

QVector<QCPGraphData> EnvelopePoints(const double* values, std::size_t count, double from, double to,
                                     int columns, EnvelopeStyle style) {
    QVector<QCPGraphData> points;
    std::size_t first = 0;
    // Leading NaNs are skipped so the clipped low end starts at the first real value; a series of
    // NaNs only, or a reversed or NaN range, yields no points.
    while (first < count && std::isnan(values[first]))
        ++first;
    if (first == count || !(from <= to))
        return points;
    const std::size_t beyond = style == EnvelopeStyle::Line ? 1 : 0;
    const double lowKey = std::floor(from) - static_cast<double>(beyond);
    const double highKey = std::ceil(to) + static_cast<double>(beyond);
    if (highKey < static_cast<double>(first) || lowKey > static_cast<double>(count - 1))
        return points;
    const std::size_t low = lowKey <= static_cast<double>(first) ? first : static_cast<std::size_t>(lowKey);
    const std::size_t high =
        highKey >= static_cast<double>(count - 1) ? count - 1 : static_cast<std::size_t>(highKey);
    const std::size_t shown = high - low + 1;
    const std::size_t buckets = static_cast<std::size_t>(std::max(1, columns));
    auto add = [&](std::size_t i) {
        if (!std::isnan(values[i]))
            points.append(QCPGraphData(static_cast<double>(i), values[i]));
    };
    // With 100 columns, up to 400 shown keys are all kept as they are.
    if (shown <= buckets * kAllPointsPerColumn) {
        points.reserve(static_cast<qsizetype>(shown));
        for (std::size_t i = low; i <= high; ++i)
            add(i);
        return points;
    }
    points.reserve(static_cast<qsizetype>(buckets * kAllPointsPerColumn));
    for (std::size_t b = 0; b < buckets; ++b) {
        // Keys are shared evenly among the buckets: 10 keys in 3 buckets give offsets [0,3), [3,6)
        // and [6,10) from low.
        const std::size_t begin = low + shown * b / buckets, end = low + shown * (b + 1) / buckets;
        // end serves as "not found yet", since it lies outside the bucket's indices.
        std::size_t lowest = end, highest = end, firstSeen = end, lastSeen = end;
        for (std::size_t i = begin; i < end; ++i) {
            const double v = values[i];
            if (std::isnan(v))
                continue;
            if (firstSeen == end) {
                firstSeen = lowest = highest = i;
            } else if (v < values[lowest]) {
                lowest = i;
            } else if (v > values[highest]) {
                highest = i;
            }
            lastSeen = i;
        }
        if (firstSeen == end)
            continue;
        // Sorting puts the picked indices in key order. The end markers sort last and are skipped,
        // as are repeats where one point is both an extreme and the first or last.
        std::array<std::size_t, 4> picked{lowest, highest, end, end};
        if (style == EnvelopeStyle::Line)
            picked = {firstSeen, lowest, highest, lastSeen};
        std::sort(picked.begin(), picked.end());
        for (std::size_t k = 0; k < picked.size(); ++k)
            if (picked[k] != end && (k == 0 || picked[k] != picked[k - 1]))
                add(picked[k]);
    }
    return points;
}

}  // namespace dovin::ui
