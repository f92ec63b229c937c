#include "HistoryError.h"

#include "HistoryTexts.h"

namespace dovin {

HistoryError::HistoryError(std::string input, std::int64_t line, std::string reason)
    : std::runtime_error(input + ": " + reason), input_(std::move(input)), line_(line), reason_(std::move(reason)) {}

Message HistoryError::message() const {
    Message text;
    text.addPath(input_);
    if (line_ > 0)
        text.add(texts::kHistoryLine).add(std::to_string(line_));
    return text.add(": ").add(reason_);
}

}  // namespace dovin
