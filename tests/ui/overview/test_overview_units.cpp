// The overview's unit of speed: chosen once on the range bar for every tab, card, axis title and
// hint, kept in Settings.ini, never shown a second time in a tab's own bar.
#include <QComboBox>
#include <QSettings>
#include <QTabWidget>
#include <QtTest>

#include "FormTable.h"
#include "GridOps.h"
#include "MilestonesTable.h"
#include "OverviewCompareTab.h"
#include "OverviewDashboardTab.h"
#include "OverviewDistributionTab.h"
#include "OverviewFormTab.h"
#include "OverviewHeatmap.h"
#include "OverviewMilestonesTab.h"
#include "OverviewPeriodsTab.h"
#include "OverviewRangeBar.h"
#include "OverviewRhythmTab.h"
#include "OverviewSessionsTab.h"
#include "OverviewTable.h"
#include "OverviewTestSupport.h"

using namespace overview_test;
using dovin::ui::OverviewWindow;

namespace {

// Selects the entry whose item data equals name, which is the unit key ("cpm", "wpm", "cps") and
// not the Russian label shown. It then processes pending events so that whatever the change sets
// off has run before the caller inspects the tabs. A key that is not in the box gives findData -1,
// which leaves the box with no selection.
void ChooseUnit(OverviewWindow* overview, const QString& name) {
    QComboBox* units = overview->rangeBar()->unitBox();
    units->setCurrentIndex(units->findData(name));
    QCoreApplication::processEvents();
}

// The tab of the class given, made current and so built.
template <class Tab>
Tab* Shown(OverviewWindow* overview) {
    // Making the tab current and letting events run is what builds it: when the window opens, only
    // the dashboard tab is built.
    Tab* tab = overview->tab<Tab>();
    overview->tabs()->setCurrentWidget(tab);
    QCoreApplication::processEvents();
    return tab;
}

// TableText yields Cp1251 bytes. Decoding them to QString means that a failed QCOMPARE prints
// readable Cyrillic.
QString ShownText(const dovin::Table& table) {
    const std::string text = dovin::TableText(table);
    return dovin::ui::FromCp1251(text);
}

}  // namespace

// init gives each test a fresh temporary directory, so Settings.ini starts absent and nothing one
// test writes reaches another. cleanup deletes it.
class TestOverviewUnits : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Valid only between init and cleanup, because dir is null outside them.
    QString settingsPath() const { return dir->filePath(QStringLiteral("Settings.ini")); }

  private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    void cleanup() { dir.reset(); }

    // The first MainWindow lives in an inner block, so it is destroyed before the second one reads
    // the same Settings.ini. With no saved value the box starts on characters a minute.
    void theUnitIsKeptAndComesBackWithTheWindow() {
        {
            MainWindow main(settingsPath());
            OverviewWindow* overview = OpenTwelve(main, *dir);
            QVERIFY(overview != nullptr);
            QCOMPARE(overview->rangeBar()->unitBox()->currentText(), QStringLiteral("зн/мин"));
            ChooseUnit(overview, QStringLiteral("cps"));
            // The ini is read while the window is still open, which shows the choice is written as
            // soon as it changes and not only on close.
            QSettings ini(settingsPath(), QSettings::IniFormat);
            QCOMPARE(ini.value(QStringLiteral("Overview/Unit")).toString(), QStringLiteral("cps"));
            main.close();
        }
        MainWindow main(settingsPath());
        OverviewWindow* overview = OpenTwelve(main, *dir);
        QVERIFY(overview != nullptr);
        // The box shows the label "зн/с", while the ini holds the key "cps".
        QCOMPARE(overview->rangeBar()->unitBox()->currentText(), QStringLiteral("зн/с"));
        // The form table is compared with one built directly from the same races in Cps. This
        // proves the restored unit reaches the tab's contents, not just the combo box.
        auto* form = Shown<dovin::ui::OverviewFormTab>(overview);
        QCOMPARE(ShownText(form->table()->table()),
                 ShownText(dovin::FormTable(dovin::BuildFormRows(overview->races()), dovin::SpeedUnit::Cps)));
    }

    // A value Settings.ini does not know is characters a minute.
    void anUnknownUnitInSettingsIsCharactersAMinute() {
        {
            // The QSettings is scoped so it is destroyed, writing the value out, before MainWindow
            // reads the file.
            QSettings ini(settingsPath(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Overview/Unit"), QStringLiteral("kph"));
        }
        MainWindow main(settingsPath());
        OverviewWindow* overview = OpenTwelve(main, *dir);
        QVERIFY(overview != nullptr);
        // The comparison uses currentData, the key, so it does not depend on the label's wording.
        QCOMPARE(overview->rangeBar()->unitBox()->currentData().toString(), QStringLiteral("cpm"));
    }

    // The twelve races run from 300 to 400 characters a minute.
    void everyTabShowsItsSpeedsInTheUnit_data() {
        // per is the divisor that turns characters a minute into the unit: 5 for wpm, 60 for cps.
        // For example, the record of 400 gives 400/5 = 80,00 сл/мин and 400/60 ≈ 6,67 зн/с.
        // Derived units show two decimals with a comma; cpm shows none. The milestone step is
        // checked as text, so each unit's own expected label is listed here.
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("per");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("firstSpeedStep");
        QTest::newRow("cpm") << QStringLiteral("cpm") << QStringLiteral("зн/мин") << 1.0
                             << QStringLiteral("400 зн/мин") << QStringLiteral("Скорость 350");
        QTest::newRow("wpm") << QStringLiteral("wpm") << QStringLiteral("сл/мин") << 5.0
                             << QStringLiteral("80,00 сл/мин") << QStringLiteral("Скорость 70");
        QTest::newRow("cps") << QStringLiteral("cps") << QStringLiteral("зн/с") << 60.0
                             << QStringLiteral("6,67 зн/с") << QStringLiteral("Скорость 6");
    }
    void everyTabShowsItsSpeedsInTheUnit() {
        QFETCH(QString, unit);
        QFETCH(QString, label);
        QFETCH(double, per);
        QFETCH(QString, record);
        QFETCH(QString, firstSpeedStep);
        MainWindow main(settingsPath());
        OverviewWindow* overview = OpenTwelve(main, *dir);
        QVERIFY(overview != nullptr);
        ChooseUnit(overview, unit);

        auto* form = Shown<dovin::ui::OverviewFormTab>(overview);
        QCOMPARE(form->plot()->yAxis->label(), QStringLiteral("Скорость, ") + label);
        bool found = false;
        // The first graph holds the per-race speeds; found is set only if it has data.
        const QCPRange speeds = form->plot()->graph(0)->getValueRange(found);
        QVERIFY(found);
        // QCOMPARE on doubles is fuzzy, so 400/60 need not match the plotted value bit for bit.
        QCOMPARE(speeds.upper, 400 / per);
        QCOMPARE(speeds.lower, 300 / per);

        auto* dashboard = Shown<dovin::ui::OverviewDashboardTab>(overview);
        QCOMPARE(dashboard->card(dovin::ui::OverviewDashboardTab::Record)->headline()->text(), record);

        auto* periods = Shown<dovin::ui::OverviewPeriodsTab>(overview);
        QCOMPARE(periods->plot()->yAxis2->label(), QStringLiteral("Средняя скорость, ") + label);
        auto* sessions = Shown<dovin::ui::OverviewSessionsTab>(overview);
        QCOMPARE(sessions->plot()->yAxis->label(), QStringLiteral("Относительно формы, ") + label);
        auto* rhythm = Shown<dovin::ui::OverviewRhythmTab>(overview);
        QCOMPARE(rhythm->hoursPlot()->yAxis->label(), QStringLiteral("Относительно формы, ") + label);
        auto* distribution = Shown<dovin::ui::OverviewDistributionTab>(overview);
        QCOMPARE(distribution->histogram()->xAxis->label(), QStringLiteral("Скорость, ") + label);
        QCOMPARE(distribution->deviationPlot()->yAxis->label(), label);
        auto* compare = Shown<dovin::ui::OverviewCompareTab>(overview);
        QCOMPARE(compare->plot()->xAxis->label(), QStringLiteral("Скорость, ") + label);
        auto* milestones = Shown<dovin::ui::OverviewMilestonesTab>(overview);
        // The cell is compared as Cp1251 bytes. On failure the message decodes the actual cell so
        // the log shows what was drawn.
        QVERIFY2(
            milestones->table()->table().cell(0, 1) == dovin::Cp1251FromUtf8(firstSpeedStep.toStdString()),
            qPrintable(dovin::ui::FromCp1251(std::string(milestones->table()->table().cell(0, 1)))));

        // The range bar alone offers the unit: no tab's bar has a selector of it.
        for (const QComboBox* box : overview->findChildren<QComboBox*>())
            QVERIFY(box == overview->rangeBar()->unitBox() || box->findData(unit) < 0);
    }

    void theCalendarsHintGivesTheDaysMeanInTheUnit_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("mean");
        QTest::newRow("cpm") << int(dovin::SpeedUnit::Cpm) << QStringLiteral("523,46");
        QTest::newRow("wpm") << int(dovin::SpeedUnit::Wpm) << QStringLiteral("104,69");
        QTest::newRow("cps") << int(dovin::SpeedUnit::Cps) << QStringLiteral("8,72");
    }
    // Only meanSpeed (523.456) is converted, not the ready-made text. cpm rounds it to 523,46, wpm
    // gives 523.456/5 = 104.69, and cps gives 523.456/60 ≈ 8.72. The hint keeps the fixed line
    // order date, races, time, mean.
    void theCalendarsHintGivesTheDaysMeanInTheUnit() {
        QFETCH(int, unit);
        QFETCH(QString, mean);
        dovin::CalendarDay day;
        day.dateText = "03.03.2011";
        day.races = 3;
        day.time = dovin::Cp1251FromUtf8("5 м 0 с");
        day.meanSpeed = 523.456;
        day.meanSpeedText = "523,46";
        QCOMPARE(dovin::ui::OverviewHeatmap::dayTip(day, {}, static_cast<dovin::SpeedUnit>(unit)),
                 QStringLiteral("03.03.2011\nЗаездов: 3\nВремя: 5 м 0 с\nСредняя скорость: ") + mean);
    }

    void theComparisonsSentenceNamesTheUnit_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("cpm") << int(dovin::SpeedUnit::Cpm)
                             << QStringLiteral("B быстрее A на 12,30 зн/мин (95% ДИ от 8,10 до 16,50)");
        QTest::newRow("wpm") << int(dovin::SpeedUnit::Wpm)
                             << QStringLiteral("B быстрее A на 2,46 сл/мин (95% ДИ от 1,62 до 3,30)");
        QTest::newRow("cps") << int(dovin::SpeedUnit::Cps)
                             << QStringLiteral("B быстрее A на 0,21 зн/с (95% ДИ от 0,14 до 0,28)");
    }
    // Both the difference and its interval bounds are divided the same way. wpm gives 12.3/5 =
    // 2.46 and 8.1/5 = 1.62. cps gives about 0.205, 0.135 and 0.275, shown to two places.
    void theComparisonsSentenceNamesTheUnit() {
        QFETCH(int, unit);
        QFETCH(QString, sentence);
        const dovin::SpeedDifference difference{12.3, std::pair{8.1, 16.5}};
        QCOMPARE(dovin::ui::CompareSentence(difference, static_cast<dovin::SpeedUnit>(unit)), sentence);
    }
};

// QTEST_MAIN creates the application and runs each private slot, with init before it and cleanup
// after it.
QTEST_MAIN(TestOverviewUnits)
#include "test_overview_units.moc"
