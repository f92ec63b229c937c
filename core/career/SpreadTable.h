#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "AnalysedRaces.h"
#include "SpeedUnit.h"
#include "Table.h"

namespace dovin {

// The ranked rows: Минимум, P10, P25, Медиана, P75, P90, Максимум, each the value of
// nearest rank ⌈p · C / 100⌉ among the C values sorted ascending.
inline constexpr std::array<int, 7> kSpreadPercents = {0, 10, 25, 50, 75, 90, 100};

template <typename T>
struct SpreadColumn {
    std::array<T, kSpreadPercents.size()> ranked{};
    double mean = 0;
    double deviation = 0;             // the population standard deviation
    std::optional<double> variation;  // 100 · deviation / mean; none when the mean is 0
};

struct Spread {
    std::int64_t count = 0;  // with no race every value of the table is empty
    SpreadColumn<std::int32_t> speed;
    SpreadColumn<double> errorPercent;
};

// The speeds' mean and deviation come from exact integer sums; the percentages' mean
// is their sum in table order over the count, their deviation a two-pass sum.
Spread FindSpread(const AnalysedRaces& view);

// "Показатель;Скорость;% ошибок", then the ranked rows, Среднее, Стандартное
// отклонение and Коэффициент вариации, %. Ranked speeds are integers, everything else
// has two decimals. Speeds, their mean and deviation in `unit`; the variation is a share.
Table SpreadTable(const Spread& spread, SpeedUnit unit = SpeedUnit::Cpm);

// The entry point of the window's tab and of the export: FindSpread + SpreadTable.
Table BuildSpreadTable(const AnalysedRaces& view, SpeedUnit unit = SpeedUnit::Cpm);

}  // namespace dovin
