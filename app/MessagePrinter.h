#pragma once

#include <cstdio>

#include "Batch.h"
#include "Cp1251.h"
#include "Texts.h"

namespace dovin {

// Prints a message box's text as UTF-8, its CR LF breaks as line breaks.
inline void PrintMessage(std::FILE* stream, const Message& message) {
    std::string text = Utf8FromCp1251(message.text) + message.path;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out += text[i];
    }
    out += '\n';
    std::fputs(out.c_str(), stream);
    std::fflush(stream);
}

inline BatchMessages ConsoleMessages() {
    return {[](const Message& m) { PrintMessage(stdout, m); },
            [](const Message& m) { PrintMessage(stderr, m); }};
}

}  // namespace dovin
