#pragma once

#include <QString>

// The Russian texts of the daily goal: its editor in "Календарь", the marks of the calendar,
// the day's hint and the card of "Сводка".
namespace dovin::ui::texts {

// The editor.
inline const QString kGoalNone = QStringLiteral("не задана");
inline const QString kGoalByMinutes = QStringLiteral("минуты");
inline const QString kGoalByRaces = QStringLiteral("заезды");
inline const QString kGoalEditorHint = QStringLiteral(
    "Цель на день: минуты в заездах (сумма времени заездов за день) или число заездов. "
    "Календарь отмечает дни, когда она выполнена, а серии — дни подряд с выполненной целью");

// The calendar: the legend of its marks and the day's hint.
inline const QString kGoalLegendTitle = QStringLiteral("Цель:");
inline const QString kGoalLegendMet = QStringLiteral("выполнена");
inline const QString kGoalLegendPartly = QStringLiteral("от половины");
inline const QString kGoalLegendMissed = QStringLiteral("меньше половины");
// "12 из 20 мин", "11,9 из 20 мин", "7 из 10 заездов", "1 из 21 заезда".
inline const QString kGoalOfMinutes = QStringLiteral("%1 из %2 мин");
inline const QString kGoalOfRacesOne = QStringLiteral("%1 из %2 заезда");
inline const QString kGoalOfRacesMany = QStringLiteral("%1 из %2 заездов");
inline const QString kGoalTipMet = QStringLiteral("\nЦель выполнена: %1");
inline const QString kGoalTipShare = QStringLiteral("\nЦель: %1 (%2 %)");

// The card of "Сводка".
inline const QString kGoalCardMet = QStringLiteral("выполнена");
inline const QString kGoalCardLine = QStringLiteral(
    "цель на день за %1, последний день с заездами: %2 (%3 %); серия целей — %4, самая длинная — %5");
inline const QString kGoalCardLineInRange =
    QStringLiteral("цель на день за %1, последний день промежутка с заездами: %2 (%3 %); серия целей — %4, "
                   "самая длинная в промежутке — %5");
inline const QString kGoalCardNone = QStringLiteral("цель не задана");
inline const QString kGoalCardNoneLine =
    QStringLiteral("задайте цель на день, минуты или заезды, во вкладке «Календарь»");

}  // namespace dovin::ui::texts
