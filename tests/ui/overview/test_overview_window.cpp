// The progress overview's button in the main window, the window itself (one instance, its
// place kept in Settings.ini) and its form tab.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QtTest>

#include "FormTable.h"
#include "GridOps.h"
#include "GridView.h"
#include "Hints.h"
#include "OverviewDashboardTab.h"
#include "OverviewFormTab.h"
#include "OverviewTestSupport.h"
#include "UiTexts.h"

using namespace overview_test;
using dovin::ui::OverviewFormTab;
using dovin::ui::OverviewWindow;

// As in the unit tests, each test runs against a new temporary directory holding its own
// Settings.ini and stats files.
class TestOverviewWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QString settingsPath() const { return dir->filePath(QStringLiteral("Settings.ini")); }
    // Writes the TwelveOfSixteen fixture as twelve.csv and returns the path. That file name is
    // what the overview's title later shows.
    QString twelveOfSixteen() const {
        return WriteStats(*dir, QStringLiteral("twelve.csv"), TwelveOfSixteen());
    }

  private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    void cleanup() { dir.reset(); }

    void buttonAppearsAfterAnAnalysisAndOpensOneWindowOnTheFormTab() {
        MainWindow main(settingsPath());
        QVERIFY(main->btn8->isHidden());
        // A file the analysis refuses leaves the start state, without the button at any width.
        QVERIFY(!main.open(QStringLiteral(DOVIN_FIXTURES_DIR "/ui-bad-speed.csv")));
        // The refused file leaves a recorded error. Clearing it keeps it out of any later check of
        // dialogs.errors.
        main.dialogs.errors.clear();
        // At 1200 pixels there is room for the button, so only the failed analysis can explain it
        // staying hidden.
        main->resize(1200, main->height());
        QCoreApplication::processEvents();
        QVERIFY(main->btn8->isHidden());
        QVERIFY(main.open(twelveOfSixteen(), QStringLiteral("12")));

        QVERIFY(main->btn8->isVisible());
        QCOMPARE(main->btn8->text(), QStringLiteral("Обзор прогресса"));
        QCOMPARE(dovin::ui::Hint(main->btn8),
                 QStringLiteral("Сводка, форма, периоды, календарь, сессии, часы и дни, точность, распределение, вехи и сравнение"));
        // The button shares Button1's row and height.
        QCOMPARE(main->btn8->y(), main->Button1->y());
        QCOMPARE(main->btn8->height(), main->Button1->height());
        // gap is the space between btn7's right edge and Button1. For example, btn7 at x 100 and
        // 80 wide with Button1 at 190 gives 10, and btn8 must then start 10 pixels past Button1's
        // right edge.
        const int gap = main->Button1->x() - (main->btn7->x() + main->btn7->width());
        QCOMPARE(main->btn8->x(), main->Button1->x() + main->Button1->width() + gap);

        OverviewWindow* overview = main.openOverview();
        QVERIFY(overview != nullptr);
        QVERIFY(overview->isVisible());
        QVERIFY(!overview->isModal());
        // The title names the file analysed and the range's dates and races.
        QCOMPARE(overview->windowTitle(),
                 QStringLiteral("Обзор прогресса — twelve.csv — 03.03.2011–07.03.2011, 12 заездов"));
        // The window opens on the dashboard, tab 0. Only that tab is built; the form tab waits
        // until it is shown.
        QCOMPARE(overview->tabs()->currentWidget(), overview->tab<dovin::ui::OverviewDashboardTab>());
        QCOMPARE(overview->tabs()->tabText(0), QStringLiteral("Сводка"));
        QVERIFY(overview->tab<dovin::ui::OverviewDashboardTab>()->built());
        QVERIFY(!overview->tab<dovin::ui::OverviewFormTab>()->built());
        QCOMPARE(overview->races().races.size(), std::size_t{12});

        // Pressed again, the button raises the same window.
        overview->close();
        // close only hides the window: the same pointer comes back from openOverview and is shown
        // again.
        QVERIFY(!overview->isVisible());
        QCOMPARE(main.openOverview(), overview);
        QVERIFY(overview->isVisible());
        // Counting the top-level OverviewWindows proves that reopening created no second instance.
        int windows = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            windows += qobject_cast<OverviewWindow*>(top) != nullptr;
        QCOMPARE(windows, 1);
    }

    // At every width the button keeps at least 8 pixels clear of "Сохранить данные в файл": whole,
    // shortened, or hidden where even the short text has no room.
    void buttonNeverOverlapsTheReportButton() {
        MainWindow main(settingsPath());
        QVERIFY(main.open(twelveOfSixteen()));
        // Narrowing the window only ever shortens, then hides the button.
        const QStringList states = {QStringLiteral("Обзор прогресса"), QStringLiteral("Обзор"),
                                    QStringLiteral("hidden")};
        // seen collects each state met during the sweep, and state holds the index of the last
        // one.
        QSet<QString> seen;
        int state = 0;
        // The window narrows in 10-pixel steps from 1400 to 520.
        for (int width = 1400; width >= 520; width -= 10) {
            main->resize(width, main->height());
            QCoreApplication::processEvents();
            // The width is checked first, so each step really tests that width.
            QCOMPARE(main->width(), width);
            const QString now = main->btn8->isHidden() ? QStringLiteral("hidden") : main->btn8->text();
            // The index may only stay the same or grow, so narrowing never restores a longer text.
            // A text outside the list gives -1 and fails.
            QVERIFY2(states.indexOf(now) >= state, qPrintable(QString::number(width)));
            state = states.indexOf(now);
            seen << now;
            if (main->btn8->isHidden())
                continue;
            QVERIFY2(main->btn8->x() + main->btn8->width() + 8 <= main->btn3->x(),
                     qPrintable(QString::number(width)));
            // The button must be wider than its own text, so the text is never clipped.
            QVERIFY(main->btn8->width() > main->btn8->fontMetrics().horizontalAdvance(main->btn8->text()));
        }
        // All three states must appear somewhere in the sweep.
        QCOMPARE(seen, QSet<QString>(states.begin(), states.end()));
        // An 800-pixel window, the smallest screen's, still offers the overview.
        main->resize(800, main->height());
        QCoreApplication::processEvents();
        QVERIFY(main->btn8->isVisible());
        QVERIFY(main->btn8->x() + main->btn8->width() + 8 <= main->btn3->x());
        // Widening back to 1000 must bring the full text back.
        main->resize(1000, main->height());
        QCoreApplication::processEvents();
        QVERIFY(main->btn8->isVisible());
        QCOMPARE(main->btn8->text(), QStringLiteral("Обзор прогресса"));
    }

    void geometryIsKeptInTheOverviewSectionAndRestored() {
        const QRect kept(37, 29, 700, 450);
        {
            MainWindow main(settingsPath());
            QVERIFY(main.open(twelveOfSixteen()));
            OverviewWindow* overview = main.openOverview();
            overview->move(kept.topLeft());
            overview->resize(kept.size());
            QCoreApplication::processEvents();
            // Closing the main window closes the overview and keeps its place.
            main.close();
        }
        // Read only after the inner block has destroyed the main window, so whatever closing wrote
        // is on disk.
        QSettings settings(settingsPath(), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("Overview/X")).toInt(), kept.x());
        QCOMPARE(settings.value(QStringLiteral("Overview/Y")).toInt(), kept.y());
        QCOMPARE(settings.value(QStringLiteral("Overview/W")).toInt(), kept.width());
        QCOMPARE(settings.value(QStringLiteral("Overview/H")).toInt(), kept.height());
        // The main window's own place is kept in its own Position section of the same file.
        QVERIFY(settings.contains(QStringLiteral("Position/W")));

        MainWindow again(settingsPath());
        QVERIFY(again.open(twelveOfSixteen()));
        OverviewWindow* overview = again.openOverview();
        QCOMPARE(overview->pos(), kept.topLeft());
        QCOMPARE(overview->size(), kept.size());

        // Closed by itself, it keeps where the user left it.
        overview->move(51, 44);
        QCoreApplication::processEvents();
        overview->close();
        QSettings after(settingsPath(), QSettings::IniFormat);
        QCOMPARE(after.value(QStringLiteral("Overview/X")).toInt(), 51);
        QCOMPARE(after.value(QStringLiteral("Overview/Y")).toInt(), 44);
    }

    void formTabSavesTheCommandsBytes() {
        MainWindow main(settingsPath());
        const QString stats = QStringLiteral(DOVIN_SAMPLES_DIR "/normal.csv");
        QVERIFY(main.open(stats, QStringLiteral("1000")));
        OverviewWindow* overview = main.openOverview();
        overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewFormTab>());
        OverviewFormTab* tab = overview->tab<dovin::ui::OverviewFormTab>();
        const QString path = dir->filePath(QStringLiteral("form.csv"));
        // Queues the path that the save dialog will return for the click.
        main.dialogs.saves.push_back(path);
        QTest::mouseClick(tab->table()->saveButton(), Qt::LeftButton);
        // On failure, the recorded error texts are printed.
        QVERIFY2(main.dialogs.errors.isEmpty(), qPrintable(main.dialogs.errors.join('\n')));
        QCOMPARE(main.dialogs.infos.size(), 1);
        QVERIFY(main.dialogs.infos.front().endsWith(QStringLiteral("сохранена и находится по адресу:\r\n") +
                                                    path));

        // The saved bytes must equal the form table built from an analysis run the command-line
        // way on the same file with the same "1000".
        const auto command = AnalyseAsCommand(stats, "1000");
        QCOMPARE(ReadBytes(path), Bytes(dovin::TableText(dovin::BuildFormTable(command->races))));
    }

    // Twelve races analysed: the one ten-race window, the day windows and the whole range.
    void formTabShowsTheRangesFormAndItsSeries() {
        MainWindow main(settingsPath());
        QVERIFY(main.open(twelveOfSixteen(), QStringLiteral("12")));
        OverviewWindow* overview = main.openOverview();
        overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewFormTab>());
        OverviewFormTab* tab = overview->tab<dovin::ui::OverviewFormTab>();
        const dovin::Table& table = tab->table()->table();
        // The table has 6 rows while the grid model has 5, so the table's first line is a header
        // not shown as a grid row. The second line of the text is therefore the ten-race row.
        QCOMPARE(table.rowCount(), 6);
        const std::string text = dovin::TableText(table);
        const std::size_t secondLine = text.find("\r\n") + 2;
        QCOMPARE(text.substr(secondLine, text.find("\r\n", secondLine) - secondLine),
                 dovin::Cp1251FromUtf8("10 заездов;10;390,00;1,50;398,00;6;15;07.03.2011"));
        QCOMPARE(tab->table()->grid()->model()->rowCount(), 5);

        using Line = OverviewFormTab::Line;
        // One speed point for each of the twelve races.
        QCOMPARE(tab->graph(Line::Speeds)->dataCount(), 12);
        // A rolling mean is drawn from its n-th race on: the first mean of ten is at position 9.
        QCOMPARE(tab->graph(Line::Mean10)->dataCount(), 3);
        // The first mean of ten sits at position 9 and averages to 388. The mean of 100 has no
        // points with only twelve races.
        QCOMPARE(tab->graph(Line::Mean10)->data()->constBegin()->key, 9.0);
        QCOMPARE(tab->graph(Line::Mean10)->data()->constBegin()->value, 388.0);
        QCOMPARE(tab->graph(Line::Mean100)->dataCount(), 0);
        // The personal-best line's second point is 380 and its last is 400.
        QCOMPARE((tab->graph(Line::PersonalBest)->data()->constBegin() + 1)->value, 380.0);
        QCOMPARE((tab->graph(Line::PersonalBest)->data()->constEnd() - 1)->value, 400.0);

        // Each toggle must hide its own graph and is switched back on, so every line is visible
        // again afterwards.
        for (int line = 0; line < Line::LineCount; ++line) {
            QCheckBox* toggle = tab->lineToggle(static_cast<Line>(line));
            QVERIFY(tab->graph(static_cast<Line>(line))->visible());
            toggle->setChecked(false);
            QVERIFY(!tab->graph(static_cast<Line>(line))->visible());
            toggle->setChecked(true);
        }
        QCOMPARE(tab->lineToggle(Line::Mean1000)->text(), QStringLiteral("Среднее 1000"));

        // The readout names the race under the cursor: position 6 is row 11.
        QCustomPlot* plot = tab->plot();
        // 6.2 rather than exactly 6 checks that a cursor slightly off the key still names position
        // 6's race.
        const int x = static_cast<int>(plot->xAxis->coordToPixel(6.2));
        tab->moveCursor(x, plot->axisRect()->rect().center().y());
        QCOMPARE(tab->readout()->text(), QStringLiteral("400 зн/мин · заезд 11 · 05.03.2011 20:15:00"));
    }

    // A double-click on the ten-race row zooms to its best window (positions 1 to 10) and
    // selects its first race, row 6, in the main window; a row without one changes nothing.
    void doubleClickOnABestWindowZoomsAndSelectsItsFirstRace() {
        MainWindow main(settingsPath());
        QVERIFY(main.open(twelveOfSixteen(), QStringLiteral("12")));
        OverviewWindow* overview = main.openOverview();
        overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewFormTab>());
        OverviewFormTab* tab = overview->tab<dovin::ui::OverviewFormTab>();
        main->lbl22Click();  // the bad races shown: the jump goes back to the source table
        dovin::ui::GridView* grid = tab->table()->grid();

        // Aims at column 1 of the given row, clicking once before the double click.
        auto doubleClick = [grid](int row) {
            const QPoint at = grid->visualRect(grid->model()->index(row, 1)).center();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        };
        doubleClick(1);                             // "7 дней"
        // Row 5 is unchanged, and the x range's lower end stays at -0.5, so the 7-day row neither
        // selected nor zoomed.
        QCOMPARE(main->strngrd1->currentRow(), 5);  // the range's first race, as the analysis left it
        QCOMPARE(tab->plot()->xAxis->range().lower, -0.5);

        doubleClick(0);
        QCOMPARE(main->strngrd1->currentRow(), 6);
        QVERIFY(!main->strngrd1->isHidden());
        QVERIFY(main->strngrd1->rowShown(6));
        const QCPRange shown = tab->plot()->xAxis->range();
        // The zoomed range must cover positions 1 to 10 with their half-position edges, 0.5 to
        // 10.5, and stay narrower than 13.
        QVERIFY(shown.lower <= 0.5 && shown.upper >= 10.5);
        QVERIFY(shown.size() < 13);
        // Item 0 is the rectangle marking the best window, from 0.5 to 10.5.
        const QCPItemRect* window = qobject_cast<QCPItemRect*>(tab->plot()->item(0));
        QVERIFY(window != nullptr && window->visible());
        QCOMPARE(window->topLeft->coords().x(), 0.5);
        QCOMPARE(window->bottomRight->coords().x(), 10.5);

        // showAll hides the rectangle and returns the range's upper end to 11.5, half a position
        // past the last race.
        tab->showAll();
        QVERIFY(!window->visible());
        QCOMPARE(tab->plot()->xAxis->range().upper, 11.5);
    }
};

QTEST_MAIN(TestOverviewWindow)
#include "test_overview_window.moc"
