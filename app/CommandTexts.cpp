/*
 * Turns the program's texts into console text. Say converts one text to the shown language as
 * UTF-8 and can fill its numbered placeholders, and HelpLines splits a converted help at its line
 * breaks.
 */
#include "CommandTexts.h"

#include "Cp1251.h"
#include "Language.h"

namespace dovin::cli {

std::string Say(const std::string& programText) {
    return ShownUtf8(programText);
}

std::string Say(const std::string& programText, std::initializer_list<std::string> values) {
    const std::string pattern = Say(programText);
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A placeholder is "%" plus a character that, counted from '1', indexes a value. With two
        // values, "%1" and "%2" are filled while "%3" and a trailing "%" stay as written, and
        // "%10" becomes the first value followed by "0". Inserted values are not scanned again.
        const bool placeholder = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                                 static_cast<std::size_t>(pattern[i + 1] - '1') < values.size();
        if (placeholder) {
            text += values.begin()[pattern[i + 1] - '1'];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::vector<std::string> HelpLines(const std::string& programText) {
    const std::string help = Say(programText);
    std::vector<std::string> lines;
    if (help.empty())
        return lines;
    std::size_t start = 0;
    // Each line break ends one line. "a\nb" gives two lines, and a trailing break gives an empty
    // last line.
    for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(help.substr(start, end - start));
    lines.push_back(help.substr(start));
    return lines;
}

}  // namespace dovin::cli
