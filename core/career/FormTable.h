#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "AnalysedRaces.h"
#include "SpeedUnit.h"
#include "Table.h"
#include "TableColumns.h"

namespace dovin {

// Which races a row of the form table covers.
enum class FormWindow {
    LastRaces,  // the range's last n races (n = 10, 100, 1,000, 10,000, 100,000; only n ≤ the race count)
    LastDays,   // the races dated in the d calendar days ending on the latest date (d = 7, 30, 365)
    AllRaces,   // the whole range
};

// One row of the form table, as numbers.
struct FormRow {
    FormWindow window = FormWindow::AllRaces;
    std::int64_t size = 0;   // n, d, or the range's race count
    std::int64_t races = 0;  // races in the window
    // Means over the window; 0 when it holds no race (an empty range).
    double meanSpeed = 0;         // the exact quotient of the integer sum
    double meanErrorPercent = 0;  // the percentages summed in table order, divided by the count

    // LastRaces only: the n consecutive races with the greatest speed sum (the earliest
    // of equal sums), for the chart to zoom to.
    bool hasBest = false;
    double bestMeanSpeed = 0;
    std::int32_t bestFirstPosition = 0, bestLastPosition = 0;  // indexes into AnalysedRaces::races
    std::int32_t bestFirstRow = 0, bestLastRow = 0;            // their "Номер заезда"
    std::string bestDateText;                                  // the last one's date, ДД.ММ.ГГГГ
};

// The rows in table order: the race windows, the day windows, the whole range. The day
// windows are left out when the range is empty.
std::vector<FormRow> BuildFormRows(const AnalysedRaces& view);

// The form table's columns: the window's name, the race count, the two means with 2
// decimals, then the best window's mean, first and last race and date, empty for rows
// without one. The means are empty for an empty window; the speeds are written in `unit`.
std::vector<Column<FormRow>> FormColumns(SpeedUnit unit = SpeedUnit::Cpm);

// The form table of the rows, header row first:
// "Окно;Заездов;Среднее;Средний % ошибок;Лучшее среднее;Лучшее: первый заезд;
//  Лучшее: последний заезд;Лучшее: дата".
Table FormTable(const std::vector<FormRow>& rows, SpeedUnit unit = SpeedUnit::Cpm);

// The player's recent form over the analysed range: FormTable(BuildFormRows(view)).
// The command line and the window save TableText() of it. No options.
Table BuildFormTable(const AnalysedRaces& view, SpeedUnit unit = SpeedUnit::Cpm);

// What the form chart draws, one value per race of the range in table order.
struct FormSeries {
    LargeVector<double> speeds;
    // The mean of a race and the n - 1 races before it; NaN before the n-th race.
    LargeVector<double> mean10, mean100, mean1000;
    LargeVector<double> personalBest;  // the running maximum of the speeds
};
FormSeries BuildFormSeries(const AnalysedRaces& view);

}  // namespace dovin
