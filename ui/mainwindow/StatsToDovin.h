#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QStringList>
#include <QWidget>

#include "Analysis.h"
#include "Dialogs.h"
#include "Language.h"
#include "TextCodec.h"
#include "Workspace.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSplitter;
class ProgressChart;
class TForm2;
class TForm3;

namespace dovin::ui {
class ClickLabel;
class GridView;
class OverviewWindow;
class SummaryPanel;
}  // namespace dovin::ui

// The main window: the open button and the options bar at first, the tables, the
// chart and the summary panel after an analysis. It owns the workspace the analysis
// works on and shows it; it computes nothing of the analysis itself.
class TForm1 : public QWidget {
    Q_OBJECT

  public:
    // `params` are the command-line parameters after the program's name. Two or more
    // make FormCreate perform the whole batch run before the constructor returns.
    // `settingsFile` is the geometry file; empty means Settings.ini beside the executable
    // (or in the user's configuration folder for an installed copy).
    TForm1(const QStringList& params, dovin::ui::Dialogs& dialogs, const QString& settingsFile = QString(),
           QWidget* parent = nullptr);
    ~TForm1() override;

    void setSecondaryWindows(TForm2* form2, TForm3* form3);

    // A button in the top bar's row after "Активность по дням", with the same gap and
    // height, shown and hidden with the others of the result state.
    QPushButton* appendTopBarButton(const char* name, const QString& caption, int width);

    bool batchRun() const { return batchRun_; }
    // 0 for a completed batch run, 1 for one that stopped at an error.
    int batchExitCode() const { return batchExitCode_; }

    const dovin::Workspace& workspace() const { return ws_; }
    QString settingsFile() const { return settingsFile_; }

    // Controls, named as the program has always named them.
    QFrame* pnl1;  // summary panel, a SummaryPanel
    QFrame* pnl2;  // chart panel
    QFrame* pnl3;  // top bar
    QFrame* pnl4;  // options bar
    QFrame* pnl5;  // records area
    QFrame* pnl6;  // left table area

    QPushButton* btn1;
    QPushButton* btn2;
    QPushButton* btn3;
    QPushButton* btn4;
    QPushButton* btn5;
    QPushButton* btn6;
    QPushButton* btn7;
    QPushButton* Button1;
    QPushButton* btn8;  // the progress overview
    QPushButton* btn9;  // "Объединить файлы…", start state only
    QPushButton* btn10;  // "Язык / Language", start state only

    QGroupBox* grp1;
    QCheckBox* chk1;
    QCheckBox* chk2;
    QCheckBox* chk3;
    QCheckBox* chk4;
    QCheckBox* chk5;
    QCheckBox* chk6;
    QCheckBox* chk7;
    QLabel* lbl39;
    QComboBox* cbb1;
    QLabel* Label2;

    QLabel* lblzagtabl1;
    QLabel* lblzagtable2;
    dovin::ui::GridView* strngrd1;  // source table
    dovin::ui::GridView* strngrd2;  // records table
    dovin::ui::GridView* strngrd3;  // bad races
    dovin::ui::GridView* strngrd4;  // optimal races

    ProgressChart* cht1;

    // Summary panel: caption labels, value labels, the two glyph labels.
    QLabel *lbl1, *lbl2, *lbl3, *lbl4, *lbl5, *lbl6, *lbl7, *lbl8, *lbl9, *lbl10, *lbl11, *lbl12;
    QLabel *lbl13, *lbl14, *lbl15, *lbl16, *lbl17, *lbl18, *lbl19, *lbl20, *lbl21, *lbl23;
    dovin::ui::ClickLabel *lbl22, *lbl24, *lbl29;
    QLabel *lbl25, *lbl26, *lbl27, *lbl28, *lbl30, *lbl31, *lbl32, *lbl33, *lbl34;
    QLabel *lbl35, *lbl36, *lbl37, *lbl38;

    dovin::ui::FileDialogSettings dlgOpen1;
    dovin::ui::FileDialogSettings dlgSave1;
    dovin::ui::FileDialogSettings chartImageDialog;

    QString ParamInputFile;
    QString ParamOutputFile;

  public slots:
    void btn1Click();
    void btn2Click();
    void btn3Click();
    void btn4Click();
    void btn5Click();
    void btn6Click();
    void btn7Click();
    void Button1Click();
    void btn8Click();
    // The merge dialog; a merged history is then opened and analysed like a chosen file.
    void btn9Click();
    // The language chosen in btn10's menu (none: the system's) is kept in Settings.ini and
    // the program starts afresh in it; the start state has nothing to lose.
    void chooseLanguage(std::optional<dovin::Language> language);
    // Ctrl+O: in the start state the open step; after an analysis the open dialog, then
    // "Заново" with the file chosen, which the fresh window opens.
    void openShortcut();
    // Opens and analyses `path` as if chosen in the open dialog, in the start state only.
    void openFile(const QString& path);
    void lbl22Click();
    void lbl24Click();
    void lbl29Click();
    // The records table's selection event; throws when column 0 of the row is no integer.
    void strngrd2SelectCell(int ACol, int ARow, bool& CanSelect);
    void FormCreate();
    void FormResize();
    void FormClose();

    // The chart's click: the race of point `pointIndex` of series 0 becomes the source
    // table's current row, in view.
    void showRaceOfPoint(int pointIndex);
    // The chart's "save as image": the save dialog, then the image in the chosen format.
    void saveChartImage();
    // A race of the source table ("Номер заезда") becomes its current row, in view, with
    // the source table shown.
    void showSourceRace(int row);
    // Brings the main window to the front, restored if minimised: a race chosen in the
    // overview is shown here.
    void raiseOverOverview();

  public:
    // The progress overview, once btn8 has opened it.
    dovin::ui::OverviewWindow* overviewWindow() const { return overview_.get(); }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    static constexpr int kDefaultClientWidth = 890;
    static constexpr int kChartPanelHeight = 194;
    // The middle band and the chart panel at the window's drawn size: 600 - 41 - 165, less
    // the summary's caption bar and the frame around it and the grid.
    static constexpr int kBandAtDrawnSize = 379;
    static constexpr int kLeastPaneHeight = 40;

    void buildTopBar();
    void buildLanguageChoice();
    void buildOptionsBar();
    void buildTableAreas();
    void buildChartPanel();
    void buildSummaryPanel();

    // The handlers' work; these throw, the slots show what they throw.
    void openStep(const QString* droppedPath = nullptr);
    void analysisStep();
    void reportStep();
    void resultHandOver();
    // "Заново": the program started afresh, opening `statisticsFile` if one is given, and
    // this window closed.
    void restart(const QString& statisticsFile);
    // Runs a handler's work and shows an error that leaves it in the error box.
    bool guarded(const std::function<void()>& work);

    void alignPanels();
    void alignMiddleBand();
    int chartHeightFor(int band) const;
    static int chartBaseHeight(int band);
    void splitterMoved();
    void keepZoomOutInChart();
    void setOuterHeight(int height);
    void setCaption(std::string_view captionCp1251);
    void showWorkspace();
    void reloadTables();
    std::string param(int number) const;
    // The source row of point `pointIndex` of series 0, 0 for none: the points of the last
    // analysis are the series' last ones, after those that failed analyses left.
    int rowOfPoint(int pointIndex) const;
    QString describeRace(int pointIndex) const;
    // What a picture of the chart names: the file and, where the chart shows less than all of
    // its races (an analysed range of the last N, a zoom), the races it shows.
    QStringList chartPictureTitle() const;
    void showAnalysedRange();
    void fitOverviewButton();

    QStringList params_;
    dovin::ui::Dialogs& dialogs_;
    QString settingsFile_;
    QString statisticsFile_;  // the file opened
    TForm2* form2_ = nullptr;
    TForm3* form3_ = nullptr;
    dovin::ui::SummaryPanel* summaryPanel_ = nullptr;
    QSplitter* splitter_ = nullptr;  // the middle band over the chart panel
    QWidget* middle_ = nullptr;      // the left table area and the records area
    int chartExtra_ = 0;
    std::vector<QPushButton*> topBarRow_;  // the result state's buttons from the left
    dovin::Workspace ws_;
    // Refers into the workspace, so it goes first.
    std::unique_ptr<dovin::ui::OverviewWindow> overview_;
    dovin::ui::FileEncoding fileEncoding_ = dovin::ui::FileEncoding::Cp1251;
    bool batchRun_ = false;
    int batchExitCode_ = 0;
    bool firstShow_ = true;
    // Off when the program starts afresh in another language: the start state's small window is
    // not the place an analysis should open in.
    bool keepPlaceOnClose_ = true;
};
