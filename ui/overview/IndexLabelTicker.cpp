/*
 * Picks which whole indices of a bottom axis get a label. QCustomPlot asks getTickStep for a
 * spacing, worked out from the axis's pixel width and the widest label, then asks createTickVector
 * for the indices at that spacing, and then asks getTickLabel for each label's text through text_.
 */
#include "IndexLabelTicker.h"

#include <algorithm>
#include <cmath>

namespace dovin::ui {

namespace {

constexpr int kIndexLabelGap = 12;  // pixels between two labels of the bottom axis

}  // namespace

IndexLabelTicker::IndexLabelTicker(const QCPAxis* axis, std::int64_t count,
                                   std::function<std::int64_t(std::int64_t)> key,
                                   std::function<QString(std::int64_t)> text, QString widest)
    : axis_(axis), count_(count), key_(std::move(key)), text_(std::move(text)), widest_(std::move(widest)) {}

double IndexLabelTicker::getTickStep(const QCPRange& range) {
    const QFontMetrics metrics(axis_->tickLabelFont());
    const int labelWidth = metrics.horizontalAdvance(widest_) + kIndexLabelGap;
    // Example: a 600-pixel axis with a 76-pixel widest label (88 with the gap) fits 6 labels, so
    // 30 points give a step of 5.
    const int fit = std::max(1, axis_->axisRect()->width() / std::max(1, labelWidth));
    return std::max(1.0, std::ceil(range.size() / fit));
}

QVector<double> IndexLabelTicker::createTickVector(double step, const QCPRange& range) {
    QVector<double> ticks;
    const double first = std::max(0.0, std::ceil(range.lower / step) * step);
    const double last = std::min(range.upper, static_cast<double>(count_ - 1));
    // With no points, last is -1, below first, so no tick is made; this test also refuses a NaN
    // bound.
    if (!(first <= last))
        return ticks;
    const auto end = static_cast<std::int64_t>(std::floor(last));
    // A step wider than all the points leaves a single tick.
    const std::int64_t stride = step < static_cast<double>(end + 1)
                                    ? std::max<std::int64_t>(1, static_cast<std::int64_t>(step))
                                    : end + 1;
    std::int64_t previous = 0;
    for (auto i = static_cast<std::int64_t>(first); i <= end; i += stride) {
        std::int64_t key = key_ ? key_(i) : i;
        // A repeated key skips ahead to the first index with a new key, and the stride counts on
        // from there.
        if (key_ && !ticks.isEmpty() && key == previous) {
            while (i <= end && key_(i) == previous)
                ++i;
            if (i > end)
                break;
            key = key_(i);
        }
        ticks.append(static_cast<double>(i));
        previous = key;
    }
    return ticks;
}

QString IndexLabelTicker::getTickLabel(double tick, const QLocale&, QChar, int) {
    return text_(std::llround(tick));
}

}  // namespace dovin::ui
