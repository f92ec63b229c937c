// The overview's tabs: every save writes the bytes the command line writes for the same
// file and option, a failed save keeps the old file, the clicks that select races in the
// main window, and what the charts are given.
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <functional>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include "DateSelection.h"
#include "DistributionTable.h"
#include "GridOps.h"
#include "GridView.h"
#include "MilestoneProjections.h"
#include "MilestonesTable.h"
#include "OverviewCalendarTab.h"
#include "OverviewCompareTab.h"
#include "OverviewDistributionTab.h"
#include "OverviewFormTab.h"
#include "OverviewHeatmap.h"
#include "OverviewMilestonesTab.h"
#include "OverviewPeriodsTab.h"
#include "OverviewRangeBar.h"
#include "OverviewRhythmTab.h"
#include "OverviewSessionsTab.h"
#include "OverviewTabList.h"
#include "OverviewTestSupport.h"
#include "PeriodsTable.h"
#include "RhythmTables.h"
#include "SessionsTable.h"
#include "SpreadTable.h"
#include "StreaksTable.h"
#include "WarmupTable.h"

using namespace overview_test;
using dovin::ui::OverviewTable;
using dovin::ui::OverviewWindow;

namespace {

QVector<double> Values(const QCPDataContainer<QCPGraphData>& data) {
    QVector<double> values;
    for (auto it = data.constBegin(); it != data.constEnd(); ++it)
        values << it->value;
    return values;
}

QVector<double> Values(const QCPDataContainer<QCPBarsData>& data) {
    QVector<double> values;
    for (auto it = data.constBegin(); it != data.constEnd(); ++it)
        values << it->value;
    return values;
}

// The index of the tab that saves the table `command`, or -1.
int TabSaving(const std::string& command) {
    const auto& rows = dovin::ui::OverviewTabRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (const std::string& saved : rows[i].saves)
            if (saved == command)
                return static_cast<int>(i);
    return -1;
}

// The table `command` of tab t shown with the options given as a player sets them: the unit on
// the range bar, which every tab follows, the others in the tab's bar, those left out at their
// defaults. Null where the range bar does not offer the unit.
OverviewTable* ShowTable(OverviewWindow* overview, int t, const std::string& command,
                         dovin::CareerOptionValues options) {
    const std::string unitOption(dovin::kSpeedUnitOption);
    const auto unit = options.find(unitOption);
    QComboBox* units = overview->rangeBar()->unitBox();
    const int chosen =
        units->findData(unit != options.end() ? QString::fromStdString(unit->second) : QStringLiteral("cpm"));
    if (chosen < 0)
        return nullptr;
    units->setCurrentIndex(chosen);
    if (unit != options.end())
        options.erase(unit);
    for (const dovin::CareerOption& option : dovin::CareerTableNamed(command).options)
        if (!option.check && !option.offUnlessGiven() && option.name != unitOption)
            options.emplace(option.name, option.defaultValue);
    overview->tabs()->setCurrentIndex(t);
    auto* tab = dynamic_cast<dovin::ui::OverviewTab*>(overview->tabs()->currentWidget());
    return tab->showTable(command, options);
}

// The defaults, then each name an option offers alone (where the table takes it without a free
// text) and both ends of each number. The units come first: a goal the calendar was given stays
// until another is.
std::vector<dovin::CareerOptionValues> OptionChoices(const dovin::CareerTable& entry) {
    std::vector<dovin::CareerOptionValues> choices = {{}};
    std::vector<dovin::CareerOption> options = entry.options;
    std::stable_partition(options.begin(), options.end(),
                          [](const dovin::CareerOption& o) { return o.name == dovin::kSpeedUnitOption; });
    for (const dovin::CareerOption& option : options) {
        if (option.check)
            continue;
        for (const std::string& value : option.values)
            if (!entry.checkGiven || !entry.checkGiven({{option.name, value}}))
                choices.push_back({{option.name, value}});
        if (option.values.empty()) {
            choices.push_back({{option.name, std::to_string(option.min)}});
            choices.push_back({{option.name, std::to_string(option.max)}});
        }
    }
    return choices;
}

QVector<double> Keys(const QCPDataContainer<QCPBarsData>& data) {
    QVector<double> keys;
    for (auto it = data.constBegin(); it != data.constEnd(); ++it)
        keys << it->key;
    return keys;
}

}  // namespace

class TestOverviewTabs : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QString settingsPath() const { return dir->filePath(QStringLiteral("Settings.ini")); }

  private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    void cleanup() { dir.reset(); }

    void tabsAreBuiltWhenFirstShown() {
        MainWindow main(settingsPath());
        OverviewWindow* overview = OpenTwelve(main, *dir);
        QVERIFY(overview != nullptr);
        const auto& rows = dovin::ui::OverviewTabRows();
        QCOMPARE(overview->tabs()->count(), static_cast<int>(rows.size()));
        for (int i = 0; i < overview->tabs()->count(); ++i) {
            QCOMPARE(overview->tabs()->tabText(i), rows[static_cast<std::size_t>(i)].title);
            auto* tab = dynamic_cast<dovin::ui::OverviewTab*>(overview->tabs()->widget(i));
            QVERIFY(tab != nullptr);
            QCOMPARE(tab->built(), i == 0);
        }
        overview->tabs()->setCurrentIndex(4);
        QVERIFY(overview->tab<dovin::ui::OverviewSessionsTab>()->built());
        QVERIFY(!overview->tab<dovin::ui::OverviewPeriodsTab>()->built());
        QCOMPARE(overview->tab<dovin::ui::OverviewSessionsTab>()->table()->table().rowCount(), 4);
    }

    // Each table a tab saves, at its defaults, at every name and at both ends of every number
    // its options take, writes exactly the bytes of the command's table for the same file and
    // range.
    void everySaveWritesTheCommandsBytes() {
        const QString stats = QStringLiteral(DOVIN_SAMPLES_DIR "/normal.csv");
        MainWindow main(settingsPath());
        QVERIFY(main.open(stats, QStringLiteral("2000")));
        OverviewWindow* overview = main.openOverview();
        const auto command = AnalyseAsCommand(stats, "2000");
        const dovin::AnalysedRaces& view = command->races;
        int n = 0;
        for (int t = 0; t < overview->tabs()->count(); ++t) {
            for (const std::string& saved : dovin::ui::OverviewTabRows()[static_cast<std::size_t>(t)].saves) {
                const dovin::CareerTable& entry = dovin::CareerTableNamed(saved);
                for (const dovin::CareerOptionValues& options : OptionChoices(entry)) {
                    QString name = QString::fromStdString(saved);
                    for (const auto& [option, value] : options)
                        name += QStringLiteral(" --%1 %2")
                                    .arg(QString::fromStdString(option), QString::fromStdString(value));
                    OverviewTable* table = ShowTable(overview, t, saved, options);
                    QVERIFY2(table != nullptr && table->isVisible(), qPrintable(name));
                    const QString path = dir->filePath(QStringLiteral("table%1.csv").arg(++n));
                    main.dialogs.saves.push_back(path);
                    QTest::mouseClick(table->saveButton(), Qt::LeftButton);
                    QVERIFY2(main.dialogs.errors.isEmpty(), qPrintable(name));
                    QCOMPARE(main.dialogs.infos.size(), n);
                    QVERIFY2(main.dialogs.infos.back().endsWith(path), qPrintable(name));
                    const QByteArray expected = Bytes(dovin::TableText(entry.build(view, options)));
                    QVERIFY2(ReadBytes(path) == expected, qPrintable(name));
                    QVERIFY2(expected.count("\r\n") > 1, qPrintable(name));
                }
            }
        }
        QVERIFY(n > 0);
        // A cancelled dialog writes nothing and says nothing.
        main.dialogs.saves.push_back(QString());
        QTest::mouseClick(overview->tab<dovin::ui::OverviewMilestonesTab>()->table()->saveButton(),
                          Qt::LeftButton);
        QCOMPARE(main.dialogs.infos.size(), n);
    }

    // The saves of a small file give the very bytes the command-line checks expect of
    // dovin-export for it (tests/cli/expected, worked out by hand): one list of runs feeds both,
    // and every table a tab saves is among them.
    void savesMatchTheCommandLinesExpectedFiles() {
        const QString cli = QStringLiteral(DOVIN_FIXTURES_DIR "/../cli");
        MainWindow main(settingsPath());
        QVERIFY(main.open(cli + QStringLiteral("/fixtures/speeds.csv")));
        OverviewWindow* overview = main.openOverview();
        QFile list(cli + QStringLiteral("/table_runs.txt"));
        QVERIFY(list.open(QIODevice::ReadOnly | QIODevice::Text));
        std::set<std::string> run;
        int n = 0;
        while (!list.atEnd()) {
            const QString line = QString::fromUtf8(list.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList words = line.split(QLatin1Char(' '));
            const std::string saved = words[1].toStdString();
            dovin::CareerOptionValues options;
            for (qsizetype i = 2; i + 1 < words.size(); i += 2)
                options[words[i].mid(2).toStdString()] = words[i + 1].toStdString();
            const int t = TabSaving(saved);
            if (t < 0)
                continue;  // a table no tab saves
            run.insert(saved);
            OverviewTable* table = ShowTable(overview, t, saved, options);
            QVERIFY2(table != nullptr, qPrintable(line));
            const QString path = dir->filePath(QStringLiteral("cli%1.csv").arg(++n));
            main.dialogs.saves.push_back(path);
            QTest::mouseClick(table->saveButton(), Qt::LeftButton);
            QVERIFY2(main.dialogs.errors.isEmpty(), qPrintable(line));
            QVERIFY2(ReadBytes(path) == ReadBytes(cli + QStringLiteral("/expected/") + words[0]),
                     qPrintable(line));
        }
        for (const dovin::ui::OverviewTabRow& row : dovin::ui::OverviewTabRows())
            for (const std::string& saved : row.saves)
                QVERIFY2(run.count(saved) == 1, saved.c_str());
    }

    void selectorsStartAtTheCommandsDefaults() {
        MainWindow main(settingsPath());
        OverviewWindow* overview = OpenTwelve(main, *dir);
        QVERIFY(overview != nullptr);
        QCOMPARE(overview->tab<dovin::ui::OverviewPeriodsTab>()->periodSelector()->currentText(),
                 QStringLiteral("месяц"));
        // Eras too, which the tab's editor gives their days.
        QStringList offered;
        for (int i = 0; i < overview->tab<dovin::ui::OverviewPeriodsTab>()->periodSelector()->count(); ++i)
            offered << overview->tab<dovin::ui::OverviewPeriodsTab>()->periodSelector()->itemText(i);
        QCOMPARE(offered, QStringList({QStringLiteral("день"), QStringLiteral("неделя"), QStringLiteral("месяц"),
                                       QStringLiteral("год"), QStringLiteral("Эпохи")}));
        const QSpinBox* gap = overview->tab<dovin::ui::OverviewSessionsTab>()->gapSelector();
        QCOMPARE(gap->value(), 30);
        QCOMPARE(gap->minimum(), 1);
        QCOMPARE(gap->maximum(), 1440);
        const QSpinBox* width = overview->tab<dovin::ui::OverviewDistributionTab>()->binWidthSelector();
        QCOMPARE(width->value(), 10);
        QCOMPARE(width->minimum(), 1);
        QCOMPARE(width->maximum(), 1000);
    }

    // The old file stays whole and the error names the file: a write cut short by a file-size
    // limit (which stops root too), and a folder that does not exist.
    void aFailedSaveKeepsTheOldFileAndNamesIt() {
        MainWindow main(settingsPath());
        QVERIFY(main.open(QStringLiteral(DOVIN_SAMPLES_DIR "/normal.csv")));
        OverviewWindow* overview = main.openOverview();
        overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewPeriodsTab>());
        OverviewTable* table = overview->tab<dovin::ui::OverviewPeriodsTab>()->table();
        const QString kept = dir->filePath(QStringLiteral("keep.csv"));
        {
            QFile old(kept);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old table\r\n");
        }
        QVERIFY(dovin::TableText(table->table()).size() > 1024);

        struct rlimit saved {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limited = saved;
        limited.rlim_cur = 256;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        main.dialogs.saves.push_back(kept);
        QTest::mouseClick(table->saveButton(), Qt::LeftButton);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedHandler);

        QCOMPARE(main.dialogs.errors.size(), 1);
        QVERIFY2(main.dialogs.errors.front().endsWith(kept), qPrintable(main.dialogs.errors.front()));
        QVERIFY(main.dialogs.infos.isEmpty());
        QCOMPARE(ReadBytes(kept), QByteArray("old table\r\n"));

        const QString missing = dir->filePath(QStringLiteral("нет такой папки/периоды.csv"));
        main.dialogs.saves.push_back(missing);
        QTest::mouseClick(table->saveButton(), Qt::LeftButton);
        QCOMPARE(main.dialogs.errors.size(), 2);
        QVERIFY2(main.dialogs.errors.back().endsWith(missing), qPrintable(main.dialogs.errors.back()));
        // No temporary file stays behind.
        QStringList left =
            QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        left.removeAll(QStringLiteral("Settings.ini"));
        QCOMPARE(left, QStringList{QStringLiteral("keep.csv")});
    }

    // Days with races in the range select their first race; 01.03.2011 has races only before
    // the range, 02.03.2011 none.
    void aClickOnACalendarDaySelectsItsFirstRace_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("outside");
        QTest::newRow("three races, one before the range") << QStringLiteral("03.03.2011") << 5 << false;
        QTest::newRow("five races") << QStringLiteral("05.03.2011") << 8 << false;
        QTest::newRow("the last day") << QStringLiteral("07.03.2011") << 13 << false;
        QTest::newRow("races only before the range") << QStringLiteral("01.03.2011") << 0 << true;
        QTest::newRow("no race") << QStringLiteral("02.03.2011") << 0 << true;
        QTest::newRow("no race within the range") << QStringLiteral("04.03.2011") << 0 << false;
    }
    void aClickOnACalendarDaySelectsItsFirstRace() {
        QFETCH(QString, date);
        QFETCH(int, row);
        QFETCH(bool, outside);
        MainWindow main(settingsPath());
        OverviewWindow* overview = OpenTwelve(main, *dir);
        QVERIFY(overview != nullptr);
        main->strngrd1->setCurrentRow(16);
        overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewCalendarTab>());
        dovin::ui::OverviewHeatmap* heatmap = overview->tab<dovin::ui::OverviewCalendarTab>()->heatmap();
        QCOMPARE(overview->tab<dovin::ui::OverviewCalendarTab>()->yearSelector()->currentText(),
                 QStringLiteral("2011"));
        QVERIFY(heatmap->year() != nullptr);
        const dovin::CalendarDay* day = nullptr;
        for (const dovin::CalendarDay& d : heatmap->year()->days)
            if (dovin::ui::FromCp1251(d.dateText) == date)
                day = &d;
        QVERIFY(day != nullptr);
        const QRect cell = heatmap->cellRect(day->column, day->row);
        QCOMPARE(heatmap->dayAt(cell.topLeft()), day);
        QCOMPARE(heatmap->dayAt(cell.bottomRight()), day);
        QTest::mouseClick(heatmap, Qt::LeftButton, {}, cell.center());
        QCOMPARE(main->strngrd1->currentRow(), row == 0 ? 16 : row);

        // What the cell shows: its shade, painted where the click finds it; a day before the
        // range's first race is hatched instead.
        const QImage picture = heatmap->grab().toImage();
        const QColor painted = picture.pixelColor(cell.center() * picture.devicePixelRatio());
        if (outside)
            QVERIFY(painted != dovin::ui::OverviewHeatmap::shadeColour(day->shade));
        else
            QCOMPARE(painted, dovin::ui::OverviewHeatmap::shadeColour(day->shade));
    }

    void calendarCellsShowTheirDaysAndTheGapsNone() {
        MainWindow main(settingsPath());
        OverviewWindow* overview = OpenTwelve(main, *dir);
        QVERIFY(overview != nullptr);
        overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewCalendarTab>());
        dovin::ui::OverviewHeatmap* heatmap = overview->tab<dovin::ui::OverviewCalendarTab>()->heatmap();
        const dovin::CalendarDay* busiest = heatmap->year()->at(9, 5);  // Saturday 05.03.2011
        QVERIFY(busiest != nullptr);
        QCOMPARE(heatmap->dayTip(*busiest),
                 QStringLiteral("05.03.2011\nЗаездов: 5\nВремя: 5 м 0 с\nСредняя скорость: 400,00"));
        QCOMPARE(heatmap->dayTip(*heatmap->year()->at(9, 2)), QStringLiteral("02.03.2011\nЗаездов нет"));
        // Between two cells, and left of the first column, lies no day.
        const QRect cell = heatmap->cellRect(9, 5);
        QCOMPARE(heatmap->dayAt(cell.topRight() + QPoint(1, 0)), nullptr);
        QCOMPARE(heatmap->dayAt(heatmap->cellRect(0, 3).topLeft() - QPoint(1, 0)), nullptr);
        // The grid's first cells before 1 January are no days either.
        QCOMPARE(heatmap->dayAt(heatmap->cellRect(0, 0).center()), nullptr);  // Monday 27.12.2010
        QCOMPARE(heatmap->dayAt(heatmap->cellRect(0, 5).center()), &heatmap->year()->days.front());
    }

    // The milestones of the twelve races: speed 350 first reached at row 6, 400 at row 7.
    void aMilestoneDoubleClickSelectsItsRace() {
        MainWindow main(settingsPath());
        OverviewWindow* overview = OpenTwelve(main, *dir);
        QVERIFY(overview != nullptr);
        overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewMilestonesTab>());
        auto* tab = overview->tab<dovin::ui::OverviewMilestonesTab>();
        const dovin::Table table = tab->table()->savedTable();
        QCOMPARE(dovin::TableText(table),
                 dovin::Cp1251FromUtf8("Веха;Номер заезда;Дата\r\nСкорость 350;6;03.03.2011\r\n"
                                       "Скорость 400;7;03.03.2011\r\n"));
        main->lbl24Click();  // the optimal races shown: the selection goes back to the source table
        DoubleClickRow(tab->table()->grid(), 1);
        QCOMPARE(main->strngrd1->currentRow(), 7);
        QVERIFY(!main->strngrd1->isHidden());
        DoubleClickRow(tab->table()->grid(), 0);
        QCOMPARE(main->strngrd1->currentRow(), 6);

        const auto command = AnalyseAsCommand(dir->filePath(QStringLiteral("twelve.csv")), "12");
        QCOMPARE(tab->raceCountProjection()->text(),
                 dovin::ui::FromCp1251(dovin::ProjectRaceCount(command->races).text));
        QCOMPARE(tab->averageProjection()->text(),
                 dovin::ui::FromCp1251(dovin::ProjectAverage(command->races).text));
        QVERIFY(
            tab->raceCountProjection()->text().startsWith(QStringLiteral("до 1000-го заезда 988 заездов")));
    }

    // Speed 350 is first reached on 01.03.2011 (row 2), 400 on 05.03.2011 (row 15). The range
    // 05.03.2011 reaches 350 again at row 14: "Вехи" keeps the career's date for 350, in bold
    // only the 400 reached inside the range, while the save writes the range's own milestones.
    void milestonesStayTheCareersAndMarkTheRange() {
        MainWindow main(settingsPath());
        const bool opened = main.open(WriteStats(
            *dir, QStringLiteral("milestones.csv"),
            {{"01.03.2011 10:00:00", 300}, {"01.03.2011 10:05:00", 360}, {"01.03.2011 10:10:00", 320},
             {"01.03.2011 10:15:00", 330}, {"03.03.2011 10:00:00", 300}, {"03.03.2011 10:05:00", 320},
             {"03.03.2011 10:10:00", 310}, {"03.03.2011 10:15:00", 305}, {"03.03.2011 10:20:00", 315},
             {"03.03.2011 10:25:00", 325}, {"03.03.2011 10:30:00", 330}, {"03.03.2011 10:35:00", 300},
             {"05.03.2011 10:00:00", 300}, {"05.03.2011 10:05:00", 360},
             {"05.03.2011 10:10:00", 410}, {"05.03.2011 10:15:00", 340}}));
        QVERIFY2(opened, qPrintable(main.dialogs.errors.join(QLatin1Char('|'))));
        OverviewWindow* overview = main.openOverview();
        QVERIFY(overview != nullptr);
        const std::int64_t day = *dovin::ParseDateArgument("05.03.2011");
        overview->rangeBar()->chooseDates(day, day);
        overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewMilestonesTab>());
        QCoreApplication::processEvents();
        auto* tab = overview->tab<dovin::ui::OverviewMilestonesTab>();
        // The milestones reached, then the next ones (screen only).
        dovin::Table reached = tab->table()->table();
        QCOMPARE(reached.rowCount(), 5);
        reached.setRowCount(3);
        QCOMPARE(dovin::TableText(reached),
                 dovin::Cp1251FromUtf8("Веха;Номер заезда;Дата\r\nСкорость 350;2;01.03.2011\r\n"
                                       "Скорость 400;15;05.03.2011\r\n"));
        const dovin::ui::TableModel* model = tab->table()->grid()->tableModel();
        QVERIFY(!model->data(model->index(0, 0), Qt::FontRole).value<QFont>().bold());
        QVERIFY(model->data(model->index(1, 0), Qt::FontRole).value<QFont>().bold());
        QVERIFY(model->data(model->index(1, 2), Qt::FontRole).value<QFont>().bold());

        const auto command = AnalyseAsCommand(dir->filePath(QStringLiteral("milestones.csv")),
                                              dovin::Cp1251FromUtf8("все"));
        const QByteArray expected = Bytes(dovin::TableText(dovin::CareerTableNamed("milestones").build(
            dovin::SelectRaces(command->races, overview->rangeBar()->selection()), {})));
        QVERIFY(expected.contains("350;14;05.03.2011"));
        const QString path = dir->filePath(QStringLiteral("milestones_saved.csv"));
        main.dialogs.saves.push_back(path);
        QTest::mouseClick(tab->table()->saveButton(), Qt::LeftButton);
        QVERIFY(main.dialogs.errors.isEmpty());
        QCOMPARE(ReadBytes(path), expected);

        // A double-click on the career's row selects its race, before the range.
        DoubleClickRow(tab->table()->grid(), 0);
        QCOMPARE(main->strngrd1->currentRow(), 2);
    }

    // Per day: 03.03 three races (mean 360), 05.03 five (400), 07.03 four (375).
    void periodChartsDrawTheRowsOfTheTable() {
        MainWindow main(settingsPath());
        OverviewWindow* overview = OpenTwelve(main, *dir);
        QVERIFY(overview != nullptr);
        overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewPeriodsTab>());
        auto* tab = overview->tab<dovin::ui::OverviewPeriodsTab>();
        tab->periodSelector()->setCurrentIndex(tab->periodSelector()->findData(QStringLiteral("day")));
        QCOMPARE(Values(*tab->raceBars()->data()), (QVector<double>{3, 5, 4}));
        QCOMPARE(Values(*tab->meanSpeedLine()->data()), (QVector<double>{360, 400, 375}));
        QCOMPARE(tab->meanSpeedLine()->valueAxis(), tab->plot()->yAxis2);
        tab->periodSelector()->setCurrentIndex(tab->periodSelector()->findData(QStringLiteral("year")));
        QCOMPARE(Values(*tab->raceBars()->data()), (QVector<double>{12}));
    }

    // Hours 9, 12 and 20; Thursday, Saturday and Monday: groups of fewer than 30 races, all
    // faded, each bar the group's deviation from form with its interval as whiskers. None of
    // them sets the value axis by its whiskers: with no group of 30, their means do, and a
    // whisker past the axis is cut there with a mark.
    void rhythmChartsDrawTheSpeedAgainstForm() {
        MainWindow main(settingsPath());
        OverviewWindow* overview = OpenTwelve(main, *dir);
        QVERIFY(overview != nullptr);
        overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewRhythmTab>());
        auto* tab = overview->tab<dovin::ui::OverviewRhythmTab>();
        const dovin::Rhythm rhythm = dovin::FindRhythm(overview->races());
        QVERIFY(tab->hourBars()->data()->isEmpty());
        QCOMPARE(Keys(*tab->hourFewBars()->data()), (QVector<double>{9, 12, 20}));
        const QVector<double> hours = Values(*tab->hourFewBars()->data());
        QCOMPARE(hours[1], *rhythm.hours[12].deviation.mean);
        // Hour 12's races fall on one day: no interval, and so no whisker.
        QVERIFY(!rhythm.hours[12].deviation.interval.has_value());
        QVERIFY(std::isnan(tab->hourFewWhiskers()->data()->at(1).errorPlus));
        QCOMPARE(Keys(*tab->weekdayFewBars()->data()), (QVector<double>{0, 3, 5}));
        const QCPRange shown = tab->hoursPlot()->yAxis->range();
        QVERIFY(shown.contains(0));
        int cut = 0;
        for (int hour : {9, 12, 20}) {
            const dovin::DeviationGroup& group = rhythm.hours[hour].deviation;
            QVERIFY(shown.contains(*group.mean));
            if (group.interval)
                cut += (group.interval->first < shown.lower) + (group.interval->second > shown.upper);
        }
        QCOMPARE(tab->hourClipMarks()->dataCount(), cut);
        for (const QCPGraphData& mark : *tab->hourClipMarks()->data())
            QVERIFY(std::min(mark.value - shown.lower, shown.upper - mark.value) < 0.05 * shown.size());
    }

    // 40 races a day at 9 o'clock on three days around a steady form, and two races at 4
    // o'clock far off it: the hour of two races is faded, does not stretch the axis to its
    // whiskers, and is cut with a mark.
    void aSmallGroupNeverSetsTheScale() {
        std::vector<Race> races;
        for (int day = 10; day <= 12; ++day)
            for (int i = 0; i < 40; ++i)
                races.push_back({QStringLiteral("%1.04.2012 09:%2:00").arg(day).arg(i, 2, 10, QLatin1Char('0'))
                                     .toStdString(),
                                 400 + (i % 5) - 2 + (day - 11)});
        races.push_back({"11.04.2012 04:00:00", 200});
        races.push_back({"12.04.2012 04:00:00", 640});
        MainWindow main(settingsPath());
        QVERIFY(main.open(WriteStats(*dir, QStringLiteral("outlier-hour.csv"), races)));
        OverviewWindow* overview = main.openOverview();
        overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewRhythmTab>());
        auto* tab = overview->tab<dovin::ui::OverviewRhythmTab>();
        const dovin::Rhythm rhythm = dovin::FindRhythm(overview->races());
        QCOMPARE(Keys(*tab->hourBars()->data()), (QVector<double>{9}));
        QCOMPARE(Keys(*tab->hourFewBars()->data()), (QVector<double>{4}));
        const dovin::DeviationGroup& nine = rhythm.hours[9].deviation;
        const dovin::DeviationGroup& four = rhythm.hours[4].deviation;
        QVERIFY(four.interval.has_value());
        const QCPRange shown = tab->hoursPlot()->yAxis->range();
        QVERIFY(shown.contains(nine.interval->first) && shown.contains(nine.interval->second));
        QVERIFY(four.interval->second - four.interval->first > 4 * shown.size());
        QVERIFY(tab->hourClipMarks()->dataCount() >= 1);
        QCOMPARE(tab->hourClipMarks()->data()->begin()->key, 4.0);
    }

    // Three sessions: one warms up from 300 to 400 over twelve races, one of three races at
    // 450, one of ten at 500. Every position holds fewer than 30 races: no curve, no band, a
    // faded point for each position that holds a race (1 … 12), whiskers where its races fall
    // on two days or more (1 … 10), and each position's race count under its number.
    void sessionChartDrawsTheWarmupCurve() {
        auto at = [](const char* day, int hour, int minute) {
            return QStringLiteral("%1 %2:%3:00")
                .arg(QLatin1String(day))
                .arg(hour, 2, 10, QLatin1Char('0'))
                .arg(minute, 2, 10, QLatin1Char('0'))
                .toStdString();
        };
        std::vector<Race> races;
        const int morning[] = {300, 300, 300, 300, 300, 350, 350, 400, 400, 400, 400, 400};
        for (int i = 0; i < 12; ++i)
            races.push_back({at("10.04.2012", 9, 2 * i), morning[i]});
        for (int i = 0; i < 3; ++i)
            races.push_back({at("11.04.2012", 8, i), 450});
        for (int i = 0; i < 10; ++i)
            races.push_back({at("12.04.2012", 19, 3 * i), 500});
        MainWindow main(settingsPath());
        QVERIFY(main.open(WriteStats(*dir, QStringLiteral("sessions.csv"), races)));
        OverviewWindow* overview = main.openOverview();
        overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewSessionsTab>());
        auto* tab = overview->tab<dovin::ui::OverviewSessionsTab>();
        QCOMPARE(tab->table()->table().rowCount(), 4);
        const std::vector<dovin::WarmupPosition> positions = dovin::FindWarmup(overview->races(), 30);
        QCOMPARE(tab->warmupCurve()->dataCount(), 0);
        QCOMPARE(tab->bandTop()->dataCount(), 0);
        QCOMPARE(tab->fewPoints()->dataCount(), 12);
        QCOMPARE(Values(*tab->fewPoints()->data())[0], *positions[0].deviation.mean);
        const QCPErrorBarsDataContainer& whiskers = *tab->fewWhiskers()->data();
        QCOMPARE(whiskers.size(), 12);
        QCOMPARE(whiskers[9].errorPlus, positions[9].deviation.interval->second - *positions[9].deviation.mean);
        QVERIFY(std::isnan(whiskers[10].errorPlus));  // position 11: one race
        QCOMPARE(tab->positionTicker()->ticks().value(1), QStringLiteral("1\n3"));
        QCOMPARE(tab->positionTicker()->ticks().value(11), QStringLiteral("11\n1"));
        QVERIFY(!tab->tooFewText()->visible());
        QVERIFY(tab->plot()->axisRect()->visible());

        // A gap of a day makes two sessions of 15 and 10 races; the chart follows the gap.
        tab->gapSelector()->setValue(1440);
        QCOMPARE(tab->fewPoints()->dataCount(), 15);
    }

    // One session cannot show a warm-up: the chart says so in words, without axes.
    void sessionChartWithTooFewSessionsSaysSo() {
        std::vector<Race> races;
        for (int i = 0; i < 12; ++i)
            races.push_back({"10.04.2012 09:" + std::to_string(10 + i) + ":00", 300 + i});
        MainWindow main(settingsPath());
        QVERIFY(main.open(WriteStats(*dir, QStringLiteral("one-session.csv"), races)));
        OverviewWindow* overview = main.openOverview();
        overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewSessionsTab>());
        auto* tab = overview->tab<dovin::ui::OverviewSessionsTab>();
        QVERIFY(tab->tooFewText()->visible());
        QVERIFY(!tab->plot()->axisRect()->visible());
        QCOMPARE(tab->fewPoints()->dataCount(), 0);
    }

    // The twelve speeds sorted: 300, 300, 380, then nine of 400.
    void distributionChartDrawsBinsMarkersAndTheDeviation() {
        MainWindow main(settingsPath());
        OverviewWindow* overview = OpenTwelve(main, *dir);
        QVERIFY(overview != nullptr);
        overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewDistributionTab>());
        auto* tab = overview->tab<dovin::ui::OverviewDistributionTab>();
        const QVector<double> bins = Values(*tab->bins()->data());
        QCOMPARE(bins.size(), 11);  // 300-309 to 400-409
        QCOMPARE(bins.front(), 2.0);
        QCOMPARE(bins[8], 1.0);
        QCOMPARE(bins.back(), 9.0);
        QCOMPARE(tab->bins()->data()->constBegin()->key, 305.0);
        QCOMPARE(tab->bins()->width(), 10.0);
        QCOMPARE(Values(*tab->cumulativeLine()->data()).back(), 100.0);
        QCOMPARE(tab->cumulativeLine()->valueAxis(), tab->histogram()->yAxis2);
        const double markers[] = {300.5, 400.5, 400.5};
        const QString texts[] = {QStringLiteral("P10: 300"), QStringLiteral("Медиана: 400"),
                                 QStringLiteral("P90: 400")};
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(tab->marker(k)->point1->coords().x(), markers[k]);
            QCOMPARE(tab->markerText(k)->text(), texts[k]);
        }
        tab->binWidthSelector()->setValue(50);
        QCOMPARE(Values(*tab->bins()->data()), (QVector<double>{2, 1, 9}));
        // Twelve races make no 100-race deviation.
        QCOMPARE(tab->deviationLine()->dataCount(), 0);
    }

    void deviationIsDrawnFromTheHundredthRace() {
        MainWindow main(settingsPath());
        QVERIFY(main.open(QStringLiteral(DOVIN_SAMPLES_DIR "/beginner.csv")));
        OverviewWindow* overview = main.openOverview();
        overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewDistributionTab>());
        const QCPGraph* line = overview->tab<dovin::ui::OverviewDistributionTab>()->deviationLine();
        QCOMPARE(line->dataCount(), 400 - 99);
        QCOMPARE(line->data()->constBegin()->key, 99.0);
        const dovin::LargeVector<double> expected = dovin::RollingSpeedDeviation(overview->races());
        QCOMPARE((line->data()->constEnd() - 1)->value, expected.back());
    }
};

QTEST_MAIN(TestOverviewTabs)
#include "test_overview_tabs.moc"
