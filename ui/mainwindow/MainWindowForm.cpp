// The main window's form: its panels and controls at the places they were drawn at.
// What the controls do is in StatsToDovin.cpp.
#include <algorithm>

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QVBoxLayout>

#include "Controls.h"
#include "GridView.h"
#include "Hints.h"
#include "ProgressChart.h"
#include "Settings.h"
#include "StatsToDovin.h"
#include "SummaryPanel.h"
#include "UiTexts.h"

using dovin::ui::Button;
using dovin::ui::GridView;
using dovin::ui::PlacedLabel;
using dovin::ui::SetHint;
using dovin::ui::TableModel;
namespace texts = dovin::ui::texts;

namespace {

// One top and one height shared by every top-bar button, so place() and the buttons appended later
// stand on one row.
constexpr int kTopBarButtonTop = 8;
constexpr int kTopBarButtonHeight = 25;

}  // namespace

// Builds the top bar. Only the open button, the merge button and the language button start
// visible; the rest belong to the result state. Order matters here: btn9 must exist before
// buildLanguageChoice places btn10 after it, and topBarRow_ must be filled before
// appendTopBarButton reads its last entry.
void TForm1::buildTopBar() {
    pnl3 = dovin::ui::Panel(this, "pnl3", kDefaultClientWidth, 41);
    auto place = [](int left, int width) { return QRect(left, kTopBarButtonTop, width, kTopBarButtonHeight); };
    btn1 = Button(pnl3, "btn1", texts::kOpenStatistics, place(8, 123));
    btn6 = Button(pnl3, "btn6", texts::kRestart, place(8, 121));
    btn7 = Button(pnl3, "btn7", texts::kBuildCollection, place(168, 169));
    btn2 = Button(pnl3, "btn2", texts::kExtractRecords, place(360, 129));
    Button1 = Button(pnl3, "Button1", texts::kDailyActivity, place(376, 169));
    btn3 = Button(pnl3, "btn3", texts::kSaveReport, place(680, 169));
    // These five show only in the result state and stay hidden until then.
    for (QPushButton* hidden : {btn6, btn7, btn2, Button1, btn3})
        hidden->hide();
    // btn2 is not fitted here and keeps its drawn width of 129.
    for (QPushButton* button : {btn1, btn6, btn7, Button1, btn3})
        dovin::ui::FitText(button);
    // Beside the open button in the start state only; the result state's row starts
    // further right, so the two never meet.
    btn9 = Button(pnl3, "btn9", texts::kMergeFiles, place(139, 121));
    dovin::ui::FitText(btn9);
    dovin::ui::KeepRightOf(btn1, btn9, 8);
    connect(btn9, &QPushButton::clicked, this, &TForm1::btn9Click);
    buildLanguageChoice();
    // Button1 is placed only after btn7 has been fitted to its text. The gap left between them is
    // the one appendTopBarButton reuses.
    dovin::ui::KeepRightOf(btn7, Button1, 8);
    // The result state's row in left-to-right order; every appended button goes after its last
    // entry.
    topBarRow_ = {btn7, Button1};

    connect(btn1, &QPushButton::clicked, this, &TForm1::btn1Click);
    connect(btn2, &QPushButton::clicked, this, &TForm1::btn2Click);
    connect(btn3, &QPushButton::clicked, this, &TForm1::btn3Click);
    connect(btn6, &QPushButton::clicked, this, &TForm1::btn6Click);
    connect(btn7, &QPushButton::clicked, this, &TForm1::btn7Click);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    // btn8 goes after Button1 and takes its hidden state, so it too waits for the result state.
    btn8 = appendTopBarButton("btn8", texts::kOverview, 121);
    SetHint(btn8, texts::kOverviewHint);
    connect(btn8, &QPushButton::clicked, this, &TForm1::btn8Click);
}

// Adds the language button with a drop-down menu of three exclusive entries: the system's
// language, Russian, or English. The entry matching the language stored in the settings file
// starts checked, and picking an entry passes its optional language to chooseLanguage.
void TForm1::buildLanguageChoice() {
    // Left 0 is not final; the button is fitted to its text first and then moved 8 pixels right of
    // btn9.
    btn10 = Button(pnl3, "btn10", texts::kLanguageChoice, QRect(0, kTopBarButtonTop, 121, kTopBarButtonHeight));
    dovin::ui::FitText(btn10);
    dovin::ui::KeepRightOf(btn9, btn10, 8);
    auto* menu = new QMenu(btn10);
    // A QActionGroup is exclusive by default, so checking one entry unchecks the others.
    auto* choices = new QActionGroup(menu);
    const std::optional<dovin::Language> chosen = dovin::ui::Settings(settingsFile_).language();
    const auto add = [&](const QString& name, std::optional<dovin::Language> language) {
        QAction* action = menu->addAction(name);
        action->setCheckable(true);
        // An empty optional equals only std::nullopt, so with no stored language the system entry
        // is the checked one.
        action->setChecked(chosen == language);
        choices->addAction(action);
        // language is captured by value because the slot runs long after this call has returned.
        connect(action, &QAction::triggered, this, [this, language] { chooseLanguage(language); });
    };
    add(texts::kLanguageOfSystem, std::nullopt);
    add(texts::kLanguageRussian, dovin::Language::Russian);
    add(texts::kLanguageEnglish, dovin::Language::English);
    btn10->setMenu(menu);
}

// Places a new button after the last one in topBarRow_, fits it to its text, and gives it that
// neighbour's visibility, so it shows and hides with the row. The gap comes from btn7 and Button1.
// Example: btn7 ends at 337 and Button1 starts at 345, so the gap is 8; a last button ending at
// 514 puts the new one at 522. topBarRow_ must not be empty.
QPushButton* TForm1::appendTopBarButton(const char* name, const QString& caption, int width) {
    // The same gap as between the collection and the daily activity buttons.
    const int gap = Button1->x() - (btn7->x() + btn7->width());
    const QPushButton* last = topBarRow_.back();
    QPushButton* button = Button(pnl3, name, caption,
                                 QRect(last->x() + last->width() + gap, kTopBarButtonTop, width,
                                       kTopBarButtonHeight));
    dovin::ui::FitText(button);
    button->setHidden(last->isHidden());
    topBarRow_.push_back(button);
    return button;
}

// Builds the options panel: a group of column check boxes, all checked at the start, and below it
// the range combo box between its two labels.
void TForm1::buildOptionsBar() {
    pnl4 = dovin::ui::Panel(this, "pnl4", kDefaultClientWidth, 72);
    grp1 = new QGroupBox(texts::kColumnsGroup, pnl4);
    grp1->setObjectName(QStringLiteral("grp1"));
    grp1->setGeometry(16, 0, 817, 41);

    // Ties each check box to the member it fills, together with its object name, caption and drawn
    // left edge and width.
    struct Box {
        QCheckBox** member;
        const char* name;
        const QString& caption;
        int left;
        int width;
    };
    const Box boxes[] = {
        {&chk1, "chk1", texts::kColumnRaceId, 16, 73},    {&chk2, "chk2", texts::kColumnDate, 139, 49},
        {&chk3, "chk3", texts::kColumnTime, 238, 57},     {&chk4, "chk4", texts::kColumnSpeed, 345, 73},
        {&chk5, "chk5", texts::kColumnErrors, 468, 65},   {&chk6, "chk6", texts::kColumnErrorPercent, 583, 73},
        {&chk7, "chk7", texts::kColumnRaceNumber, 706, 97},
    };
    for (const Box& box : boxes) {
        auto* check = new QCheckBox(box.caption, grp1);
        check->setObjectName(QLatin1String(box.name));
        check->setGeometry(box.left, 16, box.width, 17);
        check->setChecked(true);
        *box.member = check;
    }
    // chk7 is made and assigned but hidden, so it is left out of the row that follows.
    chk7->hide();
    // Each visible box is fitted to its text and then kept 6 pixels right of the one before, so a
    // widened caption cannot overlap its neighbour.
    QCheckBox* row[] = {chk1, chk2, chk3, chk4, chk5, chk6};
    for (int i = 0; i < 6; ++i) {
        dovin::ui::FitText(row[i]);
        if (i > 0)
            dovin::ui::KeepRightOf(row[i - 1], row[i], 6);
    }
    // The group grows to end 8 pixels after chk6 but never shrinks below its drawn width of 817.
    // Example: chk6 ending at 850 gives a width of 858.
    grp1->resize(std::max(grp1->width(), chk6->x() + chk6->width() + 8), grp1->height());

    lbl39 = PlacedLabel(pnl4, "lbl39", texts::kRangeLabel, 16, 48);
    cbb1 = new QComboBox(pnl4);
    cbb1->setObjectName(QStringLiteral("cbb1"));
    // A typed count can be used, but NoInsert keeps it out of the list.
    cbb1->setEditable(true);
    cbb1->setInsertPolicy(QComboBox::NoInsert);
    for (const char* count : {"50", "100", "200", "300", "400", "500", "600", "700", "800", "900", "1000"})
        cbb1->addItem(QLatin1String(count));
    cbb1->addItem(texts::kRangeAll);
    // The range starts on the whole-range entry.
    cbb1->setCurrentText(texts::kRangeAll);
    cbb1->setGeometry(216, 45, 41, 21);
    Label2 = PlacedLabel(pnl4, "Label2", texts::kRangeNote, 264, 48);
    // The combo box is fitted only once Label2 exists, so the row can be re-spaced: the combo 4
    // pixels after lbl39, and the note 7 pixels after the combo.
    dovin::ui::FitText(cbb1);
    dovin::ui::KeepRightOf(lbl39, cbb1, 4);
    dovin::ui::KeepRightOf(cbb1, Label2, 7);
}

// Builds a vertical splitter whose first band holds two panels. pnl6 on the left carries a caption
// above three grids, and pnl5 on the right carries a caption above the records grid. The splitter,
// both panels and all four grids start hidden.
void TForm1::buildTableAreas() {
    using Origin = TableModel::HeaderOrigin;
    using Selection = GridView::Selection;

    splitter_ = new QSplitter(Qt::Vertical, this);
    splitter_->setObjectName(QStringLiteral("splitter"));
    // A handle of no height leaves the panels the pixels they were drawn with; it still
    // takes the mouse a few pixels around the border.
    splitter_->setHandleWidth(0);
    // Neither band can be dragged down to nothing.
    splitter_->setChildrenCollapsible(false);
    splitter_->hide();
    connect(splitter_, &QSplitter::splitterMoved, this, [this] { splitterMoved(); });
    middle_ = new QWidget(splitter_);
    middle_->setObjectName(QStringLiteral("middleBand"));
    splitter_->addWidget(middle_);

    pnl6 = dovin::ui::Panel(middle_, "pnl6", 468, 229);
    auto* left = new QVBoxLayout(pnl6);
    left->setContentsMargins(1, 1, 1, 1);
    left->setSpacing(0);
    lblzagtabl1 = new QLabel(texts::kSourceCaption, pnl6);
    lblzagtabl1->setObjectName(QStringLiteral("lblzagtabl1"));
    lblzagtabl1->setAlignment(Qt::AlignCenter);
    lblzagtabl1->setFixedHeight(13);
    lblzagtabl1->setFont(dovin::ui::MsSansSerif(11));
    dovin::ui::SetBackground(lblzagtabl1, QColor(240, 202, 166));
    left->addWidget(lblzagtabl1);
    // All three left grids share cell (0,0), so whichever one is shown fills the panel while the
    // others stay hidden.
    auto* stack = new QGridLayout;
    stack->setContentsMargins(0, 0, 0, 0);
    // The source grid takes its headers from the file and selects whole rows. The bad and optimal
    // grids take program headers and select single cells.
    strngrd3 = new GridView(ws_.bad, Origin::Program, fileEncoding_, Selection::Cells, pnl6);
    strngrd1 = new GridView(ws_.source, Origin::File, fileEncoding_, Selection::Rows, pnl6);
    strngrd4 = new GridView(ws_.optimal, Origin::Program, fileEncoding_, Selection::Cells, pnl6);
    strngrd3->setObjectName(QStringLiteral("strngrd3"));
    strngrd1->setObjectName(QStringLiteral("strngrd1"));
    strngrd4->setObjectName(QStringLiteral("strngrd4"));
    strngrd1->setSpecifiedWidths({{1, 120}});
    strngrd3->setSpecifiedWidths({{1, 120}});
    strngrd4->setSpecifiedWidths({{1, 120}});
    for (GridView* grid : {strngrd3, strngrd1, strngrd4}) {
        stack->addWidget(grid, 0, 0);
        grid->hide();
    }
    left->addLayout(stack, 1);

    pnl5 = dovin::ui::Panel(middle_, "pnl5", kDefaultClientWidth / 2, 229);
    auto* right = new QVBoxLayout(pnl5);
    right->setContentsMargins(1, 1, 1, 1);
    right->setSpacing(0);
    lblzagtable2 = new QLabel(texts::kRecordsCaption, pnl5);
    lblzagtable2->setObjectName(QStringLiteral("lblzagtable2"));
    lblzagtable2->setAlignment(Qt::AlignCenter);
    lblzagtable2->setFixedHeight(13);
    dovin::ui::SetBackground(lblzagtable2, QColor(191, 205, 219));  // the system's inactive-caption colour
    right->addWidget(lblzagtable2);
    strngrd2 = new GridView(ws_.records, Origin::Program, fileEncoding_, Selection::Rows, pnl5);
    strngrd2->setObjectName(QStringLiteral("strngrd2"));
    strngrd2->setSpecifiedWidths({{0, 100}, {2, 120}});
    strngrd2->hide();
    right->addWidget(strngrd2, 1);
    // The records grid asks before it moves its selection. The move is allowed only when guarded
    // ran strngrd2SelectCell to completion and that call left canSelect true.
    strngrd2->setSelectCellHandler([this](int col, int row) {
        bool canSelect = true;
        bool done = guarded([&] { strngrd2SelectCell(col, row, canSelect); });
        return done && canSelect;
    });

    pnl6->hide();
    pnl5->hide();
}

// Adds the chart panel as the splitter's second band. The chart fills it inside a 1-pixel border,
// and the two zoom buttons sit over its right side.
void TForm1::buildChartPanel() {
    pnl2 = dovin::ui::Panel(splitter_, "pnl2", kDefaultClientWidth, kChartPanelHeight);
    splitter_->addWidget(pnl2);
    // Handle 1 lies between the two bands; raising it keeps the zero-height handle above them so
    // it still takes the mouse.
    splitter_->handle(1)->raise();
    cht1 = new ProgressChart(pnl2);
    cht1->setGeometry(1, 1, pnl2->width() - 2, pnl2->height() - 2);
    cht1->hide();

    btn4 = Button(pnl2, "btn4", QStringLiteral("+"), QRect(pnl2->width() - 25, 28, 23, 25));
    btn5 = Button(pnl2, "btn5", QStringLiteral("-"), QRect(pnl2->width() - 25, 140, 23, 25));
    for (QPushButton* zoom : {btn4, btn5}) {
        zoom->setFont(dovin::ui::MsSansSerif(16, true));
        zoom->raise();
    }
    // The plot ends left of the zoom buttons, so they cover none of its newest races.
    cht1->reserveRightEdge(pnl2->width() - btn4->x() + 2);
    // The chart asks for a point's description and for the picture's title only when it needs
    // them, through these callbacks.
    cht1->setPointDescription([this](int pointIndex) { return describeRace(pointIndex); });
    cht1->setPictureTitle([this] { return chartPictureTitle(); });
    connect(cht1, &ProgressChart::raceClicked, this, &TForm1::showRaceOfPoint);
    connect(cht1, &ProgressChart::saveImageRequested, this, &TForm1::saveChartImage);
    SetHint(btn4, texts::kZoomInHint);
    SetHint(btn5, texts::kZoomOutHint);
    connect(btn4, &QPushButton::clicked, this, &TForm1::btn4Click);
    connect(btn5, &QPushButton::clicked, this, &TForm1::btn5Click);
    pnl2->hide();
}

// Binds the members lbl1 to lbl38 to the summary panel's numbered labels, so that an index equals
// a label number. Slot 0 and the slots of 22, 24 and 29 are null in members[]. Those three numbers
// come from clickLabel instead and are connected to their click handlers.
void TForm1::buildSummaryPanel() {
    summaryPanel_ = new dovin::ui::SummaryPanel(this);
    pnl1 = summaryPanel_;
    QLabel** members[] = {nullptr, &lbl1,  &lbl2,  &lbl3,  &lbl4,  &lbl5,  &lbl6,  &lbl7,  &lbl8,  &lbl9,
                          &lbl10,  &lbl11, &lbl12, &lbl13, &lbl14, &lbl15, &lbl16, &lbl17, &lbl18, &lbl19,
                          &lbl20,  &lbl21, nullptr, &lbl23, nullptr, &lbl25, &lbl26, &lbl27, &lbl28, nullptr,
                          &lbl30,  &lbl31, &lbl32, &lbl33, &lbl34, &lbl35, &lbl36, &lbl37, &lbl38};
    // n starts at 1 because slot 0 holds no member.
    for (int n = 1; n <= 38; ++n)
        if (members[n] != nullptr)
            *members[n] = summaryPanel_->label(n);
    lbl22 = summaryPanel_->clickLabel(22);
    lbl24 = summaryPanel_->clickLabel(24);
    lbl29 = summaryPanel_->clickLabel(29);
    connect(lbl22, &dovin::ui::ClickLabel::clicked, this, &TForm1::lbl22Click);
    connect(lbl24, &dovin::ui::ClickLabel::clicked, this, &TForm1::lbl24Click);
    connect(lbl29, &dovin::ui::ClickLabel::clicked, this, &TForm1::lbl29Click);
    pnl1->hide();
}
