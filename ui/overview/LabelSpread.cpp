/*
 * Spreads labels left to right in one pass. Each label starts as its own group at its wish; while
 * it overlaps the group before it, the two merge, and the merged group is placed at the mean of
 * its members' wishes. The groups then give each label's left edge in turn.
 */
#include "LabelSpread.h"

#include <algorithm>
#include <cstddef>

namespace dovin::ui {

namespace {

// Labels side by side, `gap` apart; `wanted` sums each member's wish for the group's left
// edge (its anchor less half its width less its offset in the group).
struct Group {
    std::size_t count = 0;
    double width = 0;
    double wanted = 0;
    double left = 0;
};

void PlaceGroup(Group& group, double from, double to) {
    const double left = group.wanted / static_cast<double>(group.count);
    group.left = std::max(from, std::min(left, to - group.width));
}

}  // namespace

std::vector<double> SpreadLabels(const std::vector<double>& anchors, const std::vector<double>& widths,
                                 double gap, double from, double to) {
    std::vector<Group> groups;
    for (std::size_t i = 0; i < anchors.size() && i < widths.size(); ++i) {
        Group next{1, widths[i], anchors[i] - widths[i] / 2, 0};
        PlaceGroup(next, from, to);
        while (!groups.empty() && groups.back().left + groups.back().width + gap > next.left) {
            const Group before = groups.back();
            groups.pop_back();
            const double shift = before.width + gap;
            // Example: anchors 10 and 14, widths 8, gap 2. The wishes 6 and 10 merge into width 18
            // with wishes summing to 6, so the group's left is 3 and the lefts are 3 and 13, each
            // centre 3 from its anchor.
            next = Group{before.count + next.count, shift + next.width,
                         before.wanted + next.wanted - shift * static_cast<double>(next.count), 0};
            PlaceGroup(next, from, to);
        }
        groups.push_back(next);
    }

    std::vector<double> lefts;
    lefts.reserve(anchors.size());
    std::size_t i = 0;
    for (const Group& group : groups) {
        double at = group.left;
        for (std::size_t k = 0; k < group.count; ++k, ++i) {
            lefts.push_back(at);
            at += widths[i] + gap;
        }
    }
    return lefts;
}

}  // namespace dovin::ui
