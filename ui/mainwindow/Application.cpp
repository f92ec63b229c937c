#include "Application.h"

#include <cstdio>

#include <QApplication>
#include <QTimer>

#include "Dialogs.h"
#include "Settings.h"
#include "SettingsLocation.h"
#include "StatsToDovin.h"
#include "Unit2.h"
#include "Unit3.h"
#include "WindowLanguage.h"

namespace dovin::ui {

int RunApplication(int argc, char** argv) {
    QApplication app(argc, argv);
    // The name, not the display name: a display name would be appended to every
    // window title, and the main window's title is its progress line.
    QCoreApplication::setApplicationName(QStringLiteral("Dovin"));
    // Before any window: every window text is translated as it is made.
    if (!ApplyLanguage(StartLanguage(Settings(SettingsFileForThisCopy()).language())))
        std::fputs("dovin: a translation of the windows' language is missing; they show what they can\n", stderr);
    const QString opening = TakeFileToOpenAtStart();

    TForm1 form1(QCoreApplication::arguments().mid(1), PlatformDialogs());
    TForm2 form2(&form1);
    TForm3 form3(&form1);
    form1.setSecondaryWindows(&form2, &form3);
    if (form1.batchRun())
        return form1.batchExitCode();

    form1.show();
    // A restart with a file chosen (Ctrl+O after an analysis): the fresh window opens it once shown.
    if (!opening.isEmpty())
        QTimer::singleShot(0, &form1, [&form1, opening] { form1.openFile(opening); });
    return app.exec();
}

}  // namespace dovin::ui
