#include "Workspace.h"

namespace dovin {

void ChartSeries::append(double value, std::string_view label, std::uint32_t colour) {
    values.push_back(value);
    labelBytes_.insert(labelBytes_.end(), label.begin(), label.end());
    labelEnds_.push_back(labelBytes_.size());
    colours.push_back(colour);
}

void ChartSeries::reserve(std::size_t points) {
    values.reserve(points);
    colours.reserve(points);
    labelEnds_.reserve(points);
    labelBytes_.reserve(points * 9);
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
