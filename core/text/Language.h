#pragma once

#include <string>
#include <string_view>

namespace dovin {

// The two languages Dovin speaks. The files it writes stay Russian in both; the windows and
// the command line's messages and help follow the language.
enum class Language { Russian, English };

// The language of a user-interface language setting as the environment gives it ("en_GB.UTF-8",
// "ru_RU", "C", "de:en" from LANGUAGE): Russian for Russian and its neighbours' locales (ru, uk,
// be, kk), for "C", "POSIX" and an empty setting; English for every other language, whose
// players read English sooner than Russian.
Language LanguageOfLocaleName(std::string_view name);

// The first user-interface language of the environment, in the order Qt reads it: the first
// entry of LANGUAGE, then LC_ALL, LC_MESSAGES and LANG; the first one set and not empty decides.
Language LanguageOfEnvironment();

// The language the program's own texts are shown in, in the windows and on the command line:
// Russian until a program sets it at its start.
Language ShownLanguage();
void SetShownLanguage(Language language);

// A text of the program (Windows-1251 bytes, Russian) as it is shown in the shown language:
// itself in Russian; in English its translation, as Windows-1251 bytes.
std::string Shown(std::string_view programText);
// The same as UTF-8, for the console and for messages built in UTF-8.
std::string ShownUtf8(std::string_view programText);

}  // namespace dovin
