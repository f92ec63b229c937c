#pragma once

#include <optional>

#include <QLocale>
#include <QString>

#include "CountWords.h"
#include "Language.h"

namespace dovin::ui {

// The language the windows speak at this start: the one chosen in the windows, else the
// environment's first user-interface language.
dovin::Language StartLanguage(std::optional<dovin::Language> chosen);

// Makes `language` the shown one: the core's texts, the windows' translation, Qt's own words
// (dialogs, buttons) and the default locale that Qt's widgets and the windows' own figures
// follow. Russian installs no translation of the windows, whose texts are Russian. False when
// a translation is missing; the windows then speak what they can.
bool ApplyLanguage(dovin::Language language);

// The folders searched for the windows' translations: beside the program (a build) and in the
// installed program's data folder.
QStringList TranslationFolders();

// The locale of the shown language, for the figures the windows write themselves: Russian
// "1 234,5", English "1,234.5".
QLocale ShownLocale();

}  // namespace dovin::ui
