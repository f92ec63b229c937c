#pragma once

#include <string>

#include "Cp1251.h"

// The texts of the career tables: their headers, row names and messages, as Windows-1251 bytes.
namespace dovin::texts {

#define DOVIN_CAREER_TEXT(name, utf8) inline const std::string name = Cp1251FromUtf8(utf8)

// The overview's form, periods and streaks tables.
DOVIN_CAREER_TEXT(kOverviewColRaces, "Заездов");
DOVIN_CAREER_TEXT(kOverviewDaysWithRaces, "Дней с заездами");
DOVIN_CAREER_TEXT(kFormColWindow, "Окно");
DOVIN_CAREER_TEXT(kFormColMeanSpeed, "Среднее (арифметическое)");
DOVIN_CAREER_TEXT(kFormColMeanErrorPercent, "Средний % ошибок");
DOVIN_CAREER_TEXT(kFormColBestMean, "Лучшее среднее");
DOVIN_CAREER_TEXT(kFormColBestFirst, "Лучшее: первый заезд");
DOVIN_CAREER_TEXT(kFormColBestLast, "Лучшее: последний заезд");
DOVIN_CAREER_TEXT(kFormColBestDate, "Лучшее: дата");
DOVIN_CAREER_TEXT(kFormLastRacesSuffix, " заездов");
DOVIN_CAREER_TEXT(kFormLastDaysSuffix, " дней");
DOVIN_CAREER_TEXT(kFormAllRaces, "Все заезды");
DOVIN_CAREER_TEXT(kPeriodsColPeriod, "Период");
DOVIN_CAREER_TEXT(kPeriodsColStart, "Начало");
DOVIN_CAREER_TEXT(kPeriodsColNetTime, "Чистое время");
DOVIN_CAREER_TEXT(kPeriodsColMeanSpeed, "Ср Скорость");
DOVIN_CAREER_TEXT(kPeriodsColMaxSpeed, "Max Скорости");
DOVIN_CAREER_TEXT(kPeriodsColMeanErrorPercent, "Ср % ошибок");
DOVIN_CAREER_TEXT(kPeriodsColRecords, "Рекордов");
DOVIN_CAREER_TEXT(kPeriodsColSeconds, "Время в сек");
DOVIN_CAREER_TEXT(kStreaksColFigure, "Показатель");
DOVIN_CAREER_TEXT(kStreaksColDays, "Дней");
DOVIN_CAREER_TEXT(kStreaksColFrom, "С");
DOVIN_CAREER_TEXT(kStreaksColTo, "По");
DOVIN_CAREER_TEXT(kStreaksCurrent, "Текущая серия");
DOVIN_CAREER_TEXT(kStreaksLongest, "Самая длинная серия");
DOVIN_CAREER_TEXT(kStreaksLongestBreak, "Самый длинный перерыв");
// The streaks of a daily goal.
DOVIN_CAREER_TEXT(kGoalDays, "Дней с выполненной целью");
DOVIN_CAREER_TEXT(kGoalCurrent, "Текущая серия целей");
DOVIN_CAREER_TEXT(kGoalLongest, "Самая длинная серия целей");
DOVIN_CAREER_TEXT(kGoalMinutesInvalid, "Цель в минутах задается целым числом от 1 до 1440: ");
DOVIN_CAREER_TEXT(kGoalRacesInvalid, "Цель в заездах задается целым числом от 1 до 100000: ");
DOVIN_CAREER_TEXT(kGoalBoth, "Цель задается либо в минутах, либо в заездах, но не тем и другим сразу");
// The overview's sessions, hours and weekdays, distribution, spread and milestones.
DOVIN_CAREER_TEXT(kSessionColSession, "Сессия");
DOVIN_CAREER_TEXT(kSessionColStart, "Начало");
DOVIN_CAREER_TEXT(kSessionColEnd, "Конец");
DOVIN_CAREER_TEXT(kSessionColRaces, "Заездов");
DOVIN_CAREER_TEXT(kSessionColNetTime, "Чистое время");
DOVIN_CAREER_TEXT(kSessionColMeanSpeed, "Ср Скорость");
DOVIN_CAREER_TEXT(kSessionColMaxSpeed, "Max Скорости");
DOVIN_CAREER_TEXT(kSessionColFirstFive, "Первые 5");
DOVIN_CAREER_TEXT(kSessionColLastFive, "Последние 5");
DOVIN_CAREER_TEXT(kSessionColMeanErrorPercent, "Ср % ошибок");
DOVIN_CAREER_TEXT(kSessionGapInvalid, "Перерыв между сессиями задается целым числом минут от 1 до 1440: ");

DOVIN_CAREER_TEXT(kRhythmColHour, "Час");
DOVIN_CAREER_TEXT(kRhythmColWeekday, "День недели");
DOVIN_CAREER_TEXT(kRhythmColRaces, "Заездов");
DOVIN_CAREER_TEXT(kRhythmColMeanSpeed, "Ср Скорость");
DOVIN_CAREER_TEXT(kRhythmColMeanErrorPercent, "Ср % ошибок");
DOVIN_CAREER_TEXT(kMonday, "Понедельник");
DOVIN_CAREER_TEXT(kTuesday, "Вторник");
DOVIN_CAREER_TEXT(kWednesday, "Среда");
DOVIN_CAREER_TEXT(kThursday, "Четверг");
DOVIN_CAREER_TEXT(kFriday, "Пятница");
DOVIN_CAREER_TEXT(kSaturday, "Суббота");
DOVIN_CAREER_TEXT(kSunday, "Воскресенье");

// The accuracy table: bands of the error percentage, "0–1" with an en dash.
DOVIN_CAREER_TEXT(kAccuracyColBand, "Ошибок, %");
DOVIN_CAREER_TEXT(kAccuracyBandZero, "0");
DOVIN_CAREER_TEXT(kAccuracyBand0To1, "0–1");
DOVIN_CAREER_TEXT(kAccuracyBand1To2, "1–2");
DOVIN_CAREER_TEXT(kAccuracyBand2To3, "2–3");
DOVIN_CAREER_TEXT(kAccuracyBand3To5, "3–5");
DOVIN_CAREER_TEXT(kAccuracyBand5To10, "5–10");
DOVIN_CAREER_TEXT(kAccuracyBandOver10, "более 10");

DOVIN_CAREER_TEXT(kDistributionColFrom, "От");
DOVIN_CAREER_TEXT(kDistributionColTo, "До");
DOVIN_CAREER_TEXT(kDistributionColRaces, "Заездов");
DOVIN_CAREER_TEXT(kDistributionColShare, "Доля, %");
DOVIN_CAREER_TEXT(kDistributionColCumulative, "Накопленная доля, %");
DOVIN_CAREER_TEXT(kBinWidthInvalid, "Ширина интервала задается целым числом от 1 до 1000: ");
DOVIN_CAREER_TEXT(kPeriodKindInvalid, "Период задается одним из значений day, week, month, year: ");
DOVIN_CAREER_TEXT(kSpeedUnitInvalid, "Единица скорости задается одним из значений cpm, wpm, cps: ");
DOVIN_CAREER_TEXT(kDistributionTooWidePrefix, "Слишком широкий диапазон скоростей для распределения: ");
DOVIN_CAREER_TEXT(kDistributionTooWideSuffix, " интервалов (допускается не более 10000000).");

DOVIN_CAREER_TEXT(kSpreadColMeasure, "Показатель");
DOVIN_CAREER_TEXT(kSpreadColSpeed, "Скорость");
DOVIN_CAREER_TEXT(kSpreadColErrorPercent, "% ошибок");
DOVIN_CAREER_TEXT(kSpreadMinimum, "Минимум");
DOVIN_CAREER_TEXT(kSpreadP10, "P10");
DOVIN_CAREER_TEXT(kSpreadP25, "P25");
DOVIN_CAREER_TEXT(kSpreadMedian, "Медиана");
DOVIN_CAREER_TEXT(kSpreadP75, "P75");
DOVIN_CAREER_TEXT(kSpreadP90, "P90");
DOVIN_CAREER_TEXT(kSpreadMaximum, "Максимум");
DOVIN_CAREER_TEXT(kSpreadMean, "Среднее");
DOVIN_CAREER_TEXT(kSpreadDeviation, "Стандартное отклонение");
DOVIN_CAREER_TEXT(kSpreadVariation, "Коэффициент вариации, %");

DOVIN_CAREER_TEXT(kMilestoneColMilestone, "Веха");
DOVIN_CAREER_TEXT(kMilestoneColRaceNumber, "Номер заезда");
DOVIN_CAREER_TEXT(kMilestoneColDate, "Дата");
DOVIN_CAREER_TEXT(kMilestoneRaceSuffix, "-й заезд");
DOVIN_CAREER_TEXT(kMilestoneSpeedPrefix, "Скорость ");
DOVIN_CAREER_TEXT(kMilestoneAveragePrefix, "Среднее 100 заездов ");
DOVIN_CAREER_TEXT(kMilestoneHoursSuffix, " ч в заездах");
DOVIN_CAREER_TEXT(kMilestonesTooManyPrefix, "Слишком много вех: ");
DOVIN_CAREER_TEXT(kMilestonesTooManySuffix, " (допускается не более 10000000).");

// The projections under the milestones; the counted words come in their Russian forms.
DOVIN_CAREER_TEXT(kProjectTo, "до ");
DOVIN_CAREER_TEXT(kProjectOrdinalRace, "-го заезда ");
DOVIN_CAREER_TEXT(kProjectAbout, ": около ");
DOVIN_CAREER_TEXT(kProjectAtPace, " при ");
DOVIN_CAREER_TEXT(kProjectPerDay, " в день");
DOVIN_CAREER_TEXT(kProjectDateAbout, ", около ");
DOVIN_CAREER_TEXT(kProjectNoPace, ": за последние 30 дней заездов нет, срок не оценить");
DOVIN_CAREER_TEXT(kProjectAllRaceCountsReached, "все вехи по числу заездов достигнуты");
DOVIN_CAREER_TEXT(kProjectAverageTo, "до среднего 100 заездов ");
DOVIN_CAREER_TEXT(kProjectAverageShort, " не хватает ");
DOVIN_CAREER_TEXT(kProjectNotReached, ": при нынешней динамике не достигается");
DOVIN_CAREER_TEXT(kProjectAtGrowth, " при росте ");
DOVIN_CAREER_TEXT(kProjectPerHundred, " за 100 заездов по тренду последних ");
DOVIN_CAREER_TEXT(kProjectAverageUndefined, "среднее 100 заездов появится после 100-го заезда");
// Counted words: the form after 1 (21, 31 …), after 2 to 4 (22 …), after 5 to 20 and the rest.
DOVIN_CAREER_TEXT(kRaceOne, "заезд");
DOVIN_CAREER_TEXT(kRaceFew, "заезда");
DOVIN_CAREER_TEXT(kRaceMany, "заездов");
DOVIN_CAREER_TEXT(kRaceGenitiveOne, "заезда");
DOVIN_CAREER_TEXT(kRaceGenitiveMany, "заездов");
DOVIN_CAREER_TEXT(kRacePrepositionalOne, "заезде");
DOVIN_CAREER_TEXT(kRacePrepositionalMany, "заездах");
DOVIN_CAREER_TEXT(kDayGenitiveOne, "дня");
DOVIN_CAREER_TEXT(kDayGenitiveMany, "дней");
// Races selected by date, and the comparison of two stretches.
DOVIN_CAREER_TEXT(kSelectionEmpty, "В выбранном промежутке нет ни одного заезда");
DOVIN_CAREER_TEXT(kStretchEmptyPrefix, "В промежутке ");
DOVIN_CAREER_TEXT(kStretchEmptySuffix, " нет ни одного заезда");
DOVIN_CAREER_TEXT(kCompareFrom, "С");
DOVIN_CAREER_TEXT(kCompareTo, "По");
DOVIN_CAREER_TEXT(kCompareMedian, "Медиана скорости");
DOVIN_CAREER_TEXT(kCompareP10, "P10 скорости");
DOVIN_CAREER_TEXT(kCompareP90, "P90 скорости");
DOVIN_CAREER_TEXT(kCompareDeviation, "Стандартное отклонение скорости");
DOVIN_CAREER_TEXT(kCompareBest10, "Лучшее среднее 10 заездов");
DOVIN_CAREER_TEXT(kCompareBest100, "Лучшее среднее 100 заездов");
DOVIN_CAREER_TEXT(kCompareDifference, "Разница");
DOVIN_CAREER_TEXT(kCompareLow, "95% ДИ: от");
DOVIN_CAREER_TEXT(kCompareHigh, "95% ДИ: до");
// The speed of a group of races against the player's form at the time.
DOVIN_CAREER_TEXT(kDeviationFromForm, "Относительно формы");
DOVIN_CAREER_TEXT(kWarmupColPosition, "Заезд в сессии");
DOVIN_CAREER_TEXT(kWarmupLastRow, "21 и далее");
// Eras of the periods table: the first era is named by the first boundary, the others by their own.
DOVIN_CAREER_TEXT(kEraBefore, "до ");
DOVIN_CAREER_TEXT(kEraFrom, "с ");

// The options as the overview's bar shows them.
DOVIN_CAREER_TEXT(kOptionPeriodBy, "Период:");
DOVIN_CAREER_TEXT(kPeriodDay, "день");
DOVIN_CAREER_TEXT(kPeriodWeek, "неделя");
DOVIN_CAREER_TEXT(kPeriodMonth, "месяц");
DOVIN_CAREER_TEXT(kPeriodYear, "год");
DOVIN_CAREER_TEXT(kPeriodEras, "Эпохи");
DOVIN_CAREER_TEXT(kOptionSessionGap, "Перерыв между сессиями:");
DOVIN_CAREER_TEXT(kOptionMinutes, " мин");
DOVIN_CAREER_TEXT(kOptionBinWidth, "Ширина интервала:");
DOVIN_CAREER_TEXT(kOptionGoal, "Цель на день:");
DOVIN_CAREER_TEXT(kOptionSpeedUnit, "Скорость в:");

#undef DOVIN_CAREER_TEXT

}  // namespace dovin::texts
