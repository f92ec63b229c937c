#pragma once

#include <QString>

// Every text the windows show that the core does not build, in one place. The core's
// own texts (captions, summary lines, messages of its work) are in core/Texts.h.
namespace dovin::ui::texts {

inline const QString kTitle = QStringLiteral("Dovin");
inline const QString kCsvFilter = QStringLiteral("csv-файл (*.csv)");
inline const QString kCsvSuffix = QStringLiteral("csv");

// Main window: top bar.
inline const QString kOpenStatistics = QStringLiteral("Открыть статистику");
inline const QString kRestart = QStringLiteral("Заново");
inline const QString kBuildCollection = QStringLiteral("Создать таблицу \"Коллекции\"");
inline const QString kExtractRecords = QStringLiteral("Извлечь рекорды");
inline const QString kDailyActivity = QStringLiteral("Активность по дням");
inline const QString kSaveReport = QStringLiteral("Сохранить данные в файл");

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
inline const QString kOptimalRuleHint = QStringLiteral("Рассчитывается исходя из средней скорости + 20% от нее");
inline const QString kBadRuleHint =
    QStringLiteral("Рассчитывается исходя из средней скорости первых десяти заездов - 10% от нее");
inline const QString kJumpHint = QStringLiteral("Перейти к скачковому рекорду");

// Main window: messages of the window itself. The conversion message follows a cell's own
// bytes, so it is kept as UTF-8 here and joined to them as Windows-1251.
inline const char kNotAnIntegerUtf8[] = " не является целым числом";
inline const QString kSettingsNotWritten = QStringLiteral("Не удалось записать файл ");

// Progress chart.
inline const QString kChartTitle = QStringLiteral("Прогресс");
inline const QString kChartHint = QStringLiteral("Сдвигается правой кнопкой мыши");
inline const QString kSpeedSeriesName = QStringLiteral("Speed");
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

}  // namespace dovin::ui::texts
