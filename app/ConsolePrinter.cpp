/*
 * Turns a Message into console text and writes it. ConsoleText decodes each piece by its source,
 * and PrintMessage adds the prefix and a line break and flushes at once. ConsoleMessages binds
 * both to the two standard streams for the batch run.
 */
#include "ConsolePrinter.h"

#include "Cp1251.h"
#include "Language.h"

namespace dovin {

std::string ConsoleText(const Message& message) {
    std::string text;
    for (const Message::Piece& piece : message.pieces()) {
        const bool asItIs = piece.source == Message::Source::Path ||
                            (piece.source == Message::Source::FileText && IsValidUtf8(piece.bytes));
        if (asItIs)
            text += piece.bytes;
        else if (piece.source == Message::Source::Program)
            text += ShownUtf8(piece.bytes);
        else
            text += Utf8FromCp1251(piece.bytes);
    }
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a CR directly followed by LF is dropped; a lone CR, or one at the very end, stays,
        // so "a\r\nb" becomes "a\nb".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        lines += text[i];
    }
    return lines;
}

void PrintMessage(std::FILE* stream, const Message& message, std::string_view prefix) {
    std::string line(prefix);
    line += ConsoleText(message);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
}

BatchMessages ConsoleMessages() {
    return {[](const Message& m) { PrintMessage(stdout, m); },
            [](const Message& m) { PrintMessage(stderr, m); }};
}

}  // namespace dovin
