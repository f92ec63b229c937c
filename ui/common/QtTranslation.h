#pragma once

namespace dovin::ui {

// Qt's own dialogs and buttons ("Look in", "Open", "Cancel") speak Russian like the rest
// of the program, whatever the system's locale: Qt's Russian translation is installed
// into the application. False when the translation is not found.
bool InstallRussianQtTranslation();

}  // namespace dovin::ui
