// The overview's "Сравнение" tab: its save writes the comparison the command line writes for
// the same stretches, the presets pick their stretches, the sentence under the table says
// the difference of the mean speeds, the chart overlays each stretch's shares, and a
// stretch without races says so in place of the comparison.
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QtTest>

#include "CompareTable.h"
#include "DateField.h"
#include "DateSelection.h"
#include "Formats.h"
#include "GridOps.h"
#include "Eras.h"
#include "OverviewCompareTab.h"
#include "OverviewRangeBar.h"
#include "OverviewTestSupport.h"

using namespace overview_test;
using dovin::ui::OverviewCompareTab;
using dovin::ui::OverviewWindow;

namespace {

// Two races a day on the first two days of January, February and March 2023, one on 01.04.2023
// and two in 2024. February's races are 100 zn/min faster than January's, one by one; March's
// days hold about the same speeds as January's. The races of a day share one cluster of the
// interval, so each stretch spans two days.
std::vector<Race> Stretches() {
    return {
        {"01.01.2023 10:00:00", 300}, {"01.01.2023 10:05:00", 310}, {"02.01.2023 10:10:00", 320},
        {"02.01.2023 10:15:00", 330}, {"01.02.2023 10:00:00", 400}, {"01.02.2023 10:05:00", 410},
        {"02.02.2023 10:10:00", 420}, {"02.02.2023 10:15:00", 430}, {"01.03.2023 10:00:00", 306},
        {"01.03.2023 10:05:00", 326}, {"02.03.2023 10:10:00", 300}, {"02.03.2023 10:15:00", 330},
        {"01.04.2023 10:00:00", 350}, {"10.01.2024 10:00:00", 500}, {"10.01.2024 10:05:00", 520},
    };
}

void SetDates(OverviewCompareTab* tab, const QString& aFrom, const QString& aTo, const QString& bFrom,
              const QString& bTo) {
    const std::pair<dovin::ui::DateField*, QString> dates[] = {
        {tab->aFrom(), aFrom}, {tab->aTo(), aTo}, {tab->bFrom(), bFrom}, {tab->bTo(), bTo}};
    // Widened first, so that no step on the way turns a stretch around.
    tab->aFrom()->setDate(QDate(1900, 1, 1));
    tab->bFrom()->setDate(QDate(1900, 1, 1));
    tab->aTo()->setDate(QDate(2100, 1, 1));
    tab->bTo()->setDate(QDate(2100, 1, 1));
    for (const auto& [edit, text] : dates)
        edit->setDate(QDate::fromString(text, QStringLiteral("dd.MM.yyyy")));
}

dovin::StretchFigures FiguresOf(const dovin::AnalysedRaces& view, const std::string& stretch) {
    return dovin::FindStretchFigures(dovin::SelectRaces(view, dovin::ParseStretch(stretch).value()).races);
}

QString Fixed(double value) {
    return QString::fromStdString(dovin::FormatFixed(value, 2));
}

}  // namespace

class TestOverviewCompare : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QString settingsPath() const { return dir->filePath(QStringLiteral("Settings.ini")); }

    OverviewCompareTab* openStretches(MainWindow& main) {
        if (!main.open(WriteStats(*dir, QStringLiteral("stretches.csv"), Stretches())))
            return nullptr;
        OverviewWindow* overview = main.openOverview();
        overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewCompareTab>());
        return overview->tab<dovin::ui::OverviewCompareTab>();
    }

  private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    void cleanup() { dir.reset(); }

    void sentenceSaysTheDifferenceInWords_data() {
        QTest::addColumn<double>("difference");
        QTest::addColumn<bool>("hasInterval");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("faster") << 12.3 << true << 8.1 << 16.5
                                << QStringLiteral("B быстрее A на 12,30 зн/мин (95% ДИ от 8,10 до 16,50)");
        QTest::newRow("slower") << -3.2 << true << -5.1 << -1.3
                                << QStringLiteral("B медленнее A на 3,20 зн/мин (95% ДИ от -5,10 до -1,30)");
        QTest::newRow("within chance")
            << 1.5 << true << -2.0 << 5.0 << QStringLiteral("разница в пределах случайности");
        QTest::newRow("interval ends at 0")
            << -2.0 << true << -4.0 << 0.0 << QStringLiteral("разница в пределах случайности");
        QTest::newRow("no interval, slower")
            << -0.456 << false << 0.0 << 0.0
            << QStringLiteral("B медленнее A на 0,46 зн/мин (слишком мало заездов для интервала)");
        QTest::newRow("no interval, same")
            << 0.0 << false << 0.0 << 0.0
            << QStringLiteral("B быстрее A на 0,00 зн/мин (слишком мало заездов для интервала)");
    }
    void sentenceSaysTheDifferenceInWords() {
        QFETCH(double, difference);
        QFETCH(bool, hasInterval);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(QString, sentence);
        dovin::SpeedDifference given;
        given.difference = difference;
        if (hasInterval)
            given.interval = std::pair{low, high};
        QCOMPARE(dovin::ui::CompareSentence(given), sentence);
    }

    // The tab's sentence for stretches of the fixture; the interval as the core finds it.
    void tabSaysHowBCompares_data() {
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("withInterval");
        const QString jan = QStringLiteral("01.01.2023"), jan2 = QStringLiteral("02.01.2023");
        const QString feb = QStringLiteral("01.02.2023"), feb2 = QStringLiteral("02.02.2023");
        const QString mar = QStringLiteral("01.03.2023"), mar2 = QStringLiteral("02.03.2023");
        const QString apr = QStringLiteral("01.04.2023");
        QTest::newRow("faster") << QStringList{jan, jan2, feb, feb2}
                                << QStringLiteral("B быстрее A на 100,00 зн/мин") << true;
        QTest::newRow("slower") << QStringList{feb, feb2, jan, jan2}
                                << QStringLiteral("B медленнее A на 100,00 зн/мин") << true;
        QTest::newRow("within chance")
            << QStringList{jan, jan2, mar, mar2} << QStringLiteral("разница в пределах случайности") << false;
        QTest::newRow("one race") << QStringList{jan, jan2, apr, apr}
                                  << QStringLiteral(
                                         "B быстрее A на 35,00 зн/мин (слишком мало заездов для интервала)")
                                  << false;
    }
    void tabSaysHowBCompares() {
        QFETCH(QStringList, dates);
        QFETCH(QString, start);
        QFETCH(bool, withInterval);
        MainWindow main(settingsPath());
        OverviewCompareTab* tab = openStretches(main);
        QVERIFY(tab != nullptr);
        SetDates(tab, dates[0], dates[1], dates[2], dates[3]);
        QVERIFY(!tab->comparison()->isHidden());
        QVERIFY(tab->message()->isHidden());
        QString expected = start;
        if (withInterval) {
            const dovin::AnalysedRaces& view = main->overviewWindow()->races();
            const dovin::SpeedDifference d =
                dovin::MeanSpeedDifference(FiguresOf(view, tab->stretchA().toStdString()),
                                           FiguresOf(view, tab->stretchB().toStdString()));
            QVERIFY(d.interval.has_value());
            expected += QStringLiteral(" (95% ДИ от %1 до %2)")
                            .arg(Fixed(d.interval->first), Fixed(d.interval->second));
        }
        QCOMPARE(tab->sentence()->text(), expected);
        QVERIFY(main.dialogs.errors.isEmpty());
    }

    // A date typed whole replaces the field's date and the comparison follows; a date that
    // cannot be read is marked and changes nothing.
    void typedDateIsTakenWhole() {
        MainWindow main(settingsPath());
        OverviewCompareTab* tab = openStretches(main);
        QVERIFY(tab != nullptr);
        SetDates(tab, QStringLiteral("01.01.2023"), QStringLiteral("02.01.2023"),
                 QStringLiteral("01.02.2023"), QStringLiteral("02.02.2023"));
        QVERIFY(tab->sentence()->text().startsWith(QStringLiteral("B быстрее A на 100,00 зн/мин")));

        TypeDate(tab->aTo(), QStringLiteral("01.01.2023"));
        QCOMPARE(tab->aTo()->date(), QDate(2023, 1, 1));
        QCOMPARE(tab->stretchA(), QStringLiteral("01.01.2023..01.01.2023"));
        QVERIFY(!tab->aTo()->marked());
        QVERIFY(tab->sentence()->text().startsWith(QStringLiteral("B быстрее A на 110,00 зн/мин")));

        TypeDate(tab->bFrom(), QStringLiteral("25.01.2023"));
        QCOMPARE(tab->bFrom()->date(), QDate(2023, 1, 25));
        QCOMPARE(tab->stretchB(), QStringLiteral("25.01.2023..02.02.2023"));

        const QString before = tab->sentence()->text();
        for (const QString& wrong : {QStringLiteral("32.01.2023"), QStringLiteral("29.02.2023"),
                                     QStringLiteral("25.13.2023"), QStringLiteral("2023.01.01")}) {
            TypeDate(tab->aTo(), wrong);
            QVERIFY2(tab->aTo()->marked(), qPrintable(wrong));
            QVERIFY(!tab->aTo()->toolTip().isEmpty());
            QCOMPARE(tab->aTo()->date(), QDate(2023, 1, 1));
            QCOMPARE(tab->stretchA(), QStringLiteral("01.01.2023..01.01.2023"));
            QCOMPARE(tab->sentence()->text(), before);
        }
        // Typing a readable date again clears the mark.
        TypeDate(tab->aTo(), QStringLiteral("02.01.2023"));
        QVERIFY(!tab->aTo()->marked());
        QVERIFY(tab->aTo()->toolTip().isEmpty());
        QCOMPARE(tab->stretchA(), QStringLiteral("01.01.2023..02.01.2023"));
        QVERIFY(main.dialogs.errors.isEmpty());
    }

    // At the default the last 30 days up to 10.01.2024 hold both 2024 races and the 30 days
    // before them none; a stretch without races says so, without an error box.
    void aStretchWithoutRacesSaysSo() {
        MainWindow main(settingsPath());
        OverviewCompareTab* tab = openStretches(main);
        QVERIFY(tab != nullptr);
        QCOMPARE(tab->presetSelector()->currentText(), QStringLiteral("30 дней против предыдущих 30"));
        QCOMPARE(tab->stretchA(), QStringLiteral("12.11.2023..11.12.2023"));
        QCOMPARE(tab->stretchB(), QStringLiteral("12.12.2023..10.01.2024"));
        QVERIFY(!tab->message()->isHidden());
        QVERIFY(tab->comparison()->isHidden());
        QCOMPARE(tab->message()->text(), QStringLiteral("Промежуток короче, чем нужно для этого сравнения"));

        SetDates(tab, QStringLiteral("12.11.2023"), QStringLiteral("11.12.2023"),
                 QStringLiteral("12.12.2023"), QStringLiteral("10.01.2024"));
        QCOMPARE(tab->message()->text(), QStringLiteral("В промежутке A нет ни одного заезда"));

        SetDates(tab, QStringLiteral("01.01.2023"), QStringLiteral("31.01.2023"),
                 QStringLiteral("02.04.2023"), QStringLiteral("09.01.2024"));
        QCOMPARE(tab->message()->text(), QStringLiteral("В промежутке B нет ни одного заезда"));
        QVERIFY(tab->comparison()->isHidden());

        SetDates(tab, QStringLiteral("01.01.2023"), QStringLiteral("31.01.2023"),
                 QStringLiteral("02.04.2023"), QStringLiteral("10.01.2024"));
        QVERIFY(tab->message()->isHidden());
        QVERIFY(!tab->comparison()->isHidden());

        // A stretch that ends before it starts.
        SetDates(tab, QStringLiteral("01.02.2023"), QStringLiteral("31.01.2023"), QStringLiteral("01.01.2023"),
                 QStringLiteral("10.01.2024"));
        QCOMPARE(tab->message()->text(), QStringLiteral("В промежутке A начало позже конца"));
        QVERIFY(tab->comparison()->isHidden());
        QVERIFY(main.dialogs.errors.isEmpty());
    }

    // A preset keeps its stretches inside the range, and says when the range is too short for
    // it. The last 365 days up to 10.01.2024 start on 11.01.2023, so their first race day is
    // 01.02.2023; the last 30 days hold 10.01.2024 only. One era boundary, on 01.03.2023.
    void presetsFitTheRange_data() {
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("tooShort");
        using Bar = dovin::ui::OverviewRangeBar;
        // A holds no race.
        QTest::newRow("365 days, 30 days") << int(Bar::kLast365) << int(OverviewCompareTab::LastThirtyDays)
                                           << QStringLiteral("12.11.2023..11.12.2023")
                                           << QStringLiteral("12.12.2023..10.01.2024") << true;
        // A would start before the range's first race day.
        QTest::newRow("365 days, years") << int(Bar::kLast365) << int(OverviewCompareTab::LastYear)
                                         << QStringLiteral("01.01.2023..10.01.2023")
                                         << QStringLiteral("01.01.2024..10.01.2024") << true;
        // The era before the boundary starts at the range's first race day.
        QTest::newRow("365 days, eras") << int(Bar::kLast365) << int(OverviewCompareTab::EraAgainstNext)
                                        << QStringLiteral("01.02.2023..28.02.2023")
                                        << QStringLiteral("01.03.2023..10.01.2024") << false;
        QTest::newRow("30 days, 30 days") << int(Bar::kLast30) << int(OverviewCompareTab::LastThirtyDays)
                                          << QStringLiteral("12.11.2023..11.12.2023")
                                          << QStringLiteral("12.12.2023..10.01.2024") << true;
        QTest::newRow("30 days, years") << int(Bar::kLast30) << int(OverviewCompareTab::LastYear)
                                        << QStringLiteral("10.01.2023..10.01.2023")
                                        << QStringLiteral("10.01.2024..10.01.2024") << true;
        // The era before the boundary ends before the range begins.
        QTest::newRow("30 days, eras") << int(Bar::kLast30) << int(OverviewCompareTab::EraAgainstNext)
                                       << QStringLiteral("10.01.2024..28.02.2023")
                                       << QStringLiteral("10.01.2024..10.01.2024") << true;
    }
    void presetsFitTheRange() {
        QFETCH(int, range);
        QFETCH(int, preset);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, tooShort);
        MainWindow main(settingsPath());
        OverviewCompareTab* tab = openStretches(main);
        QVERIFY(tab != nullptr);
        OverviewWindow* overview = main->overviewWindow();
        std::string error;
        overview->setEras(dovin::ParseEraBoundaries("01.03.2023", error).value());
        overview->rangeBar()->rangeBox()->setCurrentIndex(range);
        QCoreApplication::processEvents();
        tab = overview->tab<OverviewCompareTab>();
        tab->presetSelector()->setCurrentIndex(preset);
        if (preset == OverviewCompareTab::EraAgainstNext)
            tab->eraSelector()->setCurrentIndex(tab->eraSelector()->findData(-1));
        QCoreApplication::processEvents();
        QCOMPARE(tab->stretchA(), a);
        QCOMPARE(tab->stretchB(), b);
        QCOMPARE(tab->comparison()->isHidden(), tooShort);
        QCOMPARE(tab->message()->isHidden(), !tooShort);
        if (tooShort)
            QCOMPARE(tab->message()->text(), QStringLiteral("Промежуток короче, чем нужно для этого сравнения"));
        QVERIFY(main.dialogs.errors.isEmpty());
    }

    // The year preset: this year's days up to the latest race against the same days of the
    // year before. The save writes the core's comparison of the stretches.
    void yearPresetComparesTheYearsAndSavesTheTable() {
        MainWindow main(settingsPath());
        OverviewCompareTab* tab = openStretches(main);
        QVERIFY(tab != nullptr);
        tab->presetSelector()->setCurrentIndex(OverviewCompareTab::LastYear);
        QCOMPARE(tab->presetSelector()->currentText(), QStringLiteral("Прошлый год против этого"));
        QCOMPARE(tab->stretchA(), QStringLiteral("01.01.2023..10.01.2023"));
        QCOMPARE(tab->stretchB(), QStringLiteral("01.01.2024..10.01.2024"));
        QVERIFY(tab->message()->isHidden());
        const dovin::AnalysedRaces& view = main->overviewWindow()->races();
        const dovin::StretchFigures a = FiguresOf(view, "01.01.2023..10.01.2023");
        const dovin::StretchFigures b = FiguresOf(view, "01.01.2024..10.01.2024");
        QCOMPARE(a.races, std::int64_t{4});
        QCOMPARE(b.races, std::int64_t{2});
        const QString path = dir->filePath(QStringLiteral("compare.csv"));
        main.dialogs.saves.push_back(path);
        QTest::mouseClick(tab->table()->saveButton(), Qt::LeftButton);
        QVERIFY(main.dialogs.errors.isEmpty());
        QCOMPARE(ReadBytes(path), Bytes(dovin::TableText(dovin::CompareTable(a, b))));
    }

    // Each line holds its stretch's races per bin of 10 as percent of its own races, on the
    // bins of both, the last step closed at its bin's end.
    void chartOverlaysTheSharesOfBothStretches() {
        MainWindow main(settingsPath());
        OverviewCompareTab* tab = openStretches(main);
        QVERIFY(tab != nullptr);
        SetDates(tab, QStringLiteral("01.01.2023"), QStringLiteral("02.01.2023"),
                 QStringLiteral("01.03.2023"), QStringLiteral("01.04.2023"));
        auto keysAndValues = [](const QCPGraph* line) {
            QVector<double> keys, values;
            for (auto it = line->data()->constBegin(); it != line->data()->constEnd(); ++it) {
                keys << it->key;
                values << it->value;
            }
            return std::pair{keys, values};
        };
        const auto [keysA, sharesA] = keysAndValues(tab->lineA());
        const auto [keysB, sharesB] = keysAndValues(tab->lineB());
        const QVector<double> keys = {300, 310, 320, 330, 340, 350, 360};
        QCOMPARE(keysA, keys);
        QCOMPARE(keysB, keys);
        QCOMPARE(sharesA, (QVector<double>{25, 25, 25, 25, 0, 0, 0}));
        // 306, 300 | 326 | 330 | 350 of five races.
        QCOMPARE(sharesB, (QVector<double>{40, 0, 20, 20, 0, 20, 20}));
        QCOMPARE(tab->lineA()->name(), QStringLiteral("A: 4 заезда"));
        QCOMPARE(tab->lineB()->name(), QStringLiteral("B: 5 заездов"));
        QVERIFY(tab->lineA()->pen().color() != tab->lineB()->pen().color());
    }
};

QTEST_MAIN(TestOverviewCompare)
#include "test_overview_compare.moc"
