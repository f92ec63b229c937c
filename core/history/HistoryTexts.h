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
DOVIN_HISTORY_TEXT(kCountAbandoned, ", прервано ");
DOVIN_HISTORY_TEXT(kHistoryTotal, "Итого в истории: ");
DOVIN_HISTORY_TEXT(kPreviewAdded, "добавится ");
DOVIN_HISTORY_TEXT(kPreviewAlready, ", уже есть ");
DOVIN_HISTORY_TEXT(kPreviewConflicts, ", из них расходятся ");
DOVIN_HISTORY_TEXT(kPreviewSkipped, ", пропускается ");
DOVIN_HISTORY_TEXT(kPreviewAbandoned, ", прервано ");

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
DOVIN_HISTORY_TEXT(kQuoteOpen, "«");
DOVIN_HISTORY_TEXT(kQuoteClose, "»");
DOVIN_HISTORY_TEXT(kCutMark, "… (всего байт: ");
DOVIN_HISTORY_TEXT(kCutMarkBytes, ")");
DOVIN_HISTORY_TEXT(kErrFieldUnreadable, "не читается поле «");
DOVIN_HISTORY_TEXT(kErrFieldMissing, "нет поля «");
DOVIN_HISTORY_TEXT(kErrFieldEnd, "»");
DOVIN_HISTORY_TEXT(kErrLoneCr, "возврат каретки (CR) без перевода строки: строки файла должны кончаться LF или CR LF");
DOVIN_HISTORY_TEXT(kErrUtf16, "файл в кодировке UTF-16: сохраните его в UTF-8 или Windows-1251");
DOVIN_HISTORY_TEXT(kErrTooEarly, "дата результата раньше 01.01.2000 (время в секундах вместо миллисекунд или обрезано?), поле ");
DOVIN_HISTORY_TEXT(kErrTooLate, "дата результата позже, чем через сутки от текущего времени, поле ");
DOVIN_HISTORY_TEXT(kErrLockFailed, "не удалось заблокировать историю: ");
DOVIN_HISTORY_TEXT(kErrLockBusy, "история занята другим объединением дольше ");
DOVIN_HISTORY_TEXT(kSecondsShort, " с");
DOVIN_HISTORY_TEXT(kLockWaiting, "история занята другим объединением, ожидание до ");
DOVIN_HISTORY_TEXT(kLockWaitingEnd, " с…");
DOVIN_HISTORY_TEXT(kErrBackupFailed, "не удалось сохранить предыдущую историю в ");

DOVIN_HISTORY_TEXT(kCheckRepeatedId, "повтор ID ");
DOVIN_HISTORY_TEXT(kCheckFirstSeen, ", впервые в строке ");
DOVIN_HISTORY_TEXT(kCheckOutOfOrder, "заезд ");
DOVIN_HISTORY_TEXT(kCheckEarlierThan, " раньше предыдущего (строка ");
DOVIN_HISTORY_TEXT(kCheckMore, "… и ещё строк с такой ошибкой: ");
DOVIN_HISTORY_TEXT(kCheckRaces, "Заездов: ");
DOVIN_HISTORY_TEXT(kCheckClean, "; ошибок нет");
DOVIN_HISTORY_TEXT(kCheckUnreadable, "; не читаются: ");
DOVIN_HISTORY_TEXT(kCheckRepeats, ", повторы ID: ");
DOVIN_HISTORY_TEXT(kCheckDisorder, ", не по порядку дат: ");

#undef DOVIN_HISTORY_TEXT

}  // namespace dovin::texts
