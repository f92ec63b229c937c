#pragma once

#include <QLocale>

#include "Language.h"

namespace dovin::ui {

// Qt's own dialogs and buttons ("Look in", "Open", "Cancel") speak the windows' language,
// whatever the system's locale, and so do its widgets' numbers and dates: Qt's Russian
// translation of the language is installed into the application, and the language's locale
// becomes the default. False when the translation is not found.
bool InstallQtTranslation(dovin::Language language);
// The locale a language's figures, dates and Qt's widgets follow.
QLocale LocaleOf(dovin::Language language);
bool InstallRussianQtTranslation();

}  // namespace dovin::ui
