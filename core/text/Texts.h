#pragma once

#include <string>

#include "Cp1251.h"

// The program's own texts, as Windows-1251 bytes.
namespace dovin::texts {

#define DOVIN_TEXT(name, utf8) inline const std::string name = Cp1251FromUtf8(utf8)

DOVIN_TEXT(kAppTitle, "Dovin");
DOVIN_TEXT(kBadStatisticsFile, "Файл не соответствует файлу статистики!");

// Progress captions of the analysis, in the order of its steps.
DOVIN_TEXT(kStepExtractRecords, "Извлекаю рекорды");
DOVIN_TEXT(kStepRemoveSurplus, "Удаляю лишнее");
DOVIN_TEXT(kStepMileage, "Высчитываю пробег после последнего рекорда");
DOVIN_TEXT(kStepTimeSpent, "Подсчитываю затраченное время");
DOVIN_TEXT(kStepErrorPercent, "Считаю процент ошибок");
DOVIN_TEXT(kStepFirstRace, "Считаю первый заезд");
DOVIN_TEXT(kStepFirstTwelve, "Считаю 1-12 заезд");
DOVIN_TEXT(kStepAfterTwelve, "Считаю 12< заезд");
DOVIN_TEXT(kStepGrowth, "Считаю прирост");
DOVIN_TEXT(kStepFillSummary, "Заполняю статистику");
DOVIN_TEXT(kStepMaxJump, "Высчитываю максимальный скачок рекорда");
DOVIN_TEXT(kStepOptimal, "Считаю хорошие заезды");
DOVIN_TEXT(kStepBad, "Считаю плохие заезды");
DOVIN_TEXT(kStepExitsPrefix, "Считаю количество выходов за ");

// Column headers.
DOVIN_TEXT(kColRaceNumber, "Номер заезда");
DOVIN_TEXT(kColId, "ID заезда");
DOVIN_TEXT(kColDate, "Дата");
DOVIN_TEXT(kColTime, "Время");
DOVIN_TEXT(kColSpeed, "Скорость");
DOVIN_TEXT(kColErrors, "Ошибки");
DOVIN_TEXT(kColErrorPercent, "% ошибок");

DOVIN_TEXT(kExitsCaptionPrefix, "Выходов за ");

// Captions of the summary panel as the window's form gives them, and the placeholders
// its value labels show until an analysis fills them.
DOVIN_TEXT(kCaptionRaces, "Всего заездов:");
DOVIN_TEXT(kCaptionTimeSpent, "Потрачено времени:");
DOVIN_TEXT(kCaptionAverageSpeed, "Средняя скорость:");
DOVIN_TEXT(kCaptionExitsForm, "Выходов за 500: ");
DOVIN_TEXT(kCaptionMileage, "Пробег после последнего рекорда:");
DOVIN_TEXT(kCaptionRank, "Ранг в данном режиме: ");
DOVIN_TEXT(kCaptionErrorPercent, "Средний процент ошибок:");
DOVIN_TEXT(kCaptionTotalErrors, "Всего ошибок:");
DOVIN_TEXT(kCaptionZeroErrors, "Безошибочных заездов:");
DOVIN_TEXT(kCaptionUpTo1Percent, "Заездов меньше чем с 1% ошибок:");
DOVIN_TEXT(kCaption1To3Percent, "Заездов от 1% до 3 % ошибок:");
DOVIN_TEXT(kCaptionOver3Percent, "Заездов более чем с 3% ошибок:");
DOVIN_TEXT(kCaptionRecords, "Всего рекордов:");
DOVIN_TEXT(kCaptionLargestJump, "Max скачок рекорда:");
DOVIN_TEXT(kCaptionOptimal, "Оптимальных заездов:");
DOVIN_TEXT(kCaptionBad, "Плохих заездов:");
DOVIN_TEXT(kCaptionGrowth, "Успех: ");
DOVIN_TEXT(kCaptionUpperCritical, "Критическая скорость для изменения средней (вверх)");
DOVIN_TEXT(kCaptionLowerCritical, "Критическая скорость для изменения средней (вниз)");
DOVIN_TEXT(kValuePlaceholder, "555");
DOVIN_TEXT(kRankPlaceholder, "Кибергонщик");

// The analysis-range text that selects every race.
DOVIN_TEXT(kRangeAll, "все");

// Confirmations and notices; each is followed by the path.
DOVIN_TEXT(kReportSaved, "Таблица рекордов сохранена и находится по адресу:\r\n");
DOVIN_TEXT(kBatchDone, "Выборка рекордов закончена. Готовый файл находится по адресу:\r\n");
DOVIN_TEXT(kCollectionSaved, "Коллекция сохранена и находится по адресу:\r\n");
DOVIN_TEXT(kDaysSaved, "Активность по дням сохранена и находится по адресу:\r\n");

// Speed collection and daily activity.
DOVIN_TEXT(kCollectionTemplateStep, "Идет построение шаблона таблицы...");
DOVIN_TEXT(kCollectionRemaining, "Осталось ");
DOVIN_TEXT(kCollectionRemainingOf, " из ");
DOVIN_TEXT(kColHits, "Кол-во попаданий");
DOVIN_TEXT(kColMaxErrors, "Max ошибок");
DOVIN_TEXT(kColMinErrors, "Min ошибок");
DOVIN_TEXT(kCollectionTooWidePrefix, "Слишком широкий диапазон скоростей для коллекции: ");
DOVIN_TEXT(kCollectionTooWideSuffix, " скоростей (допускается не более 10000000).");
DOVIN_TEXT(kDayColDays, "Дней");
DOVIN_TEXT(kDayColRaces, "Заездов");
DOVIN_TEXT(kDayColNetTime, "Чистое время");
DOVIN_TEXT(kDayColMaxSpeed, "Max Скорости");
DOVIN_TEXT(kDayColMinSpeed, "Min Скорости");
DOVIN_TEXT(kDayColMeanSpeed, "Ср Скорость");
DOVIN_TEXT(kDayColMaxErrors, "Max Ошибок");
DOVIN_TEXT(kDayColMinErrors, "Min Ошибок");
DOVIN_TEXT(kDayColMeanErrors, "Ср Ошибок");
DOVIN_TEXT(kDayColSeconds, "Время в сек");
DOVIN_TEXT(kNotAnIntegerSuffix, "' не является допустимым целым числом");

// The overview's form, periods and streaks tables.
DOVIN_TEXT(kOverviewColRaces, "Заездов");
DOVIN_TEXT(kOverviewDaysWithRaces, "Дней с заездами");
DOVIN_TEXT(kFormColWindow, "Окно");
DOVIN_TEXT(kFormColMeanSpeed, "Среднее (арифметическое)");
DOVIN_TEXT(kFormColMeanErrorPercent, "Средний % ошибок");
DOVIN_TEXT(kFormColBestMean, "Лучшее среднее");
DOVIN_TEXT(kFormColBestFirst, "Лучшее: первый заезд");
DOVIN_TEXT(kFormColBestLast, "Лучшее: последний заезд");
DOVIN_TEXT(kFormColBestDate, "Лучшее: дата");
DOVIN_TEXT(kFormLastRacesSuffix, " заездов");
DOVIN_TEXT(kFormLastDaysSuffix, " дней");
DOVIN_TEXT(kFormAllRaces, "Все заезды");
DOVIN_TEXT(kPeriodsColPeriod, "Период");
DOVIN_TEXT(kPeriodsColStart, "Начало");
DOVIN_TEXT(kPeriodsColNetTime, "Чистое время");
DOVIN_TEXT(kPeriodsColMeanSpeed, "Ср Скорость");
DOVIN_TEXT(kPeriodsColMaxSpeed, "Max Скорости");
DOVIN_TEXT(kPeriodsColMeanErrorPercent, "Ср % ошибок");
DOVIN_TEXT(kPeriodsColRecords, "Рекордов");
DOVIN_TEXT(kPeriodsColSeconds, "Время в сек");
DOVIN_TEXT(kStreaksColFigure, "Показатель");
DOVIN_TEXT(kStreaksColDays, "Дней");
DOVIN_TEXT(kStreaksColFrom, "С");
DOVIN_TEXT(kStreaksColTo, "По");
DOVIN_TEXT(kStreaksCurrent, "Текущая серия");
DOVIN_TEXT(kStreaksLongest, "Самая длинная серия");
DOVIN_TEXT(kStreaksLongestBreak, "Самый длинный перерыв");
// The overview's sessions, hours and weekdays, distribution, spread and milestones.
DOVIN_TEXT(kSessionColSession, "Сессия");
DOVIN_TEXT(kSessionColStart, "Начало");
DOVIN_TEXT(kSessionColEnd, "Конец");
DOVIN_TEXT(kSessionColRaces, "Заездов");
DOVIN_TEXT(kSessionColNetTime, "Чистое время");
DOVIN_TEXT(kSessionColMeanSpeed, "Ср Скорость");
DOVIN_TEXT(kSessionColMaxSpeed, "Max Скорости");
DOVIN_TEXT(kSessionColFirstFive, "Первые 5");
DOVIN_TEXT(kSessionColLastFive, "Последние 5");
DOVIN_TEXT(kSessionColMeanErrorPercent, "Ср % ошибок");
DOVIN_TEXT(kSessionGapInvalid, "Перерыв между сессиями задается целым числом минут от 1 до 1440: ");

DOVIN_TEXT(kRhythmColHour, "Час");
DOVIN_TEXT(kRhythmColWeekday, "День недели");
DOVIN_TEXT(kRhythmColRaces, "Заездов");
DOVIN_TEXT(kRhythmColMeanSpeed, "Ср Скорость");
DOVIN_TEXT(kRhythmColMeanErrorPercent, "Ср % ошибок");
DOVIN_TEXT(kMonday, "Понедельник");
DOVIN_TEXT(kTuesday, "Вторник");
DOVIN_TEXT(kWednesday, "Среда");
DOVIN_TEXT(kThursday, "Четверг");
DOVIN_TEXT(kFriday, "Пятница");
DOVIN_TEXT(kSaturday, "Суббота");
DOVIN_TEXT(kSunday, "Воскресенье");

DOVIN_TEXT(kDistributionColFrom, "От");
DOVIN_TEXT(kDistributionColTo, "До");
DOVIN_TEXT(kDistributionColRaces, "Заездов");
DOVIN_TEXT(kDistributionColShare, "Доля, %");
DOVIN_TEXT(kDistributionColCumulative, "Накопленная доля, %");
DOVIN_TEXT(kBinWidthInvalid, "Ширина интервала задается целым числом от 1 до 1000: ");
DOVIN_TEXT(kPeriodKindInvalid, "Период задается одним из значений day, week, month, year: ");
DOVIN_TEXT(kDistributionTooWidePrefix, "Слишком широкий диапазон скоростей для распределения: ");
DOVIN_TEXT(kDistributionTooWideSuffix, " интервалов (допускается не более 10000000).");

DOVIN_TEXT(kSpreadColMeasure, "Показатель");
DOVIN_TEXT(kSpreadColSpeed, "Скорость");
DOVIN_TEXT(kSpreadColErrorPercent, "% ошибок");
DOVIN_TEXT(kSpreadMinimum, "Минимум");
DOVIN_TEXT(kSpreadP10, "P10");
DOVIN_TEXT(kSpreadP25, "P25");
DOVIN_TEXT(kSpreadMedian, "Медиана");
DOVIN_TEXT(kSpreadP75, "P75");
DOVIN_TEXT(kSpreadP90, "P90");
DOVIN_TEXT(kSpreadMaximum, "Максимум");
DOVIN_TEXT(kSpreadMean, "Среднее");
DOVIN_TEXT(kSpreadDeviation, "Стандартное отклонение");
DOVIN_TEXT(kSpreadVariation, "Коэффициент вариации, %");

DOVIN_TEXT(kMilestoneColMilestone, "Веха");
DOVIN_TEXT(kMilestoneColRaceNumber, "Номер заезда");
DOVIN_TEXT(kMilestoneColDate, "Дата");
DOVIN_TEXT(kMilestoneRaceSuffix, "-й заезд");
DOVIN_TEXT(kMilestoneSpeedPrefix, "Скорость ");
DOVIN_TEXT(kMilestoneAveragePrefix, "Среднее 100 заездов ");
DOVIN_TEXT(kMilestoneHoursSuffix, " ч в заездах");
DOVIN_TEXT(kMilestonesTooManyPrefix, "Слишком много вех: ");
DOVIN_TEXT(kMilestonesTooManySuffix, " (допускается не более 10000000).");

// The projections under the milestones; the counted words come in their Russian forms.
DOVIN_TEXT(kProjectTo, "до ");
DOVIN_TEXT(kProjectOrdinalRace, "-го заезда ");
DOVIN_TEXT(kProjectAbout, ": около ");
DOVIN_TEXT(kProjectAtPace, " при ");
DOVIN_TEXT(kProjectPerDay, " в день");
DOVIN_TEXT(kProjectDateAbout, ", около ");
DOVIN_TEXT(kProjectNoPace, ": за последние 30 дней заездов нет, срок не оценить");
DOVIN_TEXT(kProjectAllRaceCountsReached, "все вехи по числу заездов достигнуты");
DOVIN_TEXT(kProjectAverageTo, "до среднего 100 заездов ");
DOVIN_TEXT(kProjectAverageShort, " не хватает ");
DOVIN_TEXT(kProjectNotReached, ": при нынешней динамике не достигается");
DOVIN_TEXT(kProjectAtGrowth, " при росте ");
DOVIN_TEXT(kProjectPerHundred, " за 100 заездов по тренду последних ");
DOVIN_TEXT(kProjectAverageUndefined, "среднее 100 заездов появится после 100-го заезда");
// Counted words: the form after 1 (21, 31 …), after 2 to 4 (22 …), after 5 to 20 and the rest.
DOVIN_TEXT(kRaceOne, "заезд");
DOVIN_TEXT(kRaceFew, "заезда");
DOVIN_TEXT(kRaceMany, "заездов");
DOVIN_TEXT(kRaceGenitiveOne, "заезда");
DOVIN_TEXT(kRaceGenitiveMany, "заездов");
DOVIN_TEXT(kRacePrepositionalOne, "заезде");
DOVIN_TEXT(kRacePrepositionalMany, "заездах");
DOVIN_TEXT(kDayGenitiveOne, "дня");
DOVIN_TEXT(kDayGenitiveMany, "дней");
// Rank names, one band of a hundred speeds each from "99 or less" up; the record speeds
// of 1000 and more get the last.
DOVIN_TEXT(kRankNovice, "Новичок");
DOVIN_TEXT(kRankAmateur, "Любитель");
DOVIN_TEXT(kRankTaxiDriver, "Таксист");
DOVIN_TEXT(kRankPro, "Профи");
DOVIN_TEXT(kRankRacer, "Гонщик");
DOVIN_TEXT(kRankManiac, "Маньяк");
DOVIN_TEXT(kRankSuperman, "Супермен");
DOVIN_TEXT(kRankCyberRacer, "Кибергонщик");
DOVIN_TEXT(kRankExtraCyber, "Экстракибер");
DOVIN_TEXT(kRankTachyon, "Тахион");
DOVIN_TEXT(kRankCheater, "Читер :)");

// Unit marks of a duration: each begins with a blank, all but the seconds' end with one.
DOVIN_TEXT(kUnitDays, " д ");
DOVIN_TEXT(kUnitHours, " ч ");
DOVIN_TEXT(kUnitMinutes, " м ");
DOVIN_TEXT(kUnitSeconds, " с");

// The second line of a failed open or analysis: where the statistics file or the range
// failed ("строка 1234, столбец «Скорость»: «12a»").
DOVIN_TEXT(kWhereLine, "строка ");
DOVIN_TEXT(kWhereColumn, ", столбец «");
DOVIN_TEXT(kWhereColumnNumber, ", столбец ");
DOVIN_TEXT(kWhereText, "»: «");
DOVIN_TEXT(kWhereTextAfterNumber, ": «");
DOVIN_TEXT(kWhereEnd, "»");
DOVIN_TEXT(kReasonSeparator, ": ");
DOVIN_TEXT(kReadNoSuchFile, "нет такого файла");
DOVIN_TEXT(kReadNoPermission, "нет прав на чтение файла");
DOVIN_TEXT(kReadChanged, "файл изменился, пока его читали");
DOVIN_TEXT(kReadTooManyLines, "в файле больше строк, чем помещается в таблицу");
DOVIN_TEXT(kReadTooManyFields, "в строке больше полей, чем помещается в таблицу");
DOVIN_TEXT(kRangeNotANumberPrefix, "количество заездов «");
DOVIN_TEXT(kRangeNotANumberSuffix, "» не является целым числом");
// "Нельзя взять последние N заездов: в таблице их только M": the analysis and the day table.
DOVIN_TEXT(kRangeTooLongPrefix, "Нельзя взять последние ");
DOVIN_TEXT(kRangeTooLongMiddle, " заездов: в таблице их только ");
DOVIN_TEXT(kTooFewRacesPrefix, "для анализа нужно не меньше 12 заездов, а в диапазоне их ");
DOVIN_TEXT(kNoRecord, "в диапазоне нет ни одного заезда со скоростью больше 0");

// A save that failed: the prefix, the reason, the suffix, then the path.
DOVIN_TEXT(kSaveFailedPrefix, "Не удалось сохранить файл (");
DOVIN_TEXT(kSaveFailedSuffix, "):\r\n");
DOVIN_TEXT(kSaveNoFolder, "нет такой папки");
DOVIN_TEXT(kSaveNoPermission, "нет прав на запись");
DOVIN_TEXT(kSaveDiskFull, "на диске нет места");
DOVIN_TEXT(kSaveReadOnly, "диск только для чтения");
DOVIN_TEXT(kSaveNoName, "не указано имя файла");

// The batch run without a window.
DOVIN_TEXT(kBatchNoReportPath, "Не указан файл для таблицы рекордов");

DOVIN_TEXT(kOutOfMemory, "Недостаточно памяти");
// A path that names a folder where a file was wanted, to read or to save.
DOVIN_TEXT(kIsAFolder, "это папка, а не файл");

// Races selected by date, and the comparison of two stretches.
DOVIN_TEXT(kSelectionEmpty, "В выбранном промежутке нет ни одного заезда");
DOVIN_TEXT(kStretchEmptyPrefix, "В промежутке ");
DOVIN_TEXT(kStretchEmptySuffix, " нет ни одного заезда");
DOVIN_TEXT(kCompareFrom, "С");
DOVIN_TEXT(kCompareTo, "По");
DOVIN_TEXT(kCompareMedian, "Медиана скорости");
DOVIN_TEXT(kCompareP10, "P10 скорости");
DOVIN_TEXT(kCompareP90, "P90 скорости");
DOVIN_TEXT(kCompareDeviation, "Стандартное отклонение скорости");
DOVIN_TEXT(kCompareBest10, "Лучшее среднее 10 заездов");
DOVIN_TEXT(kCompareBest100, "Лучшее среднее 100 заездов");
DOVIN_TEXT(kCompareDifference, "Разница");
DOVIN_TEXT(kCompareLow, "95% ДИ: от");
DOVIN_TEXT(kCompareHigh, "95% ДИ: до");
// The speed of a group of races against the player's form at the time.
DOVIN_TEXT(kDeviationFromForm, "Относительно формы");
DOVIN_TEXT(kWarmupColPosition, "Заезд в сессии");
DOVIN_TEXT(kWarmupLastRow, "21 и далее");
// Eras of the periods table: the first era is named by the first boundary, the others by their own.
DOVIN_TEXT(kEraBefore, "до ");
DOVIN_TEXT(kEraFrom, "с ");

#undef DOVIN_TEXT

// The parameter help message shown for a single command-line parameter.
const std::string& ParameterHelp();

}  // namespace dovin::texts
