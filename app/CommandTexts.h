/*
 * Holds every text the command line shows, each an inline std::string built by CatalogText from a
 * Russian and an English version. It also declares Say and HelpLines, which turn such a text into
 * UTF-8 for the console. A local macro spells out each definition and is undefined right after the
 * last one, so its name does not reach the files that include this header. The texts fall into
 * groups: usage and its errors, fragments that complete "takes …", messages, the tool's epilogue,
 * and the help of each command and option.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "EnglishCatalog.h"

// The command line's own texts: its help, usage errors and messages, each with its English.
// A help of several lines keeps them in one text, a line break between them, since the two
// languages break their lines in other places. "%1", "%2" … stand for what is filled in.
namespace dovin::texts {

// Each name becomes one inline variable, a single object shared by every file that includes this
// header, holding whatever CatalogText returns for the pair.
#define DOVIN_COMMAND_TEXT(name, russian, english) \
    inline const std::string name = CatalogText(russian, english)

// The usage and its errors.
DOVIN_COMMAND_TEXT(kUsagePrefix, "использование: ", "usage: ");
// "%1" appears twice, and Say fills both places with the same value, the program name that
// usageLine passes.
DOVIN_COMMAND_TEXT(kUsageOfTool, "%1 КОМАНДА АРГУМЕНТЫ [ПАРАМЕТРЫ] (%1 --help перечисляет команды)",
                   "%1 COMMAND ARGUMENTS [OPTIONS] (%1 --help lists the commands)");
// Enumeration passes this joint through Say itself. "and" joins the commands that take an option
// and the items of kExpected.
DOVIN_COMMAND_TEXT(kAnd, "и", "and");
// Joins an option's choices and, in kExpectedCommand, every command name.
DOVIN_COMMAND_TEXT(kOr, "или", "or");
// The first item in kExpected's list, ahead of the command's positional names.
DOVIN_COMMAND_TEXT(kACommand, "команда", "a command");
// Used both by help for an unknown name after "help" and by parseFor for an unknown first
// positional argument.
DOVIN_COMMAND_TEXT(kUnknownCommand, "неизвестная команда %1", "unknown command %1");
// Thrown when "help" is followed by two or more arguments.
DOVIN_COMMAND_TEXT(kHelpTakesOneCommand, "help принимает одну команду", "help takes one command");
// %1 is the option, and %2 lists every command whose row takes it, joined by "and".
DOVIN_COMMAND_TEXT(kOptionIsForOthers, "%1 только для %2", "%1 is for %2 only");
// Shared by a value outside an option's choices, where %2 is those choices joined by "or", and by
// a failed Option::check, where %2 is the text that check returned. %3 is the given value passed
// through QuotedExcerpt.
DOVIN_COMMAND_TEXT(kOptionTakes, "%1 принимает %2, а не \"%3\"", "%1 takes %2, not \"%3\"");
// %2 and %3 are the inclusive bounds of integerRange, written as decimal numbers.
DOVIN_COMMAND_TEXT(kOptionTakesInteger, "%1 принимает целое число от %2 до %3, а не \"%4\"",
                   "%1 takes an integer from %2 to %3, not \"%4\"");
// Thrown when the name, with any "=value" split off, is in no definition at all.
DOVIN_COMMAND_TEXT(kUnknownOption, "неизвестный параметр %1", "unknown option %1");
// Thrown for any second use of a name, a flag included.
DOVIN_COMMAND_TEXT(kOptionRepeated, "%1 задан больше одного раза", "%1 is given more than once");
// Only a flag given as "--name=value" reaches this message.
DOVIN_COMMAND_TEXT(kOptionTakesNoValue, "%1 не принимает значения", "%1 takes no value");
// Thrown when a valued option is the last argument and nothing follows it.
DOVIN_COMMAND_TEXT(kOptionNeedsValue, "%1 требует значения", "%1 needs a value");
// %1 is every command name joined by "or", shown when the line names no command.
DOVIN_COMMAND_TEXT(kExpectedCommand, "ожидалась команда: %1", "expected a command: %1");
// %1 starts with kACommand, followed by the command's positional names.
DOVIN_COMMAND_TEXT(kExpected, "ожидались %1", "expected %1");

// What an option takes, after "--range takes".
DOVIN_COMMAND_TEXT(kTakesRaceCount, "целое число от 1 до %1 или %2", "a whole number from 1 to %1 or %2");
// The six letters here match the list in kHelpColumns.
DOVIN_COMMAND_TEXT(kTakesColumnLetters, "только буквы I, D, T, S, E и P (в любом регистре)",
                   "only the letters I, D, T, S, E and P (either case)");
// Both date forms also appear in kHelpFrom, so the error repeats what the help promises.
DOVIN_COMMAND_TEXT(kTakesDate, "дату DD.MM.YYYY или YYYY-MM-DD", "a date DD.MM.YYYY or YYYY-MM-DD");
// A fragment for kOptionTakes, stating that the value may contain no blanks.
DOVIN_COMMAND_TEXT(kTakesLanguage, "название языка Monkeytype, например english, без пробелов",
                   "a Monkeytype language name such as english, without blanks");
// A complete message with no placeholders, unlike the fragments above it.
DOVIN_COMMAND_TEXT(kDaysWithoutDates, "--days не сочетается с --from и --to", "--days goes without --from and --to");
// %1 and %2 are the two dates as given.
DOVIN_COMMAND_TEXT(kFromAfterTo, "--from %1 позже, чем --to %2", "--from %1 is later than --to %2");

// Messages.
DOVIN_COMMAND_TEXT(kCannotWriteOutput, "не удалось записать в стандартный вывод: ",
                   "cannot write to standard output: ");
// Ends in ": ", ready for a further text after it, like kCannotWriteOutput.
DOVIN_COMMAND_TEXT(kCountsNotWritten,
                   "история сохранена, но её счёт не удалось записать в стандартный вывод: ",
                   "the history is saved, but its counts could not be written to standard output: ");
// A complete sentence with no placeholders. Each language keeps it as one line.
DOVIN_COMMAND_TEXT(kNoDisplay,
                   "нет дисплея, на котором показать окно (задайте DISPLAY или укажите файл статистики и "
                   "путь таблицы рекордов, чтобы работать без окна)",
                   "no display to show the window on (set DISPLAY, or give the statistics file and the "
                   "report path to run without a window)");

// dovin-export's help: what the whole help adds to the list of commands and options.
DOVIN_COMMAND_TEXT(kExportEpilogue,
                   "Каждая таблица записывается так, как её сохраняют окна программы: Windows-1251,\n"
                   "разделитель \";\", CR LF после каждой строки.\n"
                   "Код выхода 0 при успехе; 1 с ошибкой в стандартном потоке ошибок, OUT не тронут\n"
                   "(summary ничего не печатает); 2 для командной строки, которая не подходит.\n",
                   "Every table is written as the program's windows save it: Windows-1251, \";\"-separated,\n"
                   "CR LF after every line.\n"
                   "Exit status 0 on success; 1 with the error on standard error, OUT left untouched\n"
                   "(summary prints nothing); 2 for a command line that does not fit.\n");
// Starts with a line break, so placed after another text it leaves a blank line. Every line, the
// last included, ends with "\n".
DOVIN_COMMAND_TEXT(kExportConventions,
                   "\n"
                   "Значение параметра может идти за ним (--range 100) или быть присоединено к нему\n"
                   "(--range=100); каждый параметр задаётся один раз. После -- каждый аргумент\n"
                   "позиционный, даже начинающийся с -. OUT, заданный как -, пишет таблицу в\n"
                   "стандартный вывод.\n"
                   "dovin-export help КОМАНДА или dovin-export КОМАНДА --help показывает\n"
                   "использование одной команды; dovin-export --version показывает версию.\n",
                   "\n"
                   "An option's value may follow it (--range 100) or be joined to it (--range=100); each\n"
                   "option may be given once. After -- every argument is positional, even one beginning\n"
                   "with -. OUT given as - writes the table to standard output.\n"
                   "dovin-export help COMMAND or dovin-export COMMAND --help shows one command's usage;\n"
                   "dovin-export --version shows the version.\n");

// The commands of their own.
DOVIN_COMMAND_TEXT(kHelpReport,
                   "проанализировать файл статистики STATS и записать таблицу рекордов в OUT,\n"
                   "байт в байт как её пишет пакетный запуск программы",
                   "analyse the statistics file STATS and write the records report to OUT,\n"
                   "byte for byte as the program's batch run writes it");
// The Russian and English versions break at different words. HelpLines splits each at its own
// breaks, and AppendList indents every line after the first under the help column.
DOVIN_COMMAND_TEXT(kHelpCollection,
                   "проанализировать STATS и записать его коллекцию скоростей в OUT, как\n"
                   "её сохраняет окно коллекции",
                   "analyse STATS and write its speed collection to OUT, as the\n"
                   "collection window saves it");
// Two lines in each language, split separately by HelpLines.
DOVIN_COMMAND_TEXT(kHelpDayTable,
                   "проанализировать STATS и записать его активность по дням в OUT, как\n"
                   "её сохраняет окно активности по дням",
                   "analyse STATS and write its daily activity to OUT, as the daily\n"
                   "activity window saves it");
// Both lines describe a single output: one JSON object on standard output.
DOVIN_COMMAND_TEXT(kHelpSummary,
                   "напечатать показатели сводки и таблицу формы одним объектом JSON\n"
                   "в стандартный вывод",
                   "print the summary panel's figures and the form table as one\n"
                   "JSON object on standard output");
// Three lines in each language. The first line sits beside "merge" in the command list, and the
// other two are indented under it.
DOVIN_COMMAND_TEXT(kHelpMerge,
                   "объединить файлы статистики игры и выгрузки Monkeytype (CSV) и keybr\n"
                   "(JSON) в файл истории HISTORY, файл статистики, который создаётся,\n"
                   "если его нет; заезд, чей ID там уже есть, не добавляется",
                   "merge the game's statistics files and the downloads of Monkeytype (CSV)\n"
                   "and keybr (JSON) into the history file HISTORY, a statistics file that\n"
                   "is created when missing; a race whose ID is already there is not added");
// The exit status stated here matches Check in CheckCommand.cpp, which returns 0 when the check is
// clean and 1 otherwise.
DOVIN_COMMAND_TEXT(kHelpCheck,
                   "прочитать файл статистики HISTORY так, как его читает каждая команда, и\n"
                   "перечислить каждую строку, которую не прочесть ни одной команде (её\n"
                   "строку, поле и текст), каждый повторный ID заезда и каждый заезд\n"
                   "раньше предыдущего; код выхода 0, когда таких нет, иначе 1",
                   "read the statistics file HISTORY as every command reads it and list\n"
                   "each line no command can read (its line, field and text), each\n"
                   "repeated race ID and each race earlier than the one before it; exit\n"
                   "status 0 when there is none, 1 otherwise");

// The options the commands share, and the merge's own.
DOVIN_COMMAND_TEXT(kHelpRange, "анализировать последние N заездов (по умолчанию: все заезды)",
                   "analyse the last N races (default: all races)");
// The Russian version has two lines and the English one, so the two lists have different heights.
DOVIN_COMMAND_TEXT(kHelpDropEmpty,
                   "пропустить скорости, которых не достиг ни один заезд\n"
                   "(только collection)",
                   "leave out the speeds no race reached (collection only)");
// The six letters match kTakesColumnLetters, the fragment a rejected value is described with.
DOVIN_COMMAND_TEXT(kHelpColumns,
                   "оставляемые столбцы таблицы рекордов, как третий параметр\n"
                   "командной строки dovin: I, D, T, S, E, P (по умолчанию: все)",
                   "records-table columns to keep, as the third command-line\n"
                   "parameter of dovin: I, D, T, S, E, P (default: all)");
// The three source names are written as the value is to be given, in lower case.
DOVIN_COMMAND_TEXT(kHelpSource,
                   "только заезды одного источника, как их называют ID: monkeytype\n"
                   "(ID из 24 шестнадцатеричных цифр), keybr (keybr-...) или game\n"
                   "(любые другие); применяется до дат (таблицы карьеры и summary)",
                   "only the races of one source, as their IDs tell: monkeytype (IDs\n"
                   "of 24 hexadecimal digits), keybr (keybr-...) or game (any other);\n"
                   "taken before the dates (the career tables and summary)");
// The date forms match kTakesDate.
DOVIN_COMMAND_TEXT(kHelpFrom,
                   "только заезды с датой DATE или позже, DD.MM.YYYY или YYYY-MM-DD\n"
                   "(таблицы карьеры и summary)",
                   "only the races dated DATE or later, DD.MM.YYYY or YYYY-MM-DD\n"
                   "(the career tables and summary)");
// A single line in each language, so it shows beside its name with nothing under it.
DOVIN_COMMAND_TEXT(kHelpTo, "только заезды с датой DATE или раньше", "only the races dated DATE or earlier");
// The same exclusion appears as a complete error in kDaysWithoutDates.
DOVIN_COMMAND_TEXT(kHelpLastDays,
                   "только заезды последних N календарных дней до даты последнего\n"
                   "заезда; не вместе с --from или --to",
                   "only the races of the last N calendar days up to the latest race\n"
                   "date; not with --from or --to");
// "merge only" is prose here. What is enforced is which rows list the option, reported by
// kOptionIsForOthers.
DOVIN_COMMAND_TEXT(kHelpUtc,
                   "дата и время выгруженных результатов в UTC, а не в местном\n"
                   "времени (только merge)",
                   "date and time of downloaded results in UTC, not local time\n"
                   "(merge only)");
// Examples such as time/60 are shown as the value is to be given.
DOVIN_COMMAND_TEXT(kHelpMode,
                   "брать только результаты Monkeytype этого режима, как time/60 или\n"
                   "words (только merge)",
                   "import only the Monkeytype results of this mode, as time/60 or\n"
                   "words (merge only)");
// The same restriction as kTakesLanguage: a single name such as english.
DOVIN_COMMAND_TEXT(kHelpLanguage,
                   "брать только результаты Monkeytype на этом языке, как english\n"
                   "или russian (только merge)",
                   "import only the Monkeytype results in this language, as english\n"
                   "or russian (merge only)");
// The range and default named here are prose. parse and value() apply the option's integerRange
// and defaultValue from the table.
DOVIN_COMMAND_TEXT(kHelpWait,
                   "ждать до SECONDS секунд (от 0 до 86400, по умолчанию 60), пока\n"
                   "историю держит другое объединение (только merge)",
                   "wait up to SECONDS (0 to 86400, default 60) while another merge\n"
                   "holds the history (merge only)");

#undef DOVIN_COMMAND_TEXT

}  // namespace dovin::texts

namespace dovin::cli {

// A program text in the shown language, as UTF-8 for the console.
std::string Say(const std::string& programText);
// The same with "%1", "%2" … replaced by `values` (UTF-8) in their order.
std::string Say(const std::string& programText, std::initializer_list<std::string> values);
// A help in the shown language, as UTF-8 lines; none for an empty text.
std::vector<std::string> HelpLines(const std::string& programText);

}  // namespace dovin::cli
