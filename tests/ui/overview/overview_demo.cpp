// Shows the main window with a statistics file opened and the progress overview on one of
// its tabs, for looking at them and for screenshots.
// usage: overview_demo FILE [TAB [SECONDS]]   (TAB counted from 0: 0 "Сводка", 1 "Форма", …)
// DOVIN_DEMO_ERAS="DATE[=NAME],…" gives the overview eras, as periods --at takes them;
// DOVIN_DEMO_SOURCE=N chooses the range bar's N-th source (0 "Все источники").
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "FixedFileDialogs.h"
#include "OverviewRangeBar.h"
#include "OverviewWindow.h"
#include "PeriodsTable.h"
#include "QtTranslation.h"
#include "StatsToDovin.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Dovin"));
    dovin::ui::InstallRussianQtTranslation();
    if (argc < 2) {
        std::fprintf(stderr, "usage: overview_demo FILE [TAB [SECONDS]]\n");
        return 2;
    }
    dovin::ui::FixedFileDialogs dialogs(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir dir;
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
            if (const char* source = std::getenv("DOVIN_DEMO_SOURCE"))
                overview->rangeBar()->sourceBox()->setCurrentIndex(std::atoi(source));
        }
    });
    QTimer::singleShot((argc > 3 ? std::atoi(argv[3]) : 10) * 1000, &app, &QApplication::quit);
    return app.exec();
}
