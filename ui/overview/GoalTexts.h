#pragma once

#include <QString>

#include "TranslatedText.h"

// The texts (Russian, translated when shown) of the daily goal: its editor in "Календарь", the marks of the calendar,
// the day's hint and the card of "Сводка".
namespace dovin::ui::texts {

// The editor.
inline constexpr TranslatedText kGoalNone = QT_TRANSLATE_NOOP("dovin", "не задана");
inline constexpr TranslatedText kGoalByMinutes = QT_TRANSLATE_NOOP("dovin", "минуты");
inline constexpr TranslatedText kGoalByRaces = QT_TRANSLATE_NOOP("dovin", "заезды");
inline constexpr TranslatedText kGoalEditorHint = QT_TRANSLATE_NOOP(
    "dovin",
    "Цель на день: минуты в заездах (сумма времени заездов за день) или число заездов. "
    "Календарь отмечает дни, когда она выполнена, а серии — дни подряд с выполненной целью");

// The calendar: the legend of its marks and the day's hint.
inline constexpr TranslatedText kGoalLegendTitle = QT_TRANSLATE_NOOP("dovin", "Цель:");
inline constexpr TranslatedText kGoalLegendMet = QT_TRANSLATE_NOOP("dovin", "выполнена");
inline constexpr TranslatedText kGoalLegendPartly = QT_TRANSLATE_NOOP("dovin", "от половины");
inline constexpr TranslatedText kGoalLegendMissed = QT_TRANSLATE_NOOP("dovin", "меньше половины");
// "12 из 20 мин", "11,9 из 20 мин", "7 из 10 заездов", "1 из 21 заезда".
inline constexpr TranslatedText kGoalOfMinutes = QT_TRANSLATE_NOOP("dovin", "%1 из %2 мин");
inline constexpr TranslatedText kGoalOfRacesOne = QT_TRANSLATE_NOOP("dovin", "%1 из %2 заезда");
inline constexpr TranslatedText kGoalOfRacesMany = QT_TRANSLATE_NOOP("dovin", "%1 из %2 заездов");
inline constexpr TranslatedText kGoalTipMet = QT_TRANSLATE_NOOP("dovin", "\nЦель выполнена: %1");
inline constexpr TranslatedText kGoalTipShare = QT_TRANSLATE_NOOP("dovin", "\nЦель: %1 (%2 %)");

// The card of "Сводка".
inline constexpr TranslatedText kGoalCardMet = QT_TRANSLATE_NOOP("dovin", "выполнена");
inline constexpr TranslatedText kGoalCardLine = QT_TRANSLATE_NOOP(
    "dovin",
    "цель на день за %1, последний день с заездами: %2 (%3 %); серия целей — %4, самая длинная — %5");
inline constexpr TranslatedText kGoalCardLineInRange = QT_TRANSLATE_NOOP(
    "dovin",
    "цель на день за %1, последний день промежутка с заездами: %2 (%3 %); серия целей — %4, "
    "самая длинная в промежутке — %5");
inline constexpr TranslatedText kGoalCardNone = QT_TRANSLATE_NOOP("dovin", "цель не задана");
inline constexpr TranslatedText kGoalCardNoneLine =
    QT_TRANSLATE_NOOP("dovin", "задайте цель на день, минуты или заезды, во вкладке «Календарь»");

}  // namespace dovin::ui::texts
