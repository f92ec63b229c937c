// Every window opens inside the available area of its screen, on a desktop of an 800 × 500
// screen with a 1600 × 1000 one to its right; what fits stays where it was put.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QDialog>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include "CenteredPlacement.h"
#include "OverviewTestSupport.h"
#include "Unit2.h"
#include "Unit3.h"
#include "WindowPlace.h"

// Registers std::optional<QRect> with the meta-type system, so QTest::addColumn and QFETCH can
// carry it as the expected column of besideTakesTheRoomLeftWhereItIsEnough_data.
Q_DECLARE_METATYPE(std::optional<QRect>)

using dovin::ui::WindowPlace;
using namespace overview_test;

namespace {

// These are the available areas the test expects: the small screen at the origin and the large one
// starting at x 800, directly to its right.
const QRect kSmall(0, 0, 800, 500);
const QRect kLarge(800, 0, 1600, 1000);

// QRect::contains with a rectangle is true only when the whole frame, decoration included, lies
// within the area; a frame touching the area's edge still counts.
bool Inside(const QRect& frame, const QRect& screen) {
    return screen.contains(frame);
}

QString Describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The frame of the modal window that `open` shows, closed again once it shows.
QRect FrameOfModal(const std::function<void()>& open) {
    // Stays null when open() shows no modal window, and the callers check for that with isNull.
    QRect frame;
    QTimer poll;
    // The timer fires inside the nested event loop that the modal window runs while open() blocks.
    // It waits for a visible modal widget, takes its frame and closes it, which ends that loop so
    // open() returns; that is why the timer is started before open().
    QObject::connect(&poll, &QTimer::timeout, [&frame, &poll] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible())
            return;
        poll.stop();
        frame = modal->frameGeometry();
        modal->close();
    });
    poll.start(10);
    open();
    return frame;
}

}  // namespace

// Each test gets a new temporary directory from init, so a place written to Settings.ini by one
// test never reaches the next.
class TestWindowPlace : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QString settingsPath() const { return dir->filePath(QStringLiteral("Settings.ini")); }
    // Writes the frame top-left and client size for the main window to read when it is
    // constructed, so it is called before MainWindow is made. The QSettings destructor writes the
    // file when s goes out of scope.
    void keepMainPlace(const QRect& place) {
        QSettings s(settingsPath(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Position/X"), place.x());
        s.setValue(QStringLiteral("Position/Y"), place.y());
        s.setValue(QStringLiteral("Position/W"), place.width());
        s.setValue(QStringLiteral("Position/H"), place.height());
    }
    QString twelve() const { return WriteStats(*dir, QStringLiteral("twelve.csv"), TwelveOfSixteen()); }

  private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    void cleanup() { dir.reset(); }

    // Checks the premise of the other tests: exactly two screens, whose available geometries
    // (panels excluded) equal kSmall and kLarge.
    void theDesktopIsASmallScreenBesideALargeOne() {
        QList<QRect> areas;
        for (const QScreen* screen : QGuiApplication::screens())
            areas << screen->availableGeometry();
        QCOMPARE(areas.size(), 2);
        QVERIFY(areas.contains(kSmall));
        QVERIFY(areas.contains(kLarge));
    }

    // Frames of 4 × 30 pixels around the client area.
    void fitInsideKeepsWhatFitsAndShrinksWhatDoesNot_data() {
        // With the 4 × 30 frame used below, the frame is 4 wider and 30 taller than the client
        // size held here.
        QTest::addColumn<QRect>("wanted");  // frame top-left, client size
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("fitted");
        const QRect screen(0, 0, 800, 500);
        QTest::newRow("fits: unchanged") << QRect(10, 20, 600, 400) << screen << QRect(10, 20, 600, 400);
        QTest::newRow("fits exactly") << QRect(0, 0, 796, 470) << screen << QRect(0, 0, 796, 470);
        // The frame is 604 wide, so its right edge at 1104 passes 800; it moves left to 800 − 604
        // = 196 and keeps its size.
        QTest::newRow("off the right: moved") << QRect(500, 20, 600, 400) << screen << QRect(196, 20, 600, 400);
        QTest::newRow("above the top: moved down") << QRect(10, -50, 600, 400) << screen << QRect(10, 0, 600, 400);
        // A 894 × 730 frame cannot fit 800 × 500, so it goes to the corner and the client shrinks
        // to 800 − 4 by 500 − 30.
        QTest::newRow("too wide and tall: shrunk to the area")
            << QRect(220, 115, 890, 700) << screen << QRect(0, 0, 796, 470);
        // The 1004 × 730 frame runs past 2400 and 1000, so it is pulled back to 2400 − 1004 = 1396
        // and 1000 − 730 = 270.
        QTest::newRow("a second screen's area")
            << QRect(2300, 900, 1000, 700) << QRect(800, 0, 1600, 1000) << QRect(1396, 270, 1000, 700);
        // The area starts at 30 and is 470 tall, so the 510-tall frame moves down to 30 and its
        // client height becomes 470 − 30 = 440.
        QTest::newRow("below a top panel") << QRect(0, 0, 600, 480) << QRect(0, 30, 800, 470)
                                           << QRect(0, 30, 600, 440);
    }
    void fitInsideKeepsWhatFitsAndShrinksWhatDoesNot() {
        QFETCH(QRect, wanted);
        QFETCH(QRect, available);
        QFETCH(QRect, fitted);
        // FitInside takes the wanted frame top-left and client size, the frame's extra width and
        // height, and the area; it returns the place in the same form.
        const WindowPlace place = dovin::ui::FitInside({wanted.topLeft(), wanted.size()}, QSize(4, 30), available);
        QCOMPARE(QRect(place.frameTopLeft, place.clientSize), fitted);
    }

    void theStartStateOpensInsideTheSmallScreen() {
        MainWindow main(settingsPath());
        QVERIFY2(Inside(main->frameGeometry(), kSmall), qPrintable(Describe(main->frameGeometry())));
        QVERIFY(main->btn1->isVisible());
    }

    // The main window's place kept in Settings.ini: as kept where it fits its screen, else
    // fitted inside that screen.
    void theResultStateTakesTheKeptPlaceInsideItsScreen_data() {
        QTest::addColumn<QRect>("kept");
        QTest::addColumn<QRect>("screen");
        // Only a kept place that fits is expected back exactly; the other rows need only end up
        // inside the screen.
        QTest::addColumn<bool>("exact");
        QTest::newRow("fits the small screen") << QRect(50, 40, 600, 300) << kSmall << true;
        QTest::newRow("too large for the small screen") << QRect(30, 40, 1000, 700) << kSmall << false;
        QTest::newRow("none kept: 890 × 600 at 0, 0") << QRect() << kSmall << false;
        QTest::newRow("fits the large screen") << QRect(900, 100, 1000, 700) << kLarge << true;
        QTest::newRow("runs off the large screen") << QRect(2000, 600, 1000, 700) << kLarge << false;
    }
    void theResultStateTakesTheKeptPlaceInsideItsScreen() {
        QFETCH(QRect, kept);
        QFETCH(QRect, screen);
        QFETCH(bool, exact);
        if (!kept.isNull())
            keepMainPlace(kept);
        MainWindow main(settingsPath());
        QVERIFY(main.open(twelve()));
        const QRect frame = main->frameGeometry();
        QVERIFY2(Inside(frame, screen), qPrintable(Describe(frame)));
        if (exact)
            QCOMPARE(QRect(main->pos(), main->size()), kept);
    }

    void theOverviewAndTheTableWindowsOpenInsideTheSmallScreen() {
        MainWindow main(settingsPath());
        QVERIFY(main.open(twelve()));
        dovin::ui::OverviewWindow* overview = main.openOverview();
        QVERIFY(overview != nullptr && overview->isVisible());
        QVERIFY2(Inside(overview->frameGeometry(), kSmall), qPrintable(Describe(overview->frameGeometry())));

        // The two table windows are handed to the main window so that btn7 and Button1 open them;
        // each click must show a modal window for FrameOfModal to catch.
        TForm2 form2(main.get(), main.dialogs);
        TForm3 form3(main.get(), main.dialogs);
        main->setSecondaryWindows(&form2, &form3);
        for (QPushButton* button : {main->btn7, main->Button1}) {
            const QRect frame = FrameOfModal([button] { button->click(); });
            QVERIFY2(!frame.isNull() && Inside(frame, kSmall), qPrintable(button->text() + Describe(frame)));
        }
    }

    void theMergeDialogOpensInsideTheSmallScreen() {
        MainWindow main(settingsPath());
        const QRect frame = FrameOfModal([&main] { main->btn9Click(); });
        QVERIFY2(!frame.isNull() && Inside(frame, kSmall), qPrintable(Describe(frame)));
    }

    // On the large screen the main window leaves 694 pixels on its right: the overview takes
    // them, beside it, rather than opening over it.
    void theOverviewGoesBesideTheMainWindowWhereTheScreenHasRoom() {
        keepMainPlace(QRect(800, 0, 890, 600));
        MainWindow main(settingsPath());
        QVERIFY(main.open(twelve()));
        dovin::ui::OverviewWindow* overview = main.openOverview();
        const QRect frame = overview->frameGeometry();
        QVERIFY2(Inside(frame, kLarge), qPrintable(Describe(frame)));
        QVERIFY2(!frame.intersects(main->frameGeometry()), qPrintable(Describe(frame)));
        // QRect::right() is left + width − 1, so + 1 means the overview's frame starts on the next
        // pixel after the main frame.
        QCOMPARE(frame.left(), main->frameGeometry().right() + 1);
        QCOMPARE(frame.right(), kLarge.right());
    }

    void besideTakesTheRoomLeftWhereItIsEnough_data() {
        QTest::addColumn<QRect>("mainFrame");
        QTest::addColumn<std::optional<QRect>>("expected");
        const QRect screen(0, 0, 1600, 1000);
        // 1100 pixels remain to the right of the 500-wide main frame, which is enough for the full
        // 1050 × 750 frame at the main frame's top.
        QTest::newRow("the whole width on the right")
            << QRect(0, 0, 500, 600) << std::optional<QRect>(QRect(500, 0, 1050, 750));
        QTest::newRow("694 on the right: narrowed")
            << QRect(0, 0, 906, 639) << std::optional<QRect>(QRect(906, 0, 694, 750));
        // 800 pixels are free on the left and 100 on the right, so the left side is taken and the
        // frame narrows to 800, starting at x 0 and y 100.
        QTest::newRow("more on the left than the right")
            << QRect(800, 100, 700, 600) << std::optional<QRect>(QRect(0, 100, 800, 750));
        // The frame spans 599 to 1000, leaving 599 on each side, one less than the 600 passed, so
        // no frame is returned.
        QTest::newRow("599 on the larger side: none") << QRect(599, 0, 402, 600) << std::optional<QRect>();
    }
    void besideTakesTheRoomLeftWhereItIsEnough() {
        QFETCH(QRect, mainFrame);
        QFETCH(std::optional<QRect>, expected);
        QCOMPARE(dovin::ui::BesideFrame(mainFrame, QSize(1050, 750), 600, QRect(0, 0, 1600, 1000)), expected);
    }
};

QTEST_MAIN(TestWindowPlace)
#include "test_window_place.moc"
