#pragma once

#include <string>

#include "Cp1251.h"

// The texts of the merge of histories, as Windows-1251 bytes.
namespace dovin::texts {

#define DOVIN_HISTORY_TEXT(name, utf8) inline const std::string name = Cp1251FromUtf8(utf8)

DOVIN_HISTORY_TEXT(kHistoryDefaultHeader, "ID заезда;Дата;Время;Скорость;Ошибки;Процент ошибок");
DOVIN_HISTORY_TEXT(kHistoryLine, ", строка ");

DOVIN_HISTORY_TEXT(kKindMonkeytype, "Monkeytype");
DOVIN_HISTORY_TEXT(kKindKeybr, "keybr");
DOVIN_HISTORY_TEXT(kKindGame, "статистика игры");
DOVIN_HISTORY_TEXT(kResultOne, "результат");
DOVIN_HISTORY_TEXT(kResultFew, "результата");
DOVIN_HISTORY_TEXT(kResultMany, "результатов");
DOVIN_HISTORY_TEXT(kRaceOne, "заезд");
DOVIN_HISTORY_TEXT(kRaceFew, "заезда");
DOVIN_HISTORY_TEXT(kRaceMany, "заездов");
DOVIN_HISTORY_TEXT(kCountAdded, "добавлено ");
DOVIN_HISTORY_TEXT(kCountAlready, ", уже были ");
DOVIN_HISTORY_TEXT(kCountConflicts, " (из них расходятся ");
DOVIN_HISTORY_TEXT(kCountSkipped, ", пропущено ");
DOVIN_HISTORY_TEXT(kHistoryTotal, "Итого в истории: ");
DOVIN_HISTORY_TEXT(kPreviewAdded, "добавится ");
DOVIN_HISTORY_TEXT(kPreviewAlready, ", уже есть ");
DOVIN_HISTORY_TEXT(kPreviewConflicts, ", из них расходятся ");
DOVIN_HISTORY_TEXT(kPreviewSkipped, ", пропускается ");

DOVIN_HISTORY_TEXT(kErrUnrecognised, "не распознан: это не CSV Monkeytype, не JSON keybr и не файл статистики игры");
DOVIN_HISTORY_TEXT(kErrHistoryNotStatistics, "не файл статистики игры: в первой строке нет «;»");
DOVIN_HISTORY_TEXT(kErrUnreadable, "не читается: ");
DOVIN_HISTORY_TEXT(kErrChangedWhileRead, "файл изменился, пока его читали");
DOVIN_HISTORY_TEXT(kErrBadDate, "дата не читается: ");
DOVIN_HISTORY_TEXT(kErrCsvQuote, "кавычка не закрыта");
DOVIN_HISTORY_TEXT(kErrCsvFieldCount, "полей меньше, чем столбцов в заголовке");
DOVIN_HISTORY_TEXT(kErrCsvMissingColumn, "в заголовке нет столбца ");
DOVIN_HISTORY_TEXT(kErrCsvBadValue, "неверное значение в столбце ");
DOVIN_HISTORY_TEXT(kErrIdBad, "ID пуст или содержит «;», перевод строки или не-ASCII символ");
DOVIN_HISTORY_TEXT(kErrTimeRange, "время вне 0001–9999 годов");
DOVIN_HISTORY_TEXT(kErrJson, "неверный JSON: ");
DOVIN_HISTORY_TEXT(kErrJsonNotArray, "неверный JSON: ожидался массив результатов");
DOVIN_HISTORY_TEXT(kErrJsonResult, "неверный результат keybr: ");

#undef DOVIN_HISTORY_TEXT

}  // namespace dovin::texts
