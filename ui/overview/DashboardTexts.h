/*
 * Holds the translatable Russian strings of the overview's summary: count words; the lines of the
 * form, 30-day, record, streak, milestone and week cards; and the hints naming what a click on
 * each card opens. Each is marked with QT_TRANSLATE_NOOP in the "dovin" context, so the
 * translation tools collect it while the constant keeps the Russian source. Callers fill %1, %2 …
 * with QString::arg.
 */
#pragma once

#include <QString>

#include "TranslatedText.h"

// The texts (Russian, translated when shown) of the overview's "Сводка".
namespace dovin::ui::texts {

inline constexpr TranslatedText kTooFewRaces = QT_TRANSLATE_NOOP("dovin", "мало заездов");
// "1 заезд", "2 заезда", "5 заездов"; "1 день", "2 дня", "5 дней".
inline constexpr TranslatedText kRaceOne = QT_TRANSLATE_NOOP("dovin", "заезд");
// The form used after counts that CountFormOf calls Few, such as 2, 3 or 4. The accuracy card's
// RaceCount joins it to the number with a space.
inline constexpr TranslatedText kRaceFew = QT_TRANSLATE_NOOP("dovin", "заезда");
inline constexpr TranslatedText kRaceMany = QT_TRANSLATE_NOOP("dovin", "заездов");
// The day forms follow the same three-way choice as the race forms.
inline constexpr TranslatedText kDayOne = QT_TRANSLATE_NOOP("dovin", "день");
inline constexpr TranslatedText kDayFew = QT_TRANSLATE_NOOP("dovin", "дня");
inline constexpr TranslatedText kDayMany = QT_TRANSLATE_NOOP("dovin", "дней");

// Form.
inline constexpr TranslatedText kFormHigher =
    QT_TRANSLATE_NOOP("dovin", "среднее последних 100 заездов: на %1 выше, чем в 100 до них");
// %1 is the amount by which the last 100 races' mean falls short; kFormSame covers an equal mean.
inline constexpr TranslatedText kFormLower =
    QT_TRANSLATE_NOOP("dovin", "среднее последних 100 заездов: на %1 ниже, чем в 100 до них");
inline constexpr TranslatedText kFormSame =
    QT_TRANSLATE_NOOP("dovin", "среднее последних 100 заездов: столько же, сколько в 100 до них");
// %1 is how many races there are, below the 200 the comparison needs.
inline constexpr TranslatedText kFormNeeds200 = QT_TRANSLATE_NOOP(
    "dovin", "чтобы сравнить 100 последних заездов со 100 до них, нужно 200 заездов, а их %1");
// The last 30 days.
inline constexpr TranslatedText kDaysAgainst =
    QT_TRANSLATE_NOOP("dovin", "%1 за 30 дней (B) против %2 за 30 до них (A, %3): %4");
// %1 is the figure of the last 30 days; this line stands when the 30 days before them had no
// races.
inline constexpr TranslatedText kDaysNoneBefore = QT_TRANSLATE_NOOP(
    "dovin", "%1 за 30 дней до последнего заезда; в 30 днях до них заездов не было — сравнивать не с чем");
// Also the accuracy card's headline when there is no race, with an empty line beneath it.
inline constexpr TranslatedText kDaysNone = QT_TRANSLATE_NOOP("dovin", "нет заездов");
inline constexpr TranslatedText kDaysNoneLine =
    QT_TRANSLATE_NOOP("dovin", "за последние 30 дней заездов не было");
// Record and best average.
inline constexpr TranslatedText kRecordSince = QT_TRANSLATE_NOOP("dovin", "рекорд от %1, после него %2");
// The record's date when the record race is the last one, in place of the line that counts the
// races after it.
inline constexpr TranslatedText kRecordLast = QT_TRANSLATE_NOOP("dovin", "рекорд от %1 — в последнем заезде");
inline constexpr TranslatedText kBestAverage =
    QT_TRANSLATE_NOOP("dovin", "лучшее среднее 100 заездов подряд, по %1");
// Beside a career figure where a range is set: the range's own figure, named as the range's.
inline constexpr TranslatedText kRangeBest = QT_TRANSLATE_NOOP("dovin", "; лучшая в промежутке: %1");
// These begin with a semicolon and space, so they are appended to a career figure's line rather
// than standing alone.
inline constexpr TranslatedText kRangeBestAverage = QT_TRANSLATE_NOOP("dovin", "; лучшее в промежутке: %1");
inline constexpr TranslatedText kRangeBestAverageNone =
    QT_TRANSLATE_NOOP("dovin", "; в промежутке меньше 100 заездов");
// %1 is the race count, short of the 100 needed.
inline constexpr TranslatedText kBestNeeds100 =
    QT_TRANSLATE_NOOP("dovin", "для лучшего среднего 100 заездов подряд нужно 100 заездов, а их %1");
// Streak.
inline constexpr TranslatedText kStreakLine =
    QT_TRANSLATE_NOOP("dovin", "подряд с заездами, по %1; самая длинная серия — %2");
// Milestones.
inline constexpr TranslatedText kMilestoneRaceCount =
    QT_TRANSLATE_NOOP("dovin", "около этого дня — %1-й заезд (ещё %2)");
inline constexpr TranslatedText kMilestoneAllReached = QT_TRANSLATE_NOOP("dovin", "все вехи пройдены");
inline constexpr TranslatedText kMilestoneAllReachedLine =
    QT_TRANSLATE_NOOP("dovin", "все вехи по числу заездов пройдены");
inline constexpr TranslatedText kMilestoneNotSoon = QT_TRANSLATE_NOOP("dovin", "не скоро");
// %1 is the milestone's race number and %2 how many races remain; this line is for a projected day
// more than 100 years off.
inline constexpr TranslatedText kMilestoneRaceCountFar =
    QT_TRANSLATE_NOOP("dovin", "%1-й заезд, ещё %2, — не в ближайшие 100 лет");
// %1 is the target average and %2 when it is expected.
inline constexpr TranslatedText kMilestoneAverageOn =
    QT_TRANSLATE_NOOP("dovin", "среднее 100 заездов %1 — около %2");
inline constexpr TranslatedText kMilestoneAverageNot =
    QT_TRANSLATE_NOOP("dovin", "среднее 100 заездов %1 при нынешнем росте не ожидается");
inline constexpr TranslatedText kMilestoneAverageUndefined =
    QT_TRANSLATE_NOOP("dovin", "среднего 100 заездов пока нет");
// Week.
inline constexpr TranslatedText kWeekLine =
    QT_TRANSLATE_NOOP("dovin", "неделя последнего заезда, с %1; чистое время %2");

// What a click on a card opens.
inline constexpr TranslatedText kOpensTab = QT_TRANSLATE_NOOP("dovin", "Щелчок открывает вкладку «%1»");
// Unlike the other hints, this one also says what the card's line draws and what a gap in it
// means.
inline constexpr TranslatedText kOpensForm = QT_TRANSLATE_NOOP(
    "dovin",
    "Линия — средняя скорость по неделям за год до последнего заезда; разрыв — неделя без заездов. "
    "Щелчок открывает вкладку «Форма»");
inline constexpr TranslatedText kOpensCompare =
    QT_TRANSLATE_NOOP("dovin", "Щелчок открывает вкладку «Сравнение»: 30 дней против предыдущих 30");
inline constexpr TranslatedText kOpensWeeks =
    QT_TRANSLATE_NOOP("dovin", "Щелчок открывает вкладку «Периоды» по неделям");
// Selects a race rather than opening a tab, so it names the main window.
inline constexpr TranslatedText kSelectsRecordRace =
    QT_TRANSLATE_NOOP("dovin", "Щелчок выбирает заезд рекорда в главном окне");
inline constexpr TranslatedText kOpensBestWindow = QT_TRANSLATE_NOOP(
    "dovin", "Щелчок показывает лучшие 100 заездов подряд промежутка на графике вкладки «Форма»");

}  // namespace dovin::ui::texts
