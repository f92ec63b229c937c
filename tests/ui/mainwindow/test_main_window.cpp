/*
 * Qt Test suite that drives the main window TForm1 the way a user would and checks what it shows
 * against the core library's own results. Each test starts from init, which gives it a fresh
 * temporary directory for Settings.ini and a fresh ScriptedDialogs. makeForm then builds the
 * window over those two. The open helper queues a fixture path and clicks btn1, and the window
 * reads that path through the scripted open dialog. Expected figures come from CoreAfter, which
 * runs OpenStatistics and RunAnalysis on the same fixtures outside any window. cleanup destroys
 * the window before the directory it writes into.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QSplitter>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <optional>

#include "Analysis.h"
#include "Cp1251.h"
#include "GridChecks.h"
#include "GridView.h"
#include "Hints.h"
#include "Loader.h"
#include "PictureProbe.h"
#include "ProgressChart.h"
#include <qcustomplot.h>
#include "Report.h"
#include "StatsToDovin.h"
#include "QtTranslation.h"
#include "SummaryPanel.h"
#include "TableWindow.h"
#include "Texts.h"

using dovin::ui::FromCp1251;
using GridViewRef = dovin::ui::GridView&;

namespace {

// Joins the compile-time fixtures directory macro to the name by literal concatenation; the name
// is taken as Latin-1, so fixture names must be plain ASCII.
QString Fixture(const char* name) {
    return QStringLiteral(DOVIN_FIXTURES_DIR "/") + QLatin1String(name);
}

// The core keeps captions and values as Windows-1251 bytes, so every expected text from it passes
// through here before being compared with a label's QString.
QString Cp(const std::string& bytes) {
    return FromCp1251(bytes);
}

// Answers the window's dialogs as a user would, and remembers what the window showed.
class ScriptedDialogs : public dovin::ui::Dialogs {
  public:
    std::deque<std::optional<QString>> opens;  // nullopt: the user cancels
    // Consumed by executeSave exactly as opens is by executeOpen, with nullopt or an empty queue
    // meaning the user cancels.
    std::deque<std::optional<QString>> saves;
    QStringList offeredOpen, offeredSave;  // the file name each dialog offered
    // Each message and started path is appended in order, and tests compare whole lists, so a
    // repeated or extra message fails them.
    QStringList infos, errors, started;
    QStringList startedOpening;  // the file each started program was handed to open

    // Answers from the opens queue and records the name the window offered, so a test can check
    // both what was chosen and what was proposed.
    bool executeOpen(QWidget*, dovin::ui::FileDialogSettings& s) override {
        return answer(opens, offeredOpen, s);
    }
    bool executeSave(QWidget*, dovin::ui::FileDialogSettings& s) override {
        return answer(saves, offeredSave, s);
    }
    void information(QWidget*, const QString& text) override { infos << text; }
    void error(QWidget*, const QString& text) override { errors << text; }
    // Records the program path and its file instead of launching anything, so restart tests can
    // run without a second process.
    void startProgram(const QString& path, const QString& statisticsFile) override {
        started << path;
        startedOpening << statisticsFile;
    }

  private:
    // The offered name is recorded before anything else, so a cancelled dialog still shows what it
    // proposed. An empty queue and a nullopt answer both return false as a cancel and leave
    // s.fileName untouched. A queued path is written into s.fileName before returning true. For
    // example, opens = {nullopt} adds "" to offered, pops the entry and returns false.
    static bool answer(std::deque<std::optional<QString>>& answers, QStringList& offered,
                       dovin::ui::FileDialogSettings& s) {
        offered << s.fileName;
        if (answers.empty())
            return false;
        std::optional<QString> next = answers.front();
        answers.pop_front();
        if (!next)
            return false;
        s.fileName = *next;
        return true;
    }
};

// What the core computes for the same files opened one after the other in one window.
dovin::Workspace CoreAfter(std::initializer_list<const char*> fixtures) {
    // Opens each fixture into one workspace in turn, as one window would with repeated opens, and
    // analyses it with default options.
    dovin::Workspace ws;
    for (const char* name : fixtures) {
        try {
            dovin::OpenStatistics(ws, Fixture(name).toStdString());
            // An empty options object matches the window's defaults, where the start state has
            // every column box checked.
            dovin::RunAnalysis(ws, {});
        } catch (const dovin::StatisticsFileError&) {
        }
    }
    // A file that throws StatisticsFileError is skipped, leaving the workspace as the previous
    // file left it, which mirrors the failed-then-successful open test.
    return ws;
}


// Gives an empty array when the file cannot be opened, so a missing report fails the byte
// comparison instead of stopping the test.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Each private slot is one test; init and cleanup run around every one, and around every data row
// of a data-driven test.
class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // One object lives for the whole run, and init reassigns it so no queued answer or recorded
    // message carries into the next test.
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;

    // Inside the per-test temporary directory, so a test starts without Settings.ini unless it
    // writes one first.
    QString settingsPath() const { return dir->filePath(QStringLiteral("Settings.ini")); }

    // QSettings writes the file when it goes out of scope at the end of this method, so the values
    // are on disk before makeForm reads them.
    void writeSettings(int x, int y, int w, int h) {
        QSettings s(settingsPath(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Position/X"), x);
        s.setValue(QStringLiteral("Position/Y"), y);
        s.setValue(QStringLiteral("Position/W"), w);
        s.setValue(QStringLiteral("Position/H"), h);
    }

    // The new window is constructed before the unique_ptr drops any earlier one. Pass show = false
    // for batch runs, where the window must never appear. A failing QVERIFY here returns only from
    // this helper, not from the calling test.
    void makeForm(const QStringList& params = {}, bool show = true) {
        form = std::make_unique<TForm1>(params, dialogs, settingsPath());
        if (show) {
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form.get()));
            // Lets queued layout and resize work finish, so geometry checks right after makeForm
            // see the settled window.
            QCoreApplication::processEvents();
        }
    }

    // Opens a fixture through btn1 and the open dialog.
    void open(const char* name) {
        // The path waits in the queue until the window opens its dialog; processEvents then lets
        // the analysis's queued updates land before the test looks.
        dialogs.opens.push_back(Fixture(name));
        form->btn1Click();
        QCoreApplication::processEvents();
    }

    // Searches all descendants by object name and yields nullptr when none matches, which is why
    // verifySummary checks the pointer first.
    QLabel* label(const char* name) const { return form->findChild<QLabel*>(QLatin1String(name)); }

    // Maps the widget's origin into form coordinates and keeps its size, so panels nested in
    // splitters or scroll areas compare against fixed form positions.
    QRect inForm(const QWidget* widget) const {
        return QRect(widget->mapTo(form.get(), QPoint(0, 0)), widget->size());
    }

    // isHidden reads a widget's own hide flag whatever its parents do, so this also holds for a
    // window that was never shown.
    void verifyStartState() {
        QVERIFY(!form->btn1->isHidden());
        QVERIFY(form->btn6->isHidden());
        QVERIFY(!form->pnl4->isHidden());
        for (QFrame* panel : {form->pnl1, form->pnl2, form->pnl5, form->pnl6})
            QVERIFY(panel->isHidden());
        for (QPushButton* button : {form->btn7, form->Button1, form->btn3})
            QVERIFY(button->isHidden());
    }

    // Besides reversing the start state, only the source and records grids of the four are shown,
    // btn2 stays hidden, and the title has returned to "Dovin" after the progress captions.
    void verifyResultState() {
        QVERIFY(form->btn1->isHidden());
        QVERIFY(!form->btn6->isHidden());
        QVERIFY(form->pnl4->isHidden());
        for (QFrame* panel : {form->pnl1, form->pnl2, form->pnl5, form->pnl6})
            QVERIFY(!panel->isHidden());
        for (QPushButton* button : {form->btn7, form->Button1, form->btn3})
            QVERIFY(!button->isHidden());
        QVERIFY(form->btn2->isHidden());
        QVERIFY(!form->strngrd1->isHidden());
        QVERIFY(!form->strngrd2->isHidden());
        QVERIFY(form->strngrd3->isHidden());
        QVERIFY(form->strngrd4->isHidden());
        QCOMPARE(form->windowTitle(), QStringLiteral("Dovin"));
    }

    // Every caption and value of the summary panel as the core has it.
    void verifySummary(const dovin::Workspace& expected) {
        // Caption and value label of each figure, in the order of the records report.
        static const char* const kLabels[dovin::kFigureCount][2] = {
            {"lbl1", "lbl13"},  {"lbl11", "lbl20"}, {"lbl4", "lbl15"},  {"lbl25", "lbl26"}, {"lbl27", "lbl28"},
            {"lbl31", "lbl32"}, {"lbl3", "lbl16"},  {"lbl2", "lbl14"},  {"lbl5", "lbl17"},  {"lbl6", "lbl18"},
            {"lbl7", "lbl23"},  {"lbl8", "lbl19"},  {"lbl12", "lbl21"}, {"lbl30", "lbl29"}, {"lbl9", "lbl24"},
            {"lbl10", "lbl22"}, {"lbl34", "lbl33"}, {"lbl35", "lbl37"}, {"lbl36", "lbl38"},
        };
        // Walks the figures in core order. Value labels must match the core's value text. For
        // lbl35 and lbl36 the core caption is compared with the label's hint instead of its
        // visible text.
        for (std::size_t i = 0; i < dovin::kFigureCount; ++i) {
            const dovin::SummaryLine& line = expected.summary.lines[i];
            QLabel* value = label(kLabels[i][1]);
            QVERIFY2(value != nullptr, kLabels[i][1]);
            QCOMPARE(value->text(), Cp(line.value));
            QLabel* caption = label(kLabels[i][0]);
            QVERIFY2(caption != nullptr, kLabels[i][0]);
            if (caption == form->lbl35 || caption == form->lbl36)
                QCOMPARE(dovin::ui::Hint(caption), Cp(line.caption));
            else
                QCOMPARE(caption->text(), Cp(line.caption));
        }
    }

  private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        // A default-constructed object empties both answer queues and every record list.
        dialogs = ScriptedDialogs();
    }

    void cleanup() {
        form.reset();
        // The window goes first, so it is gone before the temporary directory holding its
        // Settings.ini is removed.
        dir.reset();
    }

    void startStateShowsOnlyTheTwoBars() {
        makeForm();
        QCOMPARE(form->windowTitle(), QStringLiteral("Dovin"));
        // The frame height includes the title bar, while width() is the client width; 152 outer
        // pixels fit only the two bars of the start state.
        QCOMPARE(form->frameGeometry().height(), 152);
        QCOMPARE(form->width(), 890);
        verifyStartState();
        QCOMPARE(form->btn1->text(), QStringLiteral("Открыть статистику"));
        QCOMPARE(form->grp1->title(), QStringLiteral("Какие данные выводить:"));
        const QStringList captions = {QStringLiteral("ID заезда"), QStringLiteral("Дата"),
                                      QStringLiteral("Время"),     QStringLiteral("Скорость"),
                                      QStringLiteral("Ошибки"),    QStringLiteral("% ошибок")};
        QCheckBox* boxes[] = {form->chk1, form->chk2, form->chk3, form->chk4, form->chk5, form->chk6};
        // The six column boxes in order, each checked and visible; chk7 is checked too but stays
        // hidden.
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(boxes[i]->text(), captions[i]);
            QVERIFY(boxes[i]->isChecked());
            QVERIFY(boxes[i]->isVisible());
        }
        QVERIFY(form->chk7->isChecked());
        QVERIFY(form->chk7->isHidden());
        QCOMPARE(form->lbl39->text(), QStringLiteral("Количество анализируемых заездов:"));
        QCOMPARE(form->Label2->text(), QStringLiteral("(выбрать или указать количество последних записей)"));
        QVERIFY(form->cbb1->isEditable());
        QCOMPARE(form->cbb1->currentText(), QStringLiteral("все"));
        QStringList items;
        for (int i = 0; i < form->cbb1->count(); ++i)
            items << form->cbb1->itemText(i);
        // The combo lists 50 to 1000 by hundreds after 50, then "все", which is also the current
        // entry.
        QCOMPARE(items, QStringList({"50", "100", "200", "300", "400", "500", "600", "700", "800", "900",
                                     "1000", QStringLiteral("все")}));
        QCOMPARE(form->lblzagtabl1->text(), QStringLiteral("Исходная таблица"));
        QCOMPARE(form->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form->cht1->CursorX, -1);
        // Initial values of the workspace and the chart cursor before any file, pinned so an open
        // starts from them.
        QCOMPARE(form->workspace().values.MinSpeed, 10000);
    }

    void cancelledOpenChangesNothing() {
        makeForm();
        // A nullopt answer makes the open dialog return false, as a cancel.
        dialogs.opens.push_back(std::nullopt);
        form->btn1Click();
        verifyStartState();
        QVERIFY(dialogs.errors.isEmpty());
        QCOMPARE(form->windowTitle(), QStringLiteral("Dovin"));
        // One entry, and it is empty: the first open dialog offers no file name.
        QCOMPARE(dialogs.offeredOpen, QStringList{QString()});
    }

    void openShowsTheResultStateAndEverySummaryText() {
        makeForm();
        open("ui-small.csv");
        QVERIFY2(dialogs.errors.isEmpty(), qPrintable(dialogs.errors.join('\n')));
        verifyResultState();
        // Every summary label is compared with a separate core run on the same file, then a few
        // figures are compared with hand counts.
        verifySummary(CoreAfter({"ui-small.csv"}));

        // Values worked out by hand for this file of sixteen races.
        const std::pair<const char*, QString> byHand[] = {
            {"lbl13", "16"},
            {"lbl21", "5"},
            {"lbl14", "26"},
            {"lbl17", "5 (31,25%)"},
            {"lbl18", "3 (18,75%)"},
            {"lbl23", "5 (31,25%)"},
            {"lbl19", "3 (18,75%)"},
            {"lbl28", "2 (12,50%)"},
            {"lbl29", "50"},
            {"lbl26", "2"},
            {"lbl22", "5"},
            {"lbl32", QStringLiteral("Гонщик")},
            {"lbl25", QStringLiteral("Выходов за 400:")},
        };
        // With sixteen races, 5 / 16 = 31,25%, 3 / 16 = 18,75% and 2 / 16 = 12,50%, shown with a
        // comma as the decimal separator.
        for (const auto& [name, text] : byHand)
            QCOMPARE(label(name)->text(), text);
        QCOMPARE(form->workspace().values.MaxJumpRow, 4);

        // The tables: row 0 is the header, decoded from Windows-1251.
        dovin::ui::TableModel* source = form->strngrd1->tableModel();
        // Sixteen model rows for sixteen races: the file's header row is served through
        // headerData, not as a model row.
        QCOMPARE(source->rowCount(), 16);
        QCOMPARE(source->headerData(0, Qt::Horizontal).toString(), QStringLiteral("ID заезда"));
        QCOMPARE(source->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Процент ошибок"));
        // Model row 15 is the last race; column 3 is the speed column, per the record header
        // checked below.
        QCOMPARE(source->index(15, 3).data().toString(), QStringLiteral("395"));
        QCOMPARE(form->strngrd1->specifiedWidth(1), 120);
        dovin::ui::TableModel* records = form->strngrd2->tableModel();
        // Five records; model row 3 names race 10, and row 0 column 6 shows its number with a
        // decimal comma.
        QCOMPARE(records->rowCount(), 5);
        QCOMPARE(records->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Номер заезда"));
        QCOMPARE(records->index(3, 0).data().toString(), QStringLiteral("10"));
        QCOMPARE(records->index(0, 6).data().toString(), QStringLiteral("1,5"));
        QCOMPARE(form->strngrd2->specifiedWidth(0), 100);
        QCOMPARE(form->strngrd2->specifiedWidth(2), 120);
        QCOMPARE(form->strngrd3->specifiedWidth(1), 120);
        QCOMPARE(form->strngrd4->specifiedWidth(1), 120);
        // Each of the four grids is checked, including the two still hidden.
        for (const dovin::ui::GridView* grid : {form->strngrd1, form->strngrd2, form->strngrd3, form->strngrd4})
            VerifyColumnsFit(grid);
        QCOMPARE(form->strngrd3->tableModel()->rowCount(), 6);  // five bad races and the empty last row
        QCOMPARE(form->strngrd3->tableModel()->headerData(3, Qt::Horizontal).toString(),
                 QStringLiteral("Скорость"));
        // Grid row numbers start at 1 for the first data row, as row 0 is the header, so both
        // tables start with their first race or record selected.
        QCOMPARE(form->strngrd1->currentRow(), 1);
        QCOMPARE(form->strngrd2->currentRow(), 1);
    }

    // Each value label stays between its caption and the end of its column at the drawn size,
    // even with texts wider than the form left room for.
    void summaryValuesStayInTheirColumns() {
        // A worst-case summary with every value at its widest, and a few longer texts, so the
        // layout is tested beyond what real files produce.
        dovin::Summary summary;
        for (dovin::SummaryLine& line : summary.lines)
            line.value = dovin::Cp1251FromUtf8("88888 (88,88%)");
        summary[dovin::Figure::Rank].value = dovin::Cp1251FromUtf8("Кибергонщик");
        summary[dovin::Figure::TimeSpent].value = dovin::Cp1251FromUtf8("12 д 23 ч 59 м 59 с");
        summary[dovin::Figure::UpperCriticalSpeed].value = "888,88";
        summary[dovin::Figure::LowerCriticalSpeed].value = "888,88";
        // The same checks run on the worst case and then on the core's real summary for
        // ui-small.csv.
        for (const dovin::Summary& shown : {summary, CoreAfter({"ui-small.csv"}).summary}) {
            dovin::ui::SummaryPanel panel(nullptr);
            panel.resize(890, 165);
            panel.showSummary(shown);
            for (std::size_t f = 0; f < dovin::kFigureCount; ++f) {
                const auto figure = static_cast<dovin::Figure>(f);
                const QLabel* caption = panel.captionLabel(figure);
                const QLabel* value = panel.valueLabel(figure);
                // Columns end at x 316, 656 and 890, and the caption's x decides its column. A
                // caption at x 664, as lbl12 is, falls in the third column, which ends at 890.
                const int end = caption->x() < 316 ? 316 : caption->x() < 656 ? 656 : 890;
                // The upper critical speed value shares its row with label 36, so it must end
                // before that label rather than at the column edge.
                const int limit = figure == dovin::Figure::UpperCriticalSpeed ? panel.label(36)->x() : end;
                QVERIFY2(value->x() + value->width() <= limit, qPrintable(value->objectName()));
                QVERIFY2(value->x() >= caption->x() + caption->width(), qPrintable(value->objectName()));
                // A value never gets less width than its size hint, so no text is clipped.
                QVERIFY(value->width() >= value->sizeHint().width());
            }
            // Values that fit stay where the form puts them.
            QCOMPARE(panel.label(13)->x(), 180);
        }
    }

    // A button appended to the top bar stands after the last of the row ("Активность по дням",
    // then the overview's button) with the same gap, top and height, and comes and goes with
    // the result state's buttons.
    void topBarTakesAnotherButton() {
        makeForm();
        // The gap is measured between btn7 and Button1 and must be positive; btn8 repeats it after
        // Button1.
        const int gap = form->Button1->x() - (form->btn7->x() + form->btn7->width());
        QVERIFY(gap > 0);
        QCOMPARE(form->btn8->x(), form->Button1->x() + form->Button1->width() + gap);
        const QPushButton* last = form->btn8;
        QPushButton* extra = form->appendTopBarButton("btnExtra", QStringLiteral("Ещё"), 169);
        // The new button follows btn8 by the same gap, at y 8 and height 25, with the width given
        // to appendTopBarButton.
        QCOMPARE(extra->geometry(), QRect(last->x() + last->width() + gap, 8, 169, 25));
        QCOMPARE(extra->parentWidget(), form->pnl3);
        // It is created hidden in the start state and is shown by the open, along with the result
        // state's other buttons.
        QVERIFY(extra->isHidden());
        open("ui-small.csv");
        QVERIFY(!extra->isHidden());
    }

    // Qt's own dialogs speak Russian whatever the locale.
    void qtDialogsAreRussian() {
        // The installer reports whether the translation loaded; the three lookups check contexts
        // from the file dialog and the platform theme.
        QVERIFY(dovin::ui::InstallRussianQtTranslation());
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Перейти к:"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("&Открыть"));
    }

    // Hints open above the pointer, from 10 pixels left of it, and turn where the work area ends.
    void hintsOpenAboveThePointer_data() {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QPoint>("expected");
        // Pointer (500, 400) with a 110 × 60 hint: x = 500 − 10 = 490 and y = 400 − 4 − 60 = 336,
        // above the pointer.
        QTest::newRow("room above") << QPoint(500, 400) << QPoint(490, 400 - 4 - 60);
        // At y 30 the hint would need 30 − 64 < 0, so it goes below the pointer at 30 + 20 = 50.
        QTest::newRow("at the top") << QPoint(500, 30) << QPoint(490, 30 + 20);
        // From 1590 the hint would reach 1580 + 110 = 1690 > 1600, so it is moved left to end at
        // 1600, at x 1490.
        QTest::newRow("at the right") << QPoint(1590, 400) << QPoint(1600 - 110, 336);
        // 3 − 10 = −7 would leave the work area, so x is held at 0.
        QTest::newRow("at the left") << QPoint(3, 400) << QPoint(0, 336);
    }
    void hintsOpenAboveThePointer() {
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, expected);
        QCOMPARE(dovin::ui::HintPlace(pointer, QSize(110, 60), QRect(0, 0, 1600, 1000)), expected);
    }

    void progressCaptionsFollowTheStepsAndEndAtDovin() {
        makeForm();
        // The spy records every title the window emits during the open, in order.
        QSignalSpy titles(form.get(), &QWidget::windowTitleChanged);
        open("ui-small.csv");
        QStringList seen;
        for (const QList<QVariant>& args : titles)
            seen << args.at(0).toString();
        namespace t = dovin::texts;
        QStringList expected;
        // Thirteen step captions in the order the analysis runs them, then the exits step with 400
        // appended and finally "Dovin" again.
        for (const std::string* step :
             {&t::kStepExtractRecords, &t::kStepRemoveSurplus, &t::kStepMileage, &t::kStepTimeSpent,
              &t::kStepErrorPercent, &t::kStepFirstRace, &t::kStepFirstTwelve, &t::kStepAfterTwelve,
              &t::kStepGrowth, &t::kStepFillSummary, &t::kStepMaxJump, &t::kStepOptimal, &t::kStepBad})
            expected << Cp(*step);
        expected << Cp(t::kStepExitsPrefix) + QStringLiteral("400") << QStringLiteral("Dovin");
        QCOMPARE(seen, expected);
    }

    void failedAnalysisKeepsTheStartStateAndASecondOpenWorks() {
        makeForm();
        open("ui-bad-speed.csv");
        // The speed column fails the analysis, and the window reports it with the same text as an
        // unreadable file.
        QCOMPARE(dialogs.errors, QStringList{QStringLiteral("Файл не соответствует файлу статистики!")});
        verifyStartState();
        // After a failed analysis the title stays at the first step's caption instead of returning
        // to "Dovin".
        QCOMPARE(form->windowTitle(), QStringLiteral("Извлекаю рекорды"));

        open("ui-small.csv");
        QCOMPARE(dialogs.errors.size(), 1);
        verifyResultState();
        // CoreAfter skips the bad file as the window does, so the summary must match a core that
        // saw only the good file after it.
        verifySummary(CoreAfter({"ui-bad-speed.csv", "ui-small.csv"}));
        // The second open dialog offers the file chosen last time, even though that file failed.
        QCOMPARE(dialogs.offeredOpen, QStringList({QString(), Fixture("ui-bad-speed.csv")}));
    }

    void failedLoadLeavesTheCaptionAtDovin() {
        makeForm();
        dialogs.opens.push_back(dir->filePath(QStringLiteral("missing.csv")));
        form->btn1Click();
        // A missing file gives the same message as a bad one; since no step caption was set, the
        // title stays "Dovin".
        QCOMPARE(dialogs.errors, QStringList{QStringLiteral("Файл не соответствует файлу статистики!")});
        QCOMPARE(form->windowTitle(), QStringLiteral("Dovin"));
        verifyStartState();
    }

    void utf8FileShowsAsUtf8AndItsReportKeepsItsBytes() {
        makeForm();
        open("ui-utf8.csv");
        QVERIFY(dialogs.errors.isEmpty());
        QCOMPARE(form->strngrd1->tableModel()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("ID заезда"));
        // Race IDs from a UTF-8 file show decoded as UTF-8 in both the source and records tables.
        QCOMPARE(form->strngrd1->tableModel()->index(0, 0).data().toString(), QStringLiteral("гонка0"));
        QCOMPARE(form->strngrd2->tableModel()->index(0, 1).data().toString(), QStringLiteral("гонка0"));
        // The records table's own header is the program's text, Windows-1251 whatever the file.
        QCOMPARE(form->strngrd2->tableModel()->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("ID заезда"));

        const QString out = dir->filePath(QStringLiteral("utf8-report.csv"));
        dialogs.saves.push_back(out);
        form->btn3Click();
        const QByteArray report = Bytes(out);
        // Report lines end in CR LF and fields are split by ';'; the race ID keeps its UTF-8 bytes
        // from the file, after the record number 1.
        QVERIFY(report.contains(QByteArray("\r\n1;") + QStringLiteral("гонка0").toUtf8() + ';'));
        dovin::Workspace ws = CoreAfter({"ui-utf8.csv"});
        // The whole report must equal the core's BuildRecordsReport, byte for byte.
        QCOMPARE(report, QByteArray::fromStdString(dovin::BuildRecordsReport(ws.records, ws.summary)));
    }

    void reportIsWrittenConfirmedAndOfferedAgain() {
        makeForm();
        open("ui-small.csv");
        const QString out = dir->filePath(QStringLiteral("records.csv"));
        dialogs.saves.push_back(out);
        form->btn3Click();
        dovin::Workspace ws = CoreAfter({"ui-small.csv"});
        QCOMPARE(Bytes(out), QByteArray::fromStdString(dovin::BuildRecordsReport(ws.records, ws.summary)));
        // The confirmation names the path after a CR LF line break.
        QCOMPARE(dialogs.infos,
                 QStringList{QStringLiteral("Таблица рекордов сохранена и находится по адресу:\r\n") + out});

        // A second save offers the first path; cancelling writes nothing.
        QVERIFY(QFile::remove(out));
        dialogs.saves.push_back(std::nullopt);
        form->btn3Click();
        // The second save dialog offers the path saved to first, while the first offered nothing.
        QCOMPARE(dialogs.offeredSave, QStringList({QString(), out}));
        QVERIFY(!QFile::exists(out));
        QCOMPARE(dialogs.infos.size(), 1);
    }

    void reportThatCannotBeWrittenShowsTheErrorAndNoConfirmation() {
        makeForm();
        open("ui-small.csv");
        // The folder does not exist, so writing the report must fail.
        const QString out = dir->filePath(QStringLiteral("no-such-folder/records.csv"));
        dialogs.saves.push_back(out);
        form->btn3Click();
        QCOMPARE(dialogs.errors.size(), 1);
        // The one error names the path it tried, and no confirmation follows a failed write.
        QVERIFY2(dialogs.errors.front().endsWith(out), qPrintable(dialogs.errors.front()));
        QVERIFY(dialogs.infos.isEmpty());
    }

    void savesNeverReplaceTheOpenedStatisticsFile() {
        const QString stats = dir->filePath(QStringLiteral("stats.csv"));
        const QString link = dir->filePath(QStringLiteral("link.csv"));
        QVERIFY(QFile::copy(Fixture("ui-small.csv"), stats));
        // A symbolic link to the copy, so the refusal is tested by path and by the file the path
        // leads to.
        QVERIFY(QFile::link(stats, link));
        const QByteArray original = Bytes(stats);
        const QString refusal = QStringLiteral(
            "Не удалось сохранить файл (это и есть файл статистики, из которого он строится; выберите другое "
            "имя):\r\n");

        // The window's batch run.
        makeForm({stats, link}, false);
        // With the statistics file as input and the link as output, the batch run refuses, ends
        // with exit code 1 and leaves the file's bytes unchanged.
        QCOMPARE(form->batchExitCode(), 1);
        QCOMPARE(dialogs.errors, QStringList{refusal + link});
        QVERIFY(dialogs.infos.isEmpty());
        QCOMPARE(Bytes(stats), original);

        // The report and a table window's save, by the file's own path and through the link.
        dialogs.errors.clear();
        makeForm();
        dialogs.opens.push_back(stats);
        form->btn1Click();
        // For each target the report save and the table save both run, so errors come in pairs:
        // stats, stats, link, link.
        for (const QString& out : {stats, link}) {
            dialogs.saves.push_back(out);
            form->btn3Click();
            QVERIFY(!dovin::ui::SaveTable(form.get(), dialogs, form->workspace().records, out));
        }
        QCOMPARE(dialogs.errors, QStringList({refusal + stats, refusal + stats, refusal + link, refusal + link}));
        QVERIFY(dialogs.infos.isEmpty());
        QCOMPARE(Bytes(stats), original);
        // The link itself survives as a link; nothing was written in its place.
        QVERIFY(QFileInfo(link).isSymLink());
    }

    void settingsDefaultWhenMissingOrUnreadable_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QRect>("expected");  // outer position, client size
        // The defaults are 0, 0, 890, 600. Each missing or unreadable key falls back on its own,
        // so "some keys" keeps X 12 and H 500.
        QTest::newRow("no file") << QString() << QRect(0, 0, 890, 600);
        QTest::newRow("no section") << QStringLiteral("[Other]\nX=5\n") << QRect(0, 0, 890, 600);
        QTest::newRow("some keys") << QStringLiteral("[Position]\nX=12\nH=500\n") << QRect(12, 0, 890, 500);
        // "abc", "1.5" and an empty value are not integers and take the defaults; only Y 7 is
        // used.
        QTest::newRow("not integers")
            << QStringLiteral("[Position]\nX=abc\nY=7\nW=1.5\nH=\n") << QRect(0, 7, 890, 600);
        QTest::newRow("all keys") << QStringLiteral("[Position]\nX=30\nY=40\nW=1000\nH=700\n")
                                  << QRect(30, 40, 1000, 700);
    }

    void settingsDefaultWhenMissingOrUnreadable() {
        QFETCH(QString, content);
        QFETCH(QRect, expected);
        // A null content string marks the row with no file at all, as distinct from a file with
        // empty content.
        if (!content.isNull()) {
            QFile file(settingsPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content.toUtf8());
        }
        makeForm();
        // The saved geometry is applied after the analysis, so it is checked only once a file is
        // open.
        open("ui-small.csv");
        QCOMPARE(QRect(form->pos(), form->size()), expected);
    }

    void settingsAreWrittenOnCloseAndRestoredAfterTheNextAnalysis() {
        makeForm();
        open("ui-small.csv");
        form->move(25, 35);
        form->resize(950, 640);
        QCoreApplication::processEvents();
        // X and Y are saved from the outer position and W and H from the client size, 950 × 640.
        const QRect before(form->pos(), form->size());
        form->close();
        {
            QSettings s(settingsPath(), QSettings::IniFormat);
            QCOMPARE(s.value("Position/X").toInt(), before.x());
            QCOMPARE(s.value("Position/Y").toInt(), before.y());
            QCOMPARE(s.value("Position/W").toInt(), 950);
            QCOMPARE(s.value("Position/H").toInt(), 640);
        }
        makeForm();
        open("ui-small.csv");
        // A new window reads the saved geometry back after its analysis and ends where the old one
        // was closed.
        QCOMPARE(QRect(form->pos(), form->size()), before);
    }

    void closingInTheStartStateStoresItsSmallHeight() {
        makeForm();
        const int startHeight = form->height();
        form->close();
        // A window closed in the start state saves its own small height, no more than the 152
        // outer pixels seen at start.
        QCOMPARE(QSettings(settingsPath(), QSettings::IniFormat).value("Position/H").toInt(), startHeight);
        QVERIFY(startHeight <= 152);

        makeForm();
        open("ui-small.csv");
        // The next window takes that small height after its analysis; the width is still the
        // default 890.
        QCOMPARE(form->height(), startHeight);
        QCOMPARE(form->width(), 890);
    }

    void unwritableSettingsAreReportedNamingTheFile() {
        // A settings path below a plain file cannot be written, whoever runs the test.
        const QString blocker = dir->filePath(QStringLiteral("plain-file"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // A directory cannot be made below a plain file, so the settings write fails.
        const QString unwritable = blocker + QStringLiteral("/Settings.ini");
        form = std::make_unique<TForm1>(QStringList(), dialogs, unwritable);
        form->show();
        form->close();
        QCOMPARE(dialogs.errors.size(), 1);
        // One error naming the settings path, and the window still closes.
        QVERIFY2(dialogs.errors.front().contains(unwritable), qPrintable(dialogs.errors.front()));
        QVERIFY(!form->isVisible());
    }

    void layoutRulesSplitTheBandAndKeepRightMargins_data() {
        QTest::addColumn<int>("clientWidth");
        QTest::addColumn<int>("records");
        // In these rows the records panel takes half the client width, rounded down: 891 → 445,
        // 890 → 445 and 1201 → 600.
        QTest::newRow("891") << 891 << 445;
        QTest::newRow("890") << 890 << 445;
        QTest::newRow("1201") << 1201 << 600;
    }

    void layoutRulesSplitTheBandAndKeepRightMargins() {
        QFETCH(int, clientWidth);
        QFETCH(int, records);
        makeForm();
        open("ui-small.csv");
        form->resize(clientWidth, 600);
        QCoreApplication::processEvents();
        QCOMPARE(form->pnl5->width(), records);
        // The source side keeps the rest; at 1201 that is 1201 − 600 = 601, with the records panel
        // standing to its right.
        QCOMPARE(form->pnl6->width(), clientWidth - records);
        QCOMPARE(form->pnl5->x(), clientWidth - records);
        QCOMPARE(form->pnl2->width(), clientWidth);
        const int chartRight = form->pnl2->width() - 2;
        // The zoom buttons end 2 pixels inside the chart panel; the chart and its slider end 1
        // pixel further right.
        QCOMPARE(form->btn4->x() + form->btn4->width(), chartRight);
        QCOMPARE(form->btn5->x() + form->btn5->width(), chartRight);
        QCOMPARE(form->cht1->x() + form->cht1->trckbr1->x() + form->cht1->trckbr1->width(), chartRight + 1);
        QCOMPARE(form->cht1->x() + form->cht1->width(), chartRight + 1);
        QCOMPARE(form->btn3->x() + form->btn3->width(), form->pnl3->width() - 2);
        // At the drawn height the panels stand where the form puts them: the middle band between
        // the top bar and the 194-pixel chart panel, the summary panel at the bottom, taller by
        // its 13-pixel caption bar and its frame, which the middle band gives up.
        QCOMPARE(inForm(form->pnl6), QRect(0, 41, clientWidth - records, 185));
        QCOMPARE(inForm(form->pnl5), QRect(clientWidth - records, 41, records, 185));
        QCOMPARE(inForm(form->pnl2), QRect(0, 226, clientWidth, 194));
        QCOMPARE(inForm(form->pnl1), QRect(0, 420, clientWidth, 180));
    }

    // A taller window shares its extra height between the tables and the chart; the user's
    // split is kept in Settings.ini and restored; without it the drawn layout returns.
    void splitterSharesHeightAndIsRestored() {
        makeForm();
        open("ui-small.csv");
        form->resize(890, 800);
        QCoreApplication::processEvents();
        // An 800-pixel window is 200 taller than 600, and the two sides get 100 each: 194 + 100 =
        // 294 for the chart and 185 + 100 = 285 for the tables.
        QCOMPARE(form->pnl2->height(), 194 + 100);
        QCOMPARE(form->pnl6->height(), 185 + 100);

        // Drag the handle about 60 pixels up: the chart grows by as much.
        QSplitter* splitter = form->findChild<QSplitter*>(QStringLiteral("splitter"));
        QVERIFY(splitter != nullptr);
        QSplitterHandle* handle = splitter->handle(1);
        // The press, the move and the release all aim at the middle of the handle between the
        // tables and the chart.
        const QPoint grip(handle->width() / 2, handle->height() / 2);
        QTest::mousePress(handle, Qt::LeftButton, {}, grip);
        // The move event is built by hand so it carries the held left button, which the splitter
        // handle needs to drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(grip - QPoint(0, 60)),
                         QPointF(handle->mapToGlobal(grip - QPoint(0, 60))), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &move);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, grip - QPoint(0, 60));
        const int dragged = form->pnl2->height() - 294;  // the handle's grip is a few pixels tall
        // The drag lands within four pixels of 60 on either side.
        QVERIFY2(dragged >= 56 && dragged <= 64, qPrintable(QString::number(dragged)));
        QCOMPARE(form->pnl6->height(), 285 - dragged);
        // The tables lose what the chart gains, and the chart widget is 2 pixels shorter than its
        // panel.
        QCOMPARE(form->cht1->height(), 294 + dragged - 2);

        // Growing the window by 40 gives each side 20.
        form->resize(890, 840);
        QCoreApplication::processEvents();
        // Forty more pixels give the chart panel 20, on top of the dragged split.
        QCOMPARE(form->pnl2->height(), 294 + dragged + 20);
        form->resize(890, 800);
        form->close();

        makeForm();
        open("ui-small.csv");
        QCOMPARE(form->height(), 800);
        // The next window restores both the 800-pixel height and the dragged split from
        // Settings.ini.
        QCOMPARE(form->pnl2->height(), 294 + dragged);

        // A Settings.ini with the geometry alone gives the drawn layout.
        form.reset();
        QFile::remove(settingsPath());
        writeSettings(0, 0, 890, 600);
        makeForm();
        open("ui-small.csv");
        // With only the geometry keys, the panels return to their drawn places, 194 pixels tall at
        // y 226.
        QCOMPARE(inForm(form->pnl2), QRect(0, 226, 890, 194));
    }

    void togglesSwitchTheLeftTableCaptionAndHints_data() {
        QTest::addColumn<QString>("clicks");  // "2" for lbl22, "4" for lbl24
        QTest::addColumn<QString>("shown");   // "1", "3" or "4": strngrd1, strngrd3, strngrd4
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint22");
        QTest::addColumn<QString>("hint24");
        const QString form22 =
            QStringLiteral("После нажатия, в левой таблице отобразятся данные \"плохих\" заездов");
        const QString form24 =
            QStringLiteral("После нажатия, в левой таблице отобразятся данные \"Оптимальных\" заездов");
        const QString back = QStringLiteral("После нажатия, в левой таблице\r\nотобразятся исходные данные");
        const QString two22 =
            QStringLiteral("После нажатия, в левой таблице\r\nотобразятся данные \"плохих\" заездов");
        const QString two24 =
            QStringLiteral("После нажатия, в левой таблице\r\nотобразятся данные \"Оптимальных\" заездов");
        const QString source = QStringLiteral("Исходная таблица");
        const QString bad = QStringLiteral("Таблица плохих заездов");
        const QString optimal = QStringLiteral("Таблица Оптимальных заездов");
        // Clicking a label shows its table, and its hint turns to the "back to source" text.
        // Clicking it again returns the source, and its hint then takes the two-line form. Trace
        // "42": lbl24 shows the optimal table, lbl22 then shows the bad one, and both hints read
        // "back".
        QTest::newRow("none") << ""
                              << "1" << source << form22 << form24;
        QTest::newRow("source to bad") << "2"
                                       << "3" << bad << back << form24;
        QTest::newRow("bad to source") << "22"
                                       << "1" << source << two22 << form24;
        QTest::newRow("source to optimal") << "4"
                                           << "4" << optimal << form22 << back;
        QTest::newRow("optimal to source") << "44"
                                           << "1" << source << form22 << two24;
        QTest::newRow("optimal to bad") << "42"
                                        << "3" << bad << back << back;
        QTest::newRow("bad to optimal") << "24"
                                        << "4" << optimal << back << back;
        QTest::newRow("bad, optimal, bad, source") << "2422"
                                                   << "1" << source << two22 << back;
    }

    void togglesSwitchTheLeftTableCaptionAndHints() {
        QFETCH(QString, clicks);
        QFETCH(QString, shown);
        QFETCH(QString, caption);
        QFETCH(QString, hint22);
        QFETCH(QString, hint24);
        makeForm();
        open("ui-small.csv");
        // Each character is one real mouse click, '2' on lbl22 and anything else on lbl24.
        for (QChar c : clicks)
            QTest::mouseClick(c == '2' ? form->lbl22 : form->lbl24, Qt::LeftButton);
        QCOMPARE(form->strngrd1->isHidden(), shown != "1");
        QCOMPARE(form->strngrd3->isHidden(), shown != "3");
        QCOMPARE(form->strngrd4->isHidden(), shown != "4");
        QCOMPARE(form->lblzagtabl1->text(), caption);
        QCOMPARE(dovin::ui::Hint(form->lbl22), hint22);
        QCOMPARE(dovin::ui::Hint(form->lbl24), hint24);
    }

    void clickingARecordKeepsItsRaceAtTheSameDistanceFromTheTop() {
        writeSettings(0, 0, 890, 600);
        makeForm();
        open("ui-many.csv");
        // Model row 4, which is grid row 5 below, names race 40.
        QCOMPARE(form->strngrd2->tableModel()->index(4, 0).data().toString(), QStringLiteral("40"));
        form->strngrd2->setTopRow(3);
        QCOMPARE(form->strngrd2->topRow(), 3);
        const QRect row5 = form->strngrd2->visualRect(form->strngrd2->tableModel()->index(4, 1));
        QVERIFY(row5.isValid());
        QTest::mouseClick(form->strngrd2->viewport(), Qt::LeftButton, {}, row5.center());
        // Clicking grid row 5 of the records table selects race 40 in the source table.
        QCOMPARE(form->strngrd2->currentRow(), 5);
        QCOMPARE(form->strngrd1->currentRow(), 40);
        // The race keeps its distance from the top: 40 + 3 − 5 = 38.
        QCOMPARE(form->strngrd1->topRow(), 38);

        // A key moves the selection the same way: row 6 holds race 41, the records table's top row is
        // still 3.
        QTest::keyClick(form->strngrd2, Qt::Key_Down);
        QCOMPARE(form->strngrd2->currentRow(), 6);
        QCOMPARE(form->strngrd1->currentRow(), 41);
        // The arrow key moves the records table to row 6, race 41, and 41 + 3 − 6 = 38 again.
        QCOMPARE(form->strngrd1->topRow(), 38);
    }

    // The specified top row n + t - r is kept while it shows the race; where t, read before the
    // records table scrolled, would leave the race just below the visible rows, the source table
    // scrolls the least that shows it.
    void keyMovePastTheVisibleRowsScrollsTheRaceIntoView() {
        writeSettings(0, 0, 890, 600);
        makeForm();
        open("ui-many.csv");
        GridViewRef records = *form->strngrd2;
        GridViewRef source = *form->strngrd1;
        QCOMPARE(records.currentRow(), 1);
        // The selection starts at row 1, so press p leaves it at row p + 2; at most 20 presses are
        // tried for the records table to scroll.
        for (int press = 0; press < 20; ++press) {
            const int t = records.topRow();
            QTest::keyClick(&records, Qt::Key_Down);
            const int r = records.currentRow();
            QCOMPARE(r, press + 2);
            // Grid row r is model row r − 1; its first column names the race n, which is also the
            // source table's row.
            const int n = records.tableModel()->index(r - 1, 0).data().toInt();
            QCOMPARE(source.currentRow(), n);
            QVERIFY(source.rowShown(n));
            // Without a scroll of the records table the source top must be exactly n + t − r.
            if (records.topRow() == t) {
                QCOMPARE(source.topRow(), n + t - r);
                continue;
            }
            // Scrolled after the sync had read t: the race stands on the last visible row.
            QVERIFY(source.topRow() > n + t - r);
            // After a scroll the race stands on the source table's last visible row, so the next
            // row is out of view.
            QVERIFY(!source.rowShown(n + 1));
            return;
        }
        QFAIL("the records table never scrolled");
    }

    void jumpFarBelowShowsTheRaceWithTheLeastScroll() {
        writeSettings(0, 0, 890, 600);
        makeForm();
        open("ui-many.csv");
        GridViewRef records = *form->strngrd2;
        GridViewRef source = *form->strngrd1;
        const int last = records.tableModel()->rowCount();
        const int n = records.tableModel()->index(last - 1, 0).data().toInt();
        // The last record's race may lie far below the visible source rows.
        records.setCurrentRow(last);
        QCOMPARE(source.currentRow(), n);
        QVERIFY(source.rowShown(n));
        // The row after the race is hidden unless the race is the source table's last row, since
        // grid rows count from 1 up to rowCount.
        QVERIFY(!source.rowShown(n + 1) || n == source.tableModel()->rowCount());
    }

    // The last 100 of 200 races: the source table opens on the range's first race with the
    // races before it greyed; a click on the chart selects its race, back in the source view.
    void chartPointsAtTheRacesOfTheAnalysedRange() {
        writeSettings(0, 0, 890, 600);
        makeForm();
        form->cbb1->setCurrentText(QStringLiteral("100"));
        open("ui-many.csv");
        GridViewRef source = *form->strngrd1;
        QCOMPARE(source.tableModel()->rowCount(), 200);
        // With 100 chosen from 200 races, the analysed range starts at row 200 − 100 + 1 = 101,
        // and the source table opens there.
        QCOMPARE(form->workspace().range.firstRow, 101);
        QCOMPARE(source.topRow(), 101);
        QCOMPARE(source.currentRow(), 101);
        const QVariant grey = QColor(Qt::gray);
        // Model row 99, grid row 100, is before the range and greyed; model row 100 is the range's
        // first race and has no foreground role set.
        QCOMPARE(source.tableModel()->index(99, 2).data(Qt::ForegroundRole), grey);  // row 100
        QVERIFY(!source.tableModel()->index(100, 2).data(Qt::ForegroundRole).isValid());

        QTest::mouseClick(form->lbl22, Qt::LeftButton);
        QVERIFY(source.isHidden());
        ProgressChart* chart = form->cht1;
        // The pixel of chart coordinate 10.3 is used; the click must pick race 111, the range's
        // first race 101 plus 10.
        const int x = static_cast<int>(std::lround(chart->plot()->xAxis->coordToPixel(10.3)));
        const int y = chart->plottingArea().center().y();
        QTest::mouseClick(chart->plot(), Qt::LeftButton, {}, QPoint(x, y));
        // A chart click returns the source table to view even though the bad table was showing.
        QVERIFY(!source.isHidden());
        QCOMPARE(form->lblzagtabl1->text(), QStringLiteral("Исходная таблица"));
        QCOMPARE(source.currentRow(), 111);
        QVERIFY(source.rowShown(111));

        chart->cht1MouseMove(x, y);
        // Model row 110 is grid row 111, where the readout takes its speed and date.
        const QString speed = source.tableModel()->index(110, 3).data().toString();
        const QString date = source.tableModel()->index(110, 1).data().toString();
        QCOMPARE(chart->Label1->text(), speed + QStringLiteral(" зн/мин · заезд 111 · ") + date);
        // At the drawn width the long readout reaches the title, which steps aside until the
        // pointer leaves the plot and the readout is the speed alone again.
        QVERIFY(!chart->titleShown());
        // Five pixels below the plotting area the pointer has left the plot, so the readout
        // shrinks to the speed alone.
        chart->cht1MouseMove(x, chart->plottingArea().bottom() + 5);
        QCOMPARE(chart->Label1->text(), speed + QStringLiteral(" зн/мин"));
        QVERIFY(chart->titleShown());

        // The newest races are not hidden under the zoom buttons.
        const int plotRight = chart->mapTo(form->pnl2, chart->plottingArea().topRight()).x();
        // The plot's right edge stays left of both zoom buttons, so its last points are not
        // covered.
        QVERIFY(plotRight < form->btn4->x());
        QVERIFY(plotRight < form->btn5->x());
    }

    void syncMovesTheSourceTableWhileAnotherTableShows() {
        writeSettings(0, 0, 890, 600);
        makeForm();
        open("ui-many.csv");
        QTest::mouseClick(form->lbl22, Qt::LeftButton);
        QVERIFY(form->strngrd1->isHidden());
        // The jump link moves the source table while the bad table is in view.
        QTest::mouseClick(form->lbl29, Qt::LeftButton);
        QCOMPARE(form->strngrd1->currentRow(), 40);
        QCOMPARE(form->strngrd1->topRow(), 36);
        QTest::mouseClick(form->lbl22, Qt::LeftButton);
        QVERIFY(!form->strngrd1->isHidden());
        // Switching back shows the source table at the top row the sync set while it was hidden.
        QCOMPARE(form->strngrd1->topRow(), 36);
    }

    void shortcutsOpenInTheStartStateAndSaveInTheResultState() {
        makeForm();
        form->activateWindow();
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        // Ctrl+S in the start state offers no save dialog.
        QVERIFY(dialogs.offeredSave.isEmpty());
        dialogs.opens.push_back(Fixture("ui-small.csv"));
        QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
        verifyResultState();
        // After the analysis Ctrl+O offers another file; cancelled, the window stays as it is.
        QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(dialogs.offeredOpen.size(), 2);
        QVERIFY(dialogs.started.isEmpty());
        verifyResultState();
        const QString out = dir->filePath(QStringLiteral("shortcut.csv"));
        dialogs.saves.push_back(out);
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFile::exists(out));

        // Tab reaches every button and the chart, where Home shows the full view.
        for (QPushButton* button : form->findChildren<QPushButton*>())
            QVERIFY2(button->focusPolicy() & Qt::TabFocus, qPrintable(button->objectName()));
        QVERIFY(form->cht1->plot()->focusPolicy() & Qt::TabFocus);
    }

    void jumpLinkSelectsTheJumpRecordOnceOnly() {
        writeSettings(0, 0, 890, 600);
        makeForm();
        open("ui-many.csv");
        QCOMPARE(form->workspace().values.MaxJumpRow, 5);
        // The jump figure shown is 7 and its record is row 5.
        QCOMPARE(label("lbl29")->text(), QStringLiteral("7"));
        QCOMPARE(form->strngrd2->topRow(), 1);
        QTest::mouseClick(form->lbl29, Qt::LeftButton);
        QCOMPARE(form->strngrd2->currentRow(), 5);
        QCOMPARE(form->strngrd1->currentRow(), 40);
        // The records table's top is row 1, so the source top is 40 + 1 − 5 = 36.
        QCOMPARE(form->strngrd1->topRow(), 36);  // 40 + 1 - 5

        form->strngrd1->setTopRow(100);
        QTest::mouseClick(form->lbl29, Qt::LeftButton);
        // A second click on the link leaves the source table where the test scrolled it, at top
        // 100, with race 40 still selected.
        QCOMPARE(form->strngrd1->topRow(), 100);
        QCOMPARE(form->strngrd1->currentRow(), 40);
        QVERIFY(dialogs.errors.isEmpty());
    }

    void jumpLinkWithASingleRecordEndsInAConversionError() {
        makeForm();
        open("ui-one-record.csv");
        // One record and a jump of 0, so there is no jump record to select.
        QCOMPARE(label("lbl21")->text(), QStringLiteral("1"));
        QCOMPARE(label("lbl29")->text(), QStringLiteral("0"));
        QCOMPARE(form->workspace().values.MaxJumpRow, 0);
        form->strngrd1->setTopRow(3);
        QTest::mouseClick(form->lbl29, Qt::LeftButton);
        // The link ends in this one conversion error, and neither table's selection or top row
        // changes.
        QCOMPARE(dialogs.errors, QStringList{QStringLiteral("'Номер заезда' не является целым числом")});
        QCOMPARE(form->strngrd2->currentRow(), 1);
        QCOMPARE(form->strngrd1->currentRow(), 1);
        QCOMPARE(form->strngrd1->topRow(), 3);
    }

    void restartStartsTheExecutableAndCloses() {
        makeForm();
        open("ui-small.csv");
        form->btn6Click();
        // The restart launches the test's own executable with no file to open.
        QCOMPARE(dialogs.started, QStringList{QCoreApplication::applicationFilePath()});
        QCOMPARE(dialogs.startedOpening, QStringList{QString()});
        QVERIFY(!form->isVisible());
        // The window hides itself, and Settings.ini has been written on the way out.
        QVERIFY(QFile::exists(settingsPath()));
    }

    // Ctrl+O after an analysis is "Заново" with a file: the program starts afresh, handed the
    // file chosen, and this window closes; the fresh window, in the start state, opens and
    // analyses that file alone, as the open step does.
    void ctrlOAfterAnAnalysisRestartsOnTheChosenFile() {
        makeForm();
        open("ui-small.csv");
        dialogs.opens.push_back(Fixture("ui-many.csv"));
        QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(dialogs.started, QStringList{QCoreApplication::applicationFilePath()});
        // The chosen file is handed to the new program instead of opening in this window.
        QCOMPARE(dialogs.startedOpening, QStringList{Fixture("ui-many.csv")});
        QVERIFY(!form->isVisible());
        QVERIFY(QFile::exists(settingsPath()));

        form.reset();
        makeForm();
        verifyStartState();
        // The fresh window gets the handed file through openFile, as the started program would
        // from its environment.
        form->openFile(dialogs.startedOpening.front());
        QVERIFY2(dialogs.errors.isEmpty(), qPrintable(dialogs.errors.join('\n')));
        verifyResultState();
        verifySummary(CoreAfter({"ui-many.csv"}));
        QCOMPARE(form->strngrd1->tableModel()->rowCount(), 200);
        // The open dialog's settings keep the file, so the next open dialog offers it.
        QCOMPARE(form->dlgOpen1.fileName, Fixture("ui-many.csv"));
    }

    // The file reaches the program started through its environment, and only that program: the
    // one it starts in turn is handed nothing.
    void aFreshStartIsHandedItsFileOnce() {
        const QString seen = dir->filePath(QStringLiteral("seen.txt"));
        const QString script = dir->filePath(QStringLiteral("started.sh"));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The script writes the variable into a .part file and then renames it, so the file
        // appears only with its whole content.
        file.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$DOVIN_OPEN_AT_START\" > '%1.part' && mv '%1.part' '%1'\n")
                       .arg(seen)
                       .toUtf8());
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString stats = Fixture("ui-small.csv");
        dovin::ui::PlatformDialogs().startProgram(script, stats);
        // QTRY_VERIFY polls while events run, giving the started script time to finish.
        QTRY_VERIFY(QFile::exists(seen));
        QCOMPARE(QString::fromUtf8(Bytes(seen)), stats);
        // The variable is passed to the started program alone and never set in this process.
        QVERIFY(!qEnvironmentVariableIsSet("DOVIN_OPEN_AT_START"));

        // The started program takes it on its start, and it is gone from its environment.
        qputenv("DOVIN_OPEN_AT_START", stats.toUtf8());
        // Taking the file returns it and removes the variable, so a second take finds nothing.
        QCOMPARE(dovin::ui::TakeFileToOpenAtStart(), stats);
        QVERIFY(!qEnvironmentVariableIsSet("DOVIN_OPEN_AT_START"));
        QVERIFY(dovin::ui::TakeFileToOpenAtStart().isEmpty());
    }

    // The summary's caption bar names the file analysed, with its full path as the hint; the
    // caption of the window stays "Dovin".
    void summaryNamesTheFileAnalysed() {
        makeForm();
        open("ui-small.csv");
        auto* panel = qobject_cast<dovin::ui::SummaryPanel*>(form->pnl1);
        QVERIFY(panel != nullptr);
        QVERIFY(panel->fileCaption()->isVisible());
        // The caption shows only the file name; the hint carries the absolute path with the
        // platform's separators.
        QCOMPARE(panel->fileCaption()->text(), QStringLiteral("Файл статистики: ui-small.csv"));
        QCOMPARE(dovin::ui::Hint(panel->fileCaption()),
                 QDir::toNativeSeparators(QFileInfo(Fixture("ui-small.csv")).absoluteFilePath()));
        QCOMPARE(form->windowTitle(), QStringLiteral("Dovin"));
    }

    // Narrower than drawn (800 pixels), the summary keeps its columns and scrolls them sideways:
    // every label can be brought into view whole, and the scroll bar covers none of the grid.
    // From the drawn width on nothing scrolls and the labels stand where the form puts them.
    void summaryScrollsRatherThanCutItsColumns_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("800") << 800;
        QTest::newRow("890") << 890;
        QTest::newRow("1600") << 1600;
    }
    void summaryScrollsRatherThanCutItsColumns() {
        QFETCH(int, width);
        makeForm();
        open("ui-small.csv");
        form->resize(width, 460);
        QCoreApplication::processEvents();
        auto* panel = qobject_cast<dovin::ui::SummaryPanel*>(form->pnl1);
        QScrollArea* scroll = panel->scrollArea();
        QScrollBar* bar = scroll->horizontalScrollBar();
        // The scroll bar shows only below the drawn width of 890.
        QCOMPARE(bar->isVisible(), width < 890);
        // The viewport keeps the grid's full height, so the bar takes none of it.
        QCOMPARE(scroll->viewport()->height(), dovin::ui::SummaryPanel::kGridHeight);
        QCOMPARE(inForm(form->pnl1).bottom(), form->height() - 1);
        QCOMPARE(form->pnl1->width(), width);
        const QList<QLabel*> labels = panel->grid()->findChildren<QLabel*>();
        // Nineteen figures, each with a caption and a value label, make 38 labels.
        QCOMPARE(labels.size(), 38);
        for (QLabel* label : labels) {
            // With zero margins, each label, once scrolled into view, must fit the viewport whole.
            scroll->ensureWidgetVisible(label, 0, 0);
            const QRect shown(label->mapTo(scroll->viewport(), QPoint(0, 0)), label->size());
            QVERIFY2(scroll->viewport()->rect().contains(shown), qPrintable(label->objectName()));
        }
        if (width >= 890) {
            QCOMPARE(bar->value(), 0);
            QCOMPARE(form->lbl12->pos(), QPoint(664, 8));
            QCOMPARE(form->lbl21->pos(), QPoint(808, 8));
            QCOMPARE(form->lbl36->pos(), QPoint(776, 137));
            QCOMPARE(form->lbl13->pos(), QPoint(180, 8));
            const int frame = form->pnl1->frameWidth();
            // From 890 on the grid starts at the panel's corner, moved in by the frame and down by
            // the caption bar.
            QCOMPARE(inForm(panel->grid()).topLeft(),
                     inForm(form->pnl1).topLeft() + QPoint(frame, frame + dovin::ui::SummaryPanel::kCaptionHeight));
        }
    }

    // On a small screen the chart and the tables shrink alike: the tables still show rows (none
    // showed while the chart kept its drawn height) and the chart keeps room for its points.
    void aSmallWindowLeavesTheTablesRows() {
        makeForm();
        open("ui-many.csv");
        form->resize(800, 470);  // an 800 × 500 screen, less the window's title bar
        QCoreApplication::processEvents();
        // Rows visible in the source table, counted with row 1's height; at least two must show.
        const int rows = form->strngrd1->viewport()->height() / form->strngrd1->rowHeight(1);
        QVERIFY2(rows >= 2, qPrintable(QString::number(rows)));
        QVERIFY2(form->pnl2->height() >= 100, qPrintable(QString::number(form->pnl2->height())));
    }

    // A picture of the chart names the file and, where the chart shows less than all of its
    // races (the last N analysed, a zoom), the races it shows.
    void chartPictureNamesTheFileAndTheRacesShown() {
        const QString file = QStringLiteral("ui-many.csv");
        struct Case {
            const char* range;
            double zoom;  // percent, 0 for none
            QString title;
        };
        const Case cases[] = {
            {"все", 0, QStringLiteral("Прогресс — ui-many.csv")},
            {"50", 0, QStringLiteral("Прогресс — ui-many.csv — заезды 151–200 из 200, 03.03.2011–04.03.2011")},
            // 49 points narrowed by 20% at each end: 9.8 … 39.2, races 10 to 39 of the range.
            {"50", 120, QStringLiteral("Прогресс — ui-many.csv — заезды 161–190 из 200, 03.03.2011–04.03.2011")},
        };
        for (const Case& c : cases) {
            form.reset();
            makeForm();
            // Each case starts from a new window so the range and zoom of one case do not reach
            // the next.
            form->cbb1->setCurrentText(QString::fromUtf8(c.range));
            open("ui-many.csv");
            if (c.zoom > 0)
                form->cht1->zoomByPercent(c.zoom);
            auto* probe = new PictureProbe(form->cht1->plot());
            form->cht1->picture();
            QVERIFY(!probe->seen.empty());
            // The picture title's line break is replaced by " — " before it is compared with the
            // expected title.
            QCOMPARE(probe->seen.front().title.replace(QLatin1Char('\n'), QStringLiteral(" — ")), c.title);
        }
    }

    void droppedFileOpensInTheStartStateOnly() {
        makeForm();
        // Sends a drag-enter and then a drop of one local file. It returns whether the enter was
        // accepted, and the drop is sent either way.
        auto drop = [this](const char* fixture) {
            QMimeData mime;
            mime.setUrls({QUrl::fromLocalFile(Fixture(fixture))});
            QDragEnterEvent enter(QPoint(100, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(form.get(), &enter);
            const bool accepted = enter.isAccepted();
            QDropEvent drop(QPointF(100, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(form.get(), &drop);
            return accepted;
        };
        QVERIFY(drop("ui-small.csv"));
        verifyResultState();
        QCOMPARE(label("lbl13")->text(), QStringLiteral("16"));

        // In the result state the enter is refused, and the drop changes nothing: lbl13 still
        // counts sixteen races.
        QVERIFY(!drop("ui-many.csv"));
        QCOMPARE(label("lbl13")->text(), QStringLiteral("16"));
    }

    void oneParameterShowsTheHelpThenStartsInteractively() {
        makeForm({QStringLiteral("whatever.csv")});
        // One parameter gets the parameter help text, and the window then waits in the start state
        // with no input file.
        QCOMPARE(dialogs.infos, QStringList{Cp(dovin::texts::ParameterHelp())});
        QVERIFY(!form->batchRun());
        QVERIFY(form->ParamInputFile.isEmpty());
        verifyStartState();
    }

    void batchRunWritesTheReportWithoutShowingTheWindow_data() {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<bool>("notice");
        QTest::addColumn<QString>("columns");  // check states of chk1..chk6 afterwards
        QTest::newRow("two parameters") << QStringList() << false << "111111";
        QTest::newRow("letters and 1") << QStringList({"IDTSEPN", "1"}) << true << "111111";
        // In these rows letters pick columns and the last value decides the notice. "1" alone
        // clears every box and adds the notice. "0" gives no notice.
        QTest::newRow("only 1") << QStringList({"1"}) << true << "000000";
        // D and S check the second and fourth boxes; x picks nothing.
        QTest::newRow("some letters, 0") << QStringList({"DSx", "0"}) << false << "010100";
        // Lower-case letters pick no column, and "10" still adds the notice.
        QTest::newRow("lower case, 10") << QStringList({"idtsep", "10"}) << true << "000000";
    }

    void batchRunWritesTheReportWithoutShowingTheWindow() {
        QFETCH(QStringList, extra);
        QFETCH(bool, notice);
        QFETCH(QString, columns);
        const QString out = dir->filePath(QStringLiteral("batch.csv"));
        // Input and output come first; the rest of each row follows them.
        makeForm(QStringList({Fixture("ui-small.csv"), out}) + extra, false);
        QVERIFY(form->batchRun());
        QCOMPARE(form->batchExitCode(), 0);
        // The window never shows, and no error is raised.
        QVERIFY(!form->isVisible());
        QVERIFY(dialogs.errors.isEmpty());
        QStringList expectedInfos{QStringLiteral("Таблица рекордов сохранена и находится по адресу:\r\n") +
                                  out};
        if (notice)
            expectedInfos << QStringLiteral(
                                 "Выборка рекордов закончена. Готовый файл находится по адресу:\r\n") +
                                 out;
        QCOMPARE(dialogs.infos, expectedInfos);

        dovin::Workspace ws;
        dovin::OpenStatistics(ws, Fixture("ui-small.csv").toStdString());
        dovin::AnalysisOptions options;
        QCheckBox* boxes[] = {form->chk1, form->chk2, form->chk3, form->chk4, form->chk5, form->chk6};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(boxes[i]->isChecked(), columns[i] == '1');
            // The boxes' final states are also the options for the expected core run.
            options.keepColumns[i] = columns[i] == '1';
        }
        dovin::RunAnalysis(ws, options);
        QCOMPARE(Bytes(out), QByteArray::fromStdString(dovin::BuildRecordsReport(ws.records, ws.summary)));
        // A batch run writes no Settings.ini.
        QVERIFY(!QFile::exists(settingsPath()));
    }

    void batchRunOverAMissingFileShowsOneErrorAndWritesNothing() {
        const QString out = dir->filePath(QStringLiteral("batch.csv"));
        makeForm({dir->filePath(QStringLiteral("missing.csv")), out, "IDTSEP", "1"}, false);
        QCOMPARE(form->batchExitCode(), 1);
        QCOMPARE(dialogs.errors, QStringList{QStringLiteral("Файл не соответствует файлу статистики!")});
        QVERIFY(dialogs.infos.isEmpty());
        // A missing input file writes no report and no settings.
        QVERIFY(!QFile::exists(out));
        QVERIFY(!QFile::exists(settingsPath()));
    }

    void batchRunThatCannotWriteTheReportShowsTheWriteError() {
        const QString out = dir->filePath(QStringLiteral("no-such-folder/batch.csv"));
        makeForm({Fixture("ui-small.csv"), out}, false);
        QCOMPARE(form->batchExitCode(), 1);
        QCOMPARE(dialogs.errors.size(), 1);
        // The single error names the report path that could not be written.
        QVERIFY(dialogs.errors.front().endsWith(out));
        QVERIFY(dialogs.infos.isEmpty());
    }
};

// QTEST_MAIN creates the application and runs every private slot; the class is defined in this
// file with Q_OBJECT, so its moc output is included here.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
