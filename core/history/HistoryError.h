#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Message.h"

namespace dovin {

// An input that cannot be merged: which file, which line of it (0 when the whole file is
// meant) and what is wrong, in Windows-1251, with the file's own text that is wrong when
// there is one.
class HistoryError : public std::runtime_error {
  public:
    HistoryError(std::string input, std::int64_t line, std::string reason,
                 std::optional<std::string> fileText = std::nullopt);
    const std::string& input() const { return input_; }
    std::int64_t line() const { return line_; }
    const std::string& reason() const { return reason_; }
    // "results.csv, строка 12: …", the file's text quoted after the reason.
    Message message() const;

  private:
    std::string input_;
    std::int64_t line_;
    std::string reason_;
    std::optional<std::string> fileText_;
};

// Appends «text» to the message: a long text cut to a readable length (at a character's
// start when it is UTF-8) and control bytes shown as \xNN, so that one line stays one line.
Message& AddQuotedFileText(Message& message, std::string_view text);

}  // namespace dovin
