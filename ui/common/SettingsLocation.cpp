/*
 * Settings.ini sits beside the executable when that folder is writable, else in Dovin under the
 * XDG configuration folder; ChooseSettingsFile is the rule alone, and SettingsFileForThisCopy
 * applies it to this process and makes the folder.
 */
#include "SettingsLocation.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dovin::ui {

QString ChooseSettingsFile(const QString& executableFolder, bool executableFolderWritable,
                           const QString& xdgConfigHome, const QString& home) {
    if (executableFolderWritable)
        return executableFolder + QStringLiteral("/Settings.ini");
    // An XDG variable that is not an absolute path is to be ignored.
    QString config =
        xdgConfigHome.startsWith(QLatin1Char('/')) ? xdgConfigHome : home + QStringLiteral("/.config");
    // E.g. an empty XDG variable and home /home/u give /home/u/.config/Dovin/Settings.ini.
    return config + QStringLiteral("/Dovin/Settings.ini");
}

QString SettingsFileForThisCopy() {
    const QString folder = QCoreApplication::applicationDirPath();
    const bool writable = ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
    QString file =
        ChooseSettingsFile(folder, writable, qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath());
    // Only the configuration folder may be missing; mkpath makes every missing level of it.
    if (!writable)
        QDir().mkpath(QFileInfo(file).absolutePath());
    return file;
}

}  // namespace dovin::ui
