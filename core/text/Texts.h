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

#undef DOVIN_TEXT

// The parameter help message shown for a single command-line parameter.
const std::string& ParameterHelp();

}  // namespace dovin::texts
