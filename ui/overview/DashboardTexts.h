#pragma once

#include <QString>

// The Russian texts of the overview's "Сводка".
namespace dovin::ui::texts {

inline const QString kTooFewRaces = QStringLiteral("мало заездов");
// "1 заезд", "2 заезда", "5 заездов"; "1 день", "2 дня", "5 дней".
inline const QString kRaceOne = QStringLiteral("заезд");
inline const QString kRaceFew = QStringLiteral("заезда");
inline const QString kRaceMany = QStringLiteral("заездов");
inline const QString kDayOne = QStringLiteral("день");
inline const QString kDayFew = QStringLiteral("дня");
inline const QString kDayMany = QStringLiteral("дней");

// Form.
inline const QString kFormHigher =
    QStringLiteral("среднее последних 100 заездов: на %1 выше, чем в 100 до них");
inline const QString kFormLower =
    QStringLiteral("среднее последних 100 заездов: на %1 ниже, чем в 100 до них");
inline const QString kFormSame =
    QStringLiteral("среднее последних 100 заездов: столько же, сколько в 100 до них");
inline const QString kFormNeeds200 =
    QStringLiteral("чтобы сравнить 100 последних заездов со 100 до них, нужно 200 заездов, а их %1");
// The last 30 days.
inline const QString kDaysAgainst = QStringLiteral("%1 за 30 дней (B) против %2 за 30 до них (A, %3): %4");
inline const QString kDaysNoneBefore = QStringLiteral(
    "%1 за 30 дней до последнего заезда; в 30 днях до них заездов не было — сравнивать не с чем");
inline const QString kDaysNone = QStringLiteral("нет заездов");
inline const QString kDaysNoneLine = QStringLiteral("за последние 30 дней заездов не было");
// Record and best average.
inline const QString kRecordSince = QStringLiteral("рекорд от %1, после него %2");
inline const QString kRecordLast = QStringLiteral("рекорд от %1 — в последнем заезде");
inline const QString kBestAverage = QStringLiteral("лучшее среднее 100 заездов подряд, по %1");
// Beside a career figure where a range is set: the range's own figure, named as the range's.
inline const QString kRangeBest = QStringLiteral("; лучшая в промежутке: %1");
inline const QString kRangeBestAverage = QStringLiteral("; лучшее в промежутке: %1");
inline const QString kRangeBestAverageNone = QStringLiteral("; в промежутке меньше 100 заездов");
inline const QString kBestNeeds100 =
    QStringLiteral("для лучшего среднего 100 заездов подряд нужно 100 заездов, а их %1");
// Streak.
inline const QString kStreakLine = QStringLiteral("подряд с заездами, по %1; самая длинная серия — %2");
// Milestones.
inline const QString kMilestoneRaceCount = QStringLiteral("около этого дня — %1-й заезд (ещё %2)");
inline const QString kMilestoneAllReached = QStringLiteral("все вехи пройдены");
inline const QString kMilestoneAllReachedLine = QStringLiteral("все вехи по числу заездов пройдены");
inline const QString kMilestoneNotSoon = QStringLiteral("не скоро");
inline const QString kMilestoneRaceCountFar = QStringLiteral("%1-й заезд, ещё %2, — не в ближайшие 100 лет");
inline const QString kMilestoneAverageOn = QStringLiteral("среднее 100 заездов %1 — около %2");
inline const QString kMilestoneAverageNot =
    QStringLiteral("среднее 100 заездов %1 при нынешнем росте не ожидается");
inline const QString kMilestoneAverageUndefined = QStringLiteral("среднего 100 заездов пока нет");
// Week.
inline const QString kWeekLine = QStringLiteral("неделя последнего заезда, с %1; чистое время %2");

// What a click on a card opens.
inline const QString kOpensTab = QStringLiteral("Щелчок открывает вкладку «%1»");
inline const QString kOpensForm = QStringLiteral(
    "Линия — средняя скорость по неделям за год до последнего заезда; разрыв — неделя без заездов. "
    "Щелчок открывает вкладку «Форма»");
inline const QString kOpensCompare =
    QStringLiteral("Щелчок открывает вкладку «Сравнение»: 30 дней против предыдущих 30");
inline const QString kOpensWeeks = QStringLiteral("Щелчок открывает вкладку «Периоды» по неделям");
inline const QString kSelectsRecordRace = QStringLiteral("Щелчок выбирает заезд рекорда в главном окне");
inline const QString kOpensBestWindow =
    QStringLiteral("Щелчок показывает лучшие 100 заездов подряд промежутка на графике вкладки «Форма»");

}  // namespace dovin::ui::texts
