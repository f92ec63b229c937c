// The player's eras in the progress overview: the editor and its refusals, Settings.ini
// Files/N/Eras, the periods tab by eras and its save, a click on a period's bar, the range bar's
// era and the comparison of an era with the next.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include "CareerTables.h"
#include "DateField.h"
#include "DateSelection.h"
#include "Eras.h"
#include "GridOps.h"
#include "OverviewCompareTab.h"
#include "OverviewErasDialog.h"
#include "OverviewPeriodsTab.h"
#include "OverviewRangeBar.h"
#include "OverviewTestSupport.h"

using namespace overview_test;
using dovin::ui::OverviewCompareTab;
using dovin::ui::OverviewErasDialog;
using dovin::ui::OverviewPeriodsTab;
using dovin::ui::OverviewRangeBar;
using dovin::ui::OverviewWindow;

namespace {

// normal.csv: 2500 races from 01.03.2011 to 04.08.2012.
const QString kNormal = QStringLiteral(DOVIN_SAMPLES_DIR "/normal.csv");
// Two boundaries written out of date order. The tests below expect them ordered by date: era -1
// runs up to 31.12.2011, era 0 is the named one from 01.01.2012 to 31.05.2012, and era 1 is the
// unnamed one from 01.06.2012 on.
const char* const kEras = "01.06.2012,01.01.2012=Новая клавиатура";

// Dereferences the parsed optional without a check, so only dates known to parse may be passed.
// The result is the day number that DateSelection and Race::day() compare.
std::int64_t Day(const char* date) { return *dovin::ParseDateArgument(date); }

// The error text is thrown away, and value() throws std::bad_optional_access on a text that does
// not parse, so every fixture passed here must be a valid boundaries text.
std::vector<dovin::EraBoundary> Eras(const char* utf8) {
    std::string error;
    return dovin::ParseEraBoundaries(utf8, error).value();
}

// The periods tab is made current before "era" is picked in its selector, and processEvents lets
// the queued rebuild run before the caller's checks read the tab.
void ShowErasOnPeriods(OverviewWindow* overview) {
    overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewPeriodsTab>());
    QComboBox* by = overview->tab<dovin::ui::OverviewPeriodsTab>()->periodSelector();
    by->setCurrentIndex(by->findData(QStringLiteral("era")));
    QCoreApplication::processEvents();
}

// Row 0 is skipped because it holds the header. The first column's Windows-1251 bytes are turned
// back into a QString so they can be compared with the UTF-8 literals.
QStringList PeriodNames(const dovin::Table& table) {
    QStringList names;
    for (int r = 1; r < table.rowCount(); ++r)
        names << dovin::ui::FromCp1251(std::string(table.cell(0, r)));
    return names;
}

// The first and last date among the races.
std::pair<std::int64_t, std::int64_t> Span(const dovin::AnalysedRaces& view) {
    // front() needs at least one race. The races are scanned for min and max rather than taking
    // the first and last, so their order does not matter.
    std::int64_t first = view.races.front().day(), last = first;
    for (const dovin::Race& race : view.races) {
        first = std::min(first, race.day());
        last = std::max(last, race.day());
    }
    return {first, last};
}

}  // namespace

// Each test gets a fresh temporary directory for Settings.ini in init(), so eras and ranges saved
// by one test never reach another.
class TestOverviewEras : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QString settingsPath() const { return dir->filePath(QStringLiteral("Settings.ini")); }

  private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    void cleanup() { dir.reset(); }

    // The semicolon, comma and equals sign all separate parts of the boundaries text, for example
    // "01.06.2011,01.01.2012=Старая". The last two rows cannot be written in Windows-1251.
    void editorRefusesNamesTheFileCannotHold_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("semicolon") << QStringLiteral("Новая;клавиатура");
        QTest::newRow("comma") << QStringLiteral("Новая, клавиатура");
        QTest::newRow("equals") << QStringLiteral("a=b");
        QTest::newRow("not Windows-1251") << QStringLiteral("日本");
        QTest::newRow("emoji") << QStringLiteral("😀");
    }
    // The dialog opens with one row, so the added row is row 1. A refused accept leaves the dialog
    // Rejected with no boundaries, shows a message quoting the name in «», and makes the offending
    // row current.
    void editorRefusesNamesTheFileCannotHold() {
        QFETCH(QString, name);
        OverviewErasDialog dialog(Eras("01.01.2012=Старая"), QDate(2012, 8, 4));
        dialog.addRow(QDate(2012, 6, 1), name);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.boundaries());
        QVERIFY(!dialog.message()->isHidden());
        QVERIFY2(dialog.message()->text().contains(QStringLiteral("«") + name + QStringLiteral("»")),
                 qPrintable(dialog.message()->text()));
        QCOMPARE(dialog.rows()->currentRow(), 1);

        // Corrected, the same rows are kept, sorted, the day given twice keeping its first name.
        dialog.rows()->item(1, 1)->setText(QStringLiteral("Вторая"));
        // 01.01.2012 is already there as "Старая", so "Повтор" is dropped. The empty name below
        // becomes an unnamed boundary that prints as its date alone and sorts first.
        dialog.addRow(QDate(2012, 1, 1), QStringLiteral("Повтор"));
        dialog.addRow(QDate(2011, 6, 1), QString());
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.message()->isHidden());
        QCOMPARE(QString::fromStdString(dovin::EraBoundariesText(dialog.boundaries().value())),
                 QStringLiteral("01.06.2011,01.01.2012=Старая,01.06.2012=Вторая"));
    }

    // A boundary's date typed whole is kept; one that cannot be read keeps the dialog open,
    // with the row and the text shown.
    void editorTakesATypedDateAndRefusesAnUnreadableOne() {
        // Row 1 is the 01.06.2012 boundary named "Вторая"; its date is replaced by typing.
        OverviewErasDialog dialog(Eras("01.01.2012=Старая,01.06.2012=Вторая"), QDate(2012, 8, 4));
        auto* second = qobject_cast<dovin::ui::DateField*>(dialog.rows()->cellWidget(1, 0));
        QVERIFY(second != nullptr);
        // June has 30 days, so the field cannot read this date and marks itself.
        TypeDate(second, QStringLiteral("31.06.2012"));
        QVERIFY(second->marked());
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.message()->isHidden());
        QVERIFY2(dialog.message()->text().contains(QStringLiteral("«31.06.2012»")),
                 qPrintable(dialog.message()->text()));
        QCOMPARE(dialog.rows()->currentRow(), 1);

        // A readable date clears the mark, and the row keeps its name under the new date.
        TypeDate(second, QStringLiteral("25.07.2012"));
        QVERIFY(!second->marked());
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(QString::fromStdString(dovin::EraBoundariesText(dialog.boundaries().value())),
                 QStringLiteral("01.01.2012=Старая,25.07.2012=Вторая"));
    }

    // Works in two phases. The first window edits the eras and closes, writing Settings.ini. The
    // file is then read and altered directly, and a second window checks what it reads back.
    void editedErasAreKeptInSettingsAndShownByThePeriodsTab() {
        {
            MainWindow main(settingsPath());
            QVERIFY(main.open(kNormal));
            OverviewWindow* overview = main.openOverview();
            ShowErasOnPeriods(overview);
            OverviewPeriodsTab* periods = overview->tab<dovin::ui::OverviewPeriodsTab>();
            QVERIFY(periods->erasButton()->isVisible());
            // Without boundaries the one era holds every race; the chart gives way to the hint
            // to add eras.
            QCOMPARE(periods->table()->table().rowCount(), 2);
            QVERIFY(periods->noErasHint()->isVisible());
            QVERIFY(periods->noErasHint()->text().contains(QStringLiteral("«Эпохи…»")));
            QVERIFY(periods->plot()->isHidden());

            // The editor, as the user fills it: two rows added, the first one named.
            QTimer::singleShot(0, [] {
                auto* dialog = qobject_cast<OverviewErasDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog != nullptr);
                dialog->addButton()->click();
                dialog->addButton()->click();
                QCOMPARE(dialog->rows()->rowCount(), 2);
                // Only the first row gets a name, so the second boundary is stored as a bare date.
                qobject_cast<dovin::ui::DateField*>(dialog->rows()->cellWidget(0, 0))
                    ->setDate(QDate(2012, 1, 1));
                dialog->rows()->item(0, 1)->setText(QStringLiteral("Новая клавиатура"));
                qobject_cast<dovin::ui::DateField*>(dialog->rows()->cellWidget(1, 0))
                    ->setDate(QDate(2012, 6, 1));
                dialog->accept();
            });
            // The click opens the editor modally and does not return until it closes. The
            // zero-delay timer queued above fires inside that modal loop, so it fills in and
            // accepts the dialog.
            QTest::mouseClick(periods->erasButton(), Qt::LeftButton);
            QCoreApplication::processEvents();
            // The boundaries come back ordered by date, and the unnamed one has no "=" part.
            QCOMPARE(QString::fromStdString(dovin::EraBoundariesText(overview->eras())),
                     QStringLiteral("01.01.2012=Новая клавиатура,01.06.2012"));
            // The tab is rebuilt with the eras and still shows eras.
            QVERIFY(overview->tab<dovin::ui::OverviewPeriodsTab>()->byEras());
            QVERIFY(overview->tab<dovin::ui::OverviewPeriodsTab>()->built());
            QVERIFY(overview->tab<dovin::ui::OverviewPeriodsTab>()->noErasHint()->isHidden());
            QVERIFY(overview->tab<dovin::ui::OverviewPeriodsTab>()->plot()->isVisible());
            // An era before the first boundary is named "до" plus that date, and an unnamed
            // boundary's era is named "с" plus its date.
            QCOMPARE(PeriodNames(overview->tab<dovin::ui::OverviewPeriodsTab>()->table()->table()),
                     QStringList({QStringLiteral("до 01.01.2012"), QStringLiteral("Новая клавиатура"),
                                  QStringLiteral("с 01.06.2012")}));
            QVERIFY(main.dialogs.errors.isEmpty());
            // Closing is what the next block relies on to have written Files/1/Eras to the file.
            main.close();
        }
        {
            QSettings settings(settingsPath(), QSettings::IniFormat);
            // Each boundary is a key numbered from 1, holding the same "date=name" text that
            // EraBoundariesText writes.
            settings.beginGroup(QStringLiteral("Files/1/Eras"));
            QCOMPARE(settings.childKeys(), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
            QCOMPARE(settings.value(QStringLiteral("1")).toString(), QStringLiteral("01.01.2012=Новая клавиатура"));
            QCOMPARE(settings.value(QStringLiteral("2")).toString(), QStringLiteral("01.06.2012"));
            settings.endGroup();
            // A value written by hand that does not read is left out; one with a comma too.
            settings.setValue(QStringLiteral("Files/1/Eras/3"), QStringLiteral("31.02.2012=Нет такого дня"));
            settings.setValue(QStringLiteral("Files/1/Eras/4"), QStringLiteral("01.03.2012=a;b"));
            // A list value is not a single boundary text, and the result below shows it left out,
            // as are keys 3 and 4.
            settings.setValue(QStringLiteral("Files/1/Eras/5"), QStringList({QStringLiteral("01.04.2012"), QStringLiteral("01.05.2012")}));
            // Keys need not run on from the last one, and this date written the other way round is
            // still read, as "01.06.2011=Начало" below shows.
            settings.setValue(QStringLiteral("Files/1/Eras/10"), QStringLiteral("2011-06-01=Начало"));
        }
        MainWindow again(settingsPath());
        QVERIFY(again.open(kNormal));
        OverviewWindow* overview = again.openOverview();
        // The kept values come back sorted by date whatever their keys, and the dropped ones raise
        // no error dialog.
        QCOMPARE(QString::fromStdString(dovin::EraBoundariesText(overview->eras())),
                 QStringLiteral("01.06.2011=Начало,01.01.2012=Новая клавиатура,01.06.2012"));
        // Three boundaries give four choices: the stretch before the first boundary, at item 0,
        // plus one per boundary.
        QCOMPARE(overview->rangeBar()->eraBox()->count(), 4);
        QCOMPARE(overview->rangeBar()->eraBox()->itemText(0), QStringLiteral("до 01.06.2011"));
        QVERIFY(again.dialogs.errors.isEmpty());
    }

    // The save of the tab by eras writes what `dovin-export periods --by era --at …` with the
    // range's dates writes.
    void periodsSaveByErasWritesTheCommandsBytes() {
        // The reference is built outside the window from the same file, the same way the
        // command-line tool would build it.
        const auto command = AnalyseAsCommand(kNormal, dovin::Cp1251FromUtf8("все"));
        MainWindow main(settingsPath());
        QVERIFY(main.open(kNormal));
        OverviewWindow* overview = main.openOverview();
        overview->setEras(Eras(kEras));
        QComboBox* range = overview->rangeBar()->rangeBox();
        // The year is chosen before the range switches to kYear, so the range opens on 2012.
        overview->rangeBar()->yearBox()->setCurrentIndex(overview->rangeBar()->yearBox()->findData(2012));
        range->setCurrentIndex(OverviewRangeBar::kYear);
        ShowErasOnPeriods(overview);
        const QString path = dir->filePath(QStringLiteral("periods.csv"));
        // The queued path answers the save dialog, so the click writes to it without a real
        // dialog.
        main.dialogs.saves.push_back(path);
        QTest::mouseClick(overview->tab<dovin::ui::OverviewPeriodsTab>()->table()->saveButton(),
                          Qt::LeftButton);
        // The third field is left empty, so the selection is only the calendar year 2012.
        const dovin::AnalysedRaces year = dovin::SelectRaces(command->races, {Day("01.01.2012"), Day("31.12.2012"), {}});
        const dovin::Table expected =
            dovin::CareerTableNamed("periods").build(year, {{"by", "era"}, {"at", "01.01.2012=Новая клавиатура,01.06.2012"}});
        QCOMPARE(ReadBytes(path), Bytes(dovin::TableText(expected)));
        // The year begins on the first boundary, so no "до" era appears and only two periods
        // remain.
        QCOMPARE(PeriodNames(expected), QStringList({QStringLiteral("Новая клавиатура"), QStringLiteral("с 01.06.2012")}));
        QVERIFY2(main.dialogs.errors.isEmpty(), qPrintable(main.dialogs.errors.join('\n')));
    }

    void rangeBarEraSelectsTheEraDates_data() {
        QTest::addColumn<int>("era");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<QString>("kept");
        // -1 marks an open end in the from and to columns. In the era column, -1 is the stretch
        // before the first boundary, saved as "before".
        const qint64 open = -1;
        QTest::newRow("before the first boundary") << -1 << open << qint64(Day("31.12.2011")) << QStringLiteral("before");
        QTest::newRow("named") << 0 << qint64(Day("01.01.2012")) << qint64(Day("31.05.2012"))
                               << QStringLiteral("01.01.2012");
        QTest::newRow("the last") << 1 << qint64(Day("01.06.2012")) << open << QStringLiteral("01.06.2012");
    }
    void rangeBarEraSelectsTheEraDates() {
        QFETCH(int, era);
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        QFETCH(QString, kept);
        const auto command = AnalyseAsCommand(kNormal, dovin::Cp1251FromUtf8("все"));
        dovin::DateSelection dates;
        // Only the ends a row gives are set, so an open end leaves the selection unbounded on that
        // side.
        if (from >= 0)
            dates.from = from;
        if (to >= 0)
            dates.to = to;
        const dovin::AnalysedRaces expected = dovin::SelectRaces(command->races, dates);
        // The era must hold some races but not all of them, or the count comparison below would
        // not tell the era's dates apart from the whole file.
        QVERIFY(!expected.races.empty() && expected.races.size() < command->races.races.size());

        QString title;
        {
            MainWindow main(settingsPath());
            QVERIFY(main.open(kNormal));
            OverviewWindow* overview = main.openOverview();
            overview->setEras(Eras(kEras));
            OverviewRangeBar* bar = overview->rangeBar();
            // The era is picked before the range switches to kEra, so the first selection already
            // uses it.
            bar->eraBox()->setCurrentIndex(bar->eraBox()->findData(era));
            bar->rangeBox()->setCurrentIndex(OverviewRangeBar::kEra);
            QCoreApplication::processEvents();
            QVERIFY(bar->eraBox()->isVisible());
            QCOMPARE(overview->races().races.size(), expected.races.size());
            const auto [first, last] = Span(overview->races());
            QCOMPARE(Span(expected), std::make_pair(first, last));
            QVERIFY(from < 0 || first >= from);
            QVERIFY(to < 0 || last <= to);
            title = overview->windowTitle();
            main.close();
        }
        // After closing, the range is saved as "era" with the era's first boundary date, or
        // "before". Reopening restores the same selection, which the unchanged window title shows.
        QSettings settings(settingsPath(), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("Files/1/Range")).toString(), QStringLiteral("era"));
        QCOMPARE(settings.value(QStringLiteral("Files/1/RangeEra")).toString(), kept);
        MainWindow again(settingsPath());
        QVERIFY(again.open(kNormal));
        QCOMPARE(again.openOverview()->windowTitle(), title);
    }

    void clickOnABarMakesItsPeriodTheRange() {
        MainWindow main(settingsPath());
        QVERIFY(main.open(kNormal));
        OverviewWindow* overview = main.openOverview();
        overview->setEras(Eras(kEras));
        ShowErasOnPeriods(overview);
        OverviewPeriodsTab* periods = overview->tab<dovin::ui::OverviewPeriodsTab>();
        // A click in the middle of the second bar, "Новая клавиатура".
        QCOMPARE(periods->table()->table().rowCount(), 4);
        QCPBars* bars = periods->raceBars();
        // Half the bar's value puts the click inside the bar whatever its height.
        const QPoint middle(qRound(bars->keyAxis()->coordToPixel(1)),
                            qRound(bars->valueAxis()->coordToPixel(bars->data()->at(1)->value / 2)));
        QTest::mouseClick(periods->plot(), Qt::LeftButton, {}, middle);
        QCoreApplication::processEvents();
        QCOMPARE(overview->rangeBar()->rangeBox()->currentIndex(), int(OverviewRangeBar::kEra));
        // Era 0 is the named one, from 01.01.2012 to 31.05.2012.
        QCOMPARE(overview->rangeBar()->eraBox()->currentData().toInt(), 0);
        const auto [first, last] = Span(overview->races());
        QVERIFY(first >= Day("01.01.2012") && last <= Day("31.05.2012"));
        // Still by eras, now the one era.
        QVERIFY(overview->tab<dovin::ui::OverviewPeriodsTab>()->byEras());
        QCOMPARE(PeriodNames(overview->tab<dovin::ui::OverviewPeriodsTab>()->table()->table()),
                 QStringList({QStringLiteral("Новая клавиатура")}));

        // By month, a month's bar gives its dates.
        QComboBox* by = overview->tab<dovin::ui::OverviewPeriodsTab>()->periodSelector();
        by->setCurrentIndex(by->findData(QStringLiteral("month")));
        QCoreApplication::processEvents();
        // The range now starts on 01.01.2012, so by month row 0 is January and row 1 is February.
        QCOMPARE(PeriodNames(overview->tab<dovin::ui::OverviewPeriodsTab>()->table()->table()).value(1),
                 QStringLiteral("02.2012"));
        // Picking a month turns the range into from–to with the month's first and last day;
        // February 2012 ends on the 29th.
        overview->tab<dovin::ui::OverviewPeriodsTab>()->pickRow(1);
        QCoreApplication::processEvents();
        QCOMPARE(overview->rangeBar()->rangeBox()->currentIndex(), int(OverviewRangeBar::kFromTo));
        QCOMPARE(overview->rangeBar()->fromEdit()->date(), QDate(2012, 2, 1));
        QCOMPARE(overview->rangeBar()->toEdit()->date(), QDate(2012, 2, 29));
        QCOMPARE(PeriodNames(overview->tab<dovin::ui::OverviewPeriodsTab>()->table()->table()),
                 QStringList({QStringLiteral("02.2012")}));
        QVERIFY(main.dialogs.errors.isEmpty());
    }

    // Era 1 has no next era, so it is not a choice, and the selector below holds only two eras.
    void comparePresetPutsAnEraAgainstTheNext_data() {
        QTest::addColumn<int>("era");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // The open ends close at the first and the last race date.
        QTest::newRow("first against the named") << -1 << QStringLiteral("01.03.2011..31.12.2011")
                                                 << QStringLiteral("01.01.2012..31.05.2012");
        QTest::newRow("named against the last") << 0 << QStringLiteral("01.01.2012..31.05.2012")
                                                << QStringLiteral("01.06.2012..04.08.2012");
    }
    void comparePresetPutsAnEraAgainstTheNext() {
        QFETCH(int, era);
        QFETCH(QString, a);
        QFETCH(QString, b);
        MainWindow main(settingsPath());
        QVERIFY(main.open(kNormal));
        OverviewWindow* overview = main.openOverview();
        overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewCompareTab>());
        OverviewCompareTab* compare = overview->tab<dovin::ui::OverviewCompareTab>();
        // No eras are set yet, so the preset can only show its message.
        compare->presetSelector()->setCurrentIndex(OverviewCompareTab::EraAgainstNext);
        QCoreApplication::processEvents();
        // Without eras there is nothing to compare, and it says where they are set.
        QVERIFY(compare->message()->isVisible());
        QVERIFY(compare->message()->text().contains(QStringLiteral("«Периоды»")));

        // setEras rebuilds the tabs: the pointer is fetched again, and the preset is back at
        // LastThirtyDays, so it has to be chosen once more.
        overview->setEras(Eras(kEras));
        compare = overview->tab<dovin::ui::OverviewCompareTab>();
        QCOMPARE(compare->presetSelector()->currentIndex(), int(OverviewCompareTab::LastThirtyDays));
        compare->presetSelector()->setCurrentIndex(OverviewCompareTab::EraAgainstNext);
        QVERIFY(compare->eraSelector()->isVisible());
        QCOMPARE(compare->eraSelector()->count(), 2);
        compare->eraSelector()->setCurrentIndex(compare->eraSelector()->findData(era));
        QCoreApplication::processEvents();
        QCOMPARE(compare->stretchA(), a);
        QCOMPARE(compare->stretchB(), b);
        QVERIFY(compare->message()->isHidden());
        const auto command = AnalyseAsCommand(kNormal, dovin::Cp1251FromUtf8("все"));
        // The tab's table must match, byte for byte, the command's "compare" table built over the
        // whole career with the same two date stretches.
        QCOMPARE(Bytes(dovin::TableText(compare->table()->table())),
                 Bytes(dovin::TableText(dovin::CareerTableNamed("compare").build(
                     command->races, {{"a", a.toStdString()}, {"b", b.toStdString()}}))));
        QVERIFY(main.dialogs.errors.isEmpty());
    }
};

// Runs every private slot of the class, with init() before and cleanup() after each.
QTEST_MAIN(TestOverviewEras)
#include "test_overview_eras.moc"
