#include "GoalProgressText.h"

#include "CountWords.h"
#include "WindowLanguage.h"
#include "GoalTexts.h"

namespace dovin::ui {

QString GoalProgressText(const dovin::DailyGoal& goal, const dovin::GoalProgress& progress) {
    if (goal.kind == dovin::GoalKind::Minutes) {
        // Tenths of a minute, rounded down, so that a day short of the goal never reads as it.
        const std::int64_t tenths = progress.done / 6;
        QString done = QString::number(tenths / 10);
        if (tenths % 10 != 0)
            done += ShownLocale().decimalPoint() + QString::number(tenths % 10);
        return texts::kGoalOfMinutes.arg(done).arg(progress.target);
    }
    // After "of" the noun is genitive: singular after 1, 21, 31 …, plural after any other count.
    const QString text =
        dovin::CountFormOf(progress.target) == dovin::CountForm::One ? texts::kGoalOfRacesOne : texts::kGoalOfRacesMany;
    return text.arg(progress.done).arg(progress.target);
}

QString GoalTipLine(const dovin::DailyGoal& goal, const dovin::GoalProgress& progress) {
    const QString done = GoalProgressText(goal, progress);
    return progress.met ? texts::kGoalTipMet.arg(done) : texts::kGoalTipShare.arg(done).arg(progress.percent);
}

}  // namespace dovin::ui
