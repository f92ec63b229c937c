#pragma once

#include <QString>

#include "TranslatedText.h"

// The texts (Russian, translated when shown) of the overview's accuracy: the "Точность" tab, the error line of the form
// chart and the card of "Сводка".
namespace dovin::ui::texts {

inline constexpr TranslatedText kTabAccuracy = QT_TRANSLATE_NOOP("dovin", "Точность");
inline constexpr TranslatedText kAxisErrorBand = QT_TRANSLATE_NOOP("dovin", "Ошибок в заезде, %");
// The error percentage over time.
inline constexpr TranslatedText kSeriesMeanErrorPercent = QT_TRANSLATE_NOOP("dovin", "Средний % ошибок");
inline constexpr TranslatedText kSeriesErrorFree = QT_TRANSLATE_NOOP("dovin", "Заезды без ошибок");
inline constexpr TranslatedText kSeriesErrorFewRaces = QT_TRANSLATE_NOOP("dovin", "период меньше 30 заездов");
inline constexpr TranslatedText kAxisMeanErrorPercent =
    QT_TRANSLATE_NOOP("dovin", "Средний процент ошибок, %");
inline constexpr TranslatedText kAxisErrorFreeShare = QT_TRANSLATE_NOOP("dovin", "Без ошибок, % заездов");
inline constexpr TranslatedText kAccuracyPeriodsHint =
    QT_TRANSLATE_NOOP("dovin",
                      "Линия — средний процент ошибок за период, столбцы — доля заездов без единой ошибки. "
                      "Период меньше 30 заездов бледнее и не задаёт масштаб оси");

// The form chart.
inline constexpr TranslatedText kFormErrorPercent = QT_TRANSLATE_NOOP("dovin", "% ошибок на графике");
inline constexpr TranslatedText kFormErrorPercentLine = QT_TRANSLATE_NOOP("dovin", "% ошибок, среднее 100");
inline constexpr TranslatedText kAxisFormErrorPercent =
    QT_TRANSLATE_NOOP("dovin", "Ошибок, % (среднее 100 заездов)");

// The card of "Сводка". "1,25 % ошибок".
inline constexpr TranslatedText kAccuracyHeadline = QT_TRANSLATE_NOOP("dovin", "%1 % ошибок");
inline constexpr TranslatedText kAccuracyLast100 = QT_TRANSLATE_NOOP("dovin", "последние 100 заездов");
inline constexpr TranslatedText kAccuracyLast100InRange =
    QT_TRANSLATE_NOOP("dovin", "последние 100 заездов промежутка");
// "последние 100 заездов: без ошибок 34,00 %; в 100 до них 1,60 %, без ошибок 28,00 %; …"
inline constexpr TranslatedText kAccuracyAgainst =
    QT_TRANSLATE_NOOP("dovin", "%1: без ошибок %2 %; в 100 до них %3 % ошибок, без ошибок %4 %; %5");
inline constexpr TranslatedText kAccuracyFewer = QT_TRANSLATE_NOOP("dovin", "ошибок меньше на %1 п. п.");
inline constexpr TranslatedText kAccuracyMore = QT_TRANSLATE_NOOP("dovin", "ошибок больше на %1 п. п.");
// "все 42 заезда промежутка: без ошибок 30,95 %; …"
inline constexpr TranslatedText kAccuracyAll = QT_TRANSLATE_NOOP("dovin", "все %1");
inline constexpr TranslatedText kAccuracyAllInRange = QT_TRANSLATE_NOOP("dovin", "все %1 промежутка");
inline constexpr TranslatedText kAccuracyNeeds200 = QT_TRANSLATE_NOOP(
    "dovin",
    "%1: без ошибок %2 %; чтобы сравнить 100 последних заездов со 100 до них, нужно 200 заездов, а их %3");

}  // namespace dovin::ui::texts
