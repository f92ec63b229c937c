#include "StatsToDovin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QShortcut>
#include <QSlider>
#include <QTimer>

#include "Analysis.h"
#include "Controls.h"
#include "GridView.h"
#include "Hints.h"
#include "Loader.h"
#include "Numbers.h"
#include "OpenedStatistics.h"
#include "OverviewWindow.h"
#include "ProgressChart.h"
#include "Report.h"
#include "SaveFile.h"
#include "MergeDialog.h"
#include "Settings.h"
#include "SettingsLocation.h"
#include "SummaryPanel.h"
#include "Texts.h"
#include "UiTexts.h"
#include "Unit2.h"
#include "Unit3.h"
#include "WindowPlace.h"

using dovin::ui::FromCp1251;
using dovin::ui::ShownText;
using dovin::ui::GridView;
using dovin::ui::SetHint;
namespace texts = dovin::ui::texts;

namespace {

constexpr int kStartOuterHeight = 152;
constexpr int kFramePollMs = 50;
constexpr int kFramePolls = 40;
std::string ConversionMessage(std::string_view text) {
    std::string message(1, '\'');
    message.append(text);
    message += '\'';
    message += dovin::ui::ToCp1251(texts::kNotAnInteger);
    return message;
}

// The analysis range as the core reads it: every race is the source word of kRangeAll, in any language.
std::string RangeText(const QString& shown) {
    if (shown == texts::kRangeAll.text())
        return dovin::ui::ToCp1251(QString::fromUtf8(texts::kRangeAll.source()));
    return dovin::ui::ToCp1251(shown);
}

}  // namespace

TForm1::TForm1(const QStringList& params, dovin::ui::Dialogs& dialogs, const QString& settingsFile,
               QWidget* parent)
    : QWidget(parent),
      params_(params),
      dialogs_(dialogs),
      settingsFile_(settingsFile.isEmpty() ? dovin::ui::SettingsFileForThisCopy() : settingsFile) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(texts::kTitle);
    setFont(dovin::ui::Tahoma(11));
    setAcceptDrops(true);
    dovin::ui::InstallBalloonHints(dovin::ui::Tahoma(11));
    move(220, 115);
    resize(kDefaultClientWidth, 701);

    buildTopBar();
    buildOptionsBar();
    buildTableAreas();
    buildChartPanel();
    buildSummaryPanel();

    auto* open = new QShortcut(QKeySequence::Open, this);
    connect(open, &QShortcut::activated, this, &TForm1::openShortcut);
    auto* save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, [this] {
        if (!btn3->isHidden())
            btn3Click();
    });

    dlgOpen1.filter = texts::kCsvFilter;
    dlgSave1.filter = texts::kCsvFilter;
    dlgSave1.defaultSuffix = texts::kCsvSuffix;
    chartImageDialog.filter = texts::kImageFilter;
    chartImageDialog.defaultSuffix = texts::kImageSuffix;

    alignPanels();
    FormCreate();
}

TForm1::~TForm1() {
    // The grids and the chart refer into the workspace, which goes before the QWidget
    // part would delete them.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void TForm1::setSecondaryWindows(TForm2* form2, TForm3* form3) {
    form2_ = form2;
    form3_ = form3;
}


// Start-up's share of the window: start values, the start state's height, the
// command line, and the whole batch run when two or more parameters are given.
void TForm1::FormCreate() {
    cht1->CursorX = -1;
    ws_.values.MinSpeed = 10000;
    ws_.values.RecordSpeed = 0;
    setOuterHeight(kStartOuterHeight);
    dovin::ui::KeepInsideScreen(this);
    ParamInputFile.clear();
    ParamOutputFile.clear();
    if (params_.size() == 1)
        dialogs_.information(this, ShownText(dovin::texts::ParameterHelp()));
    if (params_.size() < 2)
        return;

    batchRun_ = true;
    ParamInputFile = params_.at(0);
    ParamOutputFile = params_.at(1);
    batchExitCode_ = guarded([this] {
        openStep();
        reportStep();
    })
                         ? 0
                         : 1;
}

void TForm1::btn1Click() {
    guarded([this] { openStep(); });
}

void TForm1::btn2Click() {
    guarded([this] { analysisStep(); });
}

void TForm1::btn3Click() {
    guarded([this] { reportStep(); });
}

void TForm1::btn4Click() {
    cht1->zoomByPercent(115);
}

void TForm1::btn5Click() {
    cht1->zoomByPercent(85);
}

void TForm1::btn6Click() {
    restart(QString());
}

void TForm1::restart(const QString& statisticsFile) {
    dialogs_.startProgram(QCoreApplication::applicationFilePath(), statisticsFile);
    close();
}

void TForm1::openShortcut() {
    if (!btn1->isHidden()) {
        btn1Click();
        return;
    }
    if (btn6->isHidden())
        return;
    if (!dialogs_.executeOpen(this, dlgOpen1) || dlgOpen1.fileName.isEmpty())
        return;
    restart(dlgOpen1.fileName);
}

void TForm1::openFile(const QString& path) {
    if (!btn1->isHidden())
        guarded([this, &path] { openStep(&path); });
}

void TForm1::btn7Click() {
    if (form2_ == nullptr)
        return;
    form2_->buildAndShow(ws_, [this](std::string_view caption) { setCaption(caption); });
}

void TForm1::Button1Click() {
    if (form3_ == nullptr)
        return;
    form3_->buildAndShow(ws_, RangeText(cbb1->currentText()));
}

void TForm1::btn8Click() {
    if (!overview_)
        overview_ = std::make_unique<dovin::ui::OverviewWindow>(this, ws_, dialogs_, settingsFile_, statisticsFile_,
                                                                [this](int row) {
                                                                    showSourceRace(row);
                                                                    raiseOverOverview();
                                                                });
    overview_->showAndRaise();
}

void TForm1::btn9Click() {
    dovin::ui::MergeDialog dialog(dialogs_, dovin::ui::Settings(settingsFile_).mergeHistory(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString history = dialog.historyPath();
    {
        dovin::ui::Settings settings(settingsFile_);
        settings.keepMergeHistory(history);
        settings.write();
    }
    guarded([this, &history] { openStep(&history); });
}

void TForm1::chooseLanguage(std::optional<dovin::Language> language) {
    dovin::ui::Settings settings(settingsFile_);
    settings.keepLanguage(language);
    if (!settings.write()) {
        dialogs_.error(this, texts::kSettingsNotWritten + settingsFile_);
        return;
    }
    keepPlaceOnClose_ = false;
    restart(QString());
}

bool TForm1::guarded(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const dovin::SaveError& e) {
        dialogs_.error(this, ShownText(e.text()) + dovin::ui::PathFromBytes(e.path()));
    } catch (const std::bad_alloc&) {
        dialogs_.error(this, ShownText(dovin::texts::kOutOfMemory));
    } catch (const std::exception& e) {
        dialogs_.error(this, ShownText(e.what()));
    }
    return false;
}

// The open step. `droppedPath` is a file dropped onto the window, taken as if chosen
// in the open dialog.
void TForm1::openStep(const QString* droppedPath) {
    if (params_.size() >= 3) {
        const std::array<bool, 7> keep = dovin::ColumnsFromLetters(param(3));
        QCheckBox* boxes[] = {chk1, chk2, chk3, chk4, chk5, chk6};
        for (int i = 0; i < 6; ++i)
            boxes[i]->setChecked(keep[i]);
    }

    QString path;
    if (droppedPath != nullptr) {
        path = *droppedPath;
        dlgOpen1.fileName = path;
    } else if (!ParamInputFile.isEmpty()) {
        path = ParamInputFile;
    } else {
        if (!dialogs_.executeOpen(this, dlgOpen1))
            return;
        path = dlgOpen1.fileName;
    }
    if (path.isEmpty())
        return;

    const std::string file = dovin::ui::PathBytes(path);
    try {
        dovin::OpenStatistics(ws_, file);
    } catch (...) {
        reloadTables();
        throw;
    }
    dovin::ui::RememberOpenedStatistics(file);
    fileEncoding_ = dovin::ui::DetectFileEncoding(file);
    statisticsFile_ = path;
    summaryPanel_->showFile(path);
    reloadTables();
    strngrd1->show();
    cht1->show();
    analysisStep();
    btn1->hide();
    btn9->hide();
    btn10->hide();
    btn6->show();
}

// The analysis (btn2Click): the core does the steps, the window shows what they wrote,
// whether they finished or not.
void TForm1::analysisStep() {
    dovin::AnalysisOptions options;
    options.rangeText = RangeText(cbb1->currentText());
    options.keepColumns = {chk1->isChecked(), chk2->isChecked(), chk3->isChecked(), chk4->isChecked(),
                           chk5->isChecked(), chk6->isChecked(), chk7->isChecked()};
    try {
        dovin::RunAnalysis(ws_, options, [this](std::string_view caption) { setCaption(caption); });
    } catch (...) {
        showWorkspace();
        throw;
    }
    // The chart's points are drawn once, at the size the result state gives the chart.
    reloadTables();
    summaryPanel_->showSummary(ws_.summary);
    resultHandOver();
    cht1->setSeries(ws_.series0, ws_.series1);
}

void TForm1::resultHandOver() {
    btn3->show();
    Button1->show();
    strngrd2->show();
    pnl4->hide();
    alignPanels();
    btn7->show();
    for (QPushButton* button : topBarRow_)
        button->show();

    {
        const dovin::ui::Settings settings(settingsFile_);
        chartExtra_ = settings.chartExtra();
        dovin::ui::PlaceInsideScreen(this, settings.mainWindowPlace());
    }

    FormResize();
    for (QFrame* panel : {pnl1, pnl2, pnl5, pnl6})
        panel->show();
    middle_->show();
    alignPanels();
    setWindowTitle(texts::kTitle);
    FormResize();
    showAnalysedRange();
}

void TForm1::reportStep() {
    QString path;
    if (!ParamOutputFile.isEmpty()) {
        dlgSave1.fileName = ParamOutputFile;
        path = ParamOutputFile;
    } else {
        if (!dialogs_.executeSave(this, dlgSave1))
            return;
        path = dlgSave1.fileName;
    }
    if (path.isEmpty())
        return;

    dovin::ui::RefuseToReplaceOpenedStatistics(dovin::ui::PathBytes(path));
    dovin::SaveFileAtomically(dovin::ui::PathBytes(path),
                              dovin::BuildRecordsReport(ws_.records, ws_.summary));
    dialogs_.information(this, ShownText(dovin::texts::kReportSaved) + path);
    if (dovin::CompletionNoticeRequested(param(3), param(4)))
        dialogs_.information(this, ShownText(dovin::texts::kBatchDone) + path);
}

void TForm1::lbl22Click() {
    if (!strngrd3->isHidden()) {
        strngrd3->hide();
        strngrd4->hide();
        strngrd1->show();
        SetHint(lbl22, texts::kToBadHint);
        lblzagtabl1->setText(texts::kSourceCaption);
    } else {
        strngrd3->show();
        strngrd4->hide();
        strngrd1->hide();
        SetHint(lbl22, texts::kToSourceHint);
        lblzagtabl1->setText(texts::kBadCaption);
    }
}

void TForm1::lbl24Click() {
    if (!strngrd4->isHidden()) {
        strngrd4->hide();
        strngrd3->hide();
        strngrd1->show();
        SetHint(lbl24, texts::kToOptimalHint);
        lblzagtabl1->setText(texts::kSourceCaption);
    } else {
        strngrd4->show();
        strngrd3->hide();
        strngrd1->hide();
        SetHint(lbl24, texts::kToSourceHint);
        lblzagtabl1->setText(texts::kOptimalCaption);
    }
}

void TForm1::lbl29Click() {
    strngrd2->setCurrentRow(ws_.values.MaxJumpRow);
}

// Keeps the race of the record about to be selected as far below the source table's
// top row as the record stands below the records table's top row.
void TForm1::strngrd2SelectCell(int ACol, int ARow, bool& CanSelect) {
    (void)ACol;
    const std::string_view text = ws_.records.cell(0, ARow);
    const std::optional<std::int32_t> n = dovin::ParseInt32(text);
    if (!n)
        throw std::runtime_error(ConversionMessage(text));
    const int t = strngrd2->topRow();
    strngrd1->setCurrentRow(*n);
    strngrd1->setTopRow(*n + t - ARow);
    // That top row can leave the race out of sight, where the records table scrolled.
    strngrd1->showRow(*n);
    CanSelect = true;
}

int TForm1::rowOfPoint(int pointIndex) const {
    const auto points = static_cast<std::int64_t>(ws_.series0.size());
    const std::int64_t first = points - ws_.range.count;
    const std::int64_t k = pointIndex - first;
    if (ws_.range.count <= 0 || first < 0 || k < 0 || k >= ws_.range.count)
        return 0;
    return ws_.range.firstRow + static_cast<int>(k);
}

QString TForm1::describeRace(int pointIndex) const {
    const int row = rowOfPoint(pointIndex);
    if (row == 0)
        return {};
    return texts::kRaceReadout.arg(row).arg(dovin::ui::DecodeFileText(ws_.source.cell(1, row), fileEncoding_));
}

QStringList TForm1::chartPictureTitle() const {
    QStringList parts{QFileInfo(statisticsFile_).fileName()};
    const int races = ws_.source.rowCount() - 1;
    const auto points = static_cast<double>(ws_.series0.size());
    const double first = points - ws_.range.count;
    double from = std::ceil(std::max(cht1->bottomMin(), first));
    double to = std::floor(std::min(cht1->bottomMax(), points - 1));
    if (ws_.range.count <= 0 || from > to || (ws_.range.count == races && !cht1->isZoomed()))
        return parts;
    const int firstRow = rowOfPoint(static_cast<int>(from));
    const int lastRow = rowOfPoint(static_cast<int>(to));
    auto date = [this](int row) {
        return dovin::ui::DecodeFileText(ws_.source.cell(1, row), fileEncoding_).section(QLatin1Char(' '), 0, 0);
    };
    parts << (firstRow == lastRow
                  ? texts::kPictureRace.arg(firstRow).arg(races).arg(date(firstRow))
                  : texts::kPictureRaces.arg(firstRow).arg(lastRow).arg(races).arg(date(firstRow), date(lastRow)));
    return parts;
}

void TForm1::showRaceOfPoint(int pointIndex) {
    const int row = rowOfPoint(pointIndex);
    if (row != 0)
        showSourceRace(row);
}

void TForm1::showSourceRace(int row) {
    if (!strngrd3->isHidden())
        lbl22Click();
    else if (!strngrd4->isHidden())
        lbl24Click();
    strngrd1->setCurrentRow(row);
    strngrd1->showRow(row);
}

void TForm1::raiseOverOverview() {
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void TForm1::saveChartImage() {
    guarded([this] {
        if (!dialogs_.executeSave(this, chartImageDialog) || chartImageDialog.fileName.isEmpty())
            return;
        cht1->saveImage(chartImageDialog.fileName);
    });
}

// The races before the analysed range are greyed, and the range's first race shows at the top.
void TForm1::showAnalysedRange() {
    strngrd1->tableModel()->setGreyedRowsBefore(ws_.range.firstRow);
    if (ws_.range.count <= 0)
        return;
    strngrd1->setCurrentRow(ws_.range.firstRow);
    strngrd1->setTopRow(ws_.range.firstRow);
}

void TForm1::FormResize() {
    pnl5->resize(width() / 2, pnl5->height());
    alignPanels();
    btn4->move(pnl2->width() - btn4->width() - 2, btn4->y());
    btn5->move(pnl2->width() - btn5->width() - 2, btn5->y());
    keepZoomOutInChart();
    cht1->trckbr1->move(pnl2->width() - cht1->trckbr1->width() - 2, cht1->trckbr1->y());
    btn3->move(pnl3->width() - btn3->width() - 2, btn3->y());
    fitOverviewButton();
}

// The overview's button keeps clear of btn3: shortened where the row is short of room, then
// moved closer to the daily activity button so that an 800-pixel window still shows it, and
// hidden only where even that leaves no room.
void TForm1::fitOverviewButton() {
    if (btn3->isHidden())
        return;
    constexpr int kLeastGap = 8;
    const int rowGap = Button1->x() - (btn7->x() + btn7->width());
    const int right = btn3->x() - kLeastGap;
    const std::pair<int, QString> tries[] = {
        {rowGap, texts::kOverview}, {rowGap, texts::kOverviewShort}, {kLeastGap, texts::kOverviewShort}};
    for (const auto& [gap, caption] : tries) {
        const int left = Button1->x() + Button1->width() + gap;
        const int wanted = btn8->fontMetrics().horizontalAdvance(caption) + 16;
        if (left + wanted <= right) {
            btn8->setText(caption);
            btn8->setGeometry(left, btn8->y(), wanted, btn8->height());
            btn8->show();
            return;
        }
    }
    btn8->hide();
}

void TForm1::FormClose() {
    if (overview_)
        overview_->close();
    dovin::ui::Settings settings(settingsFile_);
    if (keepPlaceOnClose_)
        settings.keepMainWindowPlace(*this);
    settings.keepChartExtra(chartExtra_);
    if (!settings.write())
        dialogs_.error(this, texts::kSettingsNotWritten + settingsFile_);
}

void TForm1::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    alignPanels();
    FormResize();
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    alignPanels();
    // The start state's outer height counts the frame, which the window manager gives the
    // window some time after it shows: look for it a while, and fit the height once it is there.
    if (firstShow_ && !pnl4->isHidden()) {
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this, poll, tries = 0]() mutable {
            const bool framed = frameGeometry().height() > geometry().height();
            if (!pnl4->isHidden() && (framed || tries == 0)) {
                setOuterHeight(kStartOuterHeight);
                dovin::ui::KeepInsideScreen(this);
            }
            if (framed || pnl4->isHidden() || ++tries >= kFramePolls) {
                poll->stop();
                poll->deleteLater();
            }
            poll->setInterval(kFramePollMs);
        });
        poll->start(0);
    }
    firstShow_ = false;
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* mime = event->mimeData();
    if (!btn1->isHidden() && mime->hasUrls() && mime->urls().size() == 1 &&
        mime->urls().front().isLocalFile())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (btn1->isHidden() || urls.size() != 1 || !urls.front().isLocalFile())
        return;
    event->acceptProposedAction();
    openFile(urls.front().toLocalFile());
}

// Places the panels as their alignment asks: the bars along the top, the summary along
// the bottom, and between them the splitter with the middle band over the chart panel.
// Hidden panels keep their places and sizes.
void TForm1::alignPanels() {
    int top = 0;
    int bottom = height();
    const int full = width();
    for (QFrame* panel : {pnl3, pnl4}) {
        if (panel->isHidden())
            continue;
        panel->setGeometry(0, top, full, panel->height());
        top += panel->height();
    }
    if (!pnl1->isHidden()) {
        const int summary = pnl1->heightForWidth(full);
        bottom -= summary;
        pnl1->setGeometry(0, bottom, full, summary);
    }
    const bool bandShown = !pnl2->isHidden() || !pnl5->isHidden() || !pnl6->isHidden();
    splitter_->setVisible(bandShown);
    if (bandShown) {
        const int band = std::max(0, bottom - top);
        splitter_->setGeometry(0, top, full, band);
        const int chart = pnl2->isHidden() ? 0 : chartHeightFor(band);
        splitter_->setSizes({band - chart, chart});
        alignMiddleBand();
    }
    cht1->setGeometry(1, 1, std::max(0, pnl2->width() - 2), std::max(0, pnl2->height() - 2));
}

// The records area at the right of the middle band, the left table area in the rest.
void TForm1::alignMiddleBand() {
    const int band = middle_->height();
    int right = middle_->width();
    if (!pnl5->isHidden()) {
        right -= pnl5->width();
        pnl5->setGeometry(right, 0, pnl5->width(), band);
    }
    if (!pnl6->isHidden())
        pnl6->setGeometry(0, 0, std::max(0, right), band);
}

// The chart panel keeps its height at the window size the form was drawn for and takes half of
// every pixel beyond it, plus what the user moved the splitter by. A smaller window shrinks
// the chart and the tables alike, so that the tables still show rows on a small screen.
int TForm1::chartBaseHeight(int band) {
    if (band < kBandAtDrawnSize)
        return std::max(0, band) * kChartPanelHeight / kBandAtDrawnSize;
    return kChartPanelHeight + (band - kBandAtDrawnSize) / 2;
}

int TForm1::chartHeightFor(int band) const {
    const int base = chartBaseHeight(band);
    const int most = std::max(0, band - kLeastPaneHeight);
    const int least = std::min(kLeastPaneHeight, most);
    return std::min(std::max(base + chartExtra_, least), most);
}

// "-" stands at its drawn top where the chart panel is as tall as drawn, and higher up in a
// lower one, so that it stays on the chart.
void TForm1::keepZoomOutInChart() {
    constexpr int kDrawnTop = 140;
    const int lowest = pnl2->height() - btn5->height() - 4;
    btn5->move(btn5->x(), std::max(btn4->y() + btn4->height() + 4, std::min(kDrawnTop, lowest)));
}

void TForm1::splitterMoved() {
    const int band = splitter_->height();
    const int base = chartBaseHeight(band);
    chartExtra_ = pnl2->height() - base;
    alignMiddleBand();
    keepZoomOutInChart();
    cht1->setGeometry(1, 1, std::max(0, pnl2->width() - 2), std::max(0, pnl2->height() - 2));
}

void TForm1::setOuterHeight(int height) {
    const int frame = frameGeometry().height() - geometry().height();
    resize(width(), height - frame);
}

void TForm1::setCaption(std::string_view captionCp1251) {
    setWindowTitle(ShownText(captionCp1251));
    // Lets the new caption reach the screen while the work goes on; input waits.
    if (isVisible())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm1::showWorkspace() {
    reloadTables();
    summaryPanel_->showSummary(ws_.summary);
    cht1->setSeries(ws_.series0, ws_.series1);
}

void TForm1::reloadTables() {
    for (GridView* grid : {strngrd1, strngrd2, strngrd3, strngrd4})
        grid->reload();
}

std::string TForm1::param(int number) const {
    if (number < 1 || number > params_.size())
        return {};
    return params_.at(number - 1).toLocal8Bit().toStdString();
}
