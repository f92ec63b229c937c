#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "DateSelection.h"
#include "PeriodsTable.h"

namespace dovin {

// A player's eras, cut at boundaries sorted as ParseEraBoundaries gives them. Era -1 holds
// the days before the first boundary; era i the days from boundary i to the day before
// boundary i + 1, the last one with no end. Without boundaries era -1 holds every day.

// The era of a day.
std::ptrdiff_t EraOfDay(const std::vector<EraBoundary>& boundaries, std::int64_t day);

// The dates of an era as a selection: era -1 open at its start, the last era open at its end.
DateSelection EraDates(const std::vector<EraBoundary>& boundaries, std::ptrdiff_t era);

// An era's name as the periods table gives it (Windows-1251): "до ДД.ММ.ГГГГ" for era -1
// (empty without boundaries), the boundary's name, or "с ДД.ММ.ГГГГ" when it has none.
std::string EraName(const std::vector<EraBoundary>& boundaries, std::ptrdiff_t era);

// Whether an era's name (UTF-8) can be given: Windows-1251 holds it and it has no ";", ",",
// "=" or control character.
bool IsEraName(std::string_view utf8);

// The boundaries as the option `at` takes them, in UTF-8: "ДД.ММ.ГГГГ[=NAME],…".
std::string EraBoundariesText(const std::vector<EraBoundary>& boundaries);

}  // namespace dovin
