#pragma once

#include <QString>

#include "DailyGoal.h"

namespace dovin::ui {

// A day against the goal as the calendar's hint and the dashboard show it: "12 из 20 мин",
// "11,9 из 20 мин", "7 из 10 заездов", "1 из 21 заезда".
QString GoalProgressText(const dovin::DailyGoal& goal, const dovin::GoalProgress& progress);

// The hint's line of a day with races: "\nЦель: 12 из 20 мин (60 %)", or
// "\nЦель выполнена: 23 из 20 мин".
QString GoalTipLine(const dovin::DailyGoal& goal, const dovin::GoalProgress& progress);

}  // namespace dovin::ui
