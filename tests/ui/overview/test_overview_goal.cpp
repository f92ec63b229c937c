// The daily goal: kept in Settings.ini, set in "Календарь", where the days are marked against
// it, the day's hint gives its share and the streaks add its rows; and the card of "Сводка".
#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QSpinBox>

#include "CareerTables.h"
#include "DateSelection.h"
#include "GoalProgressText.h"
#include "GridOps.h"
#include "OverviewCalendarTab.h"
#include "OverviewDashboardTab.h"
#include "OverviewHeatmap.h"
#include "OverviewRangeBar.h"
#include "OverviewTable.h"
#include "OverviewTestSupport.h"
#include "Settings.h"

using namespace overview_test;
using dovin::GoalKind;
using dovin::GoalMark;
using dovin::ui::GoalChoice;
using dovin::ui::OverviewCalendarTab;
using dovin::ui::OverviewDashboardTab;
using dovin::ui::OverviewHeatmap;
using dovin::ui::OverviewWindow;

namespace {

// Linear search comparing each day's CP1251 dateText, converted, with the wanted "dd.MM.yyyy"
// text. The pointer points into year.days, so it holds only while that year is not rebuilt. A date
// the year has no day for gives nullptr, which callers check with QVERIFY.
const dovin::CalendarDay* DayDated(const dovin::CalendarYear& year, const QString& date) {
    for (const dovin::CalendarDay& day : year.days)
        if (dovin::ui::FromCp1251(day.dateText) == date)
            return &day;
    return nullptr;
}

// The calendar of the twelve races (three minutes on 03.03.2011, five on 05.03.2011, four
// on 07.03.2011, one race a minute), built.
OverviewCalendarTab* OpenCalendar(MainWindow& main, const QTemporaryDir& dir) {
    // A failure to open the overview comes back as nullptr, and callers check for it before they
    // use the tab.
    OverviewWindow* overview = OpenTwelve(main, dir);
    if (overview == nullptr)
        return nullptr;
    auto* tab = overview->tab<OverviewCalendarTab>();
    // Making the calendar the current tab and then letting pending events run means that whatever
    // the tab does on being shown is done before the test reads it.
    overview->tabs()->setCurrentWidget(tab);
    QCoreApplication::processEvents();
    return tab;
}

// The goal chosen as the player chooses it: the kind from the list, then the number entered.
void ChooseGoal(OverviewCalendarTab* tab, std::optional<GoalKind> kind, int amount = 0) {
    QComboBox* box = tab->goalKindSelector();
    // Index 0 is the entry for no goal; a kind is found by its enum value stored as item data. The
    // kind is set before the amount because the amount's maximum depends on the kind (1440 for
    // minutes, 100000 for races, as checked below), and a QSpinBox clamps a value to its current
    // range.
    box->setCurrentIndex(kind ? box->findData(static_cast<int>(*kind)) : 0);
    if (kind)
        tab->goalAmountSelector()->setValue(amount);
}

// Rows from index 5 on, with cells joined by ';' and rows by a newline. Without a goal the streaks
// table has exactly 5 rows and with one it has 8, so this gives the three goal rows, or an empty
// string when no goal is set. table.cell takes the column first.
QString GoalRows(const dovin::Table& table) {
    QStringList rows;
    for (int r = 5; r < table.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table.colCount(); ++c)
            cells << dovin::ui::FromCp1251(std::string(table.cell(c, r)));
        rows << cells.join(QLatin1Char(';'));
    }
    return rows.join(QLatin1Char('\n'));
}

}  // namespace

// init and cleanup give each test function its own temporary directory, so Settings.ini is missing
// when each one starts.
class TestOverviewGoal : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Valid only between init and cleanup, while dir exists.
    QString settingsPath() const { return dir->filePath(QStringLiteral("Settings.ini")); }

  private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    void cleanup() { dir.reset(); }

    // What is kept comes back; a missing, unknown or out-of-range value takes its default.
    void theGoalRoundTripsThroughSettings() {
        // A Settings.ini that does not exist yet gives the default-constructed choice.
        QCOMPARE(dovin::ui::Settings(settingsPath()).dailyGoal(), GoalChoice{});
        // The fields are kind, minutes and races, as the Goal/Minutes and Goal/Races keys below
        // show: a races goal of 12 that also keeps 45 minutes for when the kind is switched.
        const GoalChoice kept{GoalKind::Races, 45, 12};
        {
            // The inner scope ends this Settings object before a fresh one reads the file back.
            dovin::ui::Settings settings(settingsPath());
            settings.keepDailyGoal(kept);
            QVERIFY(settings.write());
        }
        QCOMPARE(dovin::ui::Settings(settingsPath()).dailyGoal(), kept);
        // The kind is stored as a lowercase word, not as the enum's number.
        QCOMPARE(QSettings(settingsPath(), QSettings::IniFormat).value(QStringLiteral("Goal/Kind")).toString(),
                 QStringLiteral("races"));
        {
            QSettings ini(settingsPath(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Goal/Kind"), QStringLiteral("minutes"));
            // 1441 is one above the minutes maximum, and "ten" cannot be read as a number, so both
            // fall back to their defaults of 20 and 10 while the kind "minutes" is kept.
            ini.setValue(QStringLiteral("Goal/Minutes"), 1441);
            ini.setValue(QStringLiteral("Goal/Races"), QStringLiteral("ten"));
        }
        QCOMPARE(dovin::ui::Settings(settingsPath()).dailyGoal(), (GoalChoice{GoalKind::Minutes, 20, 10}));
        // An unknown kind word leaves the choice without a kind, which means no goal.
        QSettings(settingsPath(), QSettings::IniFormat).setValue(QStringLiteral("Goal/Kind"), QStringLiteral("weekly"));
        QVERIFY(!dovin::ui::Settings(settingsPath()).dailyGoal().kind);
    }

    // The streaks have the goal's rows only with a goal, as the command writes them; each kind
    // comes back with its own number, and the goal is there again in the next window.
    void theCalendarSetsTheGoalOfItsStreaksAndKeepsIt() {
        {
            MainWindow main(settingsPath());
            OverviewCalendarTab* tab = OpenCalendar(main, *dir);
            QVERIFY(tab != nullptr);
            dovin::ui::OverviewTable* streaks = tab->streaksTable();
            // With no goal, only the five base rows are present and the amount field is hidden.
            QCOMPARE(streaks->table().rowCount(), 5);
            QVERIFY(!tab->goalAmountSelector()->isVisible());

            ChooseGoal(tab, GoalKind::Minutes, 4);
            QVERIFY(tab->goalAmountSelector()->isVisible());
            QCOMPARE(tab->goalAmountSelector()->maximum(), 1440);
            // The tab's table must match what the table entry builds for the same races when the
            // goal-minutes option is "4".
            const dovin::CareerOptionValues options = {{"goal-minutes", "4"}};
            QCOMPARE(dovin::TableText(streaks->table()),
                     dovin::TableText(streaks->entry().build(main->overviewWindow()->races(), options)));
            // 07.03.2011 has exactly four minutes; 06.03.2011 has no race, so the runs are one day each.
            QCOMPARE(GoalRows(streaks->table()), QStringLiteral("Дней с выполненной целью;2;05.03.2011;07.03.2011\n"
                                                                "Текущая серия целей;1;07.03.2011;07.03.2011\n"
                                                                "Самая длинная серия целей;1;05.03.2011;05.03.2011"));

            // With 5 races as the goal, only 05.03.2011 has enough. The latest day, 07.03.2011,
            // has 4, so the current run is 0 with empty dates.
            ChooseGoal(tab, GoalKind::Races, 5);
            QCOMPARE(tab->goalAmountSelector()->maximum(), 100000);
            QCOMPARE(GoalRows(streaks->table()), QStringLiteral("Дней с выполненной целью;1;05.03.2011;05.03.2011\n"
                                                                "Текущая серия целей;0;;\n"
                                                                "Самая длинная серия целей;1;05.03.2011;05.03.2011"));
            // Switching back to minutes brings back 4 and not the 5 just entered: each kind keeps
            // its own number.
            tab->goalKindSelector()->setCurrentIndex(tab->goalKindSelector()->findData(int(GoalKind::Minutes)));
            QCOMPARE(tab->goalAmountSelector()->value(), 4);
            main.close();
        }
        // These values are read after the window above has been closed and destroyed.
        const QSettings ini(settingsPath(), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("Goal/Kind")).toString(), QStringLiteral("minutes"));
        QCOMPARE(ini.value(QStringLiteral("Goal/Minutes")).toInt(), 4);
        QCOMPARE(ini.value(QStringLiteral("Goal/Races")).toInt(), 5);

        MainWindow again(settingsPath());
        OverviewCalendarTab* tab = OpenCalendar(again, *dir);
        QVERIFY(tab != nullptr);
        // The next window restores both the kind and its number, and the streaks have the three
        // goal rows again (5 + 3).
        QCOMPARE(tab->goalKindSelector()->currentData().toInt(), int(GoalKind::Minutes));
        QCOMPARE(tab->goalAmountSelector()->value(), 4);
        QCOMPARE(tab->streaksTable()->table().rowCount(), 8);
        // Index 0 clears the goal; the table goes back to 5 rows and the heatmap has no goal.
        ChooseGoal(tab, std::nullopt);
        QCOMPARE(tab->streaksTable()->table().rowCount(), 5);
        QVERIFY(!tab->heatmap()->goal());
    }

    // The races-goal rows show the noun's agreement: "заезда" after 21 and "заездов" after 3. A
    // day without races gets no goal line at all.
    void theDaysHintGivesItsShareOfTheGoal_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("amount");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("tip");
        const QString march3 = QStringLiteral("03.03.2011\nЗаездов: 3\nВремя: 3 м 0 с\nСредняя скорость: 360,00");
        const QString march5 = QStringLiteral("05.03.2011\nЗаездов: 5\nВремя: 5 м 0 с\nСредняя скорость: 400,00");
        // 3 of 5 minutes gives 60 %.
        QTest::newRow("a share of minutes") << int(GoalKind::Minutes) << 5 << QStringLiteral("03.03.2011")
                                            << march3 + QStringLiteral("\nЦель: 3 из 5 мин (60 %)");
        QTest::newRow("minutes met") << int(GoalKind::Minutes) << 5 << QStringLiteral("05.03.2011")
                                     << march5 + QStringLiteral("\nЦель выполнена: 5 из 5 мин");
        // 5 of 21 is 23.8 %, shown as 23, so the share is not rounded up.
        QTest::newRow("a share of races, after 21") << int(GoalKind::Races) << 21 << QStringLiteral("05.03.2011")
                                                    << march5 + QStringLiteral("\nЦель: 5 из 21 заезда (23 %)");
        QTest::newRow("races met") << int(GoalKind::Races) << 3 << QStringLiteral("03.03.2011")
                                   << march3 + QStringLiteral("\nЦель выполнена: 3 из 3 заездов");
        QTest::newRow("a day without races") << int(GoalKind::Races) << 3 << QStringLiteral("04.03.2011")
                                             << QStringLiteral("04.03.2011\nЗаездов нет");
    }
    void theDaysHintGivesItsShareOfTheGoal() {
        QFETCH(int, kind);
        QFETCH(int, amount);
        QFETCH(QString, date);
        QFETCH(QString, tip);
        MainWindow main(settingsPath());
        OverviewCalendarTab* tab = OpenCalendar(main, *dir);
        QVERIFY(tab != nullptr);
        ChooseGoal(tab, static_cast<GoalKind>(kind), amount);
        OverviewHeatmap* heatmap = tab->heatmap();
        const dovin::CalendarDay* day = DayDated(*heatmap->year(), date);
        QVERIFY(day != nullptr);
        // dayTip is static and takes the goal explicitly, so the text is checked without a tooltip
        // event.
        QCOMPARE(OverviewHeatmap::dayTip(*day, heatmap->goal()), tip);
    }

    // Minutes in tenths rounded down, so that a day one second short never reads as the goal;
    // "из" with the genitive of the race count.
    void progressTexts_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("amount");
        // For a minutes goal, done is a count of seconds; for a races goal, it is a count of
        // races.
        QTest::addColumn<int>("done");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole minutes") << int(GoalKind::Minutes) << 20 << 720 << QStringLiteral("12 из 20 мин");
        // 719 s is 11.98 minutes, so it is cut down to 11,9.
        QTest::newRow("tenths") << int(GoalKind::Minutes) << 20 << 719 << QStringLiteral("11,9 из 20 мин");
        // 1199 s is 19.98 minutes; rounding to nearest would show the goal of 20 as reached, but
        // cutting down gives 19,9.
        QTest::newRow("a second short") << int(GoalKind::Minutes) << 20 << 1199 << QStringLiteral("19,9 из 20 мин");
        QTest::newRow("under a minute") << int(GoalKind::Minutes) << 3 << 54 << QStringLiteral("0,9 из 3 мин");
        QTest::newRow("one race") << int(GoalKind::Races) << 1 << 0 << QStringLiteral("0 из 1 заезда");
        // Done may exceed the goal, and 11 takes the plural genitive "заездов".
        QTest::newRow("eleven races") << int(GoalKind::Races) << 11 << 12 << QStringLiteral("12 из 11 заездов");
    }
    void progressTexts() {
        QFETCH(int, kind);
        QFETCH(int, amount);
        QFETCH(int, done);
        QFETCH(QString, text);
        const dovin::DailyGoal goal{static_cast<GoalKind>(kind), amount};
        const bool minutes = goal.kind == GoalKind::Minutes;
        // A minutes goal gets one race and done as seconds; a races goal gets done as the race
        // count and zero seconds.
        QCOMPARE(dovin::ui::GoalProgressText(goal, dovin::ProgressOfDay(goal, minutes ? 1 : done, minutes ? done : 0)),
                 text);
    }

    // Each day with races carries its mark over its shade: a filled disc, a half-filled one or
    // an empty one; a day without races none. The legend takes a second line for them.
    void daysAreMarkedAgainstTheGoal() {
        MainWindow main(settingsPath());
        OverviewCalendarTab* tab = OpenCalendar(main, *dir);
        QVERIFY(tab != nullptr);
        // A fixed size, with events processed, lays the heatmap out before the one-line legend
        // height is taken, while no goal is set yet.
        main->overviewWindow()->resize(1600, 1000);
        QCoreApplication::processEvents();
        OverviewHeatmap* heatmap = tab->heatmap();
        const int oneLine = heatmap->legendRect().height();
        struct Case {
            GoalKind kind;
            int amount;
            const char* date;
            std::optional<GoalMark> mark;
        };
        // 4 of 8 minutes is exactly half and counts as partly met; 3 of 8 is below half and counts
        // as missed.
        const Case cases[] = {
            {GoalKind::Minutes, 8, "03.03.2011", GoalMark::Missed},   // 3 of 8: 37 %
            {GoalKind::Minutes, 8, "07.03.2011", GoalMark::Partly},   // 4 of 8: half, on the edge
            {GoalKind::Minutes, 8, "04.03.2011", std::nullopt},       // no race
            {GoalKind::Races, 4, "07.03.2011", GoalMark::Met},        // exactly four
            {GoalKind::Races, 4, "03.03.2011", GoalMark::Partly},     // three of four
        };
        for (const Case& c : cases) {
            ChooseGoal(tab, c.kind, c.amount);
            QCoreApplication::processEvents();
            const dovin::CalendarDay* day = DayDated(*heatmap->year(), QString::fromUtf8(c.date));
            QVERIFY(day != nullptr);
            QCOMPARE(heatmap->markOf(*day), c.mark);
            // The samples lie an eighth of the cell width (the variable quarter) left and right of
            // the centre. The grabbed image is in device pixels, so logical points are scaled by
            // its ratio.
            const QRect cell = heatmap->cellRect(day->column, day->row);
            const QImage picture = heatmap->grab().toImage();
            const qreal ratio = picture.devicePixelRatio();
            const int quarter = cell.width() / 8;
            const QColor left = picture.pixelColor((cell.center() - QPoint(quarter, 0)) * ratio);
            const QColor right = picture.pixelColor((cell.center() + QPoint(quarter, 0)) * ratio);
            const QColor gold = OverviewHeatmap::goalColour(), white(Qt::white);
            // No mark shows the day's shade on both sides. A met goal is gold on both, a partly
            // met one is gold on the left and white on the right, and a missed one is white on
            // both.
            if (!c.mark) {
                QCOMPARE(left, OverviewHeatmap::shadeColour(day->shade));
                QCOMPARE(right, OverviewHeatmap::shadeColour(day->shade));
            } else if (*c.mark == GoalMark::Met) {
                QCOMPARE(left, gold);
                QCOMPARE(right, gold);
            } else if (*c.mark == GoalMark::Partly) {
                QCOMPARE(left, gold);
                QCOMPARE(right, white);
            } else {
                QCOMPARE(left, white);
                QCOMPARE(right, white);
            }
            // Once any goal is set, the legend grows past one line yet stays inside the widget.
            QVERIFY(heatmap->legendRect().height() > oneLine);
            QVERIFY(heatmap->rect().contains(heatmap->legendRect()));
        }
    }

    // The card: a hint to set a goal where there is none; else the latest race date against it
    // and the goal's runs, again as soon as the goal changes.
    void theCardShowsTheLatestDayAgainstTheGoal() {
        MainWindow main(settingsPath());
        OverviewWindow* overview = OpenTwelve(main, *dir);
        QVERIFY(overview != nullptr);
        OverviewDashboardTab* board = overview->tab<OverviewDashboardTab>();
        dovin::ui::DashboardCard* card = board->card(OverviewDashboardTab::Goal);
        // Without a goal, the card says none is set and points the player to the «Календарь» tab.
        QCOMPARE(card->headline()->text(), QStringLiteral("цель не задана"));
        QVERIFY(card->line()->text().contains(QStringLiteral("«Календарь»")));

        auto* calendar = overview->tab<OverviewCalendarTab>();
        overview->tabs()->setCurrentWidget(calendar);
        // 07.03.2011 is the latest day with races and has exactly 4, so the goal is met at 100 %.
        // The run is one day because 06.03.2011 has no race.
        ChooseGoal(calendar, GoalKind::Races, 4);
        QCOMPARE(card->headline()->text(), QStringLiteral("выполнена"));
        QCOMPARE(card->line()->text(), QStringLiteral("цель на день за 07.03.2011, последний день с заездами: "
                                                      "4 из 4 заездов (100 %); серия целей — 1 день, самая "
                                                      "длинная — 1 день"));
        // 4 of 5 minutes is 80 %, so the current run is 0 days. The longest run is 05.03.2011
        // alone, with 5 minutes.
        ChooseGoal(calendar, GoalKind::Minutes, 5);
        QCOMPARE(card->headline()->text(), QStringLiteral("4 из 5 мин"));
        QCOMPARE(card->line()->text(), QStringLiteral("цель на день за 07.03.2011, последний день с заездами: "
                                                      "4 из 5 мин (80 %); серия целей — 0 дней, самая длинная — "
                                                      "1 день"));
        // Over a range its last day and its runs are the range's, and named so.
        overview->rangeBar()->chooseDates(*dovin::ParseDateArgument("03.03.2011"),
                                          *dovin::ParseDateArgument("05.03.2011"));
        // The dashboard is made current and events are processed so it takes up the new range, and
        // the card is then looked up again instead of reusing the old pointer.
        overview->tabs()->setCurrentWidget(overview->tab<OverviewDashboardTab>());
        QCoreApplication::processEvents();
        card = overview->tab<OverviewDashboardTab>()->card(OverviewDashboardTab::Goal);
        // Within 03.03–05.03.2011 the last day with races is 05.03.2011, and the wording names the
        // range.
        QVERIFY2(card->line()->text().startsWith(QStringLiteral(
                     "цель на день за 05.03.2011, последний день промежутка с заездами: ")),
                 qPrintable(card->line()->text()));
        QVERIFY(card->line()->text().endsWith(QStringLiteral("самая длинная в промежутке — 1 день")));
        calendar = overview->tab<OverviewCalendarTab>();
        // Clearing the goal in the calendar updates the card straight away.
        ChooseGoal(calendar, std::nullopt);
        QCOMPARE(card->headline()->text(), QStringLiteral("цель не задана"));
    }

    // A goal kept in Settings.ini is the card's from the start.
    void aKeptGoalIsTheCardsAtOnce() {
        {
            dovin::ui::Settings settings(settingsPath());
            // A races goal of 3 (minutes kept at 20). 07.03.2011 has 4 races, so the card reads
            // met. Days without races on 04.03 and 06.03 break every run, so both runs are one
            // day.
            settings.keepDailyGoal({GoalKind::Races, 20, 3});
            QVERIFY(settings.write());
        }
        MainWindow main(settingsPath());
        OverviewWindow* overview = OpenTwelve(main, *dir);
        QVERIFY(overview != nullptr);
        const dovin::ui::DashboardCard* card = overview->tab<OverviewDashboardTab>()->card(OverviewDashboardTab::Goal);
        QCOMPARE(card->headline()->text(), QStringLiteral("выполнена"));
        QVERIFY(card->line()->text().contains(QStringLiteral("серия целей — 1 день, самая длинная — 1 день")));
    }
};

QTEST_MAIN(TestOverviewGoal)
#include "test_overview_goal.moc"
