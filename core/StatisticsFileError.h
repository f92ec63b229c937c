#pragma once

#include <stdexcept>

#include "Texts.h"

namespace dovin {

// A failure of the open step or of the analysis; what() is always the one
// message "Файл не соответствует файлу статистики!" in Windows-1251.
class StatisticsFileError : public std::runtime_error {
  public:
    StatisticsFileError() : std::runtime_error(texts::kBadStatisticsFile) {}
};

}  // namespace dovin
