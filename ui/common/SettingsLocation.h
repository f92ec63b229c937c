#pragma once

#include <QString>

namespace dovin::ui {

// Where Settings.ini lives: beside the executable, as the program has always kept it;
// but an installed copy's folder (/usr/bin) is not writable by its user, so then the
// user's configuration folder ($XDG_CONFIG_HOME/Dovin, default ~/.config/Dovin) is used.
QString ChooseSettingsFile(const QString& executableFolder, bool executableFolderWritable,
                           const QString& xdgConfigHome, const QString& home);

// The rule applied to the running executable and this user's environment.
QString SettingsFileForThisCopy();

}  // namespace dovin::ui
