#pragma once

#include <QString>

// The Russian texts of the speed units: the overview's choice of unit and the texts that name
// the unit of a speed.
namespace dovin::ui::texts {

// The choice beside the range bar, and its names: characters a minute, words a minute (five
// characters a word), characters a second.
inline const QString kUnitBarLabel = QStringLiteral("Скорость в:");
inline const QString kUnitCpm = QStringLiteral("зн/мин");
inline const QString kUnitWpm = QStringLiteral("сл/мин");
inline const QString kUnitCps = QStringLiteral("зн/с");
inline const QString kUnitHint = QStringLiteral(
    "Единица всех скоростей обзора: знаки в минуту, слова в минуту (слово — 5 знаков) или знаки в секунду. "
    "Сохранённые таблицы пишут скорости в ней же");

// A speed and its unit: "523 зн/мин", "104,60 сл/мин".
inline const QString kSpeedInUnit = QStringLiteral("%1 %2");
// Axis titles with the unit.
inline const QString kAxisSpeedIn = QStringLiteral("Скорость, %1");
inline const QString kAxisMeanSpeedIn = QStringLiteral("Средняя скорость, %1");
inline const QString kAxisAgainstFormIn = QStringLiteral("Относительно формы, %1");
// The comparison's sentence: the difference, then the unit.
inline const QString kBFasterIn = QStringLiteral("B быстрее A на %1 %2");
inline const QString kBSlowerIn = QStringLiteral("B медленнее A на %1 %2");

}  // namespace dovin::ui::texts
