// The overview's charts: the context menu every chart has and what its actions do, the
// distribution's percentile labels above the bars, the calendar's legend, outside days,
// outline and the streaks beside it, and how labels on one line move apart.
#include <QContextMenuEvent>
#include <QDir>
#include <QTabWidget>
#include <QtTest>

#include "CalendarShades.h"
#include "ChartMenu.h"
#include "LabelSpread.h"
#include "OverviewCalendarTab.h"
#include "OverviewCompareTab.h"
#include "OverviewDistributionTab.h"
#include "OverviewFormTab.h"
#include "OverviewHeatmap.h"
#include "OverviewPeriodsTab.h"
#include "OverviewTestSupport.h"
#include "PictureProbe.h"
#include "StepTicker.h"
#include "UiTexts.h"

using namespace overview_test;
using dovin::ui::OverviewWindow;
using dovin::ui::PlotMenu;

namespace {

// Builds the label's pixel box from its top-left and bottom-right anchors; normalized() gives a
// positive width and height whichever corner lies higher on the screen.
QRectF TextRect(const QCPItemText* text) {
    return QRectF(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition()).normalized();
}

// Treats the bar width as key coordinates and spans it from the value down to 0. A bar at key 400
// with width 10 covers keys 395 to 405. Normalizing matters because pixel y grows downward, so a
// positive value's pixel lies above the pixel of 0.
QRectF BarRect(const QCPBars* bars, double key, double value) {
    const QCPAxis* keys = bars->keyAxis();
    const QCPAxis* values = bars->valueAxis();
    return QRectF(QPointF(keys->coordToPixel(key - bars->width() / 2), values->coordToPixel(value)),
                  QPointF(keys->coordToPixel(key + bars->width() / 2), values->coordToPixel(0)))
        .normalized();
}

// Linear search that compares each day's Cp1251 date text, converted, with the date given. It
// returns nullptr when no day of the year carries that text.
const dovin::CalendarDay* DayDated(const dovin::CalendarYear& year, const QString& date) {
    for (const dovin::CalendarDay& day : year.days)
        if (dovin::ui::FromCp1251(day.dateText) == date)
            return &day;
    return nullptr;
}

// How many pixels of a colour lie in a rectangle of a picture.
int PixelsOf(const QImage& picture, const QRect& area, const QColor& colour) {
    // QRect's right() and bottom() are inclusive, hence the <= bounds. Points outside the picture
    // are skipped, so an area that runs past the widget's edges, such as the widened ring below,
    // counts only what lies inside. Colours must match exactly.
    int found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.rect().contains(x, y) && picture.pixelColor(x, y) == colour)
                ++found;
    return found;
}

}  // namespace

// Each test function gets a fresh temporary folder from init(), so the settings file and saved
// pictures of one test never reach the next.
class TestOverviewCharts : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Each MainWindow in these tests reads and writes its settings here, inside the per-test
    // folder.
    QString settingsPath() const { return dir->filePath(QStringLiteral("Settings.ini")); }

  private slots:
    // Runs before every test function, and before every data row of a data-driven one.
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    // Deleting the QTemporaryDir removes the folder and every file the test wrote into it.
    void cleanup() { dir.reset(); }

    // Every chart of every tab opens the main chart's menu, and its save writes a PNG of the
    // chart through the safe writer: titled with the tab, the file and the range, with a legend
    // of its named graphs, without the pointer's cursor; the chart on the screen stays as it was.
    // The value ranges that were rounded into repeated labels: the comparison's histogram of
    // shares (0, 3, 5, 8 … for a step of 2.5), the warm-up's −2 … 2 (2, 1, 1, 0 …), the eras'
    // 656 … 657 (657, 657, 656 …). Every label differs and reads back as its tick.
    void tickLabelsNeverRepeat() {
        // The parent owns the plot, so the plot goes when the function returns. Only the axis's
        // tick and label behaviour as OverviewPlot sets it up is exercised, with no data.
        QWidget parent;
        QCustomPlot* plot = dovin::ui::OverviewPlot(&parent);
        plot->resize(500, 400);
        const QLocale russian(QLocale::Russian, QLocale::Russia);
        // Besides the three ranges named above, a plain 0…40, a small one around zero and a wide
        // one across zero.
        const QCPRange ranges[] = {{0, 15.5}, {-2.3, 2.2}, {655.8, 657.1}, {0, 40}, {-0.04, 0.03}, {-85, 60}};
        for (const QCPRange& range : ranges) {
            plot->yAxis->setRange(range);
            plot->replot();
            // Ticks and labels exist only after replot(), and the two vectors pair up index by
            // index.
            const QVector<QString> labels = plot->yAxis->tickVectorLabels();
            const QVector<double> ticks = plot->yAxis->tickVector();
            const QString where = QStringLiteral("%1 … %2: %3").arg(range.lower).arg(range.upper).arg(
                QStringList(labels.begin(), labels.end()).join(QLatin1Char(' ')));
            QVERIFY2(labels.size() >= 3, qPrintable(where));
            // A set drops duplicates, so equal sizes mean no two labels read the same.
            QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
            for (int i = 0; i < labels.size(); ++i) {
                bool read = false;
                // Read back with the Russian locale, because the labels use a decimal comma. A
                // match within 1e-9 shows that each label carries enough decimals for its tick.
                const double value = russian.toDouble(labels[i], &read);
                QVERIFY2(read && std::abs(value - ticks[i]) < 1e-9, qPrintable(where));
            }
        }
        // The decimals follow the step: 2.5 needs one, 0.25 two, 50 none and 0.1 one.
        QCOMPARE(dovin::ui::DecimalsForStep(2.5), 1);
        QCOMPARE(dovin::ui::DecimalsForStep(0.25), 2);
        QCOMPARE(dovin::ui::DecimalsForStep(50), 0);
        QCOMPARE(dovin::ui::DecimalsForStep(0.1), 1);
    }

    void everyChartHasTheChartMenu() {
        MainWindow main(settingsPath());
        QVERIFY(main.open(QStringLiteral(DOVIN_SAMPLES_DIR "/beginner.csv")));
        OverviewWindow* overview = main.openOverview();
        QVERIFY(overview != nullptr);
        int charts = 0;
        // Each tab is made current and events are processed before its charts are searched, so
        // that a tab which builds or lays out when shown has its plots in place.
        for (int i = 0; i < overview->tabs()->count(); ++i) {
            overview->tabs()->setCurrentIndex(i);
            QCoreApplication::processEvents();
            for (QCustomPlot* plot : overview->tabs()->widget(i)->findChildren<QCustomPlot*>()) {
                ++charts;
                const QString where =
                    overview->tabs()->tabText(i) + QStringLiteral(" #") + QString::number(charts);
                // The menu is found through the plot. Later steps rely on this action order: index
                // 0 saves and index 2 shows all.
                PlotMenu* menu = PlotMenu::of(plot);
                QVERIFY2(menu != nullptr, qPrintable(where));
                QStringList names;
                for (const QAction* action : menu->actions())
                    names << action->text();
                QCOMPARE(names, (QStringList{dovin::ui::texts::kSaveChartImage,
                                             dovin::ui::texts::kCopyChartImage, dovin::ui::texts::kShowAll}));

                // A keyboard-kind context-menu request at the plot's centre, sent directly.
                // QTRY_VERIFY keeps polling because the menu may appear only after further events.
                QContextMenuEvent request(QContextMenuEvent::Keyboard, plot->rect().center(),
                                          plot->mapToGlobal(plot->rect().center()));
                QCoreApplication::sendEvent(plot, &request);
                QTRY_VERIFY2(menu->isVisible(), qPrintable(where));
                menu->close();

                // On the form chart a cursor is placed in the middle of the axis rect, so the
                // saved picture can be checked for leaving it out.
                auto* form = dynamic_cast<dovin::ui::OverviewFormTab*>(overview->tabs()->widget(i));
                if (form != nullptr)
                    form->moveCursor(plot->axisRect()->rect().center().x(), plot->axisRect()->rect().center().y());
                // The probe's seen entries record the title, legend, cursor and layout row count
                // of the pictures drawn on this plot.
                auto* probe = new PictureProbe(plot);
                plot->replot();  // the layout the screen shows at rest
                // The layout at rest is captured so that, after the save, the screen can be
                // compared with it.
                const int rows = plot->plotLayout()->rowCount();
                const bool legend = plot->legend->visible();
                const QRect area = plot->axisRect()->rect();
                // Cleared so that seen holds only what the save itself draws.
                probe->seen.clear();

                const QString path = dir->filePath(QStringLiteral("chart%1.png").arg(charts));
                // Queues the path the scripted save dialog answers with; action 0 then saves to
                // it.
                main.dialogs.saves.push_back(path);
                menu->actions()[0]->trigger();
                QVERIFY2(main.dialogs.errors.isEmpty(), qPrintable(main.dialogs.errors.join('\n')));
                // At least two pictures are expected. The first is the saved one. The last, drawn
                // afterwards, must have the row count the screen had before.
                QVERIFY2(probe->seen.size() >= 2, qPrintable(where));
                PictureProbe::Seen picture = probe->seen.front();
                // The saved title's lines, joined with kTitleJoint, must equal the window title
                // with the overview caption replaced by this tab's name.
                QCOMPARE(picture.title.replace(QLatin1Char('\n'), dovin::ui::texts::kTitleJoint),
                         overview->windowTitle().replace(dovin::ui::texts::kOverviewCaption,
                                                         overview->tabs()->tabText(i)));
                QVERIFY2(picture.title.contains(QStringLiteral("beginner.csv")), qPrintable(where));
                QVERIFY2(!picture.cursorDrawn, qPrintable(where));
                // Only the sparkline is exempt from needing a legend.
                if (plot->objectName() != QStringLiteral("dashboardSparkline"))
                    QVERIFY2(!picture.legend.isEmpty(), qPrintable(where));
                // The form chart's legend lists exactly LineCount entries.
                if (form != nullptr)
                    QCOMPARE(picture.legend.size(), int(dovin::ui::OverviewFormTab::LineCount));
                QCOMPARE(probe->seen.back().rows, rows);
                QCOMPARE(plot->legend->visible(), legend);
                QVERIFY2(plot->axisRect()->rect() == area, qPrintable(where));
                const QImage saved(path);
                QVERIFY2(!saved.isNull(), qPrintable(where));
                // The file has the plot's pixel size and starts with the PNG signature bytes.
                QCOMPARE(saved.size(), plot->size());
                QVERIFY(ReadBytes(path).startsWith("\x89PNG"));
            }
        }
        // Form, periods, sessions, hours, weekdays, the histogram, the deviation, the comparison.
        QVERIFY(charts >= 8);
    }

    // A save that cannot be written says so, names the file and leaves the old one whole.
    void aFailedChartSaveKeepsTheOldFile_data() {
        // Three ways the save can fail: a parent folder that does not exist, an extension with no
        // picture writer, and a path already taken by a folder.
        QTest::addColumn<QString>("name");
        QTest::newRow("a folder that is not there") << QStringLiteral("missing/chart.png");
        QTest::newRow("an unknown picture format") << QStringLiteral("chart.bmp");
        QTest::newRow("a folder in the file's place") << QStringLiteral("taken.png");
    }
    void aFailedChartSaveKeepsTheOldFile() {
        QFETCH(QString, name);
        MainWindow main(settingsPath());
        OverviewWindow* overview = OpenTwelve(main, *dir);
        QVERIFY(overview != nullptr);
        // The folder named taken.png blocks that target. The file chart.bmp holding "old" is what
        // the bmp row would overwrite.
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("taken.png")));
        QFile old(dir->filePath(QStringLiteral("chart.bmp")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();

        PlotMenu* menu = PlotMenu::of(overview->tab<dovin::ui::OverviewFormTab>()->plot());
        QVERIFY(menu != nullptr);
        const QString path = dir->filePath(name);
        main.dialogs.saves.push_back(path);
        // Exactly one error must be reported, and it must name the file. The old bytes and the
        // blocking folder must remain as they were in every row.
        menu->actions()[0]->trigger();
        QCOMPARE(main.dialogs.errors.size(), 1);
        QVERIFY2(main.dialogs.errors[0].contains(QFileInfo(path).fileName()),
                 qPrintable(main.dialogs.errors[0]));
        QCOMPARE(ReadBytes(dir->filePath(QStringLiteral("chart.bmp"))), QByteArray("old"));
        QVERIFY(QFileInfo(dir->filePath(QStringLiteral("taken.png"))).isDir());
    }

    // "Show all" brings a moved chart back to the view its double-click shows.
    void showAllRestoresTheFullView() {
        MainWindow main(settingsPath());
        QVERIFY(main.open(QStringLiteral(DOVIN_SAMPLES_DIR "/beginner.csv")));
        OverviewWindow* overview = main.openOverview();
        QVERIFY(overview != nullptr);
        const std::pair<QWidget*, QCustomPlot*> charts[] = {
            {overview->tab<dovin::ui::OverviewFormTab>(),
             overview->tab<dovin::ui::OverviewFormTab>()->plot()},
            {overview->tab<dovin::ui::OverviewPeriodsTab>(),
             overview->tab<dovin::ui::OverviewPeriodsTab>()->plot()},
            {overview->tab<dovin::ui::OverviewDistributionTab>(),
             overview->tab<dovin::ui::OverviewDistributionTab>()->histogram()},
            {overview->tab<dovin::ui::OverviewDistributionTab>(),
             overview->tab<dovin::ui::OverviewDistributionTab>()->deviationPlot()},
            {overview->tab<dovin::ui::OverviewCompareTab>(),
             overview->tab<dovin::ui::OverviewCompareTab>()->plot()},
        };
        for (const auto& [tab, plot] : charts) {
            overview->tabs()->setCurrentWidget(tab);
            QCoreApplication::processEvents();
            const QString where = overview->tabs()->tabText(overview->tabs()->indexOf(tab));
            // The double-click sets the full view, whose ranges are read as the reference that
            // show all must restore.
            QTest::mouseDClick(plot, Qt::LeftButton, {}, plot->axisRect()->rect().center());
            const QCPRange full = plot->xAxis->range();
            const QCPRange values = plot->yAxis->range();
            // Narrows x to the 40–50 % slice of the full range and widens y by 50 on each side
            // before triggering action 2.
            plot->xAxis->setRange(full.lower + full.size() * 0.4, full.lower + full.size() * 0.5);
            plot->yAxis->setRange(values.lower - 50, values.upper + 50);
            plot->replot();
            PlotMenu::of(plot)->actions()[2]->trigger();
            QVERIFY2(std::abs(plot->xAxis->range().lower - full.lower) < 1e-9, qPrintable(where));
            QVERIFY2(std::abs(plot->xAxis->range().upper - full.upper) < 1e-9, qPrintable(where));
            // On the value axis only the upper end is compared with the full view.
            QVERIFY2(std::abs(plot->yAxis->range().upper - values.upper) < 1e-9, qPrintable(where));
        }
    }

    // The twelve races put the median and P90 both at 400: their labels would fall on one
    // another. At both window sizes each label lies in the margin above the bars, apart from
    // the others and in the markers' order.
    void percentileLabelsSitAboveTheBars_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1600 × 1000") << QSize(1600, 1000);
        QTest::newRow("800 × 500") << QSize(800, 500);
    }
    void percentileLabelsSitAboveTheBars() {
        QFETCH(QSize, size);
        MainWindow main(settingsPath());
        OverviewWindow* overview = OpenTwelve(main, *dir);
        QVERIFY(overview != nullptr);
        overview->resize(size);
        overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewDistributionTab>());
        QCoreApplication::processEvents();
        auto* tab = overview->tab<dovin::ui::OverviewDistributionTab>();
        tab->histogram()->replot();
        // The inner rect holds the bars; the outer rect adds the margins around it where the
        // labels belong.
        const QRect inner = tab->histogram()->axisRect()->rect();
        const QRect outer = tab->histogram()->axisRect()->outerRect();
        std::vector<QRectF> labels;
        // Three markers with labels, indexes 0 to 2, expected left to right.
        for (int k = 0; k < 3; ++k) {
            QVERIFY(tab->markerText(k)->visible());
            const QRectF label = TextRect(tab->markerText(k));
            // A 0.5 px tolerance absorbs rounding between the label's anchors and the integer axis
            // rect.
            QVERIFY2(label.bottom() <= inner.top() + 0.5, qPrintable(tab->markerText(k)->text()));
            QVERIFY(QRectF(outer).contains(label));
            QVERIFY2(label.left() >= inner.left() - 0.5 && label.right() <= inner.right() + 0.5,
                     qPrintable(QStringLiteral("%1 to %2 in %3 to %4, plot %5")
                                    .arg(label.left())
                                    .arg(label.right())
                                    .arg(inner.left())
                                    .arg(inner.right())
                                    .arg(tab->histogram()->width())));
            // The label must miss every bar, each measured with BarRect from its key and value.
            for (auto it = tab->bins()->data()->constBegin(); it != tab->bins()->data()->constEnd(); ++it)
                QVERIFY(!label.intersects(BarRect(tab->bins(), it->key, it->value)));
            // Each label must miss every earlier one and lie further right, which keeps the
            // markers' order.
            for (const QRectF& before : labels) {
                QVERIFY(!label.intersects(before));
                QVERIFY(label.left() > before.left());
            }
            labels.push_back(label);
        }
        // A marker moved out of sight takes its label along.
        tab->histogram()->xAxis->setRange(350, 420);
        tab->histogram()->replot();
        QVERIFY(!tab->markerText(0)->visible());
        QVERIFY(tab->markerText(1)->visible());
    }

    void labelsMoveApartAsAGroup_data() {
        QTest::addColumn<std::vector<double>>("anchors");
        QTest::addColumn<std::vector<double>>("widths");
        QTest::addColumn<double>("to");
        QTest::addColumn<std::vector<double>>("lefts");
        // Labels already apart are each centred on their anchor: 100 − 40/2 = 80 and 300 − 20 =
        // 280.
        QTest::newRow("apart: each centred on its anchor")
            << std::vector<double>{100, 300} << std::vector<double>{40, 40} << 1000.0
            << std::vector<double>{80, 280};
        // A group sits where the mean of its label centres equals the mean of its anchors. The
        // centres are L+20, L+64 and L+108, with mean L+64 = 500, so L = 436, and the gap of 4
        // gives 480 and 524.
        QTest::newRow("three at one anchor: centred as a group")
            << std::vector<double>{500, 500, 500} << std::vector<double>{40, 40, 40} << 1000.0
            << std::vector<double>{436, 480, 524};
        // The centres are L+20 and L+44+30, with mean L+47 = 100, so L = 53. The second label
        // starts at 53+40+4 = 97.
        QTest::newRow("two of other widths at one anchor")
            << std::vector<double>{100, 100} << std::vector<double>{40, 60} << 1000.0
            << std::vector<double>{53, 97};
        // Alone, the pair at 150 would start at 108 and overlap the first label (80…120 plus the
        // gap). The three merge: mean anchor 400/3 = L+64, so L = 208/3.
        QTest::newRow("a group pushed into its neighbour takes it along")
            << std::vector<double>{100, 150, 150} << std::vector<double>{40, 40, 40} << 1000.0
            << std::vector<double>{208.0 / 3, 208.0 / 3 + 44, 208.0 / 3 + 88};
        // The pair's mean anchor of 11 would put L at −31, so the group is clamped to start at the
        // left end, 0.
        QTest::newRow("held at the left end") << std::vector<double>{10, 12} << std::vector<double>{40, 40}
                                              << 1000.0 << std::vector<double>{0, 44};
        // The mean anchor of 192.5 would give L = 150.5 and a right edge of 234.5 beyond 200.
        // Clamping to the right end gives 200 − 84 = 116.
        QTest::newRow("held at the right end") << std::vector<double>{190, 195} << std::vector<double>{40, 40}
                                               << 200.0 << std::vector<double>{116, 160};
        // Together with the gap the labels need 124 px in a room of 100, so they start at the left
        // end: 0 and 64.
        QTest::newRow("wider than the room: from the left end")
            << std::vector<double>{50, 50} << std::vector<double>{60, 60} << 100.0
            << std::vector<double>{0, 64};
        QTest::newRow("none") << std::vector<double>{} << std::vector<double>{} << 100.0
                              << std::vector<double>{};
    }
    void labelsMoveApartAsAGroup() {
        QFETCH(std::vector<double>, anchors);
        QFETCH(std::vector<double>, widths);
        QFETCH(double, to);
        QFETCH(std::vector<double>, lefts);
        // As the rows' numbers show, the arguments after the widths act as the gap between labels
        // and the left and right ends of the room.
        const std::vector<double> placed = dovin::ui::SpreadLabels(anchors, widths, 4, 0, to);
        QCOMPARE(placed.size(), lefts.size());
        for (std::size_t i = 0; i < lefts.size(); ++i)
            QVERIFY2(std::abs(placed[i] - lefts[i]) < 1e-9,
                     qPrintable(QStringLiteral("%1: %2, not %3").arg(i).arg(placed[i]).arg(lefts[i])));
    }

    // Each row gives the busiest day's count and the legend's texts and shades; shade 0 is
    // reserved for days without races.
    void legendSaysWhatEachShadeStandsFor_data() {
        QTest::addColumn<qint64>("busiest");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("shades");
        QTest::newRow("a year without races") << qint64(0) << QStringList{"0"} << QList<int>{0};
        // With a busiest count of 1, ceil(4 · 1 / 1) = 4, so the single count takes the darkest
        // shade.
        QTest::newRow("one race at most: only the darkest")
            << qint64(1) << QStringList{"0", "1"} << QList<int>{0, 4};
        // ceil(4 · 1/2) = 2 and ceil(4 · 2/2) = 4, so no count maps to shades 1 or 3 and neither
        // appears.
        QTest::newRow("two: the first and third quarters hold no count")
            << qint64(2) << QStringList{"0", "1", "2"} << QList<int>{0, 2, 4};
        QTest::newRow("four: one count a shade")
            << qint64(4) << QStringList{"0", "1", "2", "3", "4"} << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("five") << qint64(5) << QStringList{"0", "1", "2", "3", "4–5"}
                              << QList<int>{0, 1, 2, 3, 4};
        // Counts 1–2 give ceil(0.4…0.8) = 1, 3–5 give 2, 6–7 give ceil(2.4…2.8) = 3, and 8–10 give
        // 4.
        QTest::newRow("ten") << qint64(10) << QStringList{"0", "1–2", "3–5", "6–7", "8–10"}
                             << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("a hundred") << qint64(100) << QStringList{"0", "1–25", "26–50", "51–75", "76–100"}
                                   << QList<int>{0, 1, 2, 3, 4};
    }
    void legendSaysWhatEachShadeStandsFor() {
        QFETCH(qint64, busiest);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, shades);
        QStringList gotTexts;
        QList<int> gotShades;
        for (const dovin::ui::ShadeLegendEntry& entry : dovin::ui::ShadeLegend(busiest)) {
            gotTexts << entry.text;
            gotShades << entry.shade;
        }
        QCOMPARE(gotTexts, texts);
        QCOMPARE(gotShades, shades);
    }

    // Every count of races gets the shade whose legend entry holds it, as the year is built.
    void legendRangesHoldTheCountsOfTheirShade() {
        for (std::int64_t busiest = 1; busiest <= 60; ++busiest) {
            const std::vector<dovin::ui::ShadeLegendEntry> legend = dovin::ui::ShadeLegend(busiest);
            for (std::int64_t races = 1; races <= busiest; ++races) {
                // Integer ceiling of 4 · races / busiest. For 3 of 10: (12 + 9) / 10 = 2.
                const int shade = static_cast<int>((4 * races + busiest - 1) / busiest);
                int holding = 0;
                for (const dovin::ui::ShadeLegendEntry& entry : legend)
                    if (races >= entry.least && races <= entry.most) {
                        ++holding;
                        QCOMPARE(entry.shade, shade);
                    }
                // Exactly one entry per count means the legend's ranges neither overlap nor leave
                // a count out, for every busiest count up to 60.
                QVERIFY2(holding == 1, qPrintable(QStringLiteral("%1 of %2").arg(races).arg(busiest)));
            }
        }
    }

    // Days are numbers compared with the first and last race days; both end days count as among
    // the races.
    void daysArePlacedAgainstTheRaces_data() {
        QTest::addColumn<qint64>("day");
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");
        QTest::addColumn<int>("place");
        const int before = static_cast<int>(dovin::ui::DayPlace::BeforeFirstRace);
        const int among = static_cast<int>(dovin::ui::DayPlace::AmongRaces);
        const int after = static_cast<int>(dovin::ui::DayPlace::AfterLastRace);
        QTest::newRow("the day before the first race") << qint64(99) << qint64(100) << qint64(200) << before;
        QTest::newRow("the first race's day") << qint64(100) << qint64(100) << qint64(200) << among;
        QTest::newRow("between, without races or with") << qint64(150) << qint64(100) << qint64(200) << among;
        QTest::newRow("the last race's day") << qint64(200) << qint64(100) << qint64(200) << among;
        QTest::newRow("the day after the last race") << qint64(201) << qint64(100) << qint64(200) << after;
        QTest::newRow("races on one day only") << qint64(100) << qint64(100) << qint64(100) << among;
        // A day far before a range whose first and last race fall on the same day.
        QTest::newRow("long before") << qint64(-5000) << qint64(100) << qint64(100) << before;
    }
    void daysArePlacedAgainstTheRaces() {
        QFETCH(qint64, day);
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        QFETCH(int, place);
        QCOMPARE(static_cast<int>(dovin::ui::PlaceOfDay(day, first, last)), place);
    }

    // The range runs from 03.03.2011 to 07.03.2011: the days around it are hatched, a day
    // without races inside it is not; a click on a day with races outlines it.
    void calendarShowsOutsideDaysTheClickedDayAndTheLegend() {
        MainWindow main(settingsPath());
        OverviewWindow* overview = OpenTwelve(main, *dir);
        QVERIFY(overview != nullptr);
        overview->resize(1600, 1000);
        overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewCalendarTab>());
        QCoreApplication::processEvents();
        dovin::ui::OverviewHeatmap* heatmap = overview->tab<dovin::ui::OverviewCalendarTab>()->heatmap();
        // The year, the colours and the cell rects all come from the heatmap itself, so the pixel
        // checks follow its own drawing.
        const dovin::CalendarYear& year = *heatmap->year();
        const QColor empty = dovin::ui::OverviewHeatmap::shadeColour(0);
        const QColor outline = dovin::ui::OverviewHeatmap::outlineColour();
        // Dereferences the found day, so only dates of the shown year are passed here.
        auto cellOf = [&](const char* date) {
            const dovin::CalendarDay* day = DayDated(year, QString::fromUtf8(date));
            return heatmap->cellRect(day->column, day->row);
        };
        // Grabs the widget anew on each call, so pictures taken after a click show the new state.
        auto picture = [&] { return heatmap->grab().toImage(); };

        const QImage before = picture();
        // Days outside the range show no plain empty shade but do show hatch pixels; the list
        // reaches the year's last day.
        for (const char* outside : {"01.03.2011", "02.03.2011", "08.03.2011", "31.12.2011"}) {
            QCOMPARE(PixelsOf(before, cellOf(outside), empty), 0);
            QVERIFY(PixelsOf(before, cellOf(outside), dovin::ui::OverviewHeatmap::outsideHatch().color()) >
                    0);
        }
        // 04.03.2011 has no races but lies inside the range, so its whole cell is the empty shade,
        // with no hatch and no outline.
        const QRect inside = cellOf("04.03.2011");
        QCOMPARE(PixelsOf(before, inside, empty), inside.width() * inside.height());
        const QRect clicked = cellOf("05.03.2011");
        // Widened by 2 px on every side to take in an outline drawn around the cell. Before any
        // click it holds no outline pixels.
        const QRect ring = clicked.adjusted(-2, -2, 2, 2);
        QCOMPARE(PixelsOf(before, ring, outline), 0);

        QTest::mouseClick(heatmap, Qt::LeftButton, {}, clicked.center());
        QCOMPARE(heatmap->selectedDay(), DayDated(year, QStringLiteral("05.03.2011"))->dayNumber);
        // At least twice the cell's width in outline pixels, about as much as its top and bottom
        // edges would give.
        QVERIFY(PixelsOf(picture(), ring, outline) >= 2 * clicked.width());
        // A day without races selects nothing and keeps the outline where it was.
        QTest::mouseClick(heatmap, Qt::LeftButton, {}, inside.center());
        QCOMPARE(heatmap->selectedDay(), DayDated(year, QStringLiteral("05.03.2011"))->dayNumber);

        // The legend under the grid, within the widget.
        const QRect legend = heatmap->legendRect();
        // Row 6 is the grid's seventh and lowest row, so the legend must start below it.
        QVERIFY(legend.top() > heatmap->cellRect(0, 6).bottom());
        QVERIFY(heatmap->rect().contains(legend));
    }

    void streaksSitBesideTheYearWhereThereIsRoom_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("beside");
        // At 1600 × 1000 the streaks table fits to the right of the year; at 800 × 500 it goes
        // below.
        QTest::newRow("1600 × 1000") << QSize(1600, 1000) << true;
        QTest::newRow("800 × 500") << QSize(800, 500) << false;
    }
    void streaksSitBesideTheYearWhereThereIsRoom() {
        QFETCH(QSize, size);
        QFETCH(bool, beside);
        MainWindow main(settingsPath());
        OverviewWindow* overview = OpenTwelve(main, *dir);
        QVERIFY(overview != nullptr);
        overview->resize(size);
        overview->tabs()->setCurrentWidget(overview->tab<dovin::ui::OverviewCalendarTab>());
        QCoreApplication::processEvents();
        auto* tab = overview->tab<dovin::ui::OverviewCalendarTab>();
        QCOMPARE(tab->streaksBeside(), beside);
        const QRect year = tab->heatmap()->geometry();
        const QRect streaks = tab->streaksTable()->geometry();
        // In either placement the table must not overlap the year, and the legend must stay within
        // the heatmap.
        QVERIFY(!year.intersects(streaks));
        if (beside)
            QVERIFY(streaks.left() > year.right());
        else
            QVERIFY(streaks.top() > year.bottom());
        QVERIFY(tab->heatmap()->rect().contains(tab->heatmap()->legendRect()));
    }
};

// QTEST_MAIN creates the application and runs the private slots. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestOverviewCharts)
#include "test_overview_charts.moc"
