/*
 * Defines every user-facing text of the career tables as an inline std::string, built through
 * CatalogText from a Russian and an English literal; per the macro's note, the stored value is the
 * Russian as Windows-1251 bytes. The texts fall into groups: headers and row names, error messages
 * that callers complete with the rejected value or a number placed between a prefix and a suffix,
 * Russian counted-word forms, the window's option labels, and multi-line command-line help. The
 * macro is undefined at the end, so its name stays out of the files that include this header.
 */
#pragma once

#include <string>

#include "Cp1251.h"
#include "EnglishCatalog.h"

// The texts of the career tables: their headers, row names, messages and command-line help, as
// Windows-1251 bytes, each with its English beside it.
namespace dovin::texts {

// Each text with its English: CatalogText keeps the pair and gives the Russian as Windows-1251.
#define DOVIN_CAREER_TEXT(name, russian, english) \
    inline const std::string name = CatalogText(russian, english)

// The overview's form, periods and streaks tables.
DOVIN_CAREER_TEXT(kOverviewColRaces, "Заездов", "Races");
// Each text is an inline variable, so every file that includes the header shares one object, built
// during static initialization.
DOVIN_CAREER_TEXT(kOverviewDaysWithRaces, "Дней с заездами", "Days with races");
DOVIN_CAREER_TEXT(kFormColWindow, "Окно", "Window");
// The header says "arithmetic" because the form table also shows best means; the word marks this
// column as a plain mean of the races' speeds.
DOVIN_CAREER_TEXT(kFormColMeanSpeed, "Среднее (арифметическое)", "Mean (arithmetic)");
DOVIN_CAREER_TEXT(kFormColMeanErrorPercent, "Средний % ошибок", "Mean % errors");
DOVIN_CAREER_TEXT(kFormColBestMean, "Лучшее среднее", "Best mean");
DOVIN_CAREER_TEXT(kFormColBestFirst, "Лучшее: первый заезд", "Best: first race");
DOVIN_CAREER_TEXT(kFormColBestLast, "Лучшее: последний заезд", "Best: last race");
DOVIN_CAREER_TEXT(kFormColBestDate, "Лучшее: дата", "Best: date");
// The count suffixes start with a space because they follow a number directly: "100" + " заездов"
// gives "100 заездов", and the English gives "100 races".
DOVIN_CAREER_TEXT(kFormLastRacesSuffix, " заездов", " races");
DOVIN_CAREER_TEXT(kFormLastDaysSuffix, " дней", " days");
// The row of the form table that covers the whole range rather than a window.
DOVIN_CAREER_TEXT(kFormAllRaces, "Все заезды", "All races");
// The periods table's own headers; the sessions and rhythm groups below repeat some of the same
// words as separate texts.
DOVIN_CAREER_TEXT(kPeriodsColPeriod, "Период", "Period");
DOVIN_CAREER_TEXT(kPeriodsColStart, "Начало", "Start");
DOVIN_CAREER_TEXT(kPeriodsColNetTime, "Чистое время", "Race time");
DOVIN_CAREER_TEXT(kPeriodsColMeanSpeed, "Ср Скорость", "Mean speed");
DOVIN_CAREER_TEXT(kPeriodsColMaxSpeed, "Max Скорости", "Max speed");
DOVIN_CAREER_TEXT(kPeriodsColMeanErrorPercent, "Ср % ошибок", "Mean % errors");
DOVIN_CAREER_TEXT(kPeriodsColRecords, "Рекордов", "Records");
// A time column in plain seconds, next to the net time column above.
DOVIN_CAREER_TEXT(kPeriodsColSeconds, "Время в сек", "Time in s");
DOVIN_CAREER_TEXT(kStreaksColFigure, "Показатель", "Figure");
DOVIN_CAREER_TEXT(kStreaksColDays, "Дней", "Days");
DOVIN_CAREER_TEXT(kStreaksColFrom, "С", "From");
DOVIN_CAREER_TEXT(kStreaksColTo, "По", "To");
// The streaks rows: the current and longest runs of days with races, and the longest gap without
// any.
DOVIN_CAREER_TEXT(kStreaksCurrent, "Текущая серия", "Current streak");
DOVIN_CAREER_TEXT(kStreaksLongest, "Самая длинная серия", "Longest streak");
DOVIN_CAREER_TEXT(kStreaksLongestBreak, "Самый длинный перерыв", "Longest break");
// The streaks of a daily goal.
DOVIN_CAREER_TEXT(kGoalDays, "Дней с выполненной целью", "Days with the goal met");
DOVIN_CAREER_TEXT(kGoalCurrent, "Текущая серия целей", "Current goal streak");
DOVIN_CAREER_TEXT(kGoalLongest, "Самая длинная серия целей", "Longest goal streak");
// The allowed ranges are written into the messages themselves. The message ends in ": " so the
// rejected text can follow it, as in "…from 1 to 1440: 0".
DOVIN_CAREER_TEXT(kGoalMinutesInvalid, "Цель в минутах задается целым числом от 1 до 1440: ",
                  "A goal in minutes is an integer from 1 to 1440: ");
DOVIN_CAREER_TEXT(kGoalRacesInvalid, "Цель в заездах задается целым числом от 1 до 100000: ",
                  "A goal in races is an integer from 1 to 100000: ");
// A message for both goals at once; the command line's check uses kGoalsApart below instead.
DOVIN_CAREER_TEXT(kGoalBoth, "Цель задается либо в минутах, либо в заездах, но не тем и другим сразу",
                  "A goal is given either in minutes or in races, not in both");
// The overview's sessions, hours and weekdays, distribution, spread and milestones.
DOVIN_CAREER_TEXT(kSessionColSession, "Сессия", "Session");
DOVIN_CAREER_TEXT(kSessionColStart, "Начало", "Start");
DOVIN_CAREER_TEXT(kSessionColEnd, "Конец", "End");
DOVIN_CAREER_TEXT(kSessionColRaces, "Заездов", "Races");
DOVIN_CAREER_TEXT(kSessionColNetTime, "Чистое время", "Race time");
DOVIN_CAREER_TEXT(kSessionColMeanSpeed, "Ср Скорость", "Mean speed");
DOVIN_CAREER_TEXT(kSessionColMaxSpeed, "Max Скорости", "Max speed");
DOVIN_CAREER_TEXT(kSessionColFirstFive, "Первые 5", "First 5");
DOVIN_CAREER_TEXT(kSessionColLastFive, "Последние 5", "Last 5");
DOVIN_CAREER_TEXT(kSessionColMeanErrorPercent, "Ср % ошибок", "Mean % errors");
// It ends in ": " like the other invalid-value messages, so the rejected gap text is appended
// after it.
DOVIN_CAREER_TEXT(kSessionGapInvalid, "Перерыв между сессиями задается целым числом минут от 1 до 1440: ",
                  "The pause between sessions is a whole number of minutes from 1 to 1440: ");

// Headers shared by the hours and weekdays tables, which differ only in their first column.
DOVIN_CAREER_TEXT(kRhythmColHour, "Час", "Hour");
DOVIN_CAREER_TEXT(kRhythmColWeekday, "День недели", "Weekday");
DOVIN_CAREER_TEXT(kRhythmColRaces, "Заездов", "Races");
DOVIN_CAREER_TEXT(kRhythmColMeanSpeed, "Ср Скорость", "Mean speed");
DOVIN_CAREER_TEXT(kRhythmColMeanErrorPercent, "Ср % ошибок", "Mean % errors");
// Weekday names from Monday to Sunday, the week order the calendar grid also uses.
DOVIN_CAREER_TEXT(kMonday, "Понедельник", "Monday");
DOVIN_CAREER_TEXT(kTuesday, "Вторник", "Tuesday");
DOVIN_CAREER_TEXT(kWednesday, "Среда", "Wednesday");
DOVIN_CAREER_TEXT(kThursday, "Четверг", "Thursday");
DOVIN_CAREER_TEXT(kFriday, "Пятница", "Friday");
DOVIN_CAREER_TEXT(kSaturday, "Суббота", "Saturday");
DOVIN_CAREER_TEXT(kSunday, "Воскресенье", "Sunday");

// The accuracy table: bands of the error percentage, "0–1" with an en dash.
DOVIN_CAREER_TEXT(kAccuracyColBand, "Ошибок, %", "Errors, %");
DOVIN_CAREER_TEXT(kAccuracyBandZero, "0", "0");
DOVIN_CAREER_TEXT(kAccuracyBand0To1, "0–1", "0–1");
DOVIN_CAREER_TEXT(kAccuracyBand1To2, "1–2", "1–2");
DOVIN_CAREER_TEXT(kAccuracyBand2To3, "2–3", "2–3");
DOVIN_CAREER_TEXT(kAccuracyBand3To5, "3–5", "3–5");
DOVIN_CAREER_TEXT(kAccuracyBand5To10, "5–10", "5–10");
DOVIN_CAREER_TEXT(kAccuracyBandOver10, "более 10", "over 10");

// The distribution headers. A bin runs from "From" to "To", and the cumulative share adds up the
// shares of all bins up to the row.
DOVIN_CAREER_TEXT(kDistributionColFrom, "От", "From");
DOVIN_CAREER_TEXT(kDistributionColTo, "До", "To");
DOVIN_CAREER_TEXT(kDistributionColRaces, "Заездов", "Races");
DOVIN_CAREER_TEXT(kDistributionColShare, "Доля, %", "Share, %");
DOVIN_CAREER_TEXT(kDistributionColCumulative, "Накопленная доля, %", "Cumulative share, %");
DOVIN_CAREER_TEXT(kBinWidthInvalid, "Ширина интервала задается целым числом от 1 до 1000: ",
                  "The bin width is an integer from 1 to 1000: ");
// CareerTables.cpp appends the rejected "by" name to this message when it matches neither era nor
// a period kind.
DOVIN_CAREER_TEXT(kPeriodKindInvalid, "Период задается одним из значений day, week, month, year: ",
                  "The period is one of day, week, month, year: ");
// The three names match the speed unit option's choices. The rejected name is appended after the
// colon.
DOVIN_CAREER_TEXT(kSpeedUnitInvalid, "Единица скорости задается одним из значений cpm, wpm, cps: ",
                  "The speed unit is one of cpm, wpm, cps: ");
// A prefix and suffix pair that a bin count is placed between, as in "Too wide … distribution:
// 12345678 bins (at most …)".
DOVIN_CAREER_TEXT(kDistributionTooWidePrefix, "Слишком широкий диапазон скоростей для распределения: ",
                  "Too wide a range of speeds for the distribution: ");
DOVIN_CAREER_TEXT(kDistributionTooWideSuffix, " интервалов (допускается не более 10000000).",
                  " bins (at most 10000000 are allowed).");

// The spread table's row names run from minimum through the percentiles to maximum, then mean,
// deviation and variation. Each row is given for speed and for error percentage.
DOVIN_CAREER_TEXT(kSpreadColMeasure, "Показатель", "Figure");
DOVIN_CAREER_TEXT(kSpreadColSpeed, "Скорость", "Speed");
DOVIN_CAREER_TEXT(kSpreadColErrorPercent, "% ошибок", "% errors");
DOVIN_CAREER_TEXT(kSpreadMinimum, "Минимум", "Minimum");
DOVIN_CAREER_TEXT(kSpreadP10, "P10", "P10");
DOVIN_CAREER_TEXT(kSpreadP25, "P25", "P25");
DOVIN_CAREER_TEXT(kSpreadMedian, "Медиана", "Median");
DOVIN_CAREER_TEXT(kSpreadP75, "P75", "P75");
DOVIN_CAREER_TEXT(kSpreadP90, "P90", "P90");
DOVIN_CAREER_TEXT(kSpreadMaximum, "Максимум", "Maximum");
DOVIN_CAREER_TEXT(kSpreadMean, "Среднее", "Mean");
DOVIN_CAREER_TEXT(kSpreadDeviation, "Стандартное отклонение", "Standard deviation");
DOVIN_CAREER_TEXT(kSpreadVariation, "Коэффициент вариации, %", "Coefficient of variation, %");

// The milestone texts are built around a number: "100" + "-й заезд" gives "100-й заезд", and
// "Скорость " + a speed gives a speed step.
DOVIN_CAREER_TEXT(kMilestoneColMilestone, "Веха", "Milestone");
DOVIN_CAREER_TEXT(kMilestoneColRaceNumber, "Номер заезда", "Race number");
DOVIN_CAREER_TEXT(kMilestoneColDate, "Дата", "Date");
DOVIN_CAREER_TEXT(kMilestoneRaceSuffix, "-й заезд", "th race");
DOVIN_CAREER_TEXT(kMilestoneSpeedPrefix, "Скорость ", "Speed ");
DOVIN_CAREER_TEXT(kMilestoneAveragePrefix, "Среднее 100 заездов ", "100-race average ");
DOVIN_CAREER_TEXT(kMilestoneHoursSuffix, " ч в заездах", " h of racing");
// Another prefix and suffix pair around a count, like the distribution's.
DOVIN_CAREER_TEXT(kMilestonesTooManyPrefix, "Слишком много вех: ", "Too many milestones: ");
DOVIN_CAREER_TEXT(kMilestonesTooManySuffix, " (допускается не более 10000000).",
                  " (at most 10000000 are allowed).");

// The projections under the milestones; the counted words come in their Russian forms.
DOVIN_CAREER_TEXT(kProjectTo, "до ", "until ");
DOVIN_CAREER_TEXT(kProjectOrdinalRace, "-го заезда ", "th race, ");
DOVIN_CAREER_TEXT(kProjectAbout, ": около ", ": about ");
DOVIN_CAREER_TEXT(kProjectAtPace, " при ", " at ");
DOVIN_CAREER_TEXT(kProjectPerDay, " в день", " a day");
DOVIN_CAREER_TEXT(kProjectDateAbout, ", около ", ", about ");
// Used when the last 30 days have no races, so no daily pace can be derived and no date is
// projected.
DOVIN_CAREER_TEXT(kProjectNoPace, ": за последние 30 дней заездов нет, срок не оценить",
                  ": no races in the last 30 days, no time to estimate");
DOVIN_CAREER_TEXT(kProjectAllRaceCountsReached, "все вехи по числу заездов достигнуты",
                  "every race count milestone is reached");
// The projection of the 100-race average: how much it is short of the next step, and the growth
// per 100 races that the recent trend gives.
DOVIN_CAREER_TEXT(kProjectAverageTo, "до среднего 100 заездов ", "until a 100-race average of ");
DOVIN_CAREER_TEXT(kProjectAverageShort, " не хватает ", " is short by ");
DOVIN_CAREER_TEXT(kProjectNotReached, ": при нынешней динамике не достигается",
                  ": not reached at the present trend");
DOVIN_CAREER_TEXT(kProjectAtGrowth, " при росте ", " at a growth of ");
DOVIN_CAREER_TEXT(kProjectPerHundred, " за 100 заездов по тренду последних ",
                  " per 100 races by the trend of the last ");
// Stands in for the average's projection before 100 races exist, because the average is not
// defined until then.
DOVIN_CAREER_TEXT(kProjectAverageUndefined, "среднее 100 заездов появится после 100-го заезда",
                  "the 100-race average appears after the 100th race");
// Counted words: the form after 1 (21, 31 …), after 2 to 4 (22 …), after 5 to 20 and the rest.
DOVIN_CAREER_TEXT(kRaceOne, "заезд", "race");
DOVIN_CAREER_TEXT(kRaceFew, "заезда", "races");
DOVIN_CAREER_TEXT(kRaceMany, "заездов", "races");
// Genitive and prepositional forms of the same nouns, for phrases such as "в 5 заездах".
DOVIN_CAREER_TEXT(kRaceGenitiveOne, "заезда", "races");
DOVIN_CAREER_TEXT(kRaceGenitiveMany, "заездов", "races");
DOVIN_CAREER_TEXT(kRacePrepositionalOne, "заезде", "race");
DOVIN_CAREER_TEXT(kRacePrepositionalMany, "заездах", "races");
// The forms of "day" in the genitive, as after "за" in a span of days.
DOVIN_CAREER_TEXT(kDayGenitiveOne, "дня", "day");
DOVIN_CAREER_TEXT(kDayGenitiveMany, "дней", "days");
// Races selected by date, and the comparison of two stretches.
DOVIN_CAREER_TEXT(kSelectionEmpty, "В выбранном промежутке нет ни одного заезда",
                  "The chosen stretch has no race");
// The prefix and suffix go around the stretch's name: "В промежутке " + "A" + " нет ни одного
// заезда".
DOVIN_CAREER_TEXT(kStretchEmptyPrefix, "В промежутке ", "Stretch ");
DOVIN_CAREER_TEXT(kStretchEmptySuffix, " нет ни одного заезда", " has no race");
// The compare table's rows: each stretch's bounds, its speed figures and best means, then the
// difference with the bounds of its 95% confidence interval.
DOVIN_CAREER_TEXT(kCompareFrom, "С", "From");
DOVIN_CAREER_TEXT(kCompareTo, "По", "To");
DOVIN_CAREER_TEXT(kCompareMedian, "Медиана скорости", "Median speed");
DOVIN_CAREER_TEXT(kCompareP10, "P10 скорости", "P10 of speed");
DOVIN_CAREER_TEXT(kCompareP90, "P90 скорости", "P90 of speed");
DOVIN_CAREER_TEXT(kCompareDeviation, "Стандартное отклонение скорости", "Standard deviation of speed");
DOVIN_CAREER_TEXT(kCompareBest10, "Лучшее среднее 10 заездов", "Best 10-race mean");
DOVIN_CAREER_TEXT(kCompareBest100, "Лучшее среднее 100 заездов", "Best 100-race mean");
DOVIN_CAREER_TEXT(kCompareDifference, "Разница", "Difference");
DOVIN_CAREER_TEXT(kCompareLow, "95% ДИ: от", "95% CI: from");
DOVIN_CAREER_TEXT(kCompareHigh, "95% ДИ: до", "95% CI: to");
// The speed of a group of races against the player's form at the time.
DOVIN_CAREER_TEXT(kDeviationFromForm, "Относительно формы", "Against the form");
// The warmup rows count races within a session from 1 to 20, and gather every later race into the
// single "21 и далее" row.
DOVIN_CAREER_TEXT(kWarmupColPosition, "Заезд в сессии", "Race in the session");
DOVIN_CAREER_TEXT(kWarmupLastRow, "21 и далее", "21 and on");
// Eras of the periods table: the first era is named by the first boundary, the others by their own.
DOVIN_CAREER_TEXT(kEraBefore, "до ", "until ");
DOVIN_CAREER_TEXT(kEraFrom, "с ", "from ");

// The options as the overview's bar shows them.
DOVIN_CAREER_TEXT(kOptionPeriodBy, "Период:", "Period:");
DOVIN_CAREER_TEXT(kPeriodDay, "день", "day");
DOVIN_CAREER_TEXT(kPeriodWeek, "неделя", "week");
DOVIN_CAREER_TEXT(kPeriodMonth, "месяц", "month");
DOVIN_CAREER_TEXT(kPeriodYear, "год", "year");
DOVIN_CAREER_TEXT(kPeriodEras, "Эпохи", "Eras");
// " мин" starts with a space because the window shows it right after the number.
DOVIN_CAREER_TEXT(kOptionSessionGap, "Перерыв между сессиями:", "Pause between sessions:");
DOVIN_CAREER_TEXT(kOptionMinutes, " мин", " min");
DOVIN_CAREER_TEXT(kOptionBinWidth, "Ширина интервала:", "Bin width:");
DOVIN_CAREER_TEXT(kOptionGoal, "Цель на день:", "Daily goal:");
DOVIN_CAREER_TEXT(kOptionSpeedUnit, "Скорость в:", "Speed in:");
// The speed units' labels.
DOVIN_CAREER_TEXT(kUnitCpm, "зн/мин", "cpm");
DOVIN_CAREER_TEXT(kUnitWpm, "сл/мин", "wpm");
DOVIN_CAREER_TEXT(kUnitCps, "зн/с", "cps");

// The command line's help of the tables and their options, and what an option takes when a value
// does not fit: a help of several lines keeps them in one text, a line break between them.
DOVIN_CAREER_TEXT(kHelpForm,
                  "текущая форма: средние последних заездов от 10 до 100000 с лучшим\n"
                  "средним стольких же подряд, последние 7, 30 и 365 дней",
                  "recent form: the means of the last 10 to 100000 races with the\n"
                  "best mean of as many in a row, the last 7, 30 and 365 days");
DOVIN_CAREER_TEXT(kHelpPeriods,
                  "заезды, время, скорости, процент ошибок и рекорды по дням, неделям\n"
                  "ISO, месяцам, годам или по своим эпохам",
                  "races, time, speeds, error percentage and records by day,\n"
                  "ISO week, month, year or eras of your own");
// The default named in the text, month, must agree with the option's defaultValue, which is set
// separately in CareerTables.cpp.
DOVIN_CAREER_TEXT(kHelpPeriodsBy, "календарный период строки (только periods; по умолчанию: month)",
                  "the calendar period of each row (periods only; default: month)");
DOVIN_CAREER_TEXT(kHelpPeriodsAt,
                  "первые дни эпох для --by era, DATE как DD.MM.YYYY или\n"
                  "YYYY-MM-DD (только periods)",
                  "the first days of the eras of --by era, DATE as DD.MM.YYYY or\n"
                  "YYYY-MM-DD (periods only)");
DOVIN_CAREER_TEXT(kHelpStreaks,
                  "дни с заездами, текущая и самая длинная серия дней с заездами,\n"
                  "самый длинный перерыв; с целью — её дни и серии",
                  "days with races, the current and the longest run of days\n"
                  "with races, the longest break; with a goal, its days and runs");
// A goal in minutes counts race time, not time spent at the keyboard. Its range matches
// kGoalMinutesInvalid.
DOVIN_CAREER_TEXT(kHelpGoalMinutes,
                  "цель на день в M минут времени заездов, от 1 до 1440: добавляет\n"
                  "дни, когда она выполнена, и их серии (только streaks)",
                  "a daily goal of M minutes of race time, 1 to 1440: adds the\n"
                  "days that met it and their runs (streaks only)");
DOVIN_CAREER_TEXT(kHelpGoalRaces,
                  "цель на день в N заездов, от 1 до 100000; не вместе с\n"
                  "--goal-minutes (только streaks)",
                  "a daily goal of N races, 1 to 100000; not with --goal-minutes\n"
                  "(streaks only)");
DOVIN_CAREER_TEXT(kHelpSessions,
                  "сессии, разделённые перерывом длиннее заданного: их заезды, время,\n"
                  "скорости и средние их первых и последних пяти заездов",
                  "sessions split by a pause longer than the gap: their races,\n"
                  "time, speeds and the means of their first and last five");
// The stated default of 30 and the range 1 to 1440 repeat the gap constants as text.
DOVIN_CAREER_TEXT(kHelpGap,
                  "самый длинный перерыв внутри сессии, от 1 до 1440 минут\n"
                  "(sessions и warmup; по умолчанию: 30)",
                  "the longest pause within a session, 1 to 1440 minutes\n"
                  "(sessions and warmup; default: 30)");
DOVIN_CAREER_TEXT(kHelpWarmup,
                  "насколько k-й заезд сессии отходит от формы вокруг него,\n"
                  "k от 1 до 20 и от 21 далее",
                  "how far the k-th race of a session lies from the form around it,\n"
                  "k = 1 to 20 and 21 on");
DOVIN_CAREER_TEXT(kHelpHours, "заезды, средние и скорость относительно формы по часам дня",
                  "races, means and the speed against the form by the hour of the day");
DOVIN_CAREER_TEXT(kHelpWeekdays, "заезды, средние и скорость относительно формы по дням недели",
                  "races, means and the speed against the form by the day of the week");
DOVIN_CAREER_TEXT(kHelpAccuracy,
                  "заезды, средние и скорость относительно формы по полосам процента\n"
                  "ошибок: 0, 0-1, 1-2, 2-3, 3-5, 5-10, более 10",
                  "races, means and the speed against the form by band of the error\n"
                  "percentage: 0, 0-1, 1-2, 2-3, 3-5, 5-10, over 10");
DOVIN_CAREER_TEXT(kHelpDistribution,
                  "сколько заездов попадает в каждый интервал скоростей, с их долей\n"
                  "и накопленной долей",
                  "how many races fall in each speed bin, with their share and\n"
                  "the cumulative share");
// The stated default of 10 and the range 1 to 1000 repeat the bin width constants as text.
DOVIN_CAREER_TEXT(kHelpBin,
                  "ширина интервала скоростей в единице скорости, от 1 до 1000\n"
                  "(только distribution; по умолчанию: 10)",
                  "the width of a speed bin in the unit, 1 to 1000 (distribution\n"
                  "only; default: 10)");
// Words a minute are a fifth of characters a minute: 300 cpm shows as 60 wpm. The unit also
// applies to speeds given as options.
DOVIN_CAREER_TEXT(kHelpUnit,
                  "единица скорости: знаки в минуту, слова в минуту (пятая часть\n"
                  "знаков) или знаки в секунду, также для скорости, заданной\n"
                  "параметром (по умолчанию: cpm)",
                  "the unit of speeds: characters a minute, words a minute\n"
                  "(a fifth of them) or characters a second, also of a speed\n"
                  "given as an option (default: cpm)");
DOVIN_CAREER_TEXT(kHelpSpread,
                  "процентили, среднее, отклонение и вариация скоростей и\n"
                  "процентов ошибок",
                  "percentiles, mean, deviation and variation of the speeds and\n"
                  "the error percentages");
DOVIN_CAREER_TEXT(kHelpMilestones,
                  "заезды, которые достигли числа заездов, ступени скорости, ступени\n"
                  "среднего 100 заездов или числа часов",
                  "the races that reached a race count, a speed step, a step of\n"
                  "the 100-race average or an hour count");
DOVIN_CAREER_TEXT(kHelpCompare,
                  "два промежутка рядом: количества, средние, процентили, лучшие\n"
                  "средние, с 95% интервалом разницы средних",
                  "two stretches side by side: counts, means, percentiles, best\n"
                  "averages, with the 95% interval of the difference of the means");
// The help for --a describes both stretches. The help for --b only adds its default, the last 30
// days, next to A's 30 days before them.
DOVIN_CAREER_TEXT(kHelpCompareA,
                  "сравниваемые промежутки, даты DD.MM.YYYY или YYYY-MM-DD, любой\n"
                  "конец открыт (только compare; по умолчанию: 30 дней перед\n"
                  "последними 30)",
                  "the stretches to compare, dates DD.MM.YYYY or YYYY-MM-DD, either\n"
                  "end open (compare only; default: the 30 days before the last 30)");
DOVIN_CAREER_TEXT(kHelpCompareB, "(только compare; по умолчанию: последние 30 дней)",
                  "(compare only; default: the last 30 days)");
// CheckEras puts the parser's error in parentheses after this description.
DOVIN_CAREER_TEXT(kTakesEras,
                  "DATE[=NAME],... с датами DD.MM.YYYY или YYYY-MM-DD и названиями, которые вмещает "
                  "Windows-1251, без ; , или =",
                  "DATE[=NAME],... with dates DD.MM.YYYY or YYYY-MM-DD and names that Windows-1251 holds, "
                  "without ; , or =");
// Returned by CheckStretch when ParseStretch rejects the text. "Either end open" lets one side of
// ".." be left blank.
DOVIN_CAREER_TEXT(kTakesStretch,
                  "FROM..TO с датами DD.MM.YYYY или YYYY-MM-DD, любой конец открыт, FROM не позже TO",
                  "FROM..TO with dates DD.MM.YYYY or YYYY-MM-DD, either end open, FROM not after TO");
// The usage errors of the checkGiven functions in CareerTables.cpp, shown on the command line in
// UTF-8 through ShownUtf8.
DOVIN_CAREER_TEXT(kEraNeedsAt, "--by era требует --at DATE[=NAME][,DATE[=NAME]...]",
                  "--by era needs --at DATE[=NAME][,DATE[=NAME]...]");
DOVIN_CAREER_TEXT(kAtNeedsEra, "--at задаётся только вместе с --by era", "--at goes only with --by era");
DOVIN_CAREER_TEXT(kStretchesTogether, "--a и --b задаются вместе", "--a and --b go together");
DOVIN_CAREER_TEXT(kGoalsApart, "--goal-minutes и --goal-races не сочетаются",
                  "--goal-minutes and --goal-races do not go together");
// Era parse errors end in ": " so the rejected date or name can follow. The name rule matches the
// "DATE[=NAME]" syntax, whose separators a name cannot contain.
DOVIN_CAREER_TEXT(kEraNotADate, "не дата: ", "not a date: ");
DOVIN_CAREER_TEXT(kEraBadName,
                  "название эпохи должно быть текстом Windows-1251 без \";\", \",\", \"=\" и управляющих "
                  "символов: ",
                  "an era's name must be Windows-1251 text without \";\", \",\", \"=\" or control "
                  "characters: ");

#undef DOVIN_CAREER_TEXT

}  // namespace dovin::texts
