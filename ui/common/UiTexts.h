/*
 * Holds every window text the core does not build, as globals grouped by window. A TranslatedText
 * keeps its Russian source and looks up the shown language's version whenever it becomes a
 * QString; a plain QString never goes through the translator and reads the same in every language.
 * QT_TRANSLATE_NOOP only marks the literal for lupdate under the context "dovin", which has to
 * equal kTranslationContext for the lookup to find it. Constants with the same source text share
 * one translation entry, so translating one translates all of them.
 */
#pragma once

#include <QString>

#include "TranslatedText.h"

// Every text the windows show that the core does not build, in one place. The core's
// own texts (captions, summary lines, messages of its work) are in core/text/Texts.h, the career
// tables' in core/career/CareerTexts.h.
namespace dovin::ui::texts {

// A plain QString: the window title is the same in every language.
inline const QString kTitle = QStringLiteral("Dovin");
// Qt's file dialogs take the part in parentheses as the pattern, so a translation must keep
// "(*.csv)" as it is; TableWindow sets it as dlgSave1's filter.
inline constexpr TranslatedText kCsvFilter = QT_TRANSLATE_NOOP("dovin", "csv-файл (*.csv)");
// Without a leading dot; TableWindow passes it as dlgSave1's default suffix beside kCsvFilter.
inline const QString kCsvSuffix = QStringLiteral("csv");

// Main window: top bar.
inline constexpr TranslatedText kOpenStatistics = QT_TRANSLATE_NOOP("dovin", "Открыть статистику");
// The ellipsis sets this apart from kMergeTitle, the same words without it, so the two are
// separate entries for the translator.
inline constexpr TranslatedText kMergeFiles = QT_TRANSLATE_NOOP("dovin", "Объединить файлы…");
inline constexpr TranslatedText kRestart = QT_TRANSLATE_NOOP("dovin", "Заново");
inline constexpr TranslatedText kBuildCollection =
    QT_TRANSLATE_NOOP("dovin", "Создать таблицу \"Коллекции\"");
inline constexpr TranslatedText kExtractRecords = QT_TRANSLATE_NOOP("dovin", "Извлечь рекорды");
// Same source text as kDaysCaption, so lupdate keeps one entry and both change together when
// translated.
inline constexpr TranslatedText kDailyActivity = QT_TRANSLATE_NOOP("dovin", "Активность по дням");
inline constexpr TranslatedText kSaveReport = QT_TRANSLATE_NOOP("dovin", "Сохранить данные в файл");

// The language choice in the start state's top bar: named in both languages, so that either
// reader finds it, and each language in its own.
inline constexpr TranslatedText kLanguageChoice = QT_TRANSLATE_NOOP("dovin", "Язык / Language");
// Stands for no kept language, the case in which Settings::language() returns none and the
// environment's language is shown.
inline constexpr TranslatedText kLanguageOfSystem = QT_TRANSLATE_NOOP("dovin", "Как в системе");
inline constexpr TranslatedText kLanguageRussian = QT_TRANSLATE_NOOP("dovin", "Русский");
inline const QString kLanguageEnglish = QStringLiteral("English");

// The merge dialog.
inline constexpr TranslatedText kMergeTitle = QT_TRANSLATE_NOOP("dovin", "Объединить файлы");
// Its parenthesis says the merge makes a missing history file; the text must change if the merge
// stops doing so.
inline constexpr TranslatedText kMergeHistoryCaption =
    QT_TRANSLATE_NOOP("dovin", "Файл истории (создаётся, если его нет):");
inline constexpr TranslatedText kMergeChoose = QT_TRANSLATE_NOOP("dovin", "Выбрать…");
// Names the three input kinds and that files may be dropped on the dialog; kMergeInputFilter's
// patterns (*.csv *.json *.txt) cover the same kinds.
inline constexpr TranslatedText kMergeInputsCaption = QT_TRANSLATE_NOOP(
    "dovin", "Файлы для объединения: статистика игры, CSV Monkeytype, JSON keybr (можно перетащить сюда):");
inline constexpr TranslatedText kMergeAdd = QT_TRANSLATE_NOOP("dovin", "Добавить…");
inline constexpr TranslatedText kMergeRemove = QT_TRANSLATE_NOOP("dovin", "Убрать");
inline constexpr TranslatedText kMergeButton = QT_TRANSLATE_NOOP("dovin", "Объединить");
inline constexpr TranslatedText kMergeCancel = QT_TRANSLATE_NOOP("dovin", "Отмена");
inline constexpr TranslatedText kMergeColumnFile = QT_TRANSLATE_NOOP("dovin", "Файл");
inline constexpr TranslatedText kMergeColumnKind = QT_TRANSLATE_NOOP("dovin", "Вид");
// Column headings of the inputs list: the file, its kind, and what merging it will give.
inline constexpr TranslatedText kMergeColumnPreview = QT_TRANSLATE_NOOP("dovin", "Что будет");
// Heads the lines built with kMergeTallyLine, one per Monkeytype download.
inline constexpr TranslatedText kMergeTalliesCaption =
    QT_TRANSLATE_NOOP("dovin", "Результаты Monkeytype по режимам и языкам:");
// A download's line under the list: "results.csv: time/60: 412, words/25: 3; english: 410, russian: 5".
inline const QString kMergeTallyLine = QStringLiteral("%1: %2");
// Label of the choice between kMergeClockLocal and kMergeClockUtc, the two clocks offered for the
// results' times.
inline constexpr TranslatedText kMergeClockLabel = QT_TRANSLATE_NOOP("dovin", "Время результатов:");
inline constexpr TranslatedText kMergeClockLocal = QT_TRANSLATE_NOOP("dovin", "местное");
// A plain QString: UTC is written the same in both languages.
inline const QString kMergeClockUtc = QStringLiteral("UTC");
inline constexpr TranslatedText kMergeModeLabel = QT_TRANSLATE_NOOP("dovin", "Режим Monkeytype:");
inline constexpr TranslatedText kMergeModeAll = QT_TRANSLATE_NOOP("dovin", "все режимы");
inline constexpr TranslatedText kMergeLanguageLabel = QT_TRANSLATE_NOOP("dovin", "Язык Monkeytype:");
inline constexpr TranslatedText kMergeLanguageAll = QT_TRANSLATE_NOOP("dovin", "все языки");
// Stands for results that name no language, among the language choice's entries.
inline constexpr TranslatedText kMergeLanguageNone = QT_TRANSLATE_NOOP("dovin", "(не указан)");
// A tally's entry ("time/60: 412") and the separators between entries and between the modes and languages.
inline const QString kMergeTallyEntry = QStringLiteral("%1: %2");
// Between entries of one group, e.g. "time/60: 412, words/25: 3".
inline const QString kMergeTallySeparator = QStringLiteral(", ");
// Between the modes' group and the languages' group, e.g. "words/25: 3; english: 410".
inline const QString kMergeTallyGroups = QStringLiteral("; ");
// Messages of the dialog's two checks: no history file chosen, no input added.
inline constexpr TranslatedText kMergeNoHistory = QT_TRANSLATE_NOOP("dovin", "Выберите файл истории.");
inline constexpr TranslatedText kMergeNoInputs =
    QT_TRANSLATE_NOOP("dovin", "Добавьте файлы для объединения.");
// %1 is the race count the history will hold after merging.
inline constexpr TranslatedText kMergeTotal = QT_TRANSLATE_NOOP("dovin", "В истории будет заездов: %1");
// Same source as kCsvFilter, so the two share one translation entry.
inline constexpr TranslatedText kMergeHistoryFilter = QT_TRANSLATE_NOOP("dovin", "csv-файл (*.csv)");
// Two filters split by ";;", the form Qt file dialogs read; the second shows every file.
inline constexpr TranslatedText kMergeInputFilter =
    QT_TRANSLATE_NOOP("dovin", "Статистика и выгрузки (*.csv *.json *.txt);;Все файлы (*)");
// The command whose effect kUndoMergeRestores and kUndoMergeRestoresEmpty describe.
inline constexpr TranslatedText kUndoMerge = QT_TRANSLATE_NOOP("dovin", "Отменить последнее объединение");
// %1 races, %2 and %3 the first and the last race's dates.
inline constexpr TranslatedText kUndoMergeRestores = QT_TRANSLATE_NOOP(
    "dovin", "Отмена вернёт историю, какой она была до последнего объединения: заездов %1, с %2 по %3.");
// The form for a history that held no races before the last merge: without races there is no first
// or last date to fill %2 and %3.
inline constexpr TranslatedText kUndoMergeRestoresEmpty =
    QT_TRANSLATE_NOOP("dovin", "Отмена вернёт историю, какой она была до последнего объединения: заездов 0.");

// Main window: options bar.
inline constexpr TranslatedText kColumnsGroup = QT_TRANSLATE_NOOP("dovin", "Какие данные выводить:");
inline constexpr TranslatedText kColumnRaceId = QT_TRANSLATE_NOOP("dovin", "ID заезда");
inline constexpr TranslatedText kColumnDate = QT_TRANSLATE_NOOP("dovin", "Дата");
inline constexpr TranslatedText kColumnTime = QT_TRANSLATE_NOOP("dovin", "Время");
inline constexpr TranslatedText kColumnSpeed = QT_TRANSLATE_NOOP("dovin", "Скорость");
inline constexpr TranslatedText kColumnErrors = QT_TRANSLATE_NOOP("dovin", "Ошибки");
inline constexpr TranslatedText kColumnErrorPercent = QT_TRANSLATE_NOOP("dovin", "% ошибок");
inline constexpr TranslatedText kColumnRaceNumber = QT_TRANSLATE_NOOP("dovin", "Номер заезда");
// Label of the box for how many of the last races are analysed; kRangeAll offers every race and
// kRangeNote says a count may be typed.
inline constexpr TranslatedText kRangeLabel = QT_TRANSLATE_NOOP("dovin", "Количество анализируемых заездов:");
inline constexpr TranslatedText kRangeAll = QT_TRANSLATE_NOOP("dovin", "все");
inline constexpr TranslatedText kRangeNote =
    QT_TRANSLATE_NOOP("dovin", "(выбрать или указать количество последних записей)");

// Main window: table areas and their toggles.
inline constexpr TranslatedText kSourceCaption = QT_TRANSLATE_NOOP("dovin", "Исходная таблица");
inline constexpr TranslatedText kBadCaption = QT_TRANSLATE_NOOP("dovin", "Таблица плохих заездов");
inline constexpr TranslatedText kOptimalCaption = QT_TRANSLATE_NOOP("dovin", "Таблица Оптимальных заездов");
inline constexpr TranslatedText kRecordsCaption = QT_TRANSLATE_NOOP("dovin", "Таблица рекордов");
// "\r\n" breaks the hint into two lines; kBadHintInForm and kOptimalHintInForm are the same
// sentences on one line.
inline constexpr TranslatedText kToSourceHint =
    QT_TRANSLATE_NOOP("dovin", "После нажатия, в левой таблице\r\nотобразятся исходные данные");
inline constexpr TranslatedText kToBadHint =
    QT_TRANSLATE_NOOP("dovin", "После нажатия, в левой таблице\r\nотобразятся данные \"плохих\" заездов");
inline constexpr TranslatedText kToOptimalHint = QT_TRANSLATE_NOOP(
    "dovin", "После нажатия, в левой таблице\r\nотобразятся данные \"Оптимальных\" заездов");
// One-line form of kToBadHint; differing only by the line break, it is a separate translation
// entry.
inline constexpr TranslatedText kBadHintInForm =
    QT_TRANSLATE_NOOP("dovin", "После нажатия, в левой таблице отобразятся данные \"плохих\" заездов");
inline constexpr TranslatedText kOptimalHintInForm =
    QT_TRANSLATE_NOOP("dovin", "После нажатия, в левой таблице отобразятся данные \"Оптимальных\" заездов");

// Main window: summary panel hints.
inline constexpr TranslatedText kSmoothingHint =
    QT_TRANSLATE_NOOP("dovin", "Рассчитывается методом экспоненциального сглаживания");
// How the smoothed average speed (lbl15) is smoothed, and where the plain mean is.
inline constexpr TranslatedText kSmoothedSpeedHint = QT_TRANSLATE_NOOP(
    "dovin",
    "Сглаженное среднее, а не арифметическое: начинается со скорости первого заезда, до 12-го заезда "
    "каждый новый входит с весом 0,3, дальше — с весом 0,02, так что в нём главное — примерно последние "
    "50 заездов. Среднее арифметическое всех заездов — в «Обзоре прогресса», вкладка «Форма».");
// States the rule: the mean speed plus a fifth of it, e.g. a mean of 300 gives 360; the text must
// change with the rule.
inline constexpr TranslatedText kOptimalRuleHint =
    QT_TRANSLATE_NOOP("dovin", "Рассчитывается исходя из средней скорости + 20% от нее");
// States the rule: the first ten races' mean less a tenth, e.g. a first-ten mean of 250 gives 225.
inline constexpr TranslatedText kBadRuleHint = QT_TRANSLATE_NOOP(
    "dovin", "Рассчитывается исходя из средней скорости первых десяти заездов - 10% от нее");
inline constexpr TranslatedText kJumpHint = QT_TRANSLATE_NOOP("dovin", "Перейти к скачковому рекорду");

// The unit letters of a duration as the core writes it into its tables ("1 д 0 ч 17 м 9 с"): days, hours,
// minutes, seconds. The sort reads the tables' own bytes, which are Russian in every language.
inline const QString kDurationUnits = QStringLiteral("дчмс");  // not shown: read from the tables

// Main window: messages of the window itself. The conversion message follows a cell's own
// bytes and is joined to them as Windows-1251.
inline constexpr TranslatedText kNotAnInteger = QT_TRANSLATE_NOOP("dovin", " не является целым числом");
// Ends in a space, as the file's path follows directly after it.
inline constexpr TranslatedText kSettingsNotWritten = QT_TRANSLATE_NOOP("dovin", "Не удалось записать файл ");
// The summary panel's caption bar names the file analysed.
inline constexpr TranslatedText kSummaryFile = QT_TRANSLATE_NOOP("dovin", "Файл статистики: %1");

// Progress chart.
inline constexpr TranslatedText kChartTitle = QT_TRANSLATE_NOOP("dovin", "Прогресс");
// Says the chart is moved with the right mouse button; the text must change if that binding does.
inline constexpr TranslatedText kChartHint = QT_TRANSLATE_NOOP("dovin", "Сдвигается правой кнопкой мыши");
// A plain QString: the series keeps this one name in every language.
inline const QString kSpeedSeriesName = QStringLiteral("Speed");
// A saved or copied picture of the chart: its series in the legend, and what its title adds
// to the file's name where the chart shows less than the whole file ("заезды 5 501–6 000 из
// 6 000, 15.02.2014–23.08.2014").
inline constexpr TranslatedText kPictureSpeeds = QT_TRANSLATE_NOOP("dovin", "Скорость заезда");
// Legend name of the smoothed series in a picture, the smoothing kSmoothedSpeedHint describes.
inline constexpr TranslatedText kPictureAverage =
    QT_TRANSLATE_NOOP("dovin", "Средняя скорость (экспоненциальное сглаживание)");
// Five arguments in order: the first and last race shown, the file's race count, the first and
// last date; e.g. 5 501, 6 000, 6 000, 15.02.2014, 23.08.2014.
inline constexpr TranslatedText kPictureRaces = QT_TRANSLATE_NOOP("dovin", "заезды %1–%2 из %3, %4–%5");
// The form for a picture of a single race: its number, the file's race count and one date.
inline constexpr TranslatedText kPictureRace = QT_TRANSLATE_NOOP("dovin", "заезд %1 из %2, %3");
inline constexpr TranslatedText kShowMarks =
    QT_TRANSLATE_NOOP("dovin", "Отображать значения скоростей на графике");
inline constexpr TranslatedText kScaleHint = QT_TRANSLATE_NOOP("dovin", "Изменить масштаб графика");
inline constexpr TranslatedText kZoomInHint = QT_TRANSLATE_NOOP("dovin", "Увеличить график");
inline constexpr TranslatedText kZoomOutHint = QT_TRANSLATE_NOOP("dovin", "Уменьшить график");
// Leading space: it follows a speed figure, e.g. 350 becomes "350 зн/мин".
inline constexpr TranslatedText kSpeedUnit = QT_TRANSLATE_NOOP("dovin", " зн/мин");
// Begins with a space and a middle dot, to be appended after a reading; %1 is the race number.
inline constexpr TranslatedText kRaceReadout = QT_TRANSLATE_NOOP("dovin", " · заезд %1 · %2");
inline constexpr TranslatedText kSaveChartImage =
    QT_TRANSLATE_NOOP("dovin", "Сохранить график как изображение…");
inline constexpr TranslatedText kCopyChartImage = QT_TRANSLATE_NOOP("dovin", "Копировать изображение");
inline constexpr TranslatedText kShowAll = QT_TRANSLATE_NOOP("dovin", "Показать всё");
// Three filters split by ";;"; the first, PNG, matches kImageSuffix, and the three extensions are
// those kUnknownImageFormat lists.
inline constexpr TranslatedText kImageFilter =
    QT_TRANSLATE_NOOP("dovin", "Изображение PNG (*.png);;Документ PDF (*.pdf);;Рисунок SVG (*.svg)");
// Without a dot, as kCsvSuffix.
inline const QString kImageSuffix = QStringLiteral("png");
// The form of the core's save error: the reason, then the path on the next line.
inline constexpr TranslatedText kFileNotSaved =
    QT_TRANSLATE_NOOP("dovin", "Не удалось сохранить файл (%1):\r\n");
// Names the same three formats kImageFilter offers; adding a format means changing both texts.
inline constexpr TranslatedText kUnknownImageFormat =
    QT_TRANSLATE_NOOP("dovin", "изображение сохраняется в файлы .png, .pdf и .svg");
inline constexpr TranslatedText kImageNotWritten = QT_TRANSLATE_NOOP("dovin", "изображение не записано");

// Speed collection window.
inline const QString kCollectionFormCaption = QStringLiteral("Form2");
// The collection window's visible caption; kCollectionFormCaption above is a plain, untranslated
// string.
inline constexpr TranslatedText kCollectionCaption = QT_TRANSLATE_NOOP("dovin", "Коллекция скоростей");
inline constexpr TranslatedText kSaveCollection = QT_TRANSLATE_NOOP("dovin", "Сохранить коллекцию в файл");
inline constexpr TranslatedText kDeleteEmptySpeeds = QT_TRANSLATE_NOOP("dovin", "Удалить пустые скорости");

// Daily activity window.
inline constexpr TranslatedText kDaysCaption = QT_TRANSLATE_NOOP("dovin", "Активность по дням");
// Same source as kSaveTable below, so both share one translation entry.
inline constexpr TranslatedText kSaveDays = QT_TRANSLATE_NOOP("dovin", "Сохранить в файл");

// Progress overview window and its button in the main window's top bar.
inline constexpr TranslatedText kOverview = QT_TRANSLATE_NOOP("dovin", "Обзор прогресса");
// The shorter label for the top bar's button; kOverview and kOverviewCaption share one source text
// and so one translation.
inline constexpr TranslatedText kOverviewShort = QT_TRANSLATE_NOOP("dovin", "Обзор");
inline constexpr TranslatedText kOverviewHint = QT_TRANSLATE_NOOP(
    "dovin",
    "Сводка, форма, периоды, календарь, сессии, часы и дни, точность, распределение, вехи и сравнение");
inline constexpr TranslatedText kOverviewCaption = QT_TRANSLATE_NOOP("dovin", "Обзор прогресса");
// The parts of a title, "Обзор прогресса — veteran.csv — 01.01.2024–31.12.2024, 12 345 заездов",
// and of a chart's picture, "Форма — veteran.csv — …", are joined by dashes.
inline const QString kTitleJoint = QStringLiteral(" — ");
// A range's first and last date and "322 заезда" (the count with its noun).
inline const QString kRangeSpan = QStringLiteral("%1–%2, %3");
// The range bar: its label and the ranges it offers, in the order of the range's kinds.
inline constexpr TranslatedText kRangeBarLabel = QT_TRANSLATE_NOOP("dovin", "Промежуток:");
// The seven range entries match, in order, the range keys RangeChoice keeps: all, 7, 30, 365,
// year, era and fromto.
inline constexpr TranslatedText kRangeAllRaces = QT_TRANSLATE_NOOP("dovin", "Все заезды");
inline constexpr TranslatedText kRangeLast7Days = QT_TRANSLATE_NOOP("dovin", "Последние 7 дней");
inline constexpr TranslatedText kRangeLast30Days = QT_TRANSLATE_NOOP("dovin", "Последние 30 дней");
inline constexpr TranslatedText kRangeLast365Days = QT_TRANSLATE_NOOP("dovin", "Последние 365 дней");
inline constexpr TranslatedText kRangeYear = QT_TRANSLATE_NOOP("dovin", "Год");
inline constexpr TranslatedText kRangeEra = QT_TRANSLATE_NOOP("dovin", "Эпоха");
inline constexpr TranslatedText kRangeDates = QT_TRANSLATE_NOOP("dovin", "С … по …");
// The range bar's sources, each shown with its race count: "Игра (5 400)".
inline constexpr TranslatedText kSourceAll = QT_TRANSLATE_NOOP("dovin", "Все источники");
// With kSourceAll, kSourceMonkeytype and kSourceKeybr these match RangeChoice's sources: empty,
// game, monkeytype and keybr.
inline constexpr TranslatedText kSourceGame = QT_TRANSLATE_NOOP("dovin", "Игра");
// Plain QStrings: the two service names read the same in every language.
inline const QString kSourceMonkeytype = QStringLiteral("Monkeytype");
inline const QString kSourceKeybr = QStringLiteral("keybr");
// %1 is the source's name, %2 its race count.
inline const QString kSourceCounted = QStringLiteral("%1 (%2)");
// An ISO week as the overview's tables show it ("2024-W07" → "нед. 7, 2024"), and a label as wide as any.
inline constexpr TranslatedText kWeekLabel = QT_TRANSLATE_NOOP("dovin", "нед. %1, %2");
inline constexpr TranslatedText kWidestWeekLabel = QT_TRANSLATE_NOOP("dovin", "нед. 00, 0000");
// The tab titles; kTabCompare is kept below with the compare tab's texts.
inline constexpr TranslatedText kTabDashboard = QT_TRANSLATE_NOOP("dovin", "Сводка");
inline constexpr TranslatedText kTabForm = QT_TRANSLATE_NOOP("dovin", "Форма");
inline constexpr TranslatedText kTabPeriods = QT_TRANSLATE_NOOP("dovin", "Периоды");
inline constexpr TranslatedText kTabCalendar = QT_TRANSLATE_NOOP("dovin", "Календарь");
inline constexpr TranslatedText kTabSessions = QT_TRANSLATE_NOOP("dovin", "Сессии");
inline constexpr TranslatedText kTabRhythm = QT_TRANSLATE_NOOP("dovin", "Часы и дни");
inline constexpr TranslatedText kTabDistribution = QT_TRANSLATE_NOOP("dovin", "Распределение");
inline constexpr TranslatedText kTabMilestones = QT_TRANSLATE_NOOP("dovin", "Вехи");
// Same source as kSaveDays, so both share one translation entry.
inline constexpr TranslatedText kSaveTable = QT_TRANSLATE_NOOP("dovin", "Сохранить в файл");
// Ends in "\r\n", so the saved file's path follows on its own line.
inline constexpr TranslatedText kTableSaved =
    QT_TRANSLATE_NOOP("dovin", "Таблица сохранена и находится по адресу:\r\n");
// Form tab.
inline constexpr TranslatedText kFormRaces = QT_TRANSLATE_NOOP("dovin", "Заезды");
// Headings of the means over windows of 10, 100 and 1000 races.
inline constexpr TranslatedText kFormMean10 = QT_TRANSLATE_NOOP("dovin", "Среднее 10");
inline constexpr TranslatedText kFormMean100 = QT_TRANSLATE_NOOP("dovin", "Среднее 100");
inline constexpr TranslatedText kFormMean1000 = QT_TRANSLATE_NOOP("dovin", "Среднее 1000");
inline constexpr TranslatedText kFormBest = QT_TRANSLATE_NOOP("dovin", "Личный рекорд");
inline constexpr TranslatedText kSessionsHint =
    QT_TRANSLATE_NOOP("dovin", "Двойной щелчок по сессии выделяет её первый заезд в исходной таблице");
inline constexpr TranslatedText kPeriodsHint =
    QT_TRANSLATE_NOOP("dovin", "Двойной щелчок по периоду выделяет его первый заезд в исходной таблице");
inline constexpr TranslatedText kFormDoubleClickHint =
    QT_TRANSLATE_NOOP("dovin", "Двойной щелчок по строке с лучшим окном показывает его на графике");
inline constexpr TranslatedText kAxisRaces = QT_TRANSLATE_NOOP("dovin", "Заезды (по датам)");
// Names the chart's three gestures: the wheel zooms, dragging moves, a double click shows all.
inline constexpr TranslatedText kChartFullViewHint =
    QT_TRANSLATE_NOOP("dovin", "Колесо мыши — масштаб, перетаскивание — сдвиг, двойной щелчок — всё");
// Periods tab.
inline constexpr TranslatedText kEditEras = QT_TRANSLATE_NOOP("dovin", "Эпохи…");
// Names the kEditEras button by its text «Эпохи…», so a translation must match that button's
// translation.
inline constexpr TranslatedText kNoErasHint = QT_TRANSLATE_NOOP(
    "dovin", "Эпохи не заданы. Добавьте их кнопкой «Эпохи…»: каждая эпоха начинается со своей даты.");
inline constexpr TranslatedText kPeriodsClickHint =
    QT_TRANSLATE_NOOP("dovin", "Щелчок по столбцу делает его период промежутком обзора");
// The eras editor.
inline constexpr TranslatedText kErasCaption = QT_TRANSLATE_NOOP("dovin", "Эпохи");
// E.g. boundaries 01.03.2024 and 01.06.2024 give the eras 01.03.2024–31.05.2024 and 01.06.2024 on,
// and races before 01.03.2024 form the era "до 01.03.2024", kept in RangeChoice as "before".
inline constexpr TranslatedText kErasHint = QT_TRANSLATE_NOOP(
    "dovin",
    "Эпоха начинается в свой день и длится до дня перед началом следующей; заезды до первой "
    "границы — эпоха «до ДД.ММ.ГГГГ».");
inline constexpr TranslatedText kErasColStart = QT_TRANSLATE_NOOP("dovin", "Начало");
inline constexpr TranslatedText kErasColName = QT_TRANSLATE_NOOP("dovin", "Название");
inline constexpr TranslatedText kErasAdd = QT_TRANSLATE_NOOP("dovin", "Добавить");
inline constexpr TranslatedText kErasRemove = QT_TRANSLATE_NOOP("dovin", "Удалить");
// %1 is the date as typed; ДД.ММ.ГГГГ is the day.month.year form Settings keeps era starts in.
inline constexpr TranslatedText kErasBadDate =
    QT_TRANSLATE_NOOP("dovin", "Дата «%1» не прочитана: нужна дата вида ДД.ММ.ГГГГ.");
// "=" is barred because Settings keeps each era as "ДД.ММ.ГГГГ=NAME", where it parts the date from
// the name.
inline constexpr TranslatedText kErasBadName = QT_TRANSLATE_NOOP(
    "dovin",
    "Название «%1» не подходит: допустимы только символы кодировки Windows-1251, без «;», «,», «=» "
    "и управляющих символов (перевода строки, табуляции).");
inline constexpr TranslatedText kAxisPeriod = QT_TRANSLATE_NOOP("dovin", "Период");
// Same source as kSeriesRaceCount, so one translation entry serves both.
inline constexpr TranslatedText kAxisRaceCount = QT_TRANSLATE_NOOP("dovin", "Заездов");
inline constexpr TranslatedText kSeriesRaceCount = QT_TRANSLATE_NOOP("dovin", "Заездов");
inline constexpr TranslatedText kSeriesMeanSpeed = QT_TRANSLATE_NOOP("dovin", "Средняя скорость");
// Calendar tab.
inline constexpr TranslatedText kCalendarYear = QT_TRANSLATE_NOOP("dovin", "Год:");
inline constexpr TranslatedText kCalendarHint =
    QT_TRANSLATE_NOOP("dovin", "Щелчок по дню выделяет его первый заезд в исходной таблице");
inline constexpr TranslatedText kCalendarLegendTitle = QT_TRANSLATE_NOOP("dovin", "Заездов за день:");
inline constexpr TranslatedText kCalendarOutside = QT_TRANSLATE_NOOP("dovin", "вне заездов");
// Four values, each on its own line after "\n": the day, its race count, its time and its mean
// speed.
inline constexpr TranslatedText kCalendarTip =
    QT_TRANSLATE_NOOP("dovin", "%1\nЗаездов: %2\nВремя: %3\nСредняя скорость: %4");
// The form for a day without races: the day alone.
inline constexpr TranslatedText kCalendarTipEmpty = QT_TRANSLATE_NOOP("dovin", "%1\nЗаездов нет");
inline constexpr TranslatedText kStreaksCaption = QT_TRANSLATE_NOOP("dovin", "Серии");
// Index 0 is January, index 11 December.
inline constexpr TranslatedText kMonthNames[12] = {
    QT_TRANSLATE_NOOP("dovin", "Янв"), QT_TRANSLATE_NOOP("dovin", "Фев"), QT_TRANSLATE_NOOP("dovin", "Мар"),
    QT_TRANSLATE_NOOP("dovin", "Апр"), QT_TRANSLATE_NOOP("dovin", "Май"), QT_TRANSLATE_NOOP("dovin", "Июн"),
    QT_TRANSLATE_NOOP("dovin", "Июл"), QT_TRANSLATE_NOOP("dovin", "Авг"), QT_TRANSLATE_NOOP("dovin", "Сен"),
    QT_TRANSLATE_NOOP("dovin", "Окт"), QT_TRANSLATE_NOOP("dovin", "Ноя"), QT_TRANSLATE_NOOP("dovin", "Дек")};
// Index 0 is Monday, index 6 Sunday.
inline constexpr TranslatedText kWeekdayNames[7] = {
    QT_TRANSLATE_NOOP("dovin", "Пн"), QT_TRANSLATE_NOOP("dovin", "Вт"), QT_TRANSLATE_NOOP("dovin", "Ср"),
    QT_TRANSLATE_NOOP("dovin", "Чт"), QT_TRANSLATE_NOOP("dovin", "Пт"), QT_TRANSLATE_NOOP("dovin", "Сб"),
    QT_TRANSLATE_NOOP("dovin", "Вс")};
// Sessions tab.
inline constexpr TranslatedText kAxisSessionPosition = QT_TRANSLATE_NOOP("dovin", "Заезд в сессии");
// Legend names of the warm-up curve and of its 95% confidence band.
inline constexpr TranslatedText kSeriesWarmupCurve = QT_TRANSLATE_NOOP("dovin", "Относительно формы");
inline constexpr TranslatedText kSeriesWarmupBand = QT_TRANSLATE_NOOP("dovin", "95% ДИ");
inline const QString kWarmupRest = QStringLiteral("21+");
// The text states the minimum, two sessions; it must change with the curve's rule.
inline constexpr TranslatedText kTooFewSessions =
    QT_TRANSLATE_NOOP("dovin", "Слишком мало сессий для кривой разминки: нужно хотя бы две");
// Hours and weekdays tab.
inline constexpr TranslatedText kAxisHour = QT_TRANSLATE_NOOP("dovin", "Час");
inline constexpr TranslatedText kSeriesAgainstForm = QT_TRANSLATE_NOOP("dovin", "Относительно формы, 95% ДИ");
// The 30 in the text must follow the race count at which the chart marks a group this way.
inline constexpr TranslatedText kSeriesFewRaces = QT_TRANSLATE_NOOP("dovin", "меньше 30 заездов");
// A mark where a small group reaches past the value axis, which it does not set.
inline constexpr TranslatedText kSeriesClipped = QT_TRANSLATE_NOOP("dovin", "за краем оси");
// A warm-up position's axis label: the position, then its race count.
inline const QString kWarmupPositionCount = QStringLiteral("%1\n%2");
inline constexpr TranslatedText kAxisWeekday = QT_TRANSLATE_NOOP("dovin", "День недели");
// Distribution tab.
inline constexpr TranslatedText kAxisCumulative = QT_TRANSLATE_NOOP("dovin", "Накопленная доля, %");
inline constexpr TranslatedText kSeriesBins = QT_TRANSLATE_NOOP("dovin", "Заездов в интервале");
inline constexpr TranslatedText kSeriesCumulative = QT_TRANSLATE_NOOP("dovin", "Накопленная доля");
// Plain QStrings: P10 and P90, the 10th and 90th percentiles, read the same in both languages,
// while kMarkerMedian is translated.
inline const QString kMarkerP10 = QStringLiteral("P10");
inline constexpr TranslatedText kMarkerMedian = QT_TRANSLATE_NOOP("dovin", "Медиана");
inline const QString kMarkerP90 = QStringLiteral("P90");
// The 100 in the text must follow the number of races the deviation is taken over.
inline constexpr TranslatedText kSeriesDeviation =
    QT_TRANSLATE_NOOP("dovin", "Стандартное отклонение скорости в 100 заездах");
inline constexpr TranslatedText kSpreadCaption = QT_TRANSLATE_NOOP("dovin", "Разброс");
// Milestones tab.
inline constexpr TranslatedText kMilestonesHint =
    QT_TRANSLATE_NOOP("dovin", "Двойной щелчок по вехе выделяет её заезд в исходной таблице");
inline constexpr TranslatedText kProjections = QT_TRANSLATE_NOOP("dovin", "Прогноз");

// Compare tab.
inline constexpr TranslatedText kTabCompare = QT_TRANSLATE_NOOP("dovin", "Сравнение");
// The three compare presets: the last 30 days against the 30 before, last year against this one,
// and an era against the next.
inline constexpr TranslatedText kPresetThirtyDays =
    QT_TRANSLATE_NOOP("dovin", "30 дней против предыдущих 30");
inline constexpr TranslatedText kPresetYears = QT_TRANSLATE_NOOP("dovin", "Прошлый год против этого");
inline constexpr TranslatedText kPresetEras = QT_TRANSLATE_NOOP("dovin", "Эпоха против следующей");
// Refers to the Periods tab by its title, kTabPeriods, so a translation must use the same word.
inline constexpr TranslatedText kNoErasToCompare = QT_TRANSLATE_NOOP(
    "dovin", "Для сравнения эпох задайте хотя бы одну границу: вкладка «Периоды», период «Эпохи»");
inline constexpr TranslatedText kRangeTooShortForPreset =
    QT_TRANSLATE_NOOP("dovin", "Промежуток короче, чем нужно для этого сравнения");
// Labels of the two stretches' start fields, A and B, each followed by kStretchTo before its end
// date.
inline constexpr TranslatedText kStretchAFrom = QT_TRANSLATE_NOOP("dovin", "A: с");
inline constexpr TranslatedText kStretchBFrom = QT_TRANSLATE_NOOP("dovin", "B: с");
inline constexpr TranslatedText kStretchTo = QT_TRANSLATE_NOOP("dovin", "по");
// Qt date format: 5 March 2024 reads and shows as "05.03.2024", the form kDateFieldWrong asks for.
inline const QString kStretchDateFormat = QStringLiteral("dd.MM.yyyy");
inline constexpr TranslatedText kDateFieldWrong =
    QT_TRANSLATE_NOOP("dovin", "Дата не прочитана: нужна дата вида ДД.ММ.ГГГГ");
// Leading space: it is appended after a difference; %1 and %2 are the interval's lower and upper
// ends.
inline constexpr TranslatedText kDifferenceInterval = QT_TRANSLATE_NOOP("dovin", " (95% ДИ от %1 до %2)");
// Takes kDifferenceInterval's place, with the same leading space, when there are too few races.
inline constexpr TranslatedText kTooFewForInterval =
    QT_TRANSLATE_NOOP("dovin", " (слишком мало заездов для интервала)");
inline constexpr TranslatedText kWithinChance = QT_TRANSLATE_NOOP("dovin", "разница в пределах случайности");
// %1 names the stretch, A or B.
inline constexpr TranslatedText kStretchWrongOrder =
    QT_TRANSLATE_NOOP("dovin", "В промежутке %1 начало позже конца");
inline constexpr TranslatedText kAxisShareOfRaces = QT_TRANSLATE_NOOP("dovin", "Доля заездов, %");
// "A: 1 заезд", "A: 2 заезда", "A: 5 заездов".
inline constexpr TranslatedText kStretchRacesOne = QT_TRANSLATE_NOOP("dovin", "%1: %2 заезд");
// Each form keeps %1 and %2; a translation may reorder them, since arg fills placeholders by
// number, but must keep both.
inline constexpr TranslatedText kStretchRacesFew = QT_TRANSLATE_NOOP("dovin", "%1: %2 заезда");
inline constexpr TranslatedText kStretchRacesMany = QT_TRANSLATE_NOOP("dovin", "%1: %2 заездов");

}  // namespace dovin::ui::texts
