#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "Message.h"

namespace dovin {

// An input that cannot be merged: which file, which line of it (0 when the whole file is
// meant) and what is wrong, in Windows-1251.
class HistoryError : public std::runtime_error {
  public:
    HistoryError(std::string input, std::int64_t line, std::string reason);
    const std::string& input() const { return input_; }
    std::int64_t line() const { return line_; }
    const std::string& reason() const { return reason_; }
    // "results.csv, строка 12: …"
    Message message() const;

  private:
    std::string input_;
    std::int64_t line_;
    std::string reason_;
};

}  // namespace dovin
