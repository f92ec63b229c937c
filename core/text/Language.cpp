/*
 * Chooses between Russian and English from locale settings and keeps the choice in a file-level
 * variable. Shown consults that variable to pass a program text through unchanged or through the
 * English catalog.
 */
#include "Language.h"

#include <array>
#include <cstdlib>
#include <string>

#include "Cp1251.h"
#include "EnglishCatalog.h"

namespace dovin {

Language LanguageOfLocaleName(std::string_view name) {
    // "ru_RU.UTF-8@euro" → "ru"; "C.UTF-8" → "C".
    const std::string_view code = name.substr(0, name.find_first_of("_.@-"));
    if (code.empty() || code == "C" || code == "POSIX")
        return Language::Russian;
    for (const std::string_view russian : {"ru", "uk", "be", "kk"})
        if (code == russian)
            return Language::Russian;
    return Language::English;
}

Language LanguageOfEnvironment() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0')
            continue;
        std::string_view setting(value);
        // A value such as ":en" leaves an empty setting, and the next variable is tried.
        setting = setting.substr(0, setting.find(':'));  // LANGUAGE lists languages by preference
        if (!setting.empty())
            return LanguageOfLocaleName(setting);
    }
    return Language::Russian;
}

namespace {
Language shownLanguage = Language::Russian;
}  // namespace

Language ShownLanguage() { return shownLanguage; }

void SetShownLanguage(Language language) { shownLanguage = language; }

std::string Shown(std::string_view programText) {
    if (shownLanguage == Language::Russian)
        return std::string(programText);
    return EnglishOf(programText);
}

std::string ShownUtf8(std::string_view programText) {
    // The translation is done on the Windows-1251 bytes; only the result is converted to UTF-8.
    return Utf8FromCp1251(Shown(programText));
}

}  // namespace dovin
