#pragma once

#include <optional>

#include "DailyGoal.h"

namespace dovin::ui {

// The daily goal as the calendar sets it: none, minutes or races a day, with the amount of each
// kept apart, so that a kind chosen again comes back with its amount.
struct GoalChoice {
    std::optional<dovin::GoalKind> kind;  // none without a goal
    int minutes = 20;
    int races = 10;

    std::optional<dovin::DailyGoal> goal() const {
        if (!kind)
            return std::nullopt;
        return dovin::DailyGoal{*kind, *kind == dovin::GoalKind::Minutes ? minutes : races};
    }
    bool operator==(const GoalChoice&) const = default;
};

}  // namespace dovin::ui
