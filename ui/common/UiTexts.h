#pragma once

#include <QString>

// Every text the windows show that the core does not build, in one place. The core's
// own texts (captions, summary lines, messages of its work) are in core/text/Texts.h, the career
// tables' in core/career/CareerTexts.h.
namespace dovin::ui::texts {

inline const QString kTitle = QStringLiteral("Dovin");
inline const QString kCsvFilter = QStringLiteral("csv-файл (*.csv)");
inline const QString kCsvSuffix = QStringLiteral("csv");

// Main window: top bar.
inline const QString kOpenStatistics = QStringLiteral("Открыть статистику");
inline const QString kMergeFiles = QStringLiteral("Объединить файлы…");
inline const QString kRestart = QStringLiteral("Заново");
inline const QString kBuildCollection = QStringLiteral("Создать таблицу \"Коллекции\"");
inline const QString kExtractRecords = QStringLiteral("Извлечь рекорды");
inline const QString kDailyActivity = QStringLiteral("Активность по дням");
inline const QString kSaveReport = QStringLiteral("Сохранить данные в файл");

// The merge dialog.
inline const QString kMergeTitle = QStringLiteral("Объединить файлы");
inline const QString kMergeHistoryCaption = QStringLiteral("Файл истории (создаётся, если его нет):");
inline const QString kMergeChoose = QStringLiteral("Выбрать…");
inline const QString kMergeInputsCaption =
    QStringLiteral("Файлы для объединения: статистика игры, CSV Monkeytype, JSON keybr (можно перетащить сюда):");
inline const QString kMergeAdd = QStringLiteral("Добавить…");
inline const QString kMergeRemove = QStringLiteral("Убрать");
inline const QString kMergeButton = QStringLiteral("Объединить");
inline const QString kMergeCancel = QStringLiteral("Отмена");
inline const QString kMergeColumnFile = QStringLiteral("Файл");
inline const QString kMergeColumnKind = QStringLiteral("Вид");
inline const QString kMergeColumnPreview = QStringLiteral("Что будет");
inline const QString kMergeNoHistory = QStringLiteral("Выберите файл истории.");
inline const QString kMergeNoInputs = QStringLiteral("Добавьте файлы для объединения.");
inline const QString kMergeTotal = QStringLiteral("В истории будет заездов: %1");
inline const QString kMergeHistoryFilter = QStringLiteral("csv-файл (*.csv)");
inline const QString kMergeInputFilter = QStringLiteral("Статистика и выгрузки (*.csv *.json *.txt);;Все файлы (*)");
inline const QString kUndoMerge = QStringLiteral("Отменить последнее объединение");
// %1 races, %2 and %3 the first and the last race's dates.
inline const QString kUndoMergeRestores =
    QStringLiteral("Отмена вернёт историю, какой она была до последнего объединения: заездов %1, с %2 по %3.");
inline const QString kUndoMergeRestoresEmpty =
    QStringLiteral("Отмена вернёт историю, какой она была до последнего объединения: заездов 0.");

// Main window: options bar.
inline const QString kColumnsGroup = QStringLiteral("Какие данные выводить:");
inline const QString kColumnRaceId = QStringLiteral("ID заезда");
inline const QString kColumnDate = QStringLiteral("Дата");
inline const QString kColumnTime = QStringLiteral("Время");
inline const QString kColumnSpeed = QStringLiteral("Скорость");
inline const QString kColumnErrors = QStringLiteral("Ошибки");
inline const QString kColumnErrorPercent = QStringLiteral("% ошибок");
inline const QString kColumnRaceNumber = QStringLiteral("Номер заезда");
inline const QString kRangeLabel = QStringLiteral("Количество анализируемых заездов:");
inline const QString kRangeAll = QStringLiteral("все");
inline const QString kRangeNote = QStringLiteral("(выбрать или указать количество последних записей)");

// Main window: table areas and their toggles.
inline const QString kSourceCaption = QStringLiteral("Исходная таблица");
inline const QString kBadCaption = QStringLiteral("Таблица плохих заездов");
inline const QString kOptimalCaption = QStringLiteral("Таблица Оптимальных заездов");
inline const QString kRecordsCaption = QStringLiteral("Таблица рекордов");
inline const QString kToSourceHint = QStringLiteral("После нажатия, в левой таблице\r\nотобразятся исходные данные");
inline const QString kToBadHint =
    QStringLiteral("После нажатия, в левой таблице\r\nотобразятся данные \"плохих\" заездов");
inline const QString kToOptimalHint =
    QStringLiteral("После нажатия, в левой таблице\r\nотобразятся данные \"Оптимальных\" заездов");
inline const QString kBadHintInForm =
    QStringLiteral("После нажатия, в левой таблице отобразятся данные \"плохих\" заездов");
inline const QString kOptimalHintInForm =
    QStringLiteral("После нажатия, в левой таблице отобразятся данные \"Оптимальных\" заездов");

// Main window: summary panel hints.
inline const QString kSmoothingHint = QStringLiteral("Рассчитывается методом экспоненциального сглаживания");
// How the smoothed average speed (lbl15) is smoothed, and where the plain mean is.
inline const QString kSmoothedSpeedHint = QStringLiteral(
    "Сглаженное среднее, а не арифметическое: начинается со скорости первого заезда, до 12-го заезда "
    "каждый новый входит с весом 0,3, дальше — с весом 0,02, так что в нём главное — примерно последние "
    "50 заездов. Среднее арифметическое всех заездов — в «Обзоре прогресса», вкладка «Форма».");
inline const QString kOptimalRuleHint = QStringLiteral("Рассчитывается исходя из средней скорости + 20% от нее");
inline const QString kBadRuleHint =
    QStringLiteral("Рассчитывается исходя из средней скорости первых десяти заездов - 10% от нее");
inline const QString kJumpHint = QStringLiteral("Перейти к скачковому рекорду");

// The unit letters of a duration as the core writes it ("1 д 0 ч 17 м 9 с"): days, hours, minutes, seconds.
inline const QString kDurationUnits = QStringLiteral("дчмс");

// Main window: messages of the window itself. The conversion message follows a cell's own
// bytes, so it is kept as UTF-8 here and joined to them as Windows-1251.
inline const char kNotAnIntegerUtf8[] = " не является целым числом";
inline const QString kSettingsNotWritten = QStringLiteral("Не удалось записать файл ");
// The summary panel's caption bar names the file analysed.
inline const QString kSummaryFile = QStringLiteral("Файл статистики: %1");

// Progress chart.
inline const QString kChartTitle = QStringLiteral("Прогресс");
inline const QString kChartHint = QStringLiteral("Сдвигается правой кнопкой мыши");
inline const QString kSpeedSeriesName = QStringLiteral("Speed");
// A saved or copied picture of the chart: its series in the legend, and what its title adds
// to the file's name where the chart shows less than the whole file ("заезды 5 501–6 000 из
// 6 000, 15.02.2014–23.08.2014").
inline const QString kPictureSpeeds = QStringLiteral("Скорость заезда");
inline const QString kPictureAverage = QStringLiteral("Средняя скорость (экспоненциальное сглаживание)");
inline const QString kPictureRaces = QStringLiteral("заезды %1–%2 из %3, %4–%5");
inline const QString kPictureRace = QStringLiteral("заезд %1 из %2, %3");
inline const QString kShowMarks = QStringLiteral("Отображать значения скоростей на графике");
inline const QString kScaleHint = QStringLiteral("Изменить масштаб графика");
inline const QString kZoomInHint = QStringLiteral("Увеличить график");
inline const QString kZoomOutHint = QStringLiteral("Уменьшить график");
inline const QString kSpeedUnit = QStringLiteral(" зн/мин");
inline const QString kRaceReadout = QStringLiteral(" · заезд %1 · %2");
inline const QString kSaveChartImage = QStringLiteral("Сохранить график как изображение…");
inline const QString kCopyChartImage = QStringLiteral("Копировать изображение");
inline const QString kShowAll = QStringLiteral("Показать всё");
inline const QString kImageFilter =
    QStringLiteral("Изображение PNG (*.png);;Документ PDF (*.pdf);;Рисунок SVG (*.svg)");
inline const QString kImageSuffix = QStringLiteral("png");
// The form of the core's save error: the reason, then the path on the next line.
inline const QString kFileNotSaved = QStringLiteral("Не удалось сохранить файл (%1):\r\n");
inline const QString kUnknownImageFormat = QStringLiteral("изображение сохраняется в файлы .png, .pdf и .svg");
inline const QString kImageNotWritten = QStringLiteral("изображение не записано");

// Speed collection window.
inline const QString kCollectionFormCaption = QStringLiteral("Form2");
inline const QString kCollectionCaption = QStringLiteral("Коллекция скоростей");
inline const QString kSaveCollection = QStringLiteral("Сохранить коллекцию в файл");
inline const QString kDeleteEmptySpeeds = QStringLiteral("Удалить пустые скорости");

// Daily activity window.
inline const QString kDaysCaption = QStringLiteral("Активность по дням");
inline const QString kSaveDays = QStringLiteral("Сохранить в файл");

// Progress overview window and its button in the main window's top bar.
inline const QString kOverview = QStringLiteral("Обзор прогресса");
inline const QString kOverviewShort = QStringLiteral("Обзор");
inline const QString kOverviewHint =
    QStringLiteral("Сводка, форма, периоды, календарь, сессии, часы и дни, точность, распределение, вехи и сравнение");
inline const QString kOverviewCaption = QStringLiteral("Обзор прогресса");
// The parts of a title, "Обзор прогресса — veteran.csv — 01.01.2024–31.12.2024, 12 345 заездов",
// and of a chart's picture, "Форма — veteran.csv — …", are joined by dashes.
inline const QString kTitleJoint = QStringLiteral(" — ");
// A range's first and last date and "322 заезда" (the count with its noun).
inline const QString kRangeSpan = QStringLiteral("%1–%2, %3");
// The range bar: its label and the ranges it offers, in the order of the range's kinds.
inline const QString kRangeBarLabel = QStringLiteral("Промежуток:");
inline const QString kRangeAllRaces = QStringLiteral("Все заезды");
inline const QString kRangeLast7Days = QStringLiteral("Последние 7 дней");
inline const QString kRangeLast30Days = QStringLiteral("Последние 30 дней");
inline const QString kRangeLast365Days = QStringLiteral("Последние 365 дней");
inline const QString kRangeYear = QStringLiteral("Год");
inline const QString kRangeEra = QStringLiteral("Эпоха");
inline const QString kRangeDates = QStringLiteral("С … по …");
// An ISO week as the overview's tables show it ("2024-W07" → "нед. 7, 2024"), and a label as wide as any.
inline const QString kWeekLabel = QStringLiteral("нед. %1, %2");
inline const QString kWidestWeekLabel = QStringLiteral("нед. 00, 0000");
inline const QString kTabDashboard = QStringLiteral("Сводка");
inline const QString kTabForm = QStringLiteral("Форма");
inline const QString kTabPeriods = QStringLiteral("Периоды");
inline const QString kTabCalendar = QStringLiteral("Календарь");
inline const QString kTabSessions = QStringLiteral("Сессии");
inline const QString kTabRhythm = QStringLiteral("Часы и дни");
inline const QString kTabDistribution = QStringLiteral("Распределение");
inline const QString kTabMilestones = QStringLiteral("Вехи");
inline const QString kSaveTable = QStringLiteral("Сохранить в файл");
inline const QString kTableSaved = QStringLiteral("Таблица сохранена и находится по адресу:\r\n");
// Form tab.
inline const QString kFormRaces = QStringLiteral("Заезды");
inline const QString kFormMean10 = QStringLiteral("Среднее 10");
inline const QString kFormMean100 = QStringLiteral("Среднее 100");
inline const QString kFormMean1000 = QStringLiteral("Среднее 1000");
inline const QString kFormBest = QStringLiteral("Личный рекорд");
inline const QString kSessionsHint =
    QStringLiteral("Двойной щелчок по сессии выделяет её первый заезд в исходной таблице");
inline const QString kPeriodsHint =
    QStringLiteral("Двойной щелчок по периоду выделяет его первый заезд в исходной таблице");
inline const QString kFormDoubleClickHint =
    QStringLiteral("Двойной щелчок по строке с лучшим окном показывает его на графике");
inline const QString kAxisRaces = QStringLiteral("Заезды (по датам)");
inline const QString kAxisSpeed = QStringLiteral("Скорость, зн/мин");
inline const QString kChartFullViewHint =
    QStringLiteral("Колесо мыши — масштаб, перетаскивание — сдвиг, двойной щелчок — всё");
// Periods tab.
inline const QString kEditEras = QStringLiteral("Эпохи…");
inline const QString kNoErasHint =
    QStringLiteral("Эпохи не заданы. Добавьте их кнопкой «Эпохи…»: каждая эпоха начинается со своей даты.");
inline const QString kPeriodsClickHint = QStringLiteral("Щелчок по столбцу делает его период промежутком обзора");
// The eras editor.
inline const QString kErasCaption = QStringLiteral("Эпохи");
inline const QString kErasHint =
    QStringLiteral("Эпоха начинается в свой день и длится до дня перед началом следующей; заезды до первой "
                   "границы — эпоха «до ДД.ММ.ГГГГ».");
inline const QString kErasColStart = QStringLiteral("Начало");
inline const QString kErasColName = QStringLiteral("Название");
inline const QString kErasAdd = QStringLiteral("Добавить");
inline const QString kErasRemove = QStringLiteral("Удалить");
inline const QString kErasBadDate = QStringLiteral("Дата «%1» не прочитана: нужна дата вида ДД.ММ.ГГГГ.");
inline const QString kErasBadName =
    QStringLiteral("Название «%1» не подходит: допустимы только символы кодировки Windows-1251, без «;», «,», «=» "
                   "и управляющих символов (перевода строки, табуляции).");
inline const QString kAxisPeriod = QStringLiteral("Период");
inline const QString kAxisRaceCount = QStringLiteral("Заездов");
inline const QString kAxisMeanSpeed = QStringLiteral("Средняя скорость, зн/мин");
inline const QString kSeriesRaceCount = QStringLiteral("Заездов");
inline const QString kSeriesMeanSpeed = QStringLiteral("Средняя скорость");
// Calendar tab.
inline const QString kCalendarYear = QStringLiteral("Год:");
inline const QString kCalendarHint =
    QStringLiteral("Щелчок по дню выделяет его первый заезд в исходной таблице");
inline const QString kCalendarLegendTitle = QStringLiteral("Заездов за день:");
inline const QString kCalendarOutside = QStringLiteral("вне заездов");
inline const QString kCalendarTip = QStringLiteral("%1\nЗаездов: %2\nВремя: %3\nСредняя скорость: %4");
inline const QString kCalendarTipEmpty = QStringLiteral("%1\nЗаездов нет");
inline const QString kStreaksCaption = QStringLiteral("Серии");
inline const QString kMonthNames[12] = {QStringLiteral("Янв"), QStringLiteral("Фев"), QStringLiteral("Мар"),
                                        QStringLiteral("Апр"), QStringLiteral("Май"), QStringLiteral("Июн"),
                                        QStringLiteral("Июл"), QStringLiteral("Авг"), QStringLiteral("Сен"),
                                        QStringLiteral("Окт"), QStringLiteral("Ноя"), QStringLiteral("Дек")};
inline const QString kWeekdayNames[7] = {QStringLiteral("Пн"), QStringLiteral("Вт"), QStringLiteral("Ср"),
                                         QStringLiteral("Чт"), QStringLiteral("Пт"), QStringLiteral("Сб"),
                                         QStringLiteral("Вс")};
// Sessions tab.
inline const QString kAxisSessionPosition = QStringLiteral("Заезд в сессии");
inline const QString kSeriesWarmupCurve = QStringLiteral("Относительно формы");
inline const QString kSeriesWarmupBand = QStringLiteral("95% ДИ");
inline const QString kWarmupRest = QStringLiteral("21+");
inline const QString kTooFewSessions = QStringLiteral("Слишком мало сессий для кривой разминки: нужно хотя бы две");
// Hours and weekdays tab.
inline const QString kAxisHour = QStringLiteral("Час");
inline const QString kAxisAgainstForm = QStringLiteral("Относительно формы, зн/мин");
inline const QString kSeriesAgainstForm = QStringLiteral("Относительно формы, 95% ДИ");
inline const QString kSeriesFewRaces = QStringLiteral("меньше 30 заездов");
// A mark where a small group reaches past the value axis, which it does not set.
inline const QString kSeriesClipped = QStringLiteral("за краем оси");
// A warm-up position's axis label: the position, then its race count.
inline const QString kWarmupPositionCount = QStringLiteral("%1\n%2");
inline const QString kAxisWeekday = QStringLiteral("День недели");
// Distribution tab.
inline const QString kAxisCumulative = QStringLiteral("Накопленная доля, %");
inline const QString kSeriesBins = QStringLiteral("Заездов в интервале");
inline const QString kSeriesCumulative = QStringLiteral("Накопленная доля");
inline const QString kMarkerP10 = QStringLiteral("P10");
inline const QString kMarkerMedian = QStringLiteral("Медиана");
inline const QString kMarkerP90 = QStringLiteral("P90");
inline const QString kAxisDeviation = QStringLiteral("зн/мин");
inline const QString kSeriesDeviation = QStringLiteral("Стандартное отклонение скорости в 100 заездах");
inline const QString kSpreadCaption = QStringLiteral("Разброс");
// Milestones tab.
inline const QString kMilestonesHint =
    QStringLiteral("Двойной щелчок по вехе выделяет её заезд в исходной таблице");
inline const QString kProjections = QStringLiteral("Прогноз");

// Compare tab.
inline const QString kTabCompare = QStringLiteral("Сравнение");
inline const QString kPresetThirtyDays = QStringLiteral("30 дней против предыдущих 30");
inline const QString kPresetYears = QStringLiteral("Прошлый год против этого");
inline const QString kPresetEras = QStringLiteral("Эпоха против следующей");
inline const QString kNoErasToCompare =
    QStringLiteral("Для сравнения эпох задайте хотя бы одну границу: вкладка «Периоды», период «Эпохи»");
inline const QString kRangeTooShortForPreset =
    QStringLiteral("Промежуток короче, чем нужно для этого сравнения");
inline const QString kStretchAFrom = QStringLiteral("A: с");
inline const QString kStretchBFrom = QStringLiteral("B: с");
inline const QString kStretchTo = QStringLiteral("по");
inline const QString kStretchDateFormat = QStringLiteral("dd.MM.yyyy");
inline const QString kDateFieldWrong = QStringLiteral("Дата не прочитана: нужна дата вида ДД.ММ.ГГГГ");
inline const QString kBFaster = QStringLiteral("B быстрее A на %1 зн/мин");
inline const QString kBSlower = QStringLiteral("B медленнее A на %1 зн/мин");
inline const QString kDifferenceInterval = QStringLiteral(" (95% ДИ от %1 до %2)");
inline const QString kTooFewForInterval = QStringLiteral(" (слишком мало заездов для интервала)");
inline const QString kWithinChance = QStringLiteral("разница в пределах случайности");
inline const QString kStretchWrongOrder = QStringLiteral("В промежутке %1 начало позже конца");
inline const QString kAxisShareOfRaces = QStringLiteral("Доля заездов, %");
// "A: 1 заезд", "A: 2 заезда", "A: 5 заездов".
inline const QString kStretchRacesOne = QStringLiteral("%1: %2 заезд");
inline const QString kStretchRacesFew = QStringLiteral("%1: %2 заезда");
inline const QString kStretchRacesMany = QStringLiteral("%1: %2 заездов");

}  // namespace dovin::ui::texts
