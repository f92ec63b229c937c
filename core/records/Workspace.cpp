/*
 * PointLabels keeps runs sorted by their first point, with every label's bytes joined in one
 * string. Each run's label lies between the previous run's bytesEnd and its own.
 */
#include "Workspace.h"

#include <algorithm>
#include <iterator>

namespace dovin {

// Needs a run whose first point is 0, which the first append makes. With runs starting at 0 and 3,
// index 2 gives upper_bound the run at 3, and prev steps back to the run at 0.
const PointLabels::Run& PointLabels::runOf(std::size_t index) const {
    // The last run whose first point is at or before the index.
    auto after = std::upper_bound(runs_.begin(), runs_.end(), index,
                                  [](std::size_t i, const Run& run) { return i < run.first; });
    return *std::prev(after);
}

std::size_t PointLabels::labelStart(const Run& run) const {
    // The first run's label starts at byte 0.
    return &run == runs_.data() ? 0 : (&run - 1)->bytesEnd;
}

std::string_view PointLabels::label(std::size_t index) const {
    const Run& run = runOf(index);
    const std::size_t from = labelStart(run);
    return std::string_view(bytes_.data() + from, run.bytesEnd - from);
}

void PointLabels::append(std::string_view label, std::uint32_t colour) {
    if (!runs_.empty()) {
        const Run& last = runs_.back();
        const std::size_t from = labelStart(last);
        // The same colour and an equal label extend the last run, adding no bytes and no run.
        if (last.colour == colour && std::string_view(bytes_.data() + from, last.bytesEnd - from) == label) {
            ++size_;
            return;
        }
    }
    bytes_.append(label);
    runs_.push_back({size_, bytes_.size(), colour});
    ++size_;
}

void ChartSeries::append(double value, std::string_view label, std::uint32_t colour) {
    values.push_back(value);
    labels.append(label, colour);
}

std::int64_t SourceLines::lineOf(int row) const {
    std::int64_t loadedRow = row;
    for (int removed : removed_) {
        if (removed > loadedRow)
            break;
        ++loadedRow;
    }
    return loadedRow + 1;
}

Workspace::Workspace() : source(5, 5), records(7, 2), bad(5, 2), optimal(5, 2) {}

}  // namespace dovin
