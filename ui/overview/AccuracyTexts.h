#pragma once

#include <QString>

// The Russian texts of the overview's accuracy: the "Точность" tab, the error line of the form
// chart and the card of "Сводка".
namespace dovin::ui::texts {

inline const QString kTabAccuracy = QStringLiteral("Точность");
inline const QString kAxisErrorBand = QStringLiteral("Ошибок в заезде, %");
// The error percentage over time.
inline const QString kSeriesMeanErrorPercent = QStringLiteral("Средний % ошибок");
inline const QString kSeriesErrorFree = QStringLiteral("Заезды без ошибок");
inline const QString kSeriesErrorFewRaces = QStringLiteral("период меньше 30 заездов");
inline const QString kAxisMeanErrorPercent = QStringLiteral("Средний процент ошибок, %");
inline const QString kAxisErrorFreeShare = QStringLiteral("Без ошибок, % заездов");
inline const QString kAccuracyPeriodsHint = QStringLiteral(
    "Линия — средний процент ошибок за период, столбцы — доля заездов без единой ошибки. "
    "Период меньше 30 заездов бледнее и не задаёт масштаб оси");

// The form chart.
inline const QString kFormErrorPercent = QStringLiteral("% ошибок на графике");
inline const QString kFormErrorPercentLine = QStringLiteral("% ошибок, среднее 100");
inline const QString kAxisFormErrorPercent = QStringLiteral("Ошибок, % (среднее 100 заездов)");

// The card of "Сводка". "1,25 % ошибок".
inline const QString kAccuracyHeadline = QStringLiteral("%1 % ошибок");
inline const QString kAccuracyLast100 = QStringLiteral("последние 100 заездов");
inline const QString kAccuracyLast100InRange = QStringLiteral("последние 100 заездов промежутка");
// "последние 100 заездов: без ошибок 34,00 %; в 100 до них 1,60 %, без ошибок 28,00 %; …"
inline const QString kAccuracyAgainst =
    QStringLiteral("%1: без ошибок %2 %; в 100 до них %3 % ошибок, без ошибок %4 %; %5");
inline const QString kAccuracyFewer = QStringLiteral("ошибок меньше на %1 п. п.");
inline const QString kAccuracyMore = QStringLiteral("ошибок больше на %1 п. п.");
// "все 42 заезда промежутка: без ошибок 30,95 %; …"
inline const QString kAccuracyAll = QStringLiteral("все %1");
inline const QString kAccuracyAllInRange = QStringLiteral("все %1 промежутка");
inline const QString kAccuracyNeeds200 = QStringLiteral(
    "%1: без ошибок %2 %; чтобы сравнить 100 последних заездов со 100 до них, нужно 200 заездов, а их %3");

}  // namespace dovin::ui::texts
