/*
 * Exercises the speed collection window (TForm2) and the day activity window (TForm3). The tests
 * cover where each window is placed over the main window and kept on screen, the tables they build
 * from a Workspace, saving through the Dialogs interface, error boxes on bad input, the throttled
 * progress caption, keyboard use and modality. AnsweringDialogs answers for the user: its fields
 * choose the save answer and record every box, so no test waits on a real dialog. MakeWorkspace
 * and Collection300To302 build the input, and main_ holds a plain top-level widget that acts as
 * the main window in the placement checks.
 */
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <string>
#include <vector>

#include "CenteredPlacement.h"
#include "Cp1251.h"
#include "GridChecks.h"
#include "GridView.h"
#include "Texts.h"
#include "ThrottledProgress.h"
#include "Unit2.h"
#include "Unit3.h"

namespace {

// Answers the dialogs for the user: the save dialog with a given path (or a
// cancel), the boxes by noting their texts.
class AnsweringDialogs : public dovin::ui::Dialogs {
  public:
    QString savePath;  // empty: the user cancels
    // Counts executeSave calls, so that cancelled saves and saves started from the keyboard can
    // both be seen.
    int saveDialogs = 0;
    QStringList infos;
    QStringList errors;
    // Holds the file name the window put in the settings before asking, so a test can see which
    // name is offered next time.
    QString offeredName;

    // When savePath is empty it returns false as a cancel and leaves settings untouched. Otherwise
    // it writes savePath back as the chosen name and returns true, as a confirmed dialog would.
    bool executeSave(QWidget*, dovin::ui::FileDialogSettings& settings) override {
        ++saveDialogs;
        offeredName = settings.fileName;
        if (savePath.isEmpty())
            return false;
        settings.fileName = savePath;
        return true;
    }
    // Boxes are recorded instead of shown, so the test never blocks on them and can compare their
    // exact texts.
    void information(QWidget*, const QString& text) override { infos << text; }
    void error(QWidget*, const QString& text) override { errors << text; }
};

// Test literals are written in UTF-8 and passed through Cp1251FromUtf8, to match the byte strings
// that the windows take and write.
std::string W(const char* utf8) {
    return dovin::Cp1251FromUtf8(utf8);
}

// Uses the string's size rather than a terminating zero, so every byte of s is copied.
QByteArray Bytes(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// A file that cannot be opened reads as "<missing>", so a comparison fails showing that text
// rather than an empty array.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

// The cells of one race are kept as strings, so tests can also feed values that do not parse.
struct RaceRow {
    const char* date;
    const char* time;
    const char* speed;
    const char* errors;
};

// Builds a six-column table with one row more than there are races. Row 0 stays empty, and each
// race fills cells 1 to 4 of its own row in RaceRow order. The listed speeds then run from
// MinSpeed to RecordSpeed.
dovin::Workspace MakeWorkspace(const std::vector<RaceRow>& races, int minSpeed, int recordSpeed) {
    dovin::Workspace ws;
    ws.source = dovin::Table(6, static_cast<int>(races.size()) + 1);
    for (std::size_t i = 0; i < races.size(); ++i) {
        int row = static_cast<int>(i) + 1;
        ws.source.setCell(1, row, races[i].date);
        ws.source.setCell(2, row, races[i].time);
        ws.source.setCell(3, row, races[i].speed);
        ws.source.setCell(4, row, races[i].errors);
    }
    ws.values.MinSpeed = minSpeed;
    ws.values.RecordSpeed = recordSpeed;
    return ws;
}

// Three 60-second races on two days, at speeds 302, 300 and 302 with 5, 2 and 1 errors. Over
// speeds 300 to 302 the collection saves as 300;1;2;2, 301;;; and 302;2;5;1.
dovin::Workspace Collection300To302() {
    return MakeWorkspace({{"01.03.2011 10:00", "60", "302", "5"},
                          {"01.03.2011 11:00", "60", "300", "2"},
                          {"02.03.2011 09:00", "60", "302", "1"}},
                         300, 302);
}

QString HeaderText(const QTableView* grid, int col) {
    return grid->model()->headerData(col, Qt::Horizontal).toString();
}

}  // namespace

class TestCollectionWindows : public QObject {
    Q_OBJECT

  private slots:
    void placementCentresByOuterSizesWithTruncatingHalves_data();
    void placementCentresByOuterSizesWithTruncatingHalves();
    void framesAreKeptOnTheScreen_data();
    void framesAreKeptOnTheScreen();
    void windowsArePlacedOverTheMainWindowWhenShown();
    void collectionShowsTheBuiltTableAndDeletesEmptySpeeds();
    void collectionSavesThroughTheDialogAndConfirms();
    void saveFailureNamesTheFileAndKeepsTheOldOne();
    void failedBuildShowsAnErrorBoxAndNoWindow();
    void progressReachesTheMainCaptionThrottledButComplete();
    void dayWindowShowsAndSavesTheDayTable();
    void keyboardReachesSavesAndCloses();
    void buildAndShowIsModal();

  private:
    // Any earlier widget held in main_ is destroyed when the new one replaces it.
    QWidget* mainWindow(const QRect& frame);
    std::unique_ptr<QWidget> main_;
};

QWidget* TestCollectionWindows::mainWindow(const QRect& frame) {
    main_ = std::make_unique<QWidget>();
    main_->setGeometry(frame);
    main_->show();
    // A window that is not exposed only logs a warning; the test goes on, and its placement checks
    // then fail on their own.
    if (!QTest::qWaitForWindowExposed(main_.get()))
        qWarning("the main window was not exposed");
    return main_.get();
}

// CenteredPlacement lines up the centres of the two frames, halving each size with truncation, and
// does not clamp the result to a screen.
void TestCollectionWindows::placementCentresByOuterSizesWithTruncatingHalves_data() {
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<QSize>("own");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("even") << QRect(100, 50, 900, 700) << QSize(320, 600)
                          << QPoint(100 + 450 - 160, 50 + 350 - 300);
    // Each half truncated on its own: 891 div 2 = 445, 321 div 2 = 160.
    QTest::newRow("odd") << QRect(0, 0, 891, 603) << QSize(321, 602) << QPoint(285, 0);
    // A main frame smaller than the own one gives a top-left outside it: 10 + 100 − 383 = −273.
    QTest::newRow("main smaller") << QRect(10, 20, 200, 100) << QSize(767, 603)
                                  << QPoint(10 + 100 - 383, 20 + 50 - 301);
    // Negative coordinates are used as they are: −101 + 445 − 160 = 184 and −7 + 300 − 301 = −8.
    QTest::newRow("main off the left")
        << QRect(-101, -7, 890, 600) << QSize(321, 602) << QPoint(-101 + 445 - 160, -7 + 300 - 301);
}

void TestCollectionWindows::placementCentresByOuterSizesWithTruncatingHalves() {
    QFETCH(QRect, mainFrame);
    QFETCH(QSize, own);
    QFETCH(QPoint, expected);
    QCOMPARE(dovin::ui::CenteredPlacement(mainFrame, own), expected);
}

void TestCollectionWindows::framesAreKeptOnTheScreen_data() {
    QTest::addColumn<QPoint>("centred");
    QTest::addColumn<QPoint>("kept");
    // On a 1600 × 1000 screen, a 321 × 602 window with a frame: 323 × 632 outside.
    QTest::newRow("inside") << QPoint(100, 200) << QPoint(100, 200);
    QTest::newRow("above the top") << QPoint(100, -16) << QPoint(100, 0);
    // The frame is moved up until its bottom sits on the screen bottom: 1000 − 632 = 368.
    QTest::newRow("below the bottom") << QPoint(100, 500) << QPoint(100, 1000 - 632);
    QTest::newRow("off the left") << QPoint(-40, 10) << QPoint(0, 10);
    // 1600 − 323 = 1277 puts the right edge of the frame on the screen's right edge.
    QTest::newRow("off the right") << QPoint(1500, 10) << QPoint(1600 - 323, 10);
}

void TestCollectionWindows::framesAreKeptOnTheScreen() {
    QFETCH(QPoint, centred);
    QFETCH(QPoint, kept);
    QCOMPARE(dovin::ui::KeptOnScreen(centred, QSize(323, 632), QRect(0, 0, 1600, 1000)), kept);
    // A frame taller than the screen keeps its top in sight.
    QCOMPARE(dovin::ui::KeptOnScreen(QPoint(5, -50), QSize(323, 1200), QRect(0, 20, 1600, 1000)), QPoint(5, 20));
}

void TestCollectionWindows::windowsArePlacedOverTheMainWindowWhenShown() {
    // setGeometry sets the client area, so the frame is larger than 891 × 611; every expected
    // position is therefore taken from frameGeometry.
    QWidget* main = mainWindow(QRect(33, 44, 891, 611));
    AnsweringDialogs dialogs;
    dovin::Workspace ws = Collection300To302();

    TForm2 form2(main, dialogs);
    QVERIFY(form2.build(ws, {}));
    form2.show();
    // On the first show the centred place is compared without KeptOnScreen, so this check expects
    // it to lie inside the screen already.
    QCOMPARE(form2.frameGeometry().topLeft(),
             dovin::ui::CenteredPlacement(main->frameGeometry(), form2.frameGeometry().size()));

    // Shown again after the main window moved: placed again, then kept on the screen.
    form2.hide();
    // Moving the main window up and left puts the centred place off the screen, so the second show
    // must clamp it.
    main->move(-600, -500);
    form2.show();
    const QRect screen = main->screen()->availableGeometry();
    QCOMPARE(form2.frameGeometry().topLeft(),
             dovin::ui::KeptOnScreen(
                 dovin::ui::CenteredPlacement(main->frameGeometry(), form2.frameGeometry().size()),
                 form2.frameGeometry().size(), screen));
    QVERIFY(form2.frameGeometry().top() >= screen.top());
    QCOMPARE(form2.size(), QSize(321, 602));

    TForm3 form3(main, dialogs);
    // TForm3's build takes a second argument that picks the races: W("все") is used for the whole
    // table, while "1" keeps only the last race.
    QVERIFY(form3.build(ws, W("все")));
    form3.show();
    QCOMPARE(form3.frameGeometry().topLeft(),
             dovin::ui::KeptOnScreen(
                 dovin::ui::CenteredPlacement(main->frameGeometry(), form3.frameGeometry().size()),
                 form3.frameGeometry().size(), screen));
    QCOMPARE(form3.size(), QSize(766, 602));
}

void TestCollectionWindows::collectionShowsTheBuiltTableAndDeletesEmptySpeeds() {
    AnsweringDialogs dialogs;
    dovin::Workspace ws = Collection300To302();
    // Lowering MinSpeed to 298 adds speeds 298 and 299, which have no races, giving rows 298 to
    // 302.
    ws.values.MinSpeed = 298;
    TForm2 form(nullptr, dialogs);
    QVERIFY(form.build(ws, {}));
    QCOMPARE(form.windowTitle(), QStringLiteral("Коллекция скоростей"));
    QCOMPARE(form.objectName(), QStringLiteral("Form2"));
    QCOMPARE(form.btn3->text(), QStringLiteral("Сохранить коллекцию в файл"));
    QCOMPARE(form.btn1->text(), QStringLiteral("Удалить пустые скорости"));
    QCOMPARE(form.btn1->geometry(), QRect(172, 8, 145, 25));

    QTableView* grid = form.strngrd1;
    QCOMPARE(grid->model()->rowCount(), 5);  // 298 to 302
    QCOMPARE(HeaderText(grid, 1), QStringLiteral("Кол-во попаданий"));
    QCOMPARE(form.strngrd1->specifiedWidth(1), 100);
    VerifyColumnsFit(form.strngrd1);
    // Row 4 holds speed 302, and column 2 holds its largest error count, 5.
    QCOMPARE(grid->model()->index(4, 2).data().toString(), QStringLiteral("5"));

    // btn1 removes the speeds that have no races (298, 299 and 301), leaving 300 and 302.
    QTest::mouseClick(form.btn1, Qt::LeftButton);
    QCOMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("300"));
    QCOMPARE(grid->model()->index(1, 0).data().toString(), QStringLiteral("302"));
    QCOMPARE(HeaderText(grid, 0), QStringLiteral("Скорость"));

    // A new build brings the removed speeds back.
    QVERIFY(form.build(ws, {}));
    QCOMPARE(grid->model()->rowCount(), 5);
}

void TestCollectionWindows::collectionSavesThroughTheDialogAndConfirms() {
    QTemporaryDir dir;
    AnsweringDialogs dialogs;
    dovin::Workspace ws = Collection300To302();
    TForm2 form(nullptr, dialogs);
    QVERIFY(form.build(ws, {}));

    // Cancelled: nothing written, nothing shown.
    QTest::mouseClick(form.btn3, Qt::LeftButton);
    // savePath is still empty, so executeSave answers with a cancel and the temporary directory
    // stays empty.
    QCOMPARE(dialogs.saveDialogs, 1);
    QVERIFY(dialogs.infos.isEmpty());
    QVERIFY(QDir(dir.path()).isEmpty());

    const QString path = dir.filePath(QStringLiteral("коллекция.csv"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // The old file is longer than the new table, and ReadFile compares the whole file, so any
    // leftover bytes would fail the comparison.
    old.write("an older, longer file that is replaced without a question\r\n\r\n\r\n");
    old.close();

    dialogs.savePath = path;
    QTest::mouseClick(form.btn3, Qt::LeftButton);
    // Speed 301 has no races, so its three counts are empty. Fields are separated by semicolons
    // and lines end with CR LF.
    QCOMPARE(ReadFile(path), Bytes(W("Скорость;Кол-во попаданий;Max ошибок;Min ошибок\r\n"
                                     "300;1;2;2\r\n"
                                     "301;;;\r\n"
                                     "302;2;5;1\r\n")));
    QCOMPARE(dialogs.infos,
             QStringList{QStringLiteral("Коллекция сохранена и находится по адресу:\r\n") + path});
    QVERIFY(dialogs.errors.isEmpty());

    // The dialog offers the last file name again; the saved table follows deletions.
    QTest::mouseClick(form.btn1, Qt::LeftButton);
    QTest::mouseClick(form.btn3, Qt::LeftButton);
    // This is the name the window put in settings before asking: here, the path chosen by the
    // previous save.
    QCOMPARE(dialogs.offeredName, path);
    QCOMPARE(ReadFile(path), Bytes(W("Скорость;Кол-во попаданий;Max ошибок;Min ошибок\r\n"
                                     "300;1;2;2\r\n"
                                     "302;2;5;1\r\n")));
}

void TestCollectionWindows::saveFailureNamesTheFileAndKeepsTheOldOne() {
    QTemporaryDir dir;
    AnsweringDialogs dialogs;
    dovin::Workspace ws = Collection300To302();
    TForm3 form(nullptr, dialogs);
    QVERIFY(form.build(ws, W("все")));

    // This path lies inside a folder that does not exist, so the file cannot be created.
    dialogs.savePath = dir.filePath(QStringLiteral("нет такой папки/дни.csv"));
    QTest::mouseClick(form.btn3, Qt::LeftButton);
    QCOMPARE(dialogs.errors.size(), 1);
    // The error message must end with the full path that could not be written.
    QVERIFY2(dialogs.errors.front().endsWith(dialogs.savePath), qPrintable(dialogs.errors.front()));
    QVERIFY(dialogs.infos.isEmpty());

    // A folder in the way of the file: the folder stays as it was.
    dialogs.errors.clear();
    const QString blocked = dir.filePath(QStringLiteral("blocked.csv"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("blocked.csv")));
    dialogs.savePath = blocked;
    QTest::mouseClick(form.btn3, Qt::LeftButton);
    QCOMPARE(dialogs.errors.size(), 1);
    QVERIFY(QFileInfo(blocked).isDir());
    QVERIFY(dialogs.infos.isEmpty());
}

void TestCollectionWindows::failedBuildShowsAnErrorBoxAndNoWindow() {
    AnsweringDialogs dialogs;
    // The second race has "6o" as its time and "x1" as its errors, and neither is an integer.
    dovin::Workspace ws =
        MakeWorkspace({{"01.03.2011", "60", "301", "1"}, {"01.03.2011", "6o", "300", "x1"}}, 300, 301);
    std::vector<std::string> captions;
    auto progress = [&captions](std::string_view caption) { captions.emplace_back(caption); };

    TForm2 form2(nullptr, dialogs);
    // A window that opened anyway would wait for the user; close it so the test ends and fails.
    QTimer::singleShot(3000, &form2, &QDialog::reject);
    form2.buildAndShow(ws, progress);
    // A failed build must leave the window hidden and report through dialogs.error instead of
    // opening it.
    QVERIFY(!form2.isVisible());
    QCOMPARE(dialogs.errors, QStringList{QStringLiteral("'x1' не является допустимым целым числом")});
    // The progress caption ends as "Dovin" even when the build fails.
    QCOMPARE(captions.back(), std::string("Dovin"));

    TForm3 form3(nullptr, dialogs);
    QTimer::singleShot(3000, &form3, &QDialog::reject);
    form3.buildAndShow(ws, W("все"));
    QVERIFY(!form3.isVisible());
    QCOMPARE(dialogs.errors.size(), 2);
    // The day build reports the time cell "6o", while the collection build above reported the
    // errors cell "x1".
    QCOMPARE(dialogs.errors.back(), QStringLiteral("'6o' не является допустимым целым числом"));

    // Asking for the last 3 races of a 2-race table fails with a message naming both counts;
    // errors accumulate, so back() holds the newest.
    form3.buildAndShow(ws, "3");
    QCOMPARE(dialogs.errors.back(),
             QStringLiteral("Нельзя взять последние 3 заездов: в таблице их только 2"));
}

void TestCollectionWindows::progressReachesTheMainCaptionThrottledButComplete() {
    std::vector<std::string> shown;
    // With an interval of 60'000, only the first caption passes at once, and later ones are held.
    dovin::ui::ThrottledProgress throttled([&shown](std::string_view c) { shown.emplace_back(c); }, 60'000);
    dovin::Progress callback = throttled.callback();
    callback("first");
    callback("second");
    callback("third");
    QCOMPARE(shown, (std::vector<std::string>{"first"}));
    throttled.flush();
    QCOMPARE(shown, (std::vector<std::string>{"first", "third"}));
    throttled.flush();
    QCOMPARE(shown.size(), std::size_t{2});

    // Through the window: a wide span still starts with the template caption and ends on "Dovin".
    AnsweringDialogs dialogs;
    // Speeds from 1 to 300000 make a long build with many progress steps.
    dovin::Workspace ws = MakeWorkspace({{"01.03.2011", "60", "300", "1"}}, 1, 300000);
    std::vector<std::string> captions;
    TForm2 form(nullptr, dialogs);
    QVERIFY(form.build(ws, [&captions](std::string_view c) { captions.emplace_back(c); }));
    QVERIFY(!captions.empty());
    // The caption arrives in Cp1251 and is converted to UTF-8 to compare with the literal.
    QCOMPARE(QString::fromStdString(dovin::Utf8FromCp1251(captions.front())),
             QStringLiteral("Идет построение шаблона таблицы..."));
    QCOMPARE(captions.back(), std::string("Dovin"));
    // There are fewer captions than speeds, which shows that the throttling is applied on the way
    // to the caption.
    QVERIFY(captions.size() < 300000);
}

void TestCollectionWindows::dayWindowShowsAndSavesTheDayTable() {
    QTemporaryDir dir;
    AnsweringDialogs dialogs;
    dovin::Workspace ws = Collection300To302();
    TForm3 form(nullptr, dialogs);
    QCOMPARE(form.windowTitle(), QStringLiteral("Активность по дням"));
    QCOMPARE(form.btn3->geometry(), QRect(302, 8, 162, 25));
    QVERIFY(form.build(ws, W("все")));

    QTableView* grid = form.StringGrid1;
    // There is one row per day, 01.03.2011 and 02.03.2011.
    QCOMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(HeaderText(grid, 3), QStringLiteral("Чистое время"));
    // The first day has two 60-second races, 120 seconds in all, written as minutes and seconds.
    QCOMPARE(grid->model()->index(0, 3).data().toString(), QStringLiteral("2 м 0 с"));
    const int widths[] = {35, 64, 64, 75, 76, 76, 76, 76, 64, 64, 64};
    for (int c = 0; c < 11; ++c)
        QCOMPARE(form.StringGrid1->specifiedWidth(c), widths[c]);
    VerifyColumnsFit(form.StringGrid1);

    // "1" keeps only the last race, on 02.03.2011, so a single day remains.
    QVERIFY(form.build(ws, "1"));
    QCOMPARE(grid->model()->rowCount(), 1);

    const QString path = dir.filePath(QStringLiteral("days.csv"));
    dialogs.savePath = path;
    QTest::mouseClick(form.btn3, Qt::LeftButton);
    // One race of 60 s at speed 302 with 1 error makes max, min and average equal; averages are
    // written with a decimal comma and two places.
    QCOMPARE(ReadFile(path), Bytes(W("Дней;Дата;Заездов;Чистое время;Max Скорости;Min Скорости;Ср Скорость;"
                                     "Max Ошибок;Min Ошибок;Ср Ошибок;Время в сек\r\n"
                                     "1;02.03.2011;1;1 м 0 с;302;302;302,00;1;1;1,00;60\r\n")));
    QCOMPARE(dialogs.infos,
             QStringList{QStringLiteral("Активность по дням сохранена и находится по адресу:\r\n") + path});
}

// Tab reaches every button, Ctrl+S saves as the save button does, Esc closes the window.
void TestCollectionWindows::keyboardReachesSavesAndCloses() {
    AnsweringDialogs dialogs;
    dovin::Workspace ws = Collection300To302();
    TForm2 form2(nullptr, dialogs);
    TForm3 form3(nullptr, dialogs);
    QVERIFY(form2.build(ws, {}));
    QVERIFY(form3.build(ws, W("все")));
    int saves = 0;
    // The same checks run on both windows, and saves counts the save dialogs expected so far.
    for (QDialog* window : {static_cast<QDialog*>(&form2), static_cast<QDialog*>(&form3)}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        for (QPushButton* button : window->findChildren<QPushButton*>())
            QVERIFY(button->focusPolicy() & Qt::TabFocus);
        // savePath is empty, so the save dialog opened by Ctrl+S answers with a cancel and nothing
        // is written.
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs.saveDialogs, ++saves);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }
}

void TestCollectionWindows::buildAndShowIsModal() {
    QWidget* main = mainWindow(QRect(50, 60, 900, 700));
    AnsweringDialogs dialogs;
    dovin::Workspace ws = Collection300To302();
    TForm2 form(main, dialogs);
    bool wasModal = false;
    QPoint shownAt;
    // A zero timeout fires inside the event loop that a modal buildAndShow runs. It records
    // whether the form is the active modal widget and where it stands, and then accept ends that
    // loop. If buildAndShow did not block, the callback would not run before the checks and
    // wasModal would stay false.
    QTimer::singleShot(0, &form, [&] {
        wasModal = QApplication::activeModalWidget() == &form;
        shownAt = form.frameGeometry().topLeft();
        form.accept();
    });
    form.buildAndShow(ws, {});
    QVERIFY(wasModal);
    // The modal window must stand centred over the main frame; this main window is placed so that
    // no clamping is needed.
    QCOMPARE(shownAt, dovin::ui::CenteredPlacement(main->frameGeometry(), form.frameGeometry().size()));
}

QTEST_MAIN(TestCollectionWindows)
#include "test_collection_windows.moc"
