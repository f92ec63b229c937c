#pragma once

#include <vector>

namespace dovin::ui {

// Left edges for labels on one line, each wanted centred on its anchor (anchors ascending):
// labels that would overlap move apart as a group around their anchors, at least `gap`
// between neighbours, and the groups stay within [from, to] as far as the room allows
// (from `from` when they are wider than the room).
std::vector<double> SpreadLabels(const std::vector<double>& anchors, const std::vector<double>& widths,
                                 double gap, double from, double to);

}  // namespace dovin::ui
