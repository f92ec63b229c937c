#pragma once

#include "Language.h"

namespace dovin::ui {

// Qt's own dialogs and buttons ("Look in", "Open", "Cancel") speak the windows' language,
// whatever the system's locale, and so do its widgets' numbers and dates: Qt's Russian
// translation is installed into the application, and the language's locale becomes the
// default. English is Qt's own language and needs no translation. False when the
// translation is not found (the locale then stays as it was).
bool InstallQtTranslation(dovin::Language language);
bool InstallRussianQtTranslation();

}  // namespace dovin::ui
