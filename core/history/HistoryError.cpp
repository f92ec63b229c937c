/*
 * Turns a HistoryError into a Message of path, line and reason, and quotes the offending file text
 * so that it stays on one line: at most kShownBytes bytes, control bytes escaped, and a cut mark
 * giving the full size.
 */
#include "HistoryError.h"

#include <cstdio>

#include "Cp1251.h"
#include "HistoryTexts.h"

namespace dovin {

namespace {

constexpr std::size_t kShownBytes = 60;

bool IsControl(char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    return byte < 0x20 || byte == 0x7F;
}

}  // namespace

// what() carries only the input and the reason; message() adds the line and the file text.
HistoryError::HistoryError(std::string input, std::int64_t line, std::string reason,
                           std::optional<std::string> fileText)
    : std::runtime_error(input + ": " + reason),
      input_(std::move(input)),
      line_(line),
      reason_(std::move(reason)),
      fileText_(std::move(fileText)) {}

Message HistoryError::message() const {
    Message text;
    text.addPath(input_);
    if (line_ > 0)
        text.add(texts::kHistoryLine).add(std::to_string(line_));
    text.add(": ").add(reason_);
    if (fileText_)
        AddQuotedFileText(text.add(": "), *fileText_);
    return text;
}

Message& AddQuotedFileText(Message& message, std::string_view text) {
    std::size_t shown = std::min(text.size(), kShownBytes);
    // The cut backs off to a lead byte only when the whole text is valid UTF-8; for example, a
    // two-byte letter at bytes 59 and 60 is cut before byte 59.
    if (shown < text.size() && IsValidUtf8(text))
        while (shown > 0 && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80)
            --shown;  // not inside a character
    message.add(texts::kQuoteOpen);
    std::size_t run = 0;
    for (std::size_t i = 0; i < shown; ++i) {
        if (!IsControl(text[i]))
            continue;
        // Each run of plain bytes goes out as file text, and each control byte between runs goes
        // out as \xNN.
        message.addFileText(text.substr(run, i - run));
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text[i]));
        message.add(escaped);
        run = i + 1;
    }
    message.addFileText(text.substr(run, shown - run));
    if (shown < text.size())
        message.add(texts::kCutMark + std::to_string(text.size()) + texts::kCutMarkBytes);
    return message.add(texts::kQuoteClose);
}

}  // namespace dovin
