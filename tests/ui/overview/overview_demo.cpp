// Shows the main window with a statistics file opened and the progress overview on one of
// its tabs, for looking at them and for screenshots.
// usage: overview_demo FILE [TAB [SECONDS]]   (TAB counted from 0: 0 "Сводка", 1 "Форма", …)
// DOVIN_DEMO_ERAS="DATE[=NAME],…" gives the overview eras, as periods --at takes them;
// DOVIN_DEMO_GOAL="minutes=N" or "races=N" a daily goal.
// The windows speak the environment's language (LANGUAGE=en: English).
// DOVIN_DEMO_CHART_PICTURE=PATH saves the picture of the tab's first chart, as its menu saves it.
// DOVIN_DEMO_SOURCE=N chooses the range bar's N-th source (0 "Все источники").
// DOVIN_DEMO_UNIT=cpm|wpm|cps the unit of the speeds.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include <qcustomplot.h>

#include "ChartMenu.h"
#include "FixedFileDialogs.h"
#include "OverviewRangeBar.h"
#include "OverviewWindow.h"
#include "PeriodsTable.h"
#include "Settings.h"
#include "StatsToDovin.h"
#include "WindowLanguage.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Dovin"));
    dovin::ui::ApplyLanguage(dovin::ui::StartLanguage(std::nullopt));
    if (argc < 2) {
        std::fprintf(stderr, "usage: overview_demo FILE [TAB [SECONDS]]\n");
        return 2;
    }
    dovin::ui::FixedFileDialogs dialogs(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir dir;
    if (const char* goal = std::getenv("DOVIN_DEMO_GOAL")) {
        const QStringList kindAndAmount = QString::fromLocal8Bit(goal).split(QLatin1Char('='));
        dovin::ui::GoalChoice choice;
        const int amount = kindAndAmount.value(1).toInt();
        if (kindAndAmount.front() == QStringLiteral("minutes"))
            choice = {dovin::GoalKind::Minutes, amount, 10};
        else if (kindAndAmount.front() == QStringLiteral("races"))
            choice = {dovin::GoalKind::Races, 20, amount};
        dovin::ui::Settings settings(dir.filePath(QStringLiteral("Settings.ini")));
        settings.keepDailyGoal(choice);
        settings.write();
    }
    if (const char* unit = std::getenv("DOVIN_DEMO_UNIT")) {
        dovin::ui::Settings settings(dir.filePath(QStringLiteral("Settings.ini")));
        settings.keepSpeedUnit(dovin::SpeedUnitFromName(unit).value_or(dovin::SpeedUnit::Cpm));
        settings.write();
    }
    TForm1 form({}, dialogs, dir.filePath(QStringLiteral("Settings.ini")));
    form.show();
    const int tab = argc > 2 ? std::atoi(argv[2]) : 0;
    QTimer::singleShot(500, &form, [&form, tab] {
        form.btn1Click();
        form.btn8->click();
        if (dovin::ui::OverviewWindow* overview = form.overviewWindow()) {
            std::string error;
            if (const char* eras = std::getenv("DOVIN_DEMO_ERAS"))
                overview->setEras(dovin::ParseEraBoundaries(eras, error).value_or(std::vector<dovin::EraBoundary>{}));
            overview->tabs()->setCurrentIndex(tab);
            if (const char* picture = std::getenv("DOVIN_DEMO_CHART_PICTURE")) {
                QTimer::singleShot(1000, overview, [overview, path = QString::fromLocal8Bit(picture)] {
                    if (auto* plot = overview->tabs()->currentWidget()->findChild<QCustomPlot*>())
                        if (dovin::ui::PlotMenu* menu = dovin::ui::PlotMenu::of(plot))
                            menu->saveImage(path);
                });
            }
            if (const char* source = std::getenv("DOVIN_DEMO_SOURCE"))
                overview->rangeBar()->sourceBox()->setCurrentIndex(std::atoi(source));
        }
    });
    QTimer::singleShot((argc > 3 ? std::atoi(argv[3]) : 10) * 1000, &app, &QApplication::quit);
    return app.exec();
}
