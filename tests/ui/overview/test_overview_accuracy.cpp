// Accuracy in the overview: the "Точность" tab (its table, the speed against form per band, the
// error percentage per period), the form chart's error line, and the card of "Сводка", each on a
// small fixture worked out by hand.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include <cmath>

#include "AccuracyTable.h"
#include "DeviationScale.h"
#include "Hints.h"
#include "OverviewAccuracyTab.h"
#include "OverviewDashboardTab.h"
#include "OverviewFormTab.h"
#include "OverviewRangeBar.h"
#include "OverviewTable.h"
#include "OverviewTestSupport.h"
#include "RecentAccuracy.h"
#include "GridOps.h"

using namespace overview_test;
using dovin::ui::OverviewAccuracyTab;
using dovin::ui::OverviewDashboardTab;
using dovin::ui::OverviewWindow;

namespace {

template <class Data>
QVector<double> KeysOf(const QCPDataContainer<Data>& data) {
    QVector<double> keys;
    for (auto it = data.constBegin(); it != data.constEnd(); ++it)
        keys << it->key;
    return keys;
}

template <class Data>
QVector<double> ValuesOf(const QCPDataContainer<Data>& data) {
    QVector<double> values;
    for (auto it = data.constBegin(); it != data.constEnd(); ++it)
        values << it->value;
    return values;
}

std::string At(int day, int month, int year, int minute) {
    return QStringLiteral("%1.%2.%3 %4:%5:00")
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(year)
        .arg(10 + minute / 60)
        .arg(minute % 60, 2, 10, QLatin1Char('0'))
        .toStdString();
}

// `count` races on one day at the error percentage given (and no errors at 0 %).
void AddRaces(std::vector<Race>& races, int day, int month, int year, int count, const char* percent) {
    const bool none = std::string(percent) == "0";
    for (int i = 0; i < count; ++i)
        races.push_back({At(day, month, year, i), 300 + (i * 7) % 11, 60, percent, none ? "0" : "1"});
}

// January 2012: 20 races without errors and 20 at 2 % (a mean of 1 %, half error-free); February:
// 5 races at 10 %; March: 30 at 0.5 %.
std::vector<Race> ThreeMonths() {
    std::vector<Race> races;
    AddRaces(races, 10, 1, 2012, 20, "0");
    AddRaces(races, 11, 1, 2012, 20, "2");
    AddRaces(races, 15, 2, 2012, 5, "10");
    AddRaces(races, 20, 3, 2012, 30, "0.5");
    return races;
}

// Fifty races on each of four days of March 2011 at the error percentages given.
std::vector<Race> FourDays(const char* first, const char* second, const char* third, const char* fourth) {
    std::vector<Race> races;
    int day = 1;
    for (const char* percent : {first, second, third, fourth})
        AddRaces(races, day++, 3, 2011, 50, percent);
    return races;
}

}  // namespace

class TestOverviewAccuracy : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QString settingsPath() const { return dir->filePath(QStringLiteral("Settings.ini")); }

    OverviewWindow* open(MainWindow& main, const std::vector<Race>& races) {
        if (!main.open(WriteStats(*dir, QStringLiteral("races.csv"), races))) {
            qWarning("%s", qPrintable(main.dialogs.errors.join('\n')));
            return nullptr;
        }
        return main.openOverview();
    }

    OverviewAccuracyTab* showAccuracy(OverviewWindow* overview) {
        overview->tabs()->setCurrentWidget(overview->tab<OverviewAccuracyTab>());
        return overview->tab<OverviewAccuracyTab>();
    }

  private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    void cleanup() { dir.reset(); }

    // The table is the command's; the bands "0" and "1–2" (20 races each) and "5–10" (5) are
    // faded, "0–1" (30) is not; no band without races has a bar.
    void bandChartDrawsTheSpeedAgainstFormOfEachBand() {
        MainWindow main(settingsPath());
        OverviewWindow* overview = open(main, ThreeMonths());
        QVERIFY(overview != nullptr);
        OverviewAccuracyTab* tab = showAccuracy(overview);
        QVERIFY(tab->built());
        QCOMPARE(dovin::TableText(tab->table()->table()), dovin::TableText(dovin::BuildAccuracyTable(overview->races())));
        const dovin::AccuracyBands bands = dovin::FindAccuracyBands(overview->races());
        QCOMPARE(KeysOf(*tab->bandChart().bars->data()), (QVector<double>{1}));
        QCOMPARE(ValuesOf(*tab->bandChart().bars->data()), (QVector<double>{*bands[1].deviation.mean}));
        QCOMPARE(KeysOf(*tab->bandChart().fewBars->data()), (QVector<double>{0, 2, 5}));
        QCOMPARE(ValuesOf(*tab->bandChart().fewBars->data()),
                 (QVector<double>{*bands[0].deviation.mean, *bands[2].deviation.mean, *bands[5].deviation.mean}));
        // Each band's races fall on one day: no interval, no whisker.
        for (int i = 0; i < tab->bandChart().fewWhiskers->dataCount(); ++i)
            QVERIFY(std::isnan(tab->bandChart().fewWhiskers->data()->at(i).errorPlus));
        QCOMPARE(tab->bandChart().plot->xAxis->label(), QStringLiteral("Ошибок в заезде, %"));
    }

    // By month: January's mean of 1 % with half its races error-free, February's five races at
    // 10 % faded and past the axis that January and March set (cut with a mark there), March at
    // 0.5 % with none error-free. By year, one period of all 75 races.
    void periodsChartShowsTheMeanAndTheErrorFreeShare() {
        MainWindow main(settingsPath());
        OverviewWindow* overview = open(main, ThreeMonths());
        QVERIFY(overview != nullptr);
        OverviewAccuracyTab* tab = showAccuracy(overview);
        QCOMPARE(tab->periodSelector()->currentData().toString(), QStringLiteral("month"));
        QCOMPARE(tab->periods().size(), std::size_t{3});
        const QVector<double> means = ValuesOf(*tab->meanErrorLine()->data());
        QCOMPARE(means.size(), 3);
        QCOMPARE(means[0], 1.0);
        QVERIFY(std::isnan(means[1]));  // a gap where the small period stands
        QCOMPARE(means[2], 0.5);
        QCOMPARE(KeysOf(*tab->meanErrorFewPoints()->data()), (QVector<double>{1}));
        QCOMPARE(ValuesOf(*tab->meanErrorFewPoints()->data()), (QVector<double>{10}));
        QCOMPARE(KeysOf(*tab->errorFreeBars()->data()), (QVector<double>{0, 2}));
        QCOMPARE(ValuesOf(*tab->errorFreeBars()->data()), (QVector<double>{50, 0}));
        QCOMPARE(ValuesOf(*tab->errorFreeFewBars()->data()), (QVector<double>{0}));
        QCOMPARE(tab->errorFreeBars()->valueAxis(), tab->periodsPlot()->yAxis2);
        QCOMPARE(tab->meanErrorLine()->valueAxis(), tab->periodsPlot()->yAxis);
        const QCPRange left = tab->periodsPlot()->yAxis->range();
        QCOMPARE(left.lower, 0.0);
        QVERIFY(left.contains(1.0) && left.upper < 10);
        QCOMPARE(tab->meanErrorClipMarks()->dataCount(), 1);
        QCOMPARE(tab->meanErrorClipMarks()->data()->begin()->key, 1.0);
        QCOMPARE(tab->periodsPlot()->yAxis2->range(), QCPRange(0, 100));
        // Each value axis named with its unit (a long title may break after its comma).
        QCOMPARE(tab->periodsPlot()->yAxis->label().replace(QLatin1Char('\n'), QLatin1Char(' ')),
                 QStringLiteral("Средний процент ошибок, %"));
        QCOMPARE(tab->periodsPlot()->yAxis2->label().replace(QLatin1Char('\n'), QLatin1Char(' ')),
                 QStringLiteral("Без ошибок, % заездов"));

        tab->periodSelector()->setCurrentIndex(tab->periodSelector()->findData(QStringLiteral("year")));
        QCOMPARE(tab->periods().size(), std::size_t{1});
        // (20 · 0 + 20 · 2 + 5 · 10 + 30 · 0.5) ⁄ 75 and 20 of 75 error-free.
        QCOMPARE(ValuesOf(*tab->meanErrorLine()->data())[0], 105.0 / 75);
        QCOMPARE(ValuesOf(*tab->errorFreeBars()->data())[0], 100.0 * 20 / 75);
        QVERIFY(tab->meanErrorFewPoints()->data()->isEmpty());

        // The choice outlives a change of range, which makes the tabs anew.
        overview->rangeBar()->rangeBox()->setCurrentIndex(dovin::ui::OverviewRangeBar::kLast30);
        QCoreApplication::processEvents();
        tab = overview->tab<OverviewAccuracyTab>();
        QCOMPARE(tab->periodSelector()->currentData().toString(), QStringLiteral("year"));
        QCOMPARE(tab->periods().size(), std::size_t{1});
        QCOMPARE(tab->periods().front().races, 30);
    }

    // The check box is off by default and draws nothing on the right axis; on, the right axis
    // shows the mean error percentage of each window of 100 races ending at the race.
    void formChartShowsTheWindowsErrorPercentOnTheRightAxis() {
        std::vector<Race> races;
        const char* percents[] = {"0", "1.5", "3", "0.25", "7"};
        for (int day = 1; day <= 3; ++day)
            for (int i = 0; i < 50; ++i)
                races.push_back({At(day, 3, 2011, i), 300 + i % 9, 60, percents[(day * 50 + i) % 5]});
        MainWindow main(settingsPath());
        OverviewWindow* overview = open(main, races);
        QVERIFY(overview != nullptr);
        auto* tab = overview->tab<dovin::ui::OverviewFormTab>();
        overview->tabs()->setCurrentWidget(tab);
        QVERIFY(tab->built());
        QVERIFY(!tab->errorToggle()->isChecked());
        QVERIFY(tab->errorGraph() == nullptr || !tab->errorGraph()->visible());
        QVERIFY(!tab->plot()->yAxis2->visible());

        tab->errorToggle()->setChecked(true);
        QCPGraph* errors = tab->errorGraph();
        QVERIFY(errors != nullptr && errors->visible());
        QCOMPARE(errors->valueAxis(), tab->plot()->yAxis2);
        QVERIFY(tab->plot()->yAxis2->visible());
        int compared = 0;
        for (auto point = errors->data()->constBegin(); point != errors->data()->constEnd(); ++point) {
            const auto last = static_cast<std::size_t>(point->key);
            if (point->key < 0 || last >= races.size())
                continue;  // the line's run-on to the plot's edges
            if (last < 99) {
                QVERIFY(std::isnan(point->value));
                continue;
            }
            double sum = 0;
            for (std::size_t i = last - 99; i <= last; ++i)
                sum += std::stod(races[i].errorPercent);
            QVERIFY2(std::abs(point->value - sum / 100) < 1e-12, qPrintable(QString::number(point->key)));
            ++compared;
        }
        QCOMPARE(compared, 51);
        QVERIFY(tab->plot()->yAxis2->range().contains(errors->data()->at(120)->value));

        tab->errorToggle()->setChecked(false);
        QVERIFY(!errors->visible() && !tab->plot()->yAxis2->visible());
    }

    // The 100 before: 3 % and 2 % on two days (a mean of 2.5, SE 0.5); the last 100: 0.5 % and
    // 0 % (0.25, SE 0.25, half error-free): −2.25 ∓ 1.96 · √(0.5² + 0.25²) = −3.35 … −1.15.
    // With 1 % and 0 % against 2 % and 0 % the interval holds 0.
    void cardComparesTheLast100WithThe100Before() {
        using Card = OverviewDashboardTab::Card;
        {
            MainWindow main(settingsPath());
            OverviewWindow* overview = open(main, FourDays("3", "2", "0.5", "0"));
            QVERIFY(overview != nullptr);
            auto* board = overview->tab<OverviewDashboardTab>();
            QCOMPARE(board->card(Card::Accuracy)->headline()->text(), QStringLiteral("0,25 % ошибок"));
            QCOMPARE(board->card(Card::Accuracy)->line()->text(),
                     QStringLiteral("последние 100 заездов: без ошибок 50,00 %; в 100 до них 2,50 % ошибок, "
                                    "без ошибок 0,00 %; ошибок меньше на 2,25 п. п. (95% ДИ от -3,35 до -1,15)"));
        }
        MainWindow main(settingsPath());
        OverviewWindow* overview = open(main, FourDays("2", "0", "1", "0"));
        QVERIFY(overview != nullptr);
        auto* board = overview->tab<OverviewDashboardTab>();
        QCOMPARE(board->card(Card::Accuracy)->headline()->text(), QStringLiteral("0,50 % ошибок"));
        QCOMPARE(board->card(Card::Accuracy)->line()->text(),
                 QStringLiteral("последние 100 заездов: без ошибок 50,00 %; в 100 до них 1,00 % ошибок, "
                                "без ошибок 50,00 %; разница в пределах случайности"));

        // A click opens the tab that explains it.
        QVERIFY(dovin::ui::Hint(board->card(Card::Accuracy)).contains(QStringLiteral("«Точность»")));
        QTest::mouseClick(board->card(Card::Accuracy), Qt::LeftButton, {},
                          board->card(Card::Accuracy)->headline()->geometry().center());
        QCOMPARE(overview->tabs()->currentWidget(), overview->tab<OverviewAccuracyTab>());
    }

    // Below 200 races the card gives the last 100 (or all) and says what a comparison needs; a
    // range that leaves races out names its figures as the range's.
    void cardSaysWhatThereIsAndNamesTheRangesFigures() {
        using Card = OverviewDashboardTab::Card;
        std::vector<Race> races = FourDays("3", "2", "0.5", "0");
        races.erase(races.begin(), races.begin() + 50);
        MainWindow main(settingsPath());
        OverviewWindow* overview = open(main, races);
        QVERIFY(overview != nullptr);
        auto* board = overview->tab<OverviewDashboardTab>();
        QCOMPARE(board->card(Card::Accuracy)->headline()->text(), QStringLiteral("0,25 % ошибок"));
        QCOMPARE(board->card(Card::Accuracy)->line()->text(),
                 QStringLiteral("последние 100 заездов: без ошибок 50,00 %; чтобы сравнить 100 последних "
                                "заездов со 100 до них, нужно 200 заездов, а их 150"));

        // Twelve races a year before the four days: the last 30 days leave them out.
        std::vector<Race> early;
        AddRaces(early, 1, 3, 2010, 12, "4");
        early.insert(early.end(), races.begin() + 100, races.end());
        MainWindow second(settingsPath());
        overview = open(second, early);
        QVERIFY(overview != nullptr);
        overview->rangeBar()->rangeBox()->setCurrentIndex(dovin::ui::OverviewRangeBar::kLast30);
        QCoreApplication::processEvents();
        board = overview->tab<OverviewDashboardTab>();
        QCOMPARE(overview->races().races.size(), std::size_t{50});
        QCOMPARE(board->card(Card::Accuracy)->headline()->text(), QStringLiteral("0,00 % ошибок"));
        QVERIFY2(board->card(Card::Accuracy)->line()->text().startsWith(
                     QStringLiteral("все 50 заездов промежутка: без ошибок 100,00 %; ")),
                 qPrintable(board->card(Card::Accuracy)->line()->text()));
    }
};

QTEST_MAIN(TestOverviewAccuracy)
#include "test_overview_accuracy.moc"
