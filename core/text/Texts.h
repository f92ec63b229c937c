#pragma once

#include <string>

#include "Cp1251.h"
#include "EnglishCatalog.h"

// The program's own texts, as Windows-1251 bytes, each with its English beside it.
namespace dovin::texts {

// Each text with its English: CatalogText keeps the pair and gives the Russian as Windows-1251.
#define DOVIN_TEXT(name, russian, english) \
    inline const std::string name = CatalogText(russian, english)

DOVIN_TEXT(kAppTitle, "Dovin", "Dovin");
DOVIN_TEXT(kBadStatisticsFile, "Файл не соответствует файлу статистики!",
           "The file is not a statistics file!");

// Progress captions of the analysis, in the order of its steps.
DOVIN_TEXT(kStepExtractRecords, "Извлекаю рекорды", "Extracting the records");
DOVIN_TEXT(kStepRemoveSurplus, "Удаляю лишнее", "Removing what is not needed");
DOVIN_TEXT(kStepMileage, "Высчитываю пробег после последнего рекорда",
           "Counting the races since the last record");
DOVIN_TEXT(kStepTimeSpent, "Подсчитываю затраченное время", "Adding up the time spent");
DOVIN_TEXT(kStepErrorPercent, "Считаю процент ошибок", "Working out the error percentage");
DOVIN_TEXT(kStepFirstRace, "Считаю первый заезд", "Working out the first race");
DOVIN_TEXT(kStepFirstTwelve, "Считаю 1-12 заезд", "Working out races 1-12");
DOVIN_TEXT(kStepAfterTwelve, "Считаю 12< заезд", "Working out the races after the 12th");
DOVIN_TEXT(kStepGrowth, "Считаю прирост", "Working out the growth");
DOVIN_TEXT(kStepFillSummary, "Заполняю статистику", "Filling in the summary");
DOVIN_TEXT(kStepMaxJump, "Высчитываю максимальный скачок рекорда", "Finding the largest record jump");
DOVIN_TEXT(kStepOptimal, "Считаю хорошие заезды", "Counting the good races");
DOVIN_TEXT(kStepBad, "Считаю плохие заезды", "Counting the bad races");
DOVIN_TEXT(kStepExitsPrefix, "Считаю количество выходов за ", "Counting the races above ");

// Column headers.
DOVIN_TEXT(kColRaceNumber, "Номер заезда", "Race number");
DOVIN_TEXT(kColId, "ID заезда", "Race ID");
DOVIN_TEXT(kColDate, "Дата", "Date");
DOVIN_TEXT(kColTime, "Время", "Time");
DOVIN_TEXT(kColSpeed, "Скорость", "Speed");
DOVIN_TEXT(kColErrors, "Ошибки", "Errors");
DOVIN_TEXT(kColErrorPercent, "% ошибок", "% errors");

DOVIN_TEXT(kExitsCaptionPrefix, "Выходов за ", "Races above ");

// Captions of the summary panel as the window's form gives them, and the placeholders
// its value labels show until an analysis fills them.
DOVIN_TEXT(kCaptionRaces, "Всего заездов:", "Races in all:");
DOVIN_TEXT(kCaptionTimeSpent, "Потрачено времени:", "Time spent:");
DOVIN_TEXT(kCaptionAverageSpeed, "Средняя скорость:", "Average speed:");
DOVIN_TEXT(kCaptionExitsForm, "Выходов за 500: ", "Races above 500: ");
DOVIN_TEXT(kCaptionMileage, "Пробег после последнего рекорда:", "Races since the last record:");
DOVIN_TEXT(kCaptionRank, "Ранг в данном режиме: ", "Rank in this mode: ");
DOVIN_TEXT(kCaptionErrorPercent, "Средний процент ошибок:", "Average error percentage:");
DOVIN_TEXT(kCaptionTotalErrors, "Всего ошибок:", "Errors in all:");
DOVIN_TEXT(kCaptionZeroErrors, "Безошибочных заездов:", "Races without errors:");
DOVIN_TEXT(kCaptionUpTo1Percent, "Заездов меньше чем с 1% ошибок:", "Races with less than 1% errors:");
DOVIN_TEXT(kCaption1To3Percent, "Заездов от 1% до 3 % ошибок:", "Races with 1% to 3% errors:");
DOVIN_TEXT(kCaptionOver3Percent, "Заездов более чем с 3% ошибок:", "Races with more than 3% errors:");
DOVIN_TEXT(kCaptionRecords, "Всего рекордов:", "Records in all:");
DOVIN_TEXT(kCaptionLargestJump, "Max скачок рекорда:", "Largest record jump:");
DOVIN_TEXT(kCaptionOptimal, "Оптимальных заездов:", "Optimal races:");
DOVIN_TEXT(kCaptionBad, "Плохих заездов:", "Bad races:");
DOVIN_TEXT(kCaptionGrowth, "Успех: ", "Progress: ");
DOVIN_TEXT(kCaptionUpperCritical, "Критическая скорость для изменения средней (вверх)",
           "Speed that moves the average (up)");
DOVIN_TEXT(kCaptionLowerCritical, "Критическая скорость для изменения средней (вниз)",
           "Speed that moves the average (down)");
DOVIN_TEXT(kValuePlaceholder, "555", "555");
DOVIN_TEXT(kRankPlaceholder, "Кибергонщик", "Cyber racer");

// The analysis-range text that selects every race.
DOVIN_TEXT(kRangeAll, "все", "all");

// Confirmations and notices; each is followed by the path.
DOVIN_TEXT(kReportSaved, "Таблица рекордов сохранена и находится по адресу:\r\n",
           "The records table is saved at:\r\n");
DOVIN_TEXT(kBatchDone, "Выборка рекордов закончена. Готовый файл находится по адресу:\r\n",
           "The records are extracted. The finished file is at:\r\n");
DOVIN_TEXT(kCollectionSaved, "Коллекция сохранена и находится по адресу:\r\n",
           "The collection is saved at:\r\n");
DOVIN_TEXT(kDaysSaved, "Активность по дням сохранена и находится по адресу:\r\n",
           "The daily activity is saved at:\r\n");

// Speed collection and daily activity.
DOVIN_TEXT(kCollectionTemplateStep, "Идет построение шаблона таблицы...", "Building the table's template...");
DOVIN_TEXT(kCollectionRemaining, "Осталось ", "Remaining: ");
DOVIN_TEXT(kCollectionRemainingOf, " из ", " of ");
DOVIN_TEXT(kColHits, "Кол-во попаданий", "Hits");
DOVIN_TEXT(kColMaxErrors, "Max ошибок", "Max errors");
DOVIN_TEXT(kColMinErrors, "Min ошибок", "Min errors");
DOVIN_TEXT(kCollectionTooWidePrefix, "Слишком широкий диапазон скоростей для коллекции: ",
           "Too wide a range of speeds for the collection: ");
DOVIN_TEXT(kCollectionTooWideSuffix, " скоростей (допускается не более 10000000).",
           " speeds (at most 10000000 are allowed).");
DOVIN_TEXT(kDayColDays, "Дней", "Days");
DOVIN_TEXT(kDayColRaces, "Заездов", "Races");
DOVIN_TEXT(kDayColNetTime, "Чистое время", "Race time");
DOVIN_TEXT(kDayColMaxSpeed, "Max Скорости", "Max speed");
DOVIN_TEXT(kDayColMinSpeed, "Min Скорости", "Min speed");
DOVIN_TEXT(kDayColMeanSpeed, "Ср Скорость", "Mean speed");
DOVIN_TEXT(kDayColMaxErrors, "Max Ошибок", "Max errors");
DOVIN_TEXT(kDayColMinErrors, "Min Ошибок", "Min errors");
DOVIN_TEXT(kDayColMeanErrors, "Ср Ошибок", "Mean errors");
DOVIN_TEXT(kDayColSeconds, "Время в сек", "Time in s");
DOVIN_TEXT(kNotAnIntegerSuffix, "' не является допустимым целым числом", "' is not a valid integer");

// Rank names, one band of a hundred speeds each from "99 or less" up; the record speeds
// of 1000 and more get the last.
DOVIN_TEXT(kRankNovice, "Новичок", "Novice");
DOVIN_TEXT(kRankAmateur, "Любитель", "Amateur");
DOVIN_TEXT(kRankTaxiDriver, "Таксист", "Taxi driver");
DOVIN_TEXT(kRankPro, "Профи", "Pro");
DOVIN_TEXT(kRankRacer, "Гонщик", "Racer");
DOVIN_TEXT(kRankManiac, "Маньяк", "Maniac");
DOVIN_TEXT(kRankSuperman, "Супермен", "Superman");
DOVIN_TEXT(kRankCyberRacer, "Кибергонщик", "Cyber racer");
DOVIN_TEXT(kRankExtraCyber, "Экстракибер", "Extracyber");
DOVIN_TEXT(kRankTachyon, "Тахион", "Tachyon");
DOVIN_TEXT(kRankCheater, "Читер :)", "Cheater :)");

// Unit marks of a duration: each begins with a blank, all but the seconds' end with one.
DOVIN_TEXT(kUnitDays, " д ", " d ");
DOVIN_TEXT(kUnitHours, " ч ", " h ");
DOVIN_TEXT(kUnitMinutes, " м ", " m ");
DOVIN_TEXT(kUnitSeconds, " с", " s");

// The second line of a failed open or analysis: where the statistics file or the range
// failed ("строка 1234, столбец «Скорость»: «12a»").
DOVIN_TEXT(kWhereLine, "строка ", "line ");
DOVIN_TEXT(kWhereColumn, ", столбец «", ", column “");
DOVIN_TEXT(kWhereColumnNumber, ", столбец ", ", column ");
DOVIN_TEXT(kWhereText, "»: «", "”: “");
DOVIN_TEXT(kWhereTextAfterNumber, ": «", ": “");
DOVIN_TEXT(kWhereEnd, "»", "”");
DOVIN_TEXT(kReasonSeparator, ": ", ": ");
DOVIN_TEXT(kReadNoSuchFile, "нет такого файла", "no such file");
DOVIN_TEXT(kReadNoPermission, "нет прав на чтение файла", "no permission to read the file");
DOVIN_TEXT(kReadChanged, "файл изменился, пока его читали", "the file changed while it was being read");
DOVIN_TEXT(kReadTooManyLines, "в файле больше строк, чем помещается в таблицу",
           "the file has more lines than a table holds");
DOVIN_TEXT(kReadTooManyFields, "в строке больше полей, чем помещается в таблицу",
           "a line has more fields than a table holds");
DOVIN_TEXT(kRangeNotANumberPrefix, "количество заездов «", "the race count “");
DOVIN_TEXT(kRangeNotANumberSuffix, "» не является целым числом", "” is not an integer");
// "Нельзя взять последние N заездов: в таблице их только M": the analysis and the day table.
DOVIN_TEXT(kRangeTooLongPrefix, "Нельзя взять последние ", "Cannot take the last ");
DOVIN_TEXT(kRangeTooLongMiddle, " заездов: в таблице их только ", " races: the table holds only ");
DOVIN_TEXT(kTooFewRacesPrefix, "для анализа нужно не меньше 12 заездов, а в диапазоне их ",
           "the analysis needs at least 12 races, and the range holds ");
DOVIN_TEXT(kNoRecord, "в диапазоне нет ни одного заезда со скоростью больше 0",
           "the range has no race with a speed above 0");
// The encoding of a file that failed, when it is one the statistics file is not read in.
DOVIN_TEXT(kEncodingUtf16, "файл в кодировке UTF-16, а файл статистики читается в Windows-1251 или UTF-8",
           "the file is in UTF-16, and a statistics file is read in Windows-1251 or UTF-8");
DOVIN_TEXT(kEncodingUtf8Mark, "файл в кодировке UTF-8 и начинается с метки порядка байтов (BOM)",
           "the file is in UTF-8 and begins with a byte order mark (BOM)");

// A save that failed: the prefix, the reason, the suffix, then the path.
DOVIN_TEXT(kSaveFailedPrefix, "Не удалось сохранить файл (", "Could not save the file (");
DOVIN_TEXT(kSaveFailedSuffix, "):\r\n", "):\r\n");
DOVIN_TEXT(kSaveNoFolder, "нет такой папки", "no such folder");
DOVIN_TEXT(kSaveNoPermission, "нет прав на запись", "no permission to write");
DOVIN_TEXT(kSaveDiskFull, "на диске нет места", "the disk is full");
DOVIN_TEXT(kSaveReadOnly, "диск только для чтения", "the disk is read-only");
DOVIN_TEXT(kSaveNoName, "не указано имя файла", "no file name given");
DOVIN_TEXT(kSaveOverInput, "это и есть файл статистики, из которого он строится; выберите другое имя",
           "this is the statistics file it is made from; choose another name");
// The file is in place, but its folder's flush failed: the prefix, the reason, kSaveFailedSuffix.
DOVIN_TEXT(kSaveNotDurablePrefix, "Файл сохранён, но система не подтвердила его запись на диск (",
           "The file is saved, but the system did not confirm it is on the disk (");

// The batch run without a window.
DOVIN_TEXT(kBatchNoReportPath, "Не указан файл для таблицы рекордов", "No file given for the records table");

DOVIN_TEXT(kOutOfMemory, "Недостаточно памяти", "Not enough memory");
// A path that names a folder where a file was wanted, to read or to save.
DOVIN_TEXT(kIsAFolder, "это папка, а не файл", "this is a folder, not a file");

#undef DOVIN_TEXT

// The parameter help message shown for a single command-line parameter.
const std::string& ParameterHelp();

}  // namespace dovin::texts
