/*
 * Holds the texts of the history merge, of the Monkeytype and keybr imports and of the history
 * check as named string constants. Each is built once by CatalogText from its Russian and English
 * pair and kept as an inline global, so one object exists for the whole program and a reference to
 * it stays valid. Many are fragments carrying their own leading comma or space, meant to be joined
 * with numbers and names by the code that builds messages.
 */
#pragma once

#include <string>

#include "Cp1251.h"
#include "EnglishCatalog.h"

// The texts of the merge of histories, as Windows-1251 bytes, each with its English beside it.
namespace dovin::texts {

// Each text with its English: CatalogText keeps the pair and gives the Russian as Windows-1251.
#define DOVIN_HISTORY_TEXT(name, russian, english) \
    inline const std::string name = CatalogText(russian, english)

// The default header of a statistics file: six columns split by ';', the very character that
// kErrHistoryNotStatistics asks for in a first line.
DOVIN_HISTORY_TEXT(kHistoryDefaultHeader, "ID заезда;Дата;Время;Скорость;Ошибки;Процент ошибок",
                   "Race ID;Date;Time;Speed;Errors;Error percentage");
DOVIN_HISTORY_TEXT(kHistoryLine, ", строка ", ", line ");

// The format names that InputFormats() keeps by reference; being inline globals, they outlive the
// table.
DOVIN_HISTORY_TEXT(kKindMonkeytype, "Monkeytype", "Monkeytype");
DOVIN_HISTORY_TEXT(kKindKeybr, "keybr", "keybr");
DOVIN_HISTORY_TEXT(kKindGame, "статистика игры", "game statistics");
// The three Russian plural forms by count (1 результат, 3 результата, 5 результатов); the English
// repeats one word for the last two.
DOVIN_HISTORY_TEXT(kResultOne, "результат", "result");
DOVIN_HISTORY_TEXT(kResultFew, "результата", "results");
DOVIN_HISTORY_TEXT(kResultMany, "результатов", "results");
DOVIN_HISTORY_TEXT(kRaceOne, "заезд", "race");
DOVIN_HISTORY_TEXT(kRaceFew, "заезда", "races");
DOVIN_HISTORY_TEXT(kRaceMany, "заездов", "races");
// Pieces of the counts line, each after the first starting with its own separator so that a number
// can follow it directly; the conflicts piece opens a parenthesis that the finished line closes,
// as in "(из них расходятся 3)".
DOVIN_HISTORY_TEXT(kCountAdded, "добавлено ", "added ");
DOVIN_HISTORY_TEXT(kCountAlready, ", уже были ", ", already there ");
DOVIN_HISTORY_TEXT(kCountConflicts, " (из них расходятся ", " (of them differing ");
DOVIN_HISTORY_TEXT(kCountSkipped, ", пропущено ", ", skipped ");
DOVIN_HISTORY_TEXT(kCountAbandoned, ", прервано ", ", abandoned ");
DOVIN_HISTORY_TEXT(kHistoryTotal, "Итого в истории: ", "In the history: ");
// The same counts in the future tense for the dialog's preview, with no parenthesis around the
// conflicts.
DOVIN_HISTORY_TEXT(kPreviewAdded, "добавится ", "to be added ");
DOVIN_HISTORY_TEXT(kPreviewAlready, ", уже есть ", ", already there ");
DOVIN_HISTORY_TEXT(kPreviewConflicts, ", из них расходятся ", ", of them differing ");
DOVIN_HISTORY_TEXT(kPreviewSkipped, ", пропускается ", ", to be skipped ");
DOVIN_HISTORY_TEXT(kPreviewAbandoned, ", прервано ", ", abandoned ");

// Thrown by FormatOfInput when no entry of InputFormats() recognises the bytes.
DOVIN_HISTORY_TEXT(kErrUnrecognised, "не распознан: это не CSV Monkeytype, не JSON keybr и не файл статистики игры",
                   "not recognised: not a Monkeytype CSV, not a keybr JSON and not a game statistics file");
DOVIN_HISTORY_TEXT(kErrHistoryNotStatistics, "не файл статистики игры: в первой строке нет «;»",
                   "not a game statistics file: its first line has no “;”");
// Ends in ": " so that the text joined after it reads as the reason.
DOVIN_HISTORY_TEXT(kErrUnreadable, "не читается: ", "cannot be read: ");
DOVIN_HISTORY_TEXT(kErrChangedWhileRead, "файл изменился, пока его читали",
                   "the file changed while it was being read");
DOVIN_HISTORY_TEXT(kErrBadDate, "дата не читается: ", "unreadable date: ");
// Messages of the Monkeytype CSV reader; the missing-column and bad-value texts are followed by a
// column name.
DOVIN_HISTORY_TEXT(kErrCsvQuote, "кавычка не закрыта", "a quote is not closed");
DOVIN_HISTORY_TEXT(kErrCsvFieldCount, "полей меньше, чем столбцов в заголовке",
                   "fewer fields than the header has columns");
DOVIN_HISTORY_TEXT(kErrCsvMissingColumn, "в заголовке нет столбца ", "the header has no column ");
DOVIN_HISTORY_TEXT(kErrCsvBadValue, "неверное значение в столбце ", "a wrong value in the column ");
DOVIN_HISTORY_TEXT(kErrIdBad, "ID пуст или содержит «;», перевод строки или не-ASCII символ",
                   "the ID is empty or holds “;”, a line break or a non-ASCII character");
DOVIN_HISTORY_TEXT(kErrTimeRange, "время вне 0001–9999 годов", "the time is outside the years 0001–9999");
// keybr JSON errors: the first is followed by the parser's own message, and the result text by the
// field and what is wrong with it, in the English that ResultReader writes.
DOVIN_HISTORY_TEXT(kErrJson, "неверный JSON: ", "invalid JSON: ");
DOVIN_HISTORY_TEXT(kErrJsonNotArray, "неверный JSON: ожидался массив результатов",
                   "invalid JSON: an array of results was expected");
DOVIN_HISTORY_TEXT(kErrJsonResult, "неверный результат keybr: ", "invalid keybr result: ");
DOVIN_HISTORY_TEXT(kQuoteOpen, "«", "“");
DOVIN_HISTORY_TEXT(kQuoteClose, "»", "”");
// The cut mark is followed by a length in bytes and then closed by kCutMarkBytes.
DOVIN_HISTORY_TEXT(kCutMark, "… (всего байт: ", "… (bytes in all: ");
DOVIN_HISTORY_TEXT(kCutMarkBytes, ")", ")");
DOVIN_HISTORY_TEXT(kErrFieldUnreadable, "не читается поле «", "unreadable field “");
DOVIN_HISTORY_TEXT(kErrFieldMissing, "нет поля «", "no field “");
DOVIN_HISTORY_TEXT(kErrFieldEnd, "»", "”");
// File-level refusals; the UTF-16 one is thrown by FormatOfInput before any format is tried.
DOVIN_HISTORY_TEXT(kErrLoneCr, "возврат каретки (CR) без перевода строки: строки файла должны кончаться LF или CR LF",
                   "a carriage return (CR) without a line feed: the file's lines must end in LF or CR LF");
DOVIN_HISTORY_TEXT(kErrUtf16, "файл в кодировке UTF-16: сохраните его в UTF-8 или Windows-1251",
                   "the file is in UTF-16: save it in UTF-8 or Windows-1251");
// Bounds on a converted result's time; each text ends with "поле " so that a field's name can
// follow.
DOVIN_HISTORY_TEXT(kErrTooEarly, "дата результата раньше 01.01.2000 (время в секундах вместо миллисекунд или обрезано?), поле ",
                   "the result's date is before 01.01.2000 (time in seconds instead of milliseconds, or cut off?), field ");
DOVIN_HISTORY_TEXT(kErrTooLate, "дата результата позже, чем через сутки от текущего времени, поле ",
                   "the result's date is more than a day after the present time, field ");
// Lock and backup errors, and the waiting notice that is finished with a number of seconds and
// kLockWaitingEnd.
DOVIN_HISTORY_TEXT(kErrLockFailed, "не удалось заблокировать историю: ", "could not lock the history: ");
DOVIN_HISTORY_TEXT(kErrLockBusy, "история занята другим объединением дольше ",
                   "the history has been held by another merge for longer than ");
DOVIN_HISTORY_TEXT(kSecondsShort, " с", " s");
DOVIN_HISTORY_TEXT(kLockWaiting, "история занята другим объединением, ожидание до ",
                   "the history is held by another merge, waiting up to ");
DOVIN_HISTORY_TEXT(kLockWaitingEnd, " с…", " s…");
DOVIN_HISTORY_TEXT(kErrBackupFailed, "не удалось сохранить предыдущую историю в ",
                   "could not save the previous history to ");

// Pieces of the history check's report: per-line errors for a repeated ID or for a race dated
// earlier than the one before it, then the summary counts.
DOVIN_HISTORY_TEXT(kCheckRepeatedId, "повтор ID ", "repeated ID ");
DOVIN_HISTORY_TEXT(kCheckFirstSeen, ", впервые в строке ", ", first on line ");
DOVIN_HISTORY_TEXT(kCheckOutOfOrder, "заезд ", "race ");
DOVIN_HISTORY_TEXT(kCheckEarlierThan, " раньше предыдущего (строка ",
                   " is earlier than the one before it (line ");
// Ends in ": " so that a count of further lines can follow.
DOVIN_HISTORY_TEXT(kCheckMore, "… и ещё строк с такой ошибкой: ", "… and more lines with this error: ");
DOVIN_HISTORY_TEXT(kCheckRaces, "Заездов: ", "Races: ");
DOVIN_HISTORY_TEXT(kCheckClean, "; ошибок нет", "; no errors");
DOVIN_HISTORY_TEXT(kCheckUnreadable, "; не читаются: ", "; unreadable: ");
DOVIN_HISTORY_TEXT(kCheckRepeats, ", повторы ID: ", ", repeated IDs: ");
DOVIN_HISTORY_TEXT(kCheckDisorder, ", не по порядку дат: ", ", out of date order: ");

#undef DOVIN_HISTORY_TEXT

}  // namespace dovin::texts
