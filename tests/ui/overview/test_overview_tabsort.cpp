// The overview's tables sorted by their headers, week labels on screen, the milestones
// still to come, the form tab's opening view and the window's place beside the main one.
#include <optional>

#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include "CenteredPlacement.h"
#include "Cp1251.h"
#include "FormTable.h"
#include "GridOps.h"
#include "GridView.h"
#include "MilestoneProjections.h"
#include "MilestonesTable.h"
#include "OverviewFormTab.h"
#include "OverviewMilestonesTab.h"
#include "OverviewPeriodsTab.h"
#include "OverviewSessionsTab.h"
#include "OverviewTestSupport.h"
#include "PeriodsTable.h"
#include "SessionsTable.h"
#include "WeekLabel.h"

using namespace overview_test;
using dovin::ui::GridView;
using dovin::ui::OverviewTable;
using dovin::ui::OverviewWindow;
using dovin::ui::SortOrder;

// Registers std::optional<QPoint> as a metatype so a test data column can hold an expected
// placement, where an empty optional means the overview fits on neither side.
Q_DECLARE_METATYPE(std::optional<QPoint>)

namespace {

// Reads one column's display text in the model's current row order, so after a sortBy the list
// follows the order on screen rather than the order the rows were built in.
QStringList Shown(const GridView* grid, int column) {
    QStringList cells;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        cells << grid->model()->index(r, column).data().toString();
    return cells;
}

// Returns the first on-screen row whose cell equals the text, or -1 if none does, because
// QStringList::indexOf returns -1 on a miss; the qsizetype result is narrowed to int.
int ShownRowOf(const GridView* grid, int column, const QString& text) {
    return static_cast<int>(Shown(grid, column).indexOf(text));
}

// Only column 0's foreground is checked, and only against plain gray, so a row painted any other
// colour or with no colour counts as not greyed.
bool Greyed(const GridView* grid, int row) {
    return grid->model()->index(row, 0).data(Qt::ForegroundRole).value<QColor>() == QColor(Qt::gray);
}

// Ten races a day from 01.03.2011 at 300, 301, …: of 150, the best is 449, the mean of the
// last 100 races 399,5 and rising by 1 a race, and all lie in the last 30 days.
std::vector<Race> RisingRaces(int count) {
    // Race i falls i/10 days after 01.03.2011 at hour 10 + i%10 with speed 300 + i%1000; race 23,
    // for example, is 03.03.2011 13:00:00 at 323, and from race 1000 onwards the speed starts
    // again at 300.
    std::vector<Race> races;
    for (int i = 0; i < count; ++i) {
        const QString date = QDate(2011, 3, 1).addDays(i / 10).toString(QStringLiteral("dd.MM.yyyy")) +
                             QStringLiteral(" %1:00:00").arg(10 + i % 10);
        races.push_back({date.toStdString(), 300 + i % 1000});
    }
    return races;
}

}  // namespace

// Each test gets a fresh temporary directory from init that is dropped in cleanup, so settings and
// written CSV files never carry over from one test to the next.
class TestOverviewTabsort : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Valid only between init and cleanup, while dir is set; the settings file lives inside the
    // temporary directory.
    QString settingsPath() const { return dir->filePath(QStringLiteral("Settings.ini")); }

  private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    void cleanup() { dir.reset(); }

    // Well-formed labels become words; week 00 or 54, a one-digit week, a leading character, a
    // month label and the empty string are all expected back unchanged.
    void weekLabelsReadAsWords_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("screen");
        const std::pair<const char*, const char*> cases[] = {
            {"2011-W09", "нед. 9, 2011"},  {"2012-W01", "нед. 1, 2012"}, {"2015-W53", "нед. 53, 2015"},
            {"2020-W10", "нед. 10, 2020"}, {"2011-W00", "2011-W00"},     {"2011-W54", "2011-W54"},
            {"2011-W9", "2011-W9"},        {"x2011-W09", "x2011-W09"},   {"03.2011", "03.2011"},
            {"", ""},
        };
        // The raw file text doubles as the row name, so a failing case is reported under its own
        // label.
        for (const auto& [file, screen] : cases)
            QTest::newRow(file) << QString::fromUtf8(file) << QString::fromUtf8(screen);
    }
    void weekLabelsReadAsWords() {
        QFETCH(QString, file);
        QFETCH(QString, screen);
        QCOMPARE(dovin::ui::WeekOnScreen(file), screen);
    }

    // The screen 0,0 – 1600×1000; frames of the main window and the overview.
    void theOverviewGoesBesideTheMainWindow_data() {
        QTest::addColumn<QRect>("mainFrame");
        QTest::addColumn<QSize>("own");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<std::optional<QPoint>>("expected");
        const QRect screen(0, 0, 1600, 1000);
        const QSize own(700, 600);
        // Main's right edge is 100 + 600 = 700 and 700 + 700 = 1400 fits within 1600, so x = 700
        // and y keeps the main frame's 50; in the next row 900 + 700 lands exactly on 1600.
        QTest::newRow("room on the right") << QRect(100, 50, 600, 500) << own << screen
                                           << std::optional<QPoint>(QPoint(700, 50));
        QTest::newRow("exactly enough on the right") << QRect(100, 50, 800, 500) << own << screen
                                                     << std::optional<QPoint>(QPoint(900, 50));
        // Right edge 901 + 700 = 1601 overflows by one pixel, so the window goes left at 701 − 700
        // = 1; the following row gives 700 − 700 = 0.
        QTest::newRow("one pixel short on the right: left") << QRect(701, 50, 200, 500) << own << screen
                                                            << std::optional<QPoint>(QPoint(1, 50));
        QTest::newRow("left edge exactly") << QRect(700, 80, 850, 500) << own << screen
                                           << std::optional<QPoint>(QPoint(0, 80));
        // Right would need 1100 + 700 = 1800 and left would start at 500 − 700 < 0, so no position
        // is expected.
        QTest::newRow("room on neither side") << QRect(500, 50, 600, 500) << own << screen << std::optional<QPoint>();
        // Placed at y 700, the 600-high window would end at 1300, so it is lifted to 1000 − 600 =
        // 400 while x stays at the main edge of 600.
        QTest::newRow("low on the screen: moved up to fit") << QRect(0, 700, 600, 200) << own << screen
                                                            << std::optional<QPoint>(QPoint(600, 400));
        QTest::newRow("a second screen on the right")
            << QRect(1700, 100, 400, 300) << own << QRect(1600, 0, 1920, 1080)
            << std::optional<QPoint>(QPoint(2100, 100));
        // The main frame starts above the available area, so the expected y is clamped to the
        // area's top of 30.
        QTest::newRow("available area below a top panel")
            << QRect(0, 0, 600, 400) << own << QRect(0, 30, 1600, 970) << std::optional<QPoint>(QPoint(600, 30));
    }
    // Calls the placement function directly with plain rectangles, so no window or real screen is
    // involved.
    void theOverviewGoesBesideTheMainWindow() {
        QFETCH(QRect, mainFrame);
        QFETCH(QSize, own);
        QFETCH(QRect, available);
        QFETCH(std::optional<QPoint>, expected);
        QCOMPARE(dovin::ui::BesidePlacement(mainFrame, own, available), expected);
    }

    // Periods and sessions open newest first, weeks read in words, and the saves keep the
    // command's order and its week labels.
    void periodsAndSessionsOpenNewestFirst() {
        MainWindow main(settingsPath());
        OverviewWindow* overview = OpenTwelve(main, *dir);
        QVERIFY(overview != nullptr);
        // The command-line analysis of the same file is the reference that the saved bytes must
        // match.
        const auto command = AnalyseAsCommand(dir->filePath(QStringLiteral("twelve.csv")), "12");
        auto* periods = overview->tab<dovin::ui::OverviewPeriodsTab>();
        overview->tabs()->setCurrentWidget(periods);
        QComboBox* by = periods->periodSelector();
        by->setCurrentIndex(by->findData(QStringLiteral("day")));
        GridView* grid = periods->table()->grid();
        QCOMPARE(Shown(grid, 0), (QStringList{"07.03.2011", "05.03.2011", "03.03.2011"}));
        // The counts 4, 5, 3 are not in order, which shows that the rows are ordered by date
        // rather than by this column.
        QCOMPARE(Shown(grid, 2), (QStringList{"4", "5", "3"}));

        by->setCurrentIndex(by->findData(QStringLiteral("week")));
        QCOMPARE(Shown(grid, 0), (QStringList{"нед. 10, 2011", "нед. 9, 2011"}));
        // The tick labels are read only after a replot, so the axis reflects the week grouping
        // that has just been chosen.
        periods->plot()->replot();
        QVERIFY(periods->plot()->xAxis->tickVectorLabels().contains(QStringLiteral("нед. 9, 2011")));
        QVERIFY(!periods->plot()->xAxis->tickVectorLabels().contains(QStringLiteral("2011-W09")));
        const QString path = dir->filePath(QStringLiteral("weeks.csv"));
        // Queued before the click as the path the save dialog will return.
        main.dialogs.saves.push_back(path);
        QTest::mouseClick(periods->table()->saveButton(), Qt::LeftButton);
        // The file equals the command's own table, so sorting and week words on screen change
        // neither the row order nor the labels that are written.
        QCOMPARE(ReadBytes(path),
                 Bytes(dovin::TableText(dovin::BuildPeriodsTable(command->races, dovin::PeriodKind::Week))));
        QVERIFY(ReadBytes(path).contains("2011-W09;"));

        auto* sessions = overview->tab<dovin::ui::OverviewSessionsTab>();
        overview->tabs()->setCurrentWidget(sessions);
        QCOMPARE(Shown(sessions->table()->grid(), 0), (QStringList{"3", "2", "1"}));
        const QString saved = dir->filePath(QStringLiteral("sessions.csv"));
        main.dialogs.saves.push_back(saved);
        QTest::mouseClick(sessions->table()->saveButton(), Qt::LeftButton);
        QCOMPARE(ReadBytes(saved), Bytes(dovin::TableText(dovin::BuildSessionsTable(command->races))));
    }

    // A session's or a period's double-click selects its first race in the range, newest row
    // first as the tabs sort them and then the other way round: row 4 of 03.03.2011 lies
    // before the range.
    void aSessionOrPeriodRowSelectsItsFirstRace_data() {
        QTest::addColumn<bool>("periods");
        QTest::newRow("sessions") << false;
        QTest::newRow("days") << true;
    }
    void aSessionOrPeriodRowSelectsItsFirstRace() {
        QFETCH(bool, periods);
        MainWindow main(settingsPath());
        OverviewWindow* overview = OpenTwelve(main, *dir);
        QVERIFY(overview != nullptr);
        GridView* grid = nullptr;
        if (periods) {
            auto* tab = overview->tab<dovin::ui::OverviewPeriodsTab>();
            overview->tabs()->setCurrentWidget(tab);
            tab->periodSelector()->setCurrentIndex(tab->periodSelector()->findData(QStringLiteral("day")));
            grid = tab->table()->grid();
        } else {
            auto* tab = overview->tab<dovin::ui::OverviewSessionsTab>();
            overview->tabs()->setCurrentWidget(tab);
            grid = tab->table()->grid();
        }
        QCOMPARE(grid->model()->rowCount(), 3);
        // First races of the three rows, newest row first; in ascending order the index is
        // mirrored, so the first shown row maps to firstRaces[2] = 5.
        const int firstRaces[] = {13, 8, 5};
        // The descending pass uses the tab's opening order without calling sortBy, so it also
        // checks that newest first is the default; only the ascending pass re-sorts by column 1.
        for (const SortOrder order : {SortOrder::Descending, SortOrder::Ascending}) {
            if (order == SortOrder::Ascending)
                grid->sortBy(GridView::Sort{1, order});
            for (int shown = 0; shown < 3; ++shown) {
                // Resetting to row 1 before each click means a double-click that selected nothing
                // leaves row 1 and fails the compare.
                main->strngrd1->setCurrentRow(1);
                DoubleClickRow(grid, shown);
                QCOMPARE(main->strngrd1->currentRow(),
                         firstRaces[order == SortOrder::Descending ? shown : 2 - shown]);
            }
        }
        // Selecting any of these rows must not raise an error dialog.
        QVERIFY(main.dialogs.errors.isEmpty());
    }

    // After a sort, a double-click still picks the row's own window: the ten races from
    // row 6.
    void aSortedFormRowSelectsItsOwnRace() {
        MainWindow main(settingsPath());
        OverviewWindow* overview = OpenTwelve(main, *dir);
        QVERIFY(overview != nullptr);
        overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewFormTab>());
        GridView* grid = overview->tab<dovin::ui::OverviewFormTab>()->table()->grid();
        // Sorting column 0 in descending order moves the "10 заездов" row down, and the check
        // below confirms that it left row 0.
        grid->sortBy(GridView::Sort{0, SortOrder::Descending});
        const int row = ShownRowOf(grid, 0, QStringLiteral("10 заездов"));
        QVERIFY(row > 0);  // no longer the first row
        main->strngrd1->setCurrentRow(1);
        DoubleClickRow(grid, row);
        // The row's window begins at race 6, whatever position the row now holds in the grid.
        QCOMPARE(main->strngrd1->currentRow(), 6);
    }

    // The next speed step, mean step and race count, greyed under the milestones reached,
    // with their days; the save leaves them out.
    void milestonesShowTheNextStepsGreyed() {
        MainWindow main(settingsPath());
        QVERIFY(main.open(WriteStats(*dir, QStringLiteral("rising.csv"), RisingRaces(150))));
        OverviewWindow* overview = main.openOverview();
        auto* tab = overview->tab<dovin::ui::OverviewMilestonesTab>();
        overview->tabs()->setCurrentWidget(tab);
        const auto command = AnalyseAsCommand(dir->filePath(QStringLiteral("rising.csv")), dovin::Cp1251FromUtf8("все"));
        const dovin::Table reached = dovin::BuildMilestonesTable(command->races);
        // The table's first row is its header, so count is the number of milestones already
        // reached; on screen these are rows 0 to count − 1, followed by the three projected rows.
        const int count = reached.rowCount() - 1;
        GridView* grid = tab->table()->grid();
        QCOMPARE(grid->model()->rowCount(), count + 3);
        const QStringList names = Shown(grid, 0).mid(count);
        QCOMPARE(names, (QStringList{"Скорость 450", "Среднее 100 заездов 400", "1000-й заезд"}));
        // 1 race away at 150 races in 30 days: a day after 15.03.2011; 850 races: 170 days.
        QCOMPARE(Shown(grid, 2).mid(count), (QStringList{"16.03.2011", "16.03.2011", "01.09.2011"}));
        // Projected rows have no race yet, so their race-number column is empty.
        QCOMPARE(Shown(grid, 1).mid(count), (QStringList{"", "", ""}));
        // Exactly the projected rows are greyed and every reached row is not.
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            QCOMPARE(Greyed(grid, r), r >= count);
        QVERIFY(tab->raceCountProjection()->text().endsWith(QStringLiteral(", около 01.09.2011")));
        QVERIFY(tab->averageProjection()->text().endsWith(QStringLiteral(", около 16.03.2011")));

        const QString path = dir->filePath(QStringLiteral("milestones.csv"));
        main.dialogs.saves.push_back(path);
        QTest::mouseClick(tab->table()->saveButton(), Qt::LeftButton);
        // Only the reached milestones are saved; the projected rows exist on screen alone.
        QCOMPARE(ReadBytes(path), Bytes(dovin::TableText(reached)));

        // Sorted by race number, newest first: the projected rows (no number) go last, the
        // first row is the last milestone reached, and a double-click selects its race.
        grid->sortBy(GridView::Sort{1, SortOrder::Descending});
        QVERIFY(!Greyed(grid, 0));
        QVERIFY(Greyed(grid, count));
        // The race number of the last milestone reached, read from the reference table and
        // converted through std::string to an int.
        const int lastRace = QString::fromStdString(std::string(reached.cell(1, count))).toInt();
        QCOMPARE(Shown(grid, 1).front(), QString::number(lastRace));
        main->strngrd1->setCurrentRow(1);
        DoubleClickRow(grid, 0);
        QCOMPARE(main->strngrd1->currentRow(), lastRace);
        // The row index comes from count, since after this sort the projected rows follow every
        // reached one.
        DoubleClickRow(grid, count);  // a projected row selects nothing
        QCOMPARE(main->strngrd1->currentRow(), lastRace);
    }

    // 1,500 races: the chart opens on the last 1,000, a double-click shows them all; at the
    // window's default size the form table shows every row.
    void formOpensOnTheLastThousandRaces() {
        {
            // Written in its own scope before the main window exists, so the stored position and
            // default size are on disk by the time the overview reads them.
            QSettings settings(settingsPath(), QSettings::IniFormat);
            settings.beginGroup(QStringLiteral("Overview"));
            settings.setValue(QStringLiteral("X"), 0);
            settings.setValue(QStringLiteral("Y"), 0);
            settings.setValue(QStringLiteral("W"), OverviewWindow::kDefaultWidth);
            settings.setValue(QStringLiteral("H"), OverviewWindow::kDefaultHeight);
        }
        MainWindow main(settingsPath());
        QVERIFY(main.open(WriteStats(*dir, QStringLiteral("many.csv"), RisingRaces(1500))));
        OverviewWindow* overview = main.openOverview();
        QVERIFY(QTest::qWaitForWindowExposed(overview));
        QCOMPARE(overview->size(), QSize(OverviewWindow::kDefaultWidth, OverviewWindow::kDefaultHeight));
        auto* form = overview->tab<dovin::ui::OverviewFormTab>();
        overview->tabs()->setCurrentWidget(form);
        // With races indexed from 0 to 1499, the last 1000 start at 500, and the half-unit margins
        // give 499.5 to 1499.5.
        QCOMPARE(form->plot()->xAxis->range().lower, 499.5);
        QCOMPARE(form->plot()->xAxis->range().upper, 1499.5);
        QTest::mouseDClick(form->plot(), Qt::LeftButton, {}, form->plot()->rect().center());
        // After the double-click the range starts at race 0 less the half-unit margin.
        QCOMPARE(form->plot()->xAxis->range().lower, -0.5);

        // Pending events are processed so the layout settles before row visibility is checked.
        QCoreApplication::processEvents();
        GridView* grid = form->table()->grid();
        QVERIFY(grid->model()->rowCount() >= 3);
        // QVERIFY2 reports the number of whichever row is not shown.
        for (int row = 1; row <= grid->model()->rowCount(); ++row)
            QVERIFY2(grid->rowShown(row), qPrintable(QString::number(row)));
    }
};

// Supplies main, which creates the application and runs each private slot with init and cleanup
// around it; the .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestOverviewTabsort)
#include "test_overview_tabsort.moc"
