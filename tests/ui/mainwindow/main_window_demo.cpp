// Shows the real main window with a statistics file opened, for looking at it and for
// screenshots: the open dialog is answered with the file given on the command line.
// usage: main_window_demo FILE [SECONDS]
// DOVIN_DEMO_ZOOM=PERCENT zooms the chart as "+" does; DOVIN_DEMO_CHART_PICTURE=PATH then saves
// its picture, as its context menu saves it.
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "FixedFileDialogs.h"
#include "ProgressChart.h"
#include "StatsToDovin.h"
#include "WindowLanguage.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Dovin"));
    dovin::ui::ApplyLanguage(dovin::ui::StartLanguage(std::nullopt));
    if (argc < 2) {
        std::fprintf(stderr, "usage: main_window_demo FILE [SECONDS]\n");
        return 2;
    }
    dovin::ui::FixedFileDialogs dialogs(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir dir;
    TForm1 form({}, dialogs, dir.filePath(QStringLiteral("Settings.ini")));
    form.show();
    QTimer::singleShot(500, &form, [&form] {
        form.btn1Click();
        if (const char* zoom = std::getenv("DOVIN_DEMO_ZOOM"))
            form.cht1->zoomByPercent(std::atof(zoom));
        if (const char* picture = std::getenv("DOVIN_DEMO_CHART_PICTURE"))
            form.cht1->saveImage(QString::fromLocal8Bit(picture));
    });
    QTimer::singleShot((argc > 2 ? std::atoi(argv[2]) : 10) * 1000, &app, &QApplication::quit);
    return app.exec();
}
