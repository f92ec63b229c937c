// The range bar of the progress overview: the races that every tab shows, the title that
// names them, the choice kept in Settings.ini for each statistics file, and a range without
// races.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QtTest>

#include "Calendar.h"
#include "CountWords.h"
#include "DateField.h"
#include "DateSelection.h"
#include "Eras.h"
#include "FormTable.h"
#include "OverviewDashboardTab.h"
#include "OverviewFormTab.h"
#include "OverviewRangeBar.h"
#include "OverviewSessionsTab.h"
#include "OverviewTestSupport.h"
#include "SessionsTable.h"
#include "GridOps.h"

using namespace overview_test;
using dovin::ui::OverviewRangeBar;
using dovin::ui::OverviewWindow;

namespace {

// DOVIN_SAMPLES_DIR comes from the build; adjacent string literals join it with the file name.
const QString kNormal = QStringLiteral(DOVIN_SAMPLES_DIR "/normal.csv");

// The parse result is dereferenced without a check, so only valid dates may be passed in.
std::int64_t Day(const char* date) { return *dovin::ParseDateArgument(date); }

// Picks a choice of the bar; a year or two dates go in before it, as the user would.
void Choose(OverviewRangeBar* bar, int choice, int year = 0, QDate from = {}, QDate to = {}) {
    // The year and the dates are set before the choice, so the range applied when the choice
    // changes already holds them. A year of 0 or an invalid date leaves that field as it is. The
    // final processEvents lets the change reach the window.
    if (year != 0)
        bar->yearBox()->setCurrentIndex(bar->yearBox()->findData(year));
    if (from.isValid())
        bar->fromEdit()->setDate(from);
    if (to.isValid())
        bar->toEdit()->setDate(to);
    bar->rangeBox()->setCurrentIndex(choice);
    QCoreApplication::processEvents();
}

std::vector<dovin::EraBoundary> Eras(const char* utf8) {
    std::string error;
    // value() throws if the text cannot be parsed, which fails the test; the error text is not
    // looked at.
    return dovin::ParseEraBoundaries(utf8, error).value();
}

QString ErasText(const OverviewWindow* overview) {
    return QString::fromStdString(dovin::EraBoundariesText(overview->eras()));
}

QByteArray SavedTable(MainWindow& main, QPushButton* save, const QString& path) {
    // The path goes into main.dialogs.saves before the click, and the bytes then read from it are
    // the file the save button wrote.
    main.dialogs.saves.push_back(path);
    QTest::mouseClick(save, Qt::LeftButton);
    return ReadBytes(path);
}

}  // namespace

// Like the goal tests, each test function gets a fresh temporary directory for Settings.ini and
// the written statistics files.
class TestOverviewRange : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QString settingsPath() const { return dir->filePath(QStringLiteral("Settings.ini")); }

  private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    void cleanup() { dir.reset(); }

    // normal.csv: 2500 races from 01.03.2011 to 04.08.2012.
    void choiceSetsTheTitleAndTheVisibleTabsTable_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<qint64>("days");
        QTest::addColumn<qint64>("fromDay");
        QTest::addColumn<qint64>("toDay");
        QTest::addColumn<QString>("dates");
        // -1 marks a selection field that stays unset. The dates column is filled only for "all",
        // where the span of the whole file is known.
        const qint64 none = -1;
        QTest::newRow("all") << int(OverviewRangeBar::kAll) << 0 << QDate() << QDate() << none << none << none
                             << QStringLiteral("01.03.2011–04.08.2012");
        QTest::newRow("7 days") << int(OverviewRangeBar::kLast7) << 0 << QDate() << QDate() << qint64(7) << none
                                << none << QString();
        QTest::newRow("30 days") << int(OverviewRangeBar::kLast30) << 0 << QDate() << QDate() << qint64(30) << none
                                 << none << QString();
        QTest::newRow("365 days") << int(OverviewRangeBar::kLast365) << 0 << QDate() << QDate() << qint64(365)
                                  << none << none << QString();
        QTest::newRow("year 2011") << int(OverviewRangeBar::kYear) << 2011 << QDate() << QDate() << none
                                   << qint64(Day("01.01.2011")) << qint64(Day("31.12.2011")) << QString();
        QTest::newRow("from to") << int(OverviewRangeBar::kFromTo) << 0 << QDate(2011, 6, 10) << QDate(2012, 2, 29)
                                 << none << qint64(Day("10.06.2011")) << qint64(Day("29.02.2012")) << QString();
    }
    void choiceSetsTheTitleAndTheVisibleTabsTable() {
        QFETCH(int, choice);
        QFETCH(int, year);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(qint64, days);
        QFETCH(qint64, fromDay);
        QFETCH(qint64, toDay);
        QFETCH(QString, dates);
        // The expected races come from the same selection applied the way the command line does
        // it.
        dovin::DateSelection selection;
        if (days >= 0)
            selection.days = days;
        if (fromDay >= 0)
            selection.from = fromDay;
        if (toDay >= 0)
            selection.to = toDay;
        const auto command = AnalyseAsCommand(kNormal, dovin::Cp1251FromUtf8("все"));
        const dovin::AnalysedRaces selected = dovin::SelectRaces(command->races, selection);
        QVERIFY(!selected.races.empty());
        // An empty selection keeps every race; any other one must drop some, since the sample runs
        // past each of these ranges.
        QVERIFY(selection.empty() || selected.races.size() < command->races.races.size());

        MainWindow main(settingsPath());
        QVERIFY(main.open(kNormal));
        OverviewWindow* overview = main.openOverview();
        // The sessions tab is the visible one when the range changes; "all" comes back from another range.
        if (choice == OverviewRangeBar::kAll)
            Choose(overview->rangeBar(), OverviewRangeBar::kLast7);
        // The sessions tab is current when the range changes, so only it gets built. The form tab
        // is built later, on being shown, which the save from it below relies on.
        overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewSessionsTab>());
        Choose(overview->rangeBar(), choice, year, from, to);
        QVERIFY(overview->tab<dovin::ui::OverviewSessionsTab>()->built());
        QVERIFY(!overview->tab<dovin::ui::OverviewFormTab>()->built());
        QCOMPARE(overview->races().races.size(), selected.races.size());

        // Each visible table, saved to a file, must be byte for byte the table the command line
        // builds from the selected races.
        QCOMPARE(SavedTable(main, overview->tab<dovin::ui::OverviewSessionsTab>()->table()->saveButton(),
                            dir->filePath("sessions.csv")),
                 Bytes(dovin::TableText(dovin::BuildSessionsTable(selected))));
        overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewFormTab>());
        QCOMPARE(SavedTable(main, overview->tab<dovin::ui::OverviewFormTab>()->table()->saveButton(),
                            dir->filePath("form.csv")),
                 Bytes(dovin::TableText(dovin::BuildFormTable(selected))));
        QVERIFY2(main.dialogs.errors.isEmpty(), qPrintable(main.dialogs.errors.join('\n')));

        // The title names the first and last race days actually selected, not the chosen bounds.
        // For "all" that gives 01.03.2011–04.08.2012.
        std::int64_t first = selected.races.front().day(), last = first;
        for (const dovin::Race& race : selected.races) {
            first = std::min(first, race.day());
            last = std::max(last, race.day());
        }
        const QString span = QString::fromStdString(dovin::DateText(dovin::DateOfDay(first))) + QStringLiteral("–") +
                             QString::fromStdString(dovin::DateText(dovin::DateOfDay(last)));
        if (!dates.isEmpty())
            QCOMPARE(span, dates);
        // Digits are grouped by one space before the last three: 2500 becomes "2 500". Only one
        // space is inserted, so this covers counts below a million.
        QString count = QString::number(selected.races.size());
        if (count.size() > 3)
            count.insert(count.size() - 3, QLatin1Char(' '));
        // The noun form follows the count: One gives "заезд", Few gives "заезда", and every other
        // form gives "заездов".
        const dovin::CountForm form = dovin::CountFormOf(static_cast<std::int64_t>(selected.races.size()));
        const QString noun = form == dovin::CountForm::One   ? QStringLiteral(" заезд")
                             : form == dovin::CountForm::Few ? QStringLiteral(" заезда")
                                                             : QStringLiteral(" заездов");
        QCOMPARE(overview->windowTitle(),
                 QStringLiteral("Обзор прогресса — normal.csv — ") + span + QStringLiteral(", ") + count + noun);
    }

    void allRacesTitleGroupsThousands() {
        MainWindow main(settingsPath());
        QVERIFY(main.open(kNormal));
        QCOMPARE(main.openOverview()->windowTitle(),
                 QStringLiteral("Обзор прогресса — normal.csv — 01.03.2011–04.08.2012, 2 500 заездов"));
    }

    // The count's noun agrees with it: "322 заезда", "21 заезд", "111 заездов".
    void titleCountTakesItsPlural() {
        // 322 ends in 2, so it takes the few form; 21 ends in 1, so it takes the singular; 111
        // ends in 11, so it takes the many form.
        const std::pair<int, QString> cases[] = {
            {322, QStringLiteral(", 322 заезда")}, {21, QStringLiteral(", 21 заезд")}, {111, QStringLiteral(", 111 заездов")}};
        for (const auto& [count, ending] : cases) {
            std::vector<Race> races;
            // Times run as i/60 hours and i%60 minutes on one day, so each race of up to 1440 has
            // its own time.
            for (int i = 0; i < count; ++i)
                races.push_back({QStringLiteral("10.04.2012 %1:%2:00").arg(i / 60, 2, 10, QLatin1Char('0'))
                                     .arg(i % 60, 2, 10, QLatin1Char('0')).toStdString(),
                                 300 + i % 7});
            MainWindow main(settingsPath());
            // Each count gets its own file, so each one is a new file in Settings.ini.
            QVERIFY(main.open(WriteStats(*dir, QStringLiteral("plural-%1.csv").arg(count), races)));
            const QString title = main.openOverview()->windowTitle();
            QVERIFY2(title.endsWith(ending), qPrintable(title));
        }
    }

    // A from–to range is kept under the file's own group, with its dates as dd.MM.yyyy text, and
    // the next window restores it to the same title.
    void choiceIsKeptInSettingsAndRestored() {
        QString title;
        {
            MainWindow main(settingsPath());
            QVERIFY(main.open(kNormal));
            OverviewWindow* overview = main.openOverview();
            Choose(overview->rangeBar(), OverviewRangeBar::kFromTo, 0, QDate(2011, 4, 1), QDate(2011, 4, 30));
            title = overview->windowTitle();
            QVERIFY(title.contains(QStringLiteral("2011–")));
            main.close();
        }
        QSettings settings(settingsPath(), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("Files/1/Range")).toString(), QStringLiteral("fromto"));
        QCOMPARE(settings.value(QStringLiteral("Files/1/RangeFrom")).toString(), QStringLiteral("01.04.2011"));
        QCOMPARE(settings.value(QStringLiteral("Files/1/RangeTo")).toString(), QStringLiteral("30.04.2011"));

        MainWindow again(settingsPath());
        QVERIFY(again.open(kNormal));
        OverviewWindow* overview = again.openOverview();
        QCOMPARE(overview->rangeBar()->rangeBox()->currentIndex(), int(OverviewRangeBar::kFromTo));
        QCOMPARE(overview->rangeBar()->fromEdit()->date(), QDate(2011, 4, 1));
        QCOMPARE(overview->windowTitle(), title);

        // A year, likewise.
        Choose(overview->rangeBar(), OverviewRangeBar::kYear, 2012);
        const QString yearTitle = overview->windowTitle();
        QVERIFY(yearTitle.endsWith(QStringLiteral("04.08.2012, ") +
                                   QString::number(overview->races().races.size()) + QStringLiteral(" заездов")));
        again.close();
        // A third window shows the year choice was kept too.
        MainWindow third(settingsPath());
        QVERIFY(third.open(kNormal));
        QCOMPARE(third.openOverview()->windowTitle(), yearTitle);
    }

    // The from and to fields take a date typed whole; one that cannot be read is marked and
    // leaves the range as it was.
    void typedDatesSetTheRange() {
        const auto command = AnalyseAsCommand(kNormal, dovin::Cp1251FromUtf8("все"));
        // Counts what the command-line selection finds between two dates, to compare with what the
        // bar selects.
        auto countOf = [&](const char* from, const char* to) {
            dovin::DateSelection selection;
            selection.from = Day(from);
            selection.to = Day(to);
            return dovin::SelectRaces(command->races, selection).races.size();
        };
        MainWindow main(settingsPath());
        QVERIFY(main.open(kNormal));
        OverviewWindow* overview = main.openOverview();
        OverviewRangeBar* bar = overview->rangeBar();
        Choose(bar, OverviewRangeBar::kFromTo, 0, QDate(2011, 4, 1), QDate(2011, 4, 30));
        QCOMPARE(overview->races().races.size(), countOf("01.04.2011", "30.04.2011"));

        TypeDate(bar->toEdit(), QStringLiteral("15.04.2011"));
        TypeDate(bar->fromEdit(), QStringLiteral("05.04.2011"));
        QCOMPARE(bar->fromEdit()->date(), QDate(2011, 4, 5));
        QCOMPARE(bar->toEdit()->date(), QDate(2011, 4, 15));
        const std::size_t typed = countOf("05.04.2011", "15.04.2011");
        // The typed range must select a different count from April as a whole; otherwise the check
        // below could not show that the range changed.
        QVERIFY(typed != countOf("01.04.2011", "30.04.2011"));
        QCOMPARE(overview->races().races.size(), typed);

        // 31.04.2011 is not a real date: the field is marked, its date stays 15.04.2011, the races
        // stay as they were, and no error dialog appears.
        TypeDate(bar->toEdit(), QStringLiteral("31.04.2011"));
        QVERIFY(bar->toEdit()->marked());
        QCOMPARE(bar->toEdit()->date(), QDate(2011, 4, 15));
        QCOMPARE(overview->races().races.size(), typed);
        QVERIFY(main.dialogs.errors.isEmpty());
    }

    void rangeWithoutRacesShowsTheMessageInsteadOfTheTabs() {
        MainWindow main(settingsPath());
        QVERIFY(main.open(kNormal));
        OverviewWindow* overview = main.openOverview();
        // Every race in the file is before 2013, so the range is empty: a label replaces the tabs,
        // and no error dialog appears.
        Choose(overview->rangeBar(), OverviewRangeBar::kFromTo, 0, QDate(2013, 1, 1), QDate(2013, 12, 31));
        QVERIFY(overview->emptyRangeLabel()->isVisible());
        QCOMPARE(overview->emptyRangeLabel()->text(), QStringLiteral("В выбранном промежутке нет ни одного заезда"));
        QVERIFY(overview->tabs()->isHidden());
        QVERIFY(main.dialogs.errors.isEmpty());
        // The dates reversed select nothing either.
        Choose(overview->rangeBar(), OverviewRangeBar::kFromTo, 0, QDate(2012, 1, 1), QDate(2011, 1, 1));
        QVERIFY(overview->emptyRangeLabel()->isVisible());
        QVERIFY(main.dialogs.errors.isEmpty());

        // Going back to all races hides the label and shows the tabs again, with the dashboard
        // built.
        Choose(overview->rangeBar(), OverviewRangeBar::kAll);
        QVERIFY(overview->emptyRangeLabel()->isHidden());
        QVERIFY(overview->tabs()->isVisible());
        QVERIFY(overview->tab<dovin::ui::OverviewDashboardTab>()->built());
    }

    // Each statistics file keeps its own range and eras: normal.csv its era, twelve.csv its
    // dates; a file seen the first time opens on all races without eras.
    void eachFileKeepsItsOwnRangeAndEras() {
        const QString twelve = WriteStats(*dir, QStringLiteral("twelve.csv"), TwelveOfSixteen());
        {
            MainWindow main(settingsPath());
            QVERIFY(main.open(kNormal));
            OverviewWindow* overview = main.openOverview();
            // One boundary, named, at 01.01.2012; choosing era 0 switches the bar's choice to the
            // era.
            overview->setEras(Eras("01.01.2012=Новая клавиатура"));
            overview->rangeBar()->chooseEra(0);
            QCoreApplication::processEvents();
            QCOMPARE(overview->rangeBar()->rangeBox()->currentIndex(), int(OverviewRangeBar::kEra));
            main.close();
        }
        {
            MainWindow main(settingsPath());
            QVERIFY(main.open(twelve));
            OverviewWindow* overview = main.openOverview();
            // twelve.csv is new to Settings.ini, so it starts on all 16 races without eras; its
            // from–to choice selects 9 of them.
            QCOMPARE(overview->rangeBar()->rangeBox()->currentIndex(), int(OverviewRangeBar::kAll));
            QVERIFY(overview->eras().empty());
            QCOMPARE(overview->races().races.size(), std::size_t(16));
            Choose(overview->rangeBar(), OverviewRangeBar::kFromTo, 0, QDate(2011, 3, 3), QDate(2011, 3, 5));
            QCOMPARE(overview->races().races.size(), std::size_t(9));
            main.close();
        }
        // Two rounds of opening the files in turn show that saving one file's choice never
        // overwrites the other's.
        for (int round = 0; round < 2; ++round) {
            MainWindow normal(settingsPath());
            QVERIFY(normal.open(kNormal));
            OverviewWindow* overview = normal.openOverview();
            QCOMPARE(ErasText(overview), QStringLiteral("01.01.2012=Новая клавиатура"));
            QCOMPARE(overview->rangeBar()->rangeBox()->currentIndex(), int(OverviewRangeBar::kEra));
            QCOMPARE(overview->rangeBar()->eraBox()->currentText(), QStringLiteral("Новая клавиатура"));
            normal.close();

            MainWindow other(settingsPath());
            QVERIFY(other.open(twelve));
            overview = other.openOverview();
            QVERIFY(overview->eras().empty());
            QCOMPARE(overview->rangeBar()->rangeBox()->currentIndex(), int(OverviewRangeBar::kFromTo));
            QCOMPARE(overview->races().races.size(), std::size_t(9));
            other.close();
        }
        QSettings settings(settingsPath(), QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("Files"));
        // Files are numbered in the order they were first opened, each keyed by its canonical
        // path.
        QCOMPARE(settings.childGroups(), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
        QCOMPARE(settings.value(QStringLiteral("1/Path")).toString(), QFileInfo(kNormal).canonicalFilePath());
        QCOMPARE(settings.value(QStringLiteral("2/Path")).toString(), QFileInfo(twelve).canonicalFilePath());
    }

    // What older copies kept for all files, one range in [Overview] and the eras in [Eras],
    // goes to the first file opened; the next file starts afresh.
    void theOldSharedRangeAndErasGoToTheFirstFileOpened() {
        {
            QFile file(settingsPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The old layout: window geometry and one shared year range in [Overview], plus one
            // unnamed era boundary in [Eras].
            file.write("[Overview]\nX=10\nY=20\nW=700\nH=450\nRange=year\nRangeYear=2011\n"
                       "[Eras]\n1=01.01.2012\n");
        }
        {
            MainWindow main(settingsPath());
            QVERIFY(main.open(kNormal));
            OverviewWindow* overview = main.openOverview();
            // The first file opened takes over the old year 2011 and the old era.
            QCOMPARE(overview->rangeBar()->rangeBox()->currentIndex(), int(OverviewRangeBar::kYear));
            QCOMPARE(overview->rangeBar()->yearBox()->currentData().toInt(), 2011);
            QCOMPARE(ErasText(overview), QStringLiteral("01.01.2012"));
            main.close();
        }
        {
            QSettings settings(settingsPath(), QSettings::IniFormat);
            // After that, the shared range keys and the [Eras] group are gone. The geometry stays
            // in [Overview], and the range now sits under Files/1.
            QVERIFY(!settings.contains(QStringLiteral("Overview/Range")));
            QVERIFY(!settings.contains(QStringLiteral("Overview/RangeYear")));
            QVERIFY(!settings.childGroups().contains(QStringLiteral("Eras")));
            QCOMPARE(settings.value(QStringLiteral("Overview/W")).toInt(), 700);
            QCOMPARE(settings.value(QStringLiteral("Files/1/Range")).toString(), QStringLiteral("year"));
        }
        MainWindow other(settingsPath());
        QVERIFY(other.open(WriteStats(*dir, QStringLiteral("twelve.csv"), TwelveOfSixteen())));
        OverviewWindow* overview = other.openOverview();
        // The next file takes nothing from the old keys: it opens on all races with no eras.
        QCOMPARE(overview->rangeBar()->rangeBox()->currentIndex(), int(OverviewRangeBar::kAll));
        QVERIFY(overview->eras().empty());
    }
};

// As in the goal tests, QTEST_MAIN and the .moc include build and run this Q_OBJECT test class.
QTEST_MAIN(TestOverviewRange)
#include "test_overview_range.moc"
