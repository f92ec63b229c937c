#pragma once

#include "TranslatedText.h"

// The Russian texts of the speed units: the overview's choice of unit and the texts that name
// the unit of a speed.
namespace dovin::ui::texts {

// The hint of the choice beside the range bar, whose label and names ("зн/мин", "сл/мин", "зн/с")
// are the career tables' own.
inline constexpr TranslatedText kUnitHint = QT_TRANSLATE_NOOP(
    "dovin",
    "Единица всех скоростей обзора: знаки в минуту, слова в минуту (слово — 5 знаков) или знаки в секунду. "
    "Сохранённые таблицы пишут скорости в ней же");

// A speed and its unit: "523 зн/мин", "104,60 сл/мин".
inline const QString kSpeedInUnit = QStringLiteral("%1 %2");
// Axis titles with the unit.
inline constexpr TranslatedText kAxisSpeedIn = QT_TRANSLATE_NOOP("dovin", "Скорость, %1");
inline constexpr TranslatedText kAxisMeanSpeedIn = QT_TRANSLATE_NOOP("dovin", "Средняя скорость, %1");
inline constexpr TranslatedText kAxisAgainstFormIn = QT_TRANSLATE_NOOP("dovin", "Относительно формы, %1");
// The comparison's sentence: the difference, then the unit.
inline constexpr TranslatedText kBFasterIn = QT_TRANSLATE_NOOP("dovin", "B быстрее A на %1 %2");
inline constexpr TranslatedText kBSlowerIn = QT_TRANSLATE_NOOP("dovin", "B медленнее A на %1 %2");

}  // namespace dovin::ui::texts
