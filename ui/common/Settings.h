#pragma once

#include <optional>
#include <vector>

#include <QSettings>
#include <QString>

#include "GoalChoice.h"
#include "Language.h"
#include "PeriodsTable.h"
#include "SpeedUnit.h"
#include "WindowPlace.h"

class QWidget;

namespace dovin::ui {

// The overview's range choice for one statistics file, as its range bar reads and writes it.
struct RangeChoice {
    QString range;  // "all", "7", "30", "365", "year", "era" or "fromto"; empty when none is kept
    int year = 0;
    QString era;    // the era's first day ДД.ММ.ГГГГ, or "before" for the days before the first
    QString from;   // ДД.ММ.ГГГГ
    QString to;
    QString source{};  // "game", "monkeytype" or "keybr"; empty for every source
};

// Everything Dovin keeps in Settings.ini, read and written here alone, with its defaults:
//   [Position]  X, Y (the main window's frame), W, H (its client area); a key missing or
//               not an integer takes its default 0, 0, 890, 600.
//   [Layout]    ChartExtra: pixels the user gave the chart panel beyond its share (0).
//   [Overview]  X, Y, W, H of the progress overview, as in [Position], used only when all
//               four are there; Unit, the unit of its speeds ("cpm", "wpm" or "cps"; cpm when
//               missing or unknown).
//   [Merge]     History: the history file the merge dialog last wrote.
//   [Goal]      Kind ("none", "minutes" or "races"; none when missing or unknown), Minutes
//               (1 to 1440, default 20) and Races (1 to 100000, default 10): the daily goal.
//   [Language]  Shown: "ru" or "en", the language the windows speak; missing or unknown:
//               the environment's.
//   [Files]     per statistics file N = 1, 2, …: N\Path (its absolute path), the overview's
//               range N\Range, N\RangeYear, N\RangeEra, N\RangeFrom, N\RangeTo, N\RangeSource
//               (none for every source), and its eras
//               N\Eras\1, N\Eras\2, … each "ДД.ММ.ГГГГ" or "ДД.ММ.ГГГГ=NAME".
// Older copies kept one range in [Overview] and one list of eras in [Eras]: the first file
// whose range or eras are asked for takes them over, and the old keys go.
class Settings {
  public:
    explicit Settings(const QString& file);

    WindowPlace mainWindowPlace() const;
    void keepMainWindowPlace(const QWidget& window);
    std::optional<WindowPlace> overviewPlace() const;
    void keepOverviewPlace(const QWidget& window);

    int chartExtra() const;
    void keepChartExtra(int pixels);

    QString mergeHistory() const;
    void keepMergeHistory(const QString& path);

    GoalChoice dailyGoal() const;
    void keepDailyGoal(const GoalChoice& choice);

    dovin::SpeedUnit speedUnit() const;
    void keepSpeedUnit(dovin::SpeedUnit unit);
    // The language chosen in the windows; none: the environment's.
    std::optional<dovin::Language> language() const;
    void keepLanguage(std::optional<dovin::Language> language);

    RangeChoice range(const QString& statisticsFile);
    void keepRange(const QString& statisticsFile, const RangeChoice& choice);
    // A value that does not read as a boundary is left out.
    std::vector<dovin::EraBoundary> eras(const QString& statisticsFile);
    void keepEras(const QString& statisticsFile, const std::vector<dovin::EraBoundary>& eras);

    // Writes what was kept to the file; false when it could not be written.
    bool write();

  private:
    // The group of a statistics file under [Files], made (and given the old global range
    // and eras) the first time.
    QString fileGroup(const QString& statisticsFile);

    mutable QSettings ini_;
};

}  // namespace dovin::ui
