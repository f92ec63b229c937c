// "Сводка": its cards against the summary's "dashboard" for the same range, figures that do
// not exist said in words, the week hand-worked, a click on each card, and the cards
// reflowing with the width.
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include <cmath>

#include "CountWords.h"
#include "Dashboard.h"
#include "DateSelection.h"
#include "Formats.h"
#include "Hints.h"
#include "OverviewCalendarTab.h"
#include "OverviewCompareTab.h"
#include "OverviewDashboardTab.h"
#include "OverviewFormTab.h"
#include "OverviewMilestonesTab.h"
#include "OverviewPeriodsTab.h"
#include "OverviewRangeBar.h"
#include "OverviewTestSupport.h"
#include "PeriodsTable.h"
#include "SummaryJson.h"

using namespace overview_test;
using dovin::ui::DashboardCard;
using dovin::ui::OverviewDashboardTab;
using dovin::ui::OverviewRangeBar;
using dovin::ui::OverviewWindow;

namespace {

QString Headline(OverviewDashboardTab* tab, OverviewDashboardTab::Card card) {
    return tab->card(card)->headline()->text();
}
QString Line(OverviewDashboardTab* tab, OverviewDashboardTab::Card card) {
    return tab->card(card)->line()->text();
}

// A JSON mean as the window writes it: "1 234,50".
QString Mean(const QJsonValue& value) {
    return QString::fromStdString(dovin::GroupedDigits(dovin::FormatFixed(value.toDouble(), 2)));
}
QString Count(const QJsonValue& value) {
    return QString::fromStdString(dovin::GroupedDigits(value.toInteger()));
}

// `count` races, one a day up to 01.03.2011 (so that 30 days hold 30 of them), at 300
// and 301 by turns, and the last ten at 320.
std::vector<Race> DailyRaces(int count) {
    std::vector<Race> races;
    const std::int64_t last = dovin::DayNumber({2011, 3, 1});
    for (int i = 0; i < count; ++i) {
        const std::string date = dovin::DateText(dovin::DateOfDay(last - count + 1 + i));
        races.push_back({date + " 10:00:00", i >= count - 10 ? 320 : 300 + i % 2});
    }
    return races;
}

}  // namespace

class TestOverviewDashboard : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QString settingsPath() const { return dir->filePath(QStringLiteral("Settings.ini")); }

    OverviewDashboardTab* open(MainWindow& main, const std::vector<Race>& races) {
        if (!main.open(WriteStats(*dir, QStringLiteral("races.csv"), races))) {
            qWarning("%s", qPrintable(main.dialogs.errors.join('\n')));
            return nullptr;
        }
        OverviewWindow* overview = main.openOverview();
        return overview != nullptr ? overview->tab<dovin::ui::OverviewDashboardTab>() : nullptr;
    }

  private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    void cleanup() { dir.reset(); }

    // The veteran's last 365 days: each card's figures are those of `summary --days=365`.
    void cardsShowTheSummarysDashboardForTheRange() {
        const QString stats = QStringLiteral(DOVIN_SAMPLES_DIR "/veteran.csv");
        MainWindow main(settingsPath());
        QVERIFY(main.open(stats));
        OverviewWindow* overview = main.openOverview();
        OverviewDashboardTab* tab = overview->tab<dovin::ui::OverviewDashboardTab>();
        QCOMPARE(overview->tabs()->currentWidget(), tab);
        overview->rangeBar()->rangeBox()->setCurrentIndex(OverviewRangeBar::kLast365);
        QCoreApplication::processEvents();
        tab = overview->tab<dovin::ui::OverviewDashboardTab>();  // the range made the tabs anew
        QVERIFY(tab->built());

        const auto command = AnalyseAsCommand(stats, dovin::Cp1251FromUtf8("все"));
        const dovin::AnalysedRaces selected =
            dovin::SelectRaces(command->races, overview->rangeBar()->selection());
        QCOMPARE(selected.races.size(), overview->races().races.size());
        QVERIFY(selected.races.size() >= 200);
        const std::string json = dovin::SummaryJson(command->ws, command->races, selected, true);
        const QJsonObject board = QJsonDocument::fromJson(QByteArray::fromStdString(json))
                                      .object()[QStringLiteral("dashboard")]
                                      .toObject();
        const QJsonObject last100 = board[QStringLiteral("last100")].toObject();
        const QJsonObject days = board[QStringLiteral("last30days")].toObject();
        const QJsonObject record = board[QStringLiteral("record")].toObject();
        const QJsonObject streak = board[QStringLiteral("streak")].toObject();
        QVERIFY(!last100.isEmpty() && !days[QStringLiteral("previousMean")].isNull());

        using Card = OverviewDashboardTab::Card;
        QCOMPARE(Headline(tab, Card::Form),
                 Mean(last100[QStringLiteral("mean")]) + QStringLiteral(" зн/мин"));
        const double difference = last100[QStringLiteral("difference")].toDouble();
        QVERIFY(Line(tab, Card::Form).contains(QStringLiteral("среднее последних 100 заездов")));
        QVERIFY(Line(tab, Card::Form)
                    .contains(QStringLiteral("на %1 %2")
                                  .arg(Mean(std::abs(difference)),
                                       difference > 0 ? QStringLiteral("выше") : QStringLiteral("ниже"))));

        QCOMPARE(Headline(tab, Card::LastDays),
                 Mean(days[QStringLiteral("mean")]) + QStringLiteral(" зн/мин"));
        const QString daysLine = Line(tab, Card::LastDays);
        QVERIFY2(daysLine.startsWith(Count(days[QStringLiteral("races")]) + QLatin1Char(' ')),
                 qPrintable(daysLine));
        QVERIFY(daysLine.contains(QStringLiteral("против %1 за 30 до них (A, %2 зн/мин)")
                                      .arg(Count(days[QStringLiteral("previousRaces")]))
                                      .arg(Mean(days[QStringLiteral("previousMean")]))));
        // The sentence of the comparison tab at its 30/30 preset.
        overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewCompareTab>());
        QVERIFY(daysLine.endsWith(QStringLiteral(": ") +
                                  overview->tab<dovin::ui::OverviewCompareTab>()->sentence()->text()));

        // The record is the career's, the range's own beside it.
        const dovin::Dashboard career = dovin::BuildDashboard(command->races);
        const auto grouped = [](std::int64_t n) { return QString::fromStdString(dovin::GroupedDigits(n)); };
        QCOMPARE(Headline(tab, Card::Record), QStringLiteral("%1 зн/мин").arg(grouped(career.record.speed)));
        QCOMPARE(Line(tab, Card::Record).left(20),
                 QStringLiteral("рекорд от ") + QString::fromStdString(dovin::DateText(dovin::DateOfDay(career.record.day))));
        QVERIFY(Line(tab, Card::Record).contains(QStringLiteral("после него ") + grouped(career.record.racesSince)));
        QVERIFY(Line(tab, Card::Record)
                    .endsWith(QStringLiteral("лучшая в промежутке: ") + Count(record[QStringLiteral("speed")])));

        QVERIFY(Headline(tab, Card::Streak)
                    .startsWith(Count(streak[QStringLiteral("current")]) + QLatin1Char(' ')));
        QVERIFY(Line(tab, Card::Streak)
                    .contains(QStringLiteral("самая длинная серия — %1 ")
                                  .arg(Count(streak[QStringLiteral("longest")]))));

        // The career's best 100 in a row as the form table's row "100 заездов" has it, the range's beside.
        const dovin::FormRow best100 = dovin::BuildFormRows(command->races)[1];
        const dovin::FormRow rangeBest100 = dovin::BuildFormRows(selected)[1];
        QCOMPARE(best100.size, 100);
        QCOMPARE(
            Headline(tab, Card::BestAverage),
            QString::fromStdString(dovin::FormatFixed(best100.bestMeanSpeed, 2)) + QStringLiteral(" зн/мин"));
        QVERIFY(Line(tab, Card::BestAverage).contains(QString::fromStdString(best100.bestDateText)));
        QVERIFY(Line(tab, Card::BestAverage)
                    .endsWith(QStringLiteral("лучшее в промежутке: ") +
                              QString::fromStdString(dovin::FormatFixed(rangeBest100.bestMeanSpeed, 2)) +
                              QStringLiteral(" зн/мин")));
        QVERIFY2(main.dialogs.errors.isEmpty(), qPrintable(main.dialogs.errors.join('\n')));
    }

    // An old record of 500 and 250 daily races after it at 300 to 320: the range of the last 30
    // days holds neither the record nor the 30 days before it, yet the cards give the career's
    // record, best average and the races of the 30 days before, each range figure named as such.
    void aRangeWhoseRecordIsNotTheCareersKeepsTheCareersFacts() {
        std::vector<Race> races = {{"01.01.2010 10:00:00", 500}};
        for (const Race& race : DailyRaces(250))
            races.push_back(race);
        MainWindow main(settingsPath());
        OverviewDashboardTab* tab = open(main, races);
        QVERIFY(tab != nullptr);
        OverviewWindow* overview = main.openOverview();
        overview->rangeBar()->rangeBox()->setCurrentIndex(OverviewRangeBar::kLast30);
        QCoreApplication::processEvents();
        tab = overview->tab<dovin::ui::OverviewDashboardTab>();
        QCOMPARE(overview->races().races.size(), std::size_t{30});
        using Card = OverviewDashboardTab::Card;
        QCOMPARE(Headline(tab, Card::Record), QStringLiteral("500 зн/мин"));
        QVERIFY2(Line(tab, Card::Record).startsWith(QStringLiteral("рекорд от 01.01.2010, после него 250 ")),
                 qPrintable(Line(tab, Card::Record)));
        QVERIFY(Line(tab, Card::Record).endsWith(QStringLiteral("лучшая в промежутке: 320")));
        QVERIFY2(Line(tab, Card::LastDays).contains(QStringLiteral("против 30 за 30 до них")),
                 qPrintable(Line(tab, Card::LastDays)));
        QVERIFY(Line(tab, Card::BestAverage).endsWith(QStringLiteral("в промежутке меньше 100 заездов")));
        QVERIFY(Headline(tab, Card::BestAverage) != QStringLiteral("мало заездов"));
    }

    // Below 200 races there is no form to compare, below 100 no best average; without races in
    // the 30 days before the last 30 the card says there is nothing to compare with.
    void missingFiguresAreSaidInWords() {
        struct Case {
            int races;
            bool form, best;
        };
        for (const Case c : {Case{199, false, true}, Case{99, false, false}, Case{200, true, true}}) {
            MainWindow main(settingsPath());
            OverviewDashboardTab* tab = open(main, DailyRaces(c.races));
            QVERIFY(tab != nullptr);
            using Card = OverviewDashboardTab::Card;
            QCOMPARE(Headline(tab, Card::Form) == QStringLiteral("мало заездов"), !c.form);
            if (!c.form)
                QVERIFY(Line(tab, Card::Form)
                            .endsWith(QStringLiteral("нужно 200 заездов, а их %1").arg(c.races)));
            else  // 45 · 300 + 45 · 301 + 10 · 320 against 50 · 300 + 50 · 301
                QCOMPARE(Line(tab, Card::Form),
                         QStringLiteral("среднее последних 100 заездов: на 1,95 выше, чем в 100 до них"));
            QCOMPARE(Headline(tab, Card::BestAverage) == QStringLiteral("мало заездов"), !c.best);
            if (!c.best)
                QCOMPARE(
                    Line(tab, Card::BestAverage),
                    QStringLiteral("для лучшего среднего 100 заездов подряд нужно 100 заездов, а их 99"));
            QVERIFY(
                Line(tab, Card::LastDays).contains(QStringLiteral("30 заездов за 30 дней (B) против 30")));
        }

        // The analysis needs twelve races: eleven 90 days before the last.
        std::vector<Race> lately(11, {"01.12.2010 10:00:00", 300});
        lately.push_back({"01.03.2011 10:00:00", 320});
        MainWindow main(settingsPath());
        OverviewDashboardTab* tab = open(main, lately);
        QVERIFY(tab != nullptr);
        using Card = OverviewDashboardTab::Card;
        QCOMPARE(Headline(tab, Card::LastDays), QStringLiteral("320,00 зн/мин"));
        QCOMPARE(Line(tab, Card::LastDays),
                 QStringLiteral("1 заезд за 30 дней до последнего заезда; в 30 днях до них "
                                "заездов не было — сравнивать не с чем"));
        QCOMPARE(Headline(tab, Card::Form), QStringLiteral("мало заездов"));
        QCOMPARE(Line(tab, Card::Record), QStringLiteral("рекорд от 01.03.2011 — в последнем заезде"));
        QCOMPARE(Headline(tab, Card::Streak), QStringLiteral("1 день"));
        for (int card = 0; card < OverviewDashboardTab::CardCount; ++card)
            QVERIFY(!Headline(tab, static_cast<Card>(card)).startsWith(QLatin1Char('0')));
    }

    // Tuesday 01.03.2011 is the latest date: its week began on Monday 28.02.2011; Sunday's
    // races are the week before. The year's weeks begin on Monday 08.03.2010. The weekly line
    // has a gap for every week without races.
    void weekCardAndWeeklyLineOnAHandWorkedFixture() {
        // Six races before the year make up the twelve races the analysis needs.
        std::vector<Race> races(6, {"01.01.2010 10:00:00", 290, 70});
        races.insert(races.end(), {{"07.03.2010 12:00:00", 500, 70},
                                   {"08.03.2010 12:00:00", 280, 70},
                                   {"27.02.2011 08:00:00", 310, 50},
                                   {"27.02.2011 23:59:59", 300, 40},
                                   {"28.02.2011 00:00:00", 320, 60},
                                   {"01.03.2011 10:00:00", 340, 3600}});
        MainWindow main(settingsPath());
        OverviewDashboardTab* tab = open(main, races);
        QVERIFY(tab != nullptr);
        using Card = OverviewDashboardTab::Card;
        QCOMPARE(Headline(tab, Card::Week), QStringLiteral("2 заезда"));
        QCOMPARE(Line(tab, Card::Week),
                 QStringLiteral("неделя последнего заезда, с 28.02.2011; чистое время 1 ч 1 м 0 с"));

        const QCPGraph* line = tab->sparkline()->graph(0);
        QCOMPARE(line->dataCount(), 52);
        QStringList measured;
        for (auto point = line->data()->constBegin(); point != line->data()->constEnd(); ++point)
            if (!std::isnan(point->value))
                measured << QStringLiteral("%1:%2").arg(point->key).arg(point->value);
        QCOMPARE(measured,
                 QStringList({QStringLiteral("0:280"), QStringLiteral("50:305"), QStringLiteral("51:330")}));
        QVERIFY(!tab->sparkline()->xAxis->visible() && !tab->sparkline()->yAxis->visible());
    }

    // Each card but the record's opens the tab that explains it; the 30 days bring back the
    // comparison's 30/30 preset, the week the periods by week.
    void aClickOnACardOpensTheTabThatExplainsIt() {
        MainWindow main(settingsPath());
        OverviewDashboardTab* tab = open(main, DailyRaces(250));
        QVERIFY(tab != nullptr);
        OverviewWindow* overview = main->overviewWindow();
        overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewCompareTab>());
        overview->tab<dovin::ui::OverviewCompareTab>()->presetSelector()->setCurrentIndex(
            dovin::ui::OverviewCompareTab::LastYear);

        using Card = OverviewDashboardTab::Card;
        const std::pair<Card, QWidget*> cases[] = {
            {Card::Form, overview->tab<dovin::ui::OverviewFormTab>()},
            {Card::LastDays, overview->tab<dovin::ui::OverviewCompareTab>()},
            {Card::BestAverage, overview->tab<dovin::ui::OverviewFormTab>()},
            {Card::Streak, overview->tab<dovin::ui::OverviewCalendarTab>()},
            {Card::Milestones, overview->tab<dovin::ui::OverviewMilestonesTab>()},
            {Card::Week, overview->tab<dovin::ui::OverviewPeriodsTab>()},
            {Card::Goal, overview->tab<dovin::ui::OverviewCalendarTab>()},
        };
        for (const auto& [card, opened] : cases) {
            overview->tabs()->setCurrentWidget(tab);
            DashboardCard* widget = tab->card(card);
            QCOMPARE(widget->cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(dovin::ui::Hint(widget).contains(
                overview->tabs()->tabText(overview->tabs()->indexOf(opened))));
            QTest::mouseClick(widget, Qt::LeftButton, {}, widget->headline()->geometry().center());
            QCOMPARE(overview->tabs()->currentWidget(), opened);
        }
        QCOMPARE(overview->tab<dovin::ui::OverviewCompareTab>()->presetSelector()->currentIndex(),
                 int(dovin::ui::OverviewCompareTab::LastThirtyDays));
        QCOMPARE(overview->tab<dovin::ui::OverviewCompareTab>()->stretchB(),
                 QStringLiteral("31.01.2011..01.03.2011"));
        QCOMPARE(overview->tab<dovin::ui::OverviewPeriodsTab>()->kind(), dovin::PeriodKind::Week);
        QVERIFY(overview->tab<dovin::ui::OverviewPeriodsTab>()->built());
    }

    // The record's card selects the career's record race in the main window, also where the
    // range leaves it out, and stays on "Сводка"; the best average's card opens "Форма" zoomed
    // to its 100 races, the first of them selected in the main window.
    void recordAndBestAverageCardsShowTheirRaces() {
        MainWindow main(settingsPath());
        std::vector<Race> races = DailyRaces(250);
        races[20].speed = 400;  // the record, at row 21
        OverviewDashboardTab* tab = open(main, races);
        QVERIFY(tab != nullptr);
        OverviewWindow* overview = main->overviewWindow();
        auto* form = overview->tab<dovin::ui::OverviewFormTab>();
        using Card = OverviewDashboardTab::Card;
        auto click = [](DashboardCard* card) {
            QTest::mouseClick(card, Qt::LeftButton, {}, card->headline()->geometry().center());
            QCoreApplication::processEvents();
        };

        // Only the last 100 races (positions 150 to 249, rows 151 to 250) hold all ten at 320.
        QVERIFY(dovin::ui::Hint(tab->card(Card::BestAverage)).contains(QStringLiteral("«Форма»")));
        click(tab->card(Card::BestAverage));
        QCOMPARE(overview->tabs()->currentWidget(), form);
        const QCPRange shown = form->plot()->xAxis->range();
        QVERIFY2(shown.lower <= 149.5 && shown.lower > 130 && shown.upper >= 249.5 && shown.upper < 270,
                 qPrintable(QStringLiteral("%1 … %2").arg(shown.lower).arg(shown.upper)));
        QCOMPARE(main->strngrd1->currentRow(), 151);

        overview->tabs()->setCurrentWidget(tab);
        overview->rangeBar()->rangeBox()->setCurrentIndex(OverviewRangeBar::kLast30);
        QCoreApplication::processEvents();
        tab = overview->tab<dovin::ui::OverviewDashboardTab>();
        QCOMPARE(overview->races().races.size(), std::size_t{30});
        QVERIFY(dovin::ui::Hint(tab->card(Card::Record)).contains(QStringLiteral("главном окне")));
        click(tab->card(Card::Record));
        QCOMPARE(main->strngrd1->currentRow(), 21);
        QCOMPARE(overview->tabs()->currentWidget(), tab);
    }

    // Four columns at 1600 pixels, two at 800; no label cut at either size, and at 800 × 500
    // every card in sight without scrolling.
    void cardsReflowWithTheWidthWithoutClippedText() {
        MainWindow main(settingsPath());
        OverviewDashboardTab* tab = open(main, DailyRaces(250));
        QVERIFY(tab != nullptr);
        OverviewWindow* overview = main->overviewWindow();
        for (const auto& [size, columns] : {std::pair{QSize(1600, 1000), 4}, std::pair{QSize(800, 500), 2}}) {
            overview->resize(size);
            QCoreApplication::processEvents();
            QCOMPARE(tab->columns(), columns);
            const int left = tab->card(OverviewDashboardTab::Form)->x();
            QCOMPARE(tab->card(static_cast<OverviewDashboardTab::Card>(columns))->x(), left);  // the next row
            for (int i = 0; i < OverviewDashboardTab::CardCount; ++i) {
                DashboardCard* card = tab->card(static_cast<OverviewDashboardTab::Card>(i));
                for (QLabel* label : {card->headline(), card->line()}) {
                    QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                             qPrintable(label->text()));
                    QVERIFY(label->width() <= card->width());
                }
            }
            // Nine cards fit a large screen; on a small one the last rows scroll into view whole.
            if (size.height() >= 1000)
                QVERIFY(!tab->scrollArea()->verticalScrollBar()->isVisible());
            const auto lastCard = static_cast<OverviewDashboardTab::Card>(OverviewDashboardTab::CardCount - 1);
            DashboardCard* last = tab->card(lastCard);
            tab->scrollArea()->ensureWidgetVisible(last, 0, 0);
            QCoreApplication::processEvents();
            const QRect shown(last->mapTo(tab->scrollArea()->viewport(), QPoint(0, 0)), last->size());
            QVERIFY(tab->scrollArea()->viewport()->rect().contains(shown));
        }
    }
};

QTEST_MAIN(TestOverviewDashboard)
#include "test_overview_dashboard.moc"
