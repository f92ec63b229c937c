/*
 * Builds the main statistics window by hand with fixed pixel geometry, then either waits for the
 * user or runs unattended from command-line parameters. The five builder methods create the bars,
 * the table area, the chart and the summary. alignPanels then places whichever panels are visible,
 * and it runs again on every show and resize. The data path is openStep, then analysisStep, then
 * showWorkspace: openStep loads the file into the workspace ws_, analysisStep runs the analysis
 * with options read from the check boxes and the range box, and showWorkspace reloads the grid
 * views that read ws_ and copies its summary and chart series into the labels and the chart.
 * reportStep writes the records report, and every user action runs through guarded, which turns
 * exceptions into error dialogs. The window position is read from an INI settings file after an
 * analysis and written back on close.
 */
#include "StatsToDovin.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <optional>
#include <stdexcept>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "Analysis.h"
#include "GridView.h"
#include "Hints.h"
#include "SettingsLocation.h"
#include "Loader.h"
#include "Numbers.h"
#include "ProgressChart.h"
#include "Report.h"
#include "SaveFile.h"
#include "Texts.h"
#include "Unit2.h"
#include "Unit3.h"

using dovin::ui::ClickLabel;
using dovin::ui::FromCp1251;
using dovin::ui::GridView;
using dovin::ui::SetHint;
using dovin::ui::TableModel;

namespace {

// Outer height of the start state, frame included; FormCreate and the deferred step in showEvent
// both apply it through setOuterHeight.
constexpr int kStartOuterHeight = 152;
// Every panel starts at this width; it is also the fallback width when the settings lack W.
constexpr int kDefaultClientWidth = 890;
// Fallback client height when the settings file has no readable H value.
constexpr int kDefaultClientHeight = 600;

// Matches the installed families case-insensitively and returns the wanted name as written; if it
// is not installed, it returns the family of the system's general font.
QString FamilyOr(const QString& wanted) {
    if (QFontDatabase::families().contains(wanted, Qt::CaseInsensitive))
        return wanted;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

// Tahoma, or the system's sans-serif at the same pixel size where Tahoma is missing.
QFont Tahoma(int pixelSize, bool bold = false) {
    // The static local resolves the family once, on the first call, so the font database is not
    // searched again for every widget.
    static const QString family = FamilyOr(QStringLiteral("Tahoma"));
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Works like Tahoma for the second family, which the left table caption and the zoom buttons use.
QFont MsSansSerif(int pixelSize, bool bold = false) {
    static const QString family = FamilyOr(QStringLiteral("MS Sans Serif"));
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// alignPanels keeps the height set here and overwrites the width of every panel except pnl5, whose
// width it reads.
QFrame* Panel(QWidget* parent, const char* name, int height) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->resize(kDefaultClientWidth, height);
    return panel;
}

// Every top-bar button sits at y = 8 and is 25 high, which fits inside the 41-pixel bar.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int left, int width) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(left, 8, width, 25);
    return button;
}

// The template lets ClickLabel be placed the same way, provided it takes a text and a parent.
// adjustSize sets the label's width from its text in the font it has at that moment.
template <class Label = QLabel>
Label* PlacedLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* label = new Label(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}

// The form was drawn for Tahoma; where the fallback font is wider, a control grows to
// show its whole text and the controls after it in its row move right to stay clear.
void FitText(QWidget* widget) {
    // This can only grow a widget, never shrink it. Example: for a button 123 wide whose text
    // advances 130, wanted becomes 146, so the button is resized to 146.
    int wanted = widget->sizeHint().width();
    // A push button's hint leaves its text no room to spare.
    if (auto* button = qobject_cast<QPushButton*>(widget))
        wanted = std::max(wanted, button->fontMetrics().horizontalAdvance(button->text()) + 16);
    if (wanted > widget->width())
        widget->resize(wanted, widget->height());
}

// This only ever moves the second widget right. Example: before at x = 8 with width 140 and a gap
// of 8 gives a least x of 156, so a widget at x = 168 stays where it is.
void KeepRightOf(const QWidget* before, QWidget* after, int gap) {
    const int least = before->x() + before->width() + gap;
    if (after->x() < least)
        after->move(least, after->y());
}

// Without autoFillBackground a QLabel does not paint its Window colour. The text is forced to
// black so that it stays readable on the fixed colour whatever the palette holds.
void SetBackground(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}

// Resizing after the text changes keeps the width current, and keepSummaryClear relies on that
// width.
void SetLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

QFrame* EtchedLine(QWidget* parent, QFrame::Shape shape, int x, int y, int w, int h) {
    auto* line = new QFrame(parent);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(x, y, w, h);
    return line;
}

// The value is read as a string and trimmed before parsing, so " 120 " gives 120. A missing key
// reads as an empty string, which fails to parse, so the function returns the fallback; any other
// non-integer text does the same.
int ReadInt(QSettings& settings, const char* key, int fallback) {
    bool ok = false;
    int value = settings.value(QLatin1String(key)).toString().trimmed().toInt(&ok);
    return ok ? value : fallback;
}

// Builds the whole message as CP1251 bytes: the text in single quotes followed by the converted
// suffix. guarded later passes what() through FromCp1251.
std::string ConversionMessage(std::string_view text) {
    std::string message(1, '\'');
    message.append(text);
    message += '\'';
    message += dovin::Cp1251FromUtf8(" не является целым числом");
    return message;
}

// Which labels of the summary panel show each figure: caption label, value label.
struct FigureLabels {
    dovin::Figure figure;
    const char* captionLabel;
    const char* valueLabel;
};
// This table is indexed by figure and holds one entry per figure. LineOfValueLabel, showWorkspace
// and keepSummaryClear all find labels through it by object name. For the two critical speeds, the
// caption label is an arrow glyph whose caption text goes into a hint.
constexpr FigureLabels kFigureLabels[dovin::kFigureCount] = {
    {dovin::Figure::Races, "lbl1", "lbl13"},
    {dovin::Figure::TimeSpent, "lbl11", "lbl20"},
    {dovin::Figure::AverageSpeed, "lbl4", "lbl15"},
    {dovin::Figure::Exits, "lbl25", "lbl26"},
    {dovin::Figure::MileageSinceRecord, "lbl27", "lbl28"},
    {dovin::Figure::Rank, "lbl31", "lbl32"},
    {dovin::Figure::AverageErrorPercent, "lbl3", "lbl16"},
    {dovin::Figure::TotalErrors, "lbl2", "lbl14"},
    {dovin::Figure::ZeroErrorRaces, "lbl5", "lbl17"},
    {dovin::Figure::ErrorsUpTo1Percent, "lbl6", "lbl18"},
    {dovin::Figure::Errors1To3Percent, "lbl7", "lbl23"},
    {dovin::Figure::ErrorsOver3Percent, "lbl8", "lbl19"},
    {dovin::Figure::Records, "lbl12", "lbl21"},
    {dovin::Figure::LargestJump, "lbl30", "lbl29"},
    {dovin::Figure::OptimalRaces, "lbl9", "lbl24"},
    {dovin::Figure::BadRaces, "lbl10", "lbl22"},
    {dovin::Figure::Growth, "lbl34", "lbl33"},
    {dovin::Figure::UpperCriticalSpeed, "lbl35", "lbl37"},
    {dovin::Figure::LowerCriticalSpeed, "lbl36", "lbl38"},
};

// Searches linearly by value-label name. An unknown name throws invalid_argument, and the summary
// builder calls this from the constructor outside guarded, so such a throw leaves the constructor.
const dovin::SummaryLine& LineOfValueLabel(const dovin::Summary& summary, const char* valueLabel) {
    for (const FigureLabels& labels : kFigureLabels)
        if (std::strcmp(labels.valueLabel, valueLabel) == 0)
            return summary[labels.figure];
    throw std::invalid_argument(std::string("no summary value label ") + valueLabel);
}

// lbl22Click and lbl24Click switch the left table's title among these three captions and swap the
// link hints.
const QString kSourceCaption = QStringLiteral("Исходная таблица");
const QString kBadCaption = QStringLiteral("Таблица плохих заездов");
const QString kOptimalCaption = QStringLiteral("Таблица Оптимальных заездов");
// The \r\n pair breaks the hint over two lines.
const QString kToSourceHint = QStringLiteral("После нажатия, в левой таблице\r\nотобразятся исходные данные");
const QString kToBadHint =
    QStringLiteral("После нажатия, в левой таблице\r\nотобразятся данные \"плохих\" заездов");
const QString kToOptimalHint =
    QStringLiteral("После нажатия, в левой таблице\r\nотобразятся данные \"Оптимальных\" заездов");

}  // namespace

// An empty settingsFile selects the settings file for this copy of the program. The builders must
// run before alignPanels and FormCreate, because FormCreate may carry out the whole batch run,
// which touches every widget.
TForm1::TForm1(const QStringList& params, dovin::ui::Dialogs& dialogs, const QString& settingsFile,
               QWidget* parent)
    : QWidget(parent),
      params_(params),
      dialogs_(dialogs),
      settingsFile_(settingsFile.isEmpty() ? dovin::ui::SettingsFileForThisCopy() : settingsFile) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Dovin"));
    setFont(Tahoma(11));
    setAcceptDrops(true);
    dovin::ui::InstallBalloonHints(Tahoma(11));
    move(220, 115);
    resize(kDefaultClientWidth, 701);

    buildTopBar();
    buildOptionsBar();
    buildTableAreas();
    buildChartPanel();
    buildSummaryPanel();

    // The Open shortcut acts only while btn1 shows, that is, before a file is loaded. The Save
    // shortcut acts only while btn3 shows, after an analysis.
    auto* open = new QShortcut(QKeySequence::Open, this);
    connect(open, &QShortcut::activated, this, [this] {
        if (!btn1->isHidden())
            btn1Click();
    });
    auto* save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, [this] {
        if (!btn3->isHidden())
            btn3Click();
    });

    // The open and save dialogs share the csv filter, and a save without an extension gets .csv.
    dlgOpen1.filter = QStringLiteral("csv-файл (*.csv)");
    dlgSave1.filter = QStringLiteral("csv-файл (*.csv)");
    dlgSave1.defaultSuffix = QStringLiteral("csv");

    alignPanels();
    FormCreate();
}

TForm1::~TForm1() {
    // The grids and the chart refer into the workspace, which goes before the QWidget
    // part would delete them.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

// These pointers are not owned. While one is null, its button returns without doing anything.
void TForm1::setSecondaryWindows(TForm2* form2, TForm3* form3) {
    form2_ = form2;
    form3_ = form3;
}

void TForm1::buildTopBar() {
    // btn1 and btn6 take the same place at x = 8; openStep hides btn1 and shows btn6 in its stead.
    // The other buttons stay hidden until resultHandOver shows them.
    pnl3 = Panel(this, "pnl3", 41);
    btn1 = Button(pnl3, "btn1", QStringLiteral("Открыть статистику"), 8, 123);
    btn6 = Button(pnl3, "btn6", QStringLiteral("Заново"), 8, 121);
    btn7 = Button(pnl3, "btn7", QStringLiteral("Создать таблицу \"Коллекции\""), 168, 169);
    btn2 = Button(pnl3, "btn2", QStringLiteral("Извлечь рекорды"), 360, 129);
    Button1 = Button(pnl3, "Button1", QStringLiteral("Активность по дням"), 376, 169);
    btn3 = Button(pnl3, "btn3", QStringLiteral("Сохранить данные в файл"), 680, 169);
    for (QPushButton* hidden : {btn6, btn7, btn2, Button1, btn3})
        hidden->hide();
    for (QPushButton* button : {btn1, btn6, btn7, Button1, btn3})
        FitText(button);
    // Button1 is moved clear of btn7 in case btn7 grew with a wider fallback font.
    KeepRightOf(btn7, Button1, 8);

    connect(btn1, &QPushButton::clicked, this, &TForm1::btn1Click);
    connect(btn2, &QPushButton::clicked, this, &TForm1::btn2Click);
    connect(btn3, &QPushButton::clicked, this, &TForm1::btn3Click);
    connect(btn6, &QPushButton::clicked, this, &TForm1::btn6Click);
    connect(btn7, &QPushButton::clicked, this, &TForm1::btn7Click);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
}

// Each check box decides whether one column is kept. Each box is created checked.
void TForm1::buildOptionsBar() {
    pnl4 = Panel(this, "pnl4", 72);
    grp1 = new QGroupBox(QStringLiteral("Какие данные выводить:"), pnl4);
    grp1->setObjectName(QStringLiteral("grp1"));
    grp1->setGeometry(16, 0, 817, 41);

    struct Box {
        QCheckBox** member;
        const char* name;
        const char* caption;
        int left;
        int width;
    };
    const Box boxes[] = {
        {&chk1, "chk1", "ID заезда", 16, 73},     {&chk2, "chk2", "Дата", 139, 49},
        {&chk3, "chk3", "Время", 238, 57},        {&chk4, "chk4", "Скорость", 345, 73},
        {&chk5, "chk5", "Ошибки", 468, 65},       {&chk6, "chk6", "% ошибок", 583, 73},
        {&chk7, "chk7", "Номер заезда", 706, 97},
    };
    for (const Box& box : boxes) {
        auto* check = new QCheckBox(QString::fromUtf8(box.caption), grp1);
        check->setObjectName(QLatin1String(box.name));
        check->setGeometry(box.left, 16, box.width, 17);
        check->setChecked(true);
        *box.member = check;
    }
    // chk7 stays checked while hidden, so analysisStep passes true for the seventh column unless
    // something unchecks it.
    chk7->hide();
    QCheckBox* row[] = {chk1, chk2, chk3, chk4, chk5, chk6};
    // Each box in the visible row is fitted to its text, then pushed 6 pixels clear of the box
    // before it, left to right, so that one shift carries down the whole row.
    for (int i = 0; i < 6; ++i) {
        FitText(row[i]);
        if (i > 0)
            KeepRightOf(row[i - 1], row[i], 6);
    }
    // The group box widens, never narrows, to hold the last visible box plus an 8-pixel margin.
    grp1->resize(std::max(grp1->width(), chk6->x() + chk6->width() + 8), grp1->height());

    lbl39 = PlacedLabel(pnl4, "lbl39", QStringLiteral("Количество анализируемых заездов:"), 16, 48);
    // The box is editable but inserts nothing, so typed text reaches analysisStep and Button1Click
    // through currentText without joining the list.
    cbb1 = new QComboBox(pnl4);
    cbb1->setObjectName(QStringLiteral("cbb1"));
    cbb1->setEditable(true);
    cbb1->setInsertPolicy(QComboBox::NoInsert);
    cbb1->addItems({QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("300"),
                    QStringLiteral("400"), QStringLiteral("500"), QStringLiteral("600"),
                    QStringLiteral("700"), QStringLiteral("800"), QStringLiteral("900"),
                    QStringLiteral("1000"), QStringLiteral("все")});
    cbb1->setCurrentText(QStringLiteral("все"));
    cbb1->setGeometry(216, 45, 41, 21);
    Label2 = PlacedLabel(pnl4, "Label2", QStringLiteral("(выбрать или указать количество последних записей)"),
                         264, 48);
    // The combo is fitted first so that Label2 is pushed clear of its final width.
    FitText(cbb1);
    KeepRightOf(lbl39, cbb1, 4);
    KeepRightOf(cbb1, Label2, 7);
}

// The three left-hand grids share one grid cell, so the panel shows whichever one is visible;
// lbl22Click and lbl24Click switch between them. The source grid takes its headers from the file
// and selects whole rows, the bad and optimal grids select single cells, and each grid views one
// table of ws_.
void TForm1::buildTableAreas() {
    using Origin = TableModel::HeaderOrigin;
    using Selection = GridView::Selection;

    pnl6 = Panel(this, "pnl6", 229);
    pnl6->resize(468, 229);
    auto* left = new QVBoxLayout(pnl6);
    left->setContentsMargins(1, 1, 1, 1);
    left->setSpacing(0);
    lblzagtabl1 = new QLabel(kSourceCaption, pnl6);
    lblzagtabl1->setObjectName(QStringLiteral("lblzagtabl1"));
    lblzagtabl1->setAlignment(Qt::AlignCenter);
    lblzagtabl1->setFixedHeight(13);
    lblzagtabl1->setFont(MsSansSerif(11));
    SetBackground(lblzagtabl1, QColor(240, 202, 166));
    left->addWidget(lblzagtabl1);
    auto* stack = new QGridLayout;
    stack->setContentsMargins(0, 0, 0, 0);
    strngrd3 = new GridView(ws_.bad, Origin::Program, fileEncoding_, Selection::Cells, pnl6);
    strngrd1 = new GridView(ws_.source, Origin::File, fileEncoding_, Selection::Rows, pnl6);
    strngrd4 = new GridView(ws_.optimal, Origin::Program, fileEncoding_, Selection::Cells, pnl6);
    strngrd3->setObjectName(QStringLiteral("strngrd3"));
    strngrd1->setObjectName(QStringLiteral("strngrd1"));
    strngrd4->setObjectName(QStringLiteral("strngrd4"));
    // Column 1 of each left-hand grid is set 120 wide.
    strngrd1->setSpecifiedWidths({{1, 120}});
    strngrd3->setSpecifiedWidths({{1, 120}});
    strngrd4->setSpecifiedWidths({{1, 120}});
    for (GridView* grid : {strngrd3, strngrd1, strngrd4}) {
        stack->addWidget(grid, 0, 0);
        grid->hide();
    }
    // The stretch factor of 1 gives the grids all the height below the 13-pixel caption.
    left->addLayout(stack, 1);

    pnl5 = Panel(this, "pnl5", 229);
    pnl5->resize(kDefaultClientWidth / 2, 229);
    auto* right = new QVBoxLayout(pnl5);
    right->setContentsMargins(1, 1, 1, 1);
    right->setSpacing(0);
    lblzagtable2 = new QLabel(QStringLiteral("Таблица рекордов"), pnl5);
    lblzagtable2->setObjectName(QStringLiteral("lblzagtable2"));
    lblzagtable2->setAlignment(Qt::AlignCenter);
    lblzagtable2->setFixedHeight(13);
    SetBackground(lblzagtable2, QColor(191, 205, 219));  // the system's inactive-caption colour
    right->addWidget(lblzagtable2);
    strngrd2 = new GridView(ws_.records, Origin::Program, fileEncoding_, Selection::Rows, pnl5);
    strngrd2->setObjectName(QStringLiteral("strngrd2"));
    // The records grid has fixed widths for columns 0 and 2.
    strngrd2->setSpecifiedWidths({{0, 100}, {2, 120}});
    strngrd2->hide();
    right->addWidget(strngrd2, 1);
    // If strngrd2SelectCell throws, guarded shows the error and returns false, so the grid refuses
    // the selection.
    strngrd2->setSelectCellHandler([this](int col, int row) {
        bool canSelect = true;
        bool done = guarded([&] { strngrd2SelectCell(col, row, canSelect); });
        return done && canSelect;
    });

    pnl6->hide();
    pnl5->hide();
}

// The chart fills the panel inside its 1-pixel border. The zoom buttons are raised so that they
// are drawn over the chart.
void TForm1::buildChartPanel() {
    pnl2 = Panel(this, "pnl2", 194);
    cht1 = new ProgressChart(pnl2);
    cht1->setObjectName(QStringLiteral("cht1"));
    cht1->setGeometry(1, 1, pnl2->width() - 2, pnl2->height() - 2);
    cht1->hide();

    btn4 = new QPushButton(QStringLiteral("+"), pnl2);
    btn4->setObjectName(QStringLiteral("btn4"));
    btn5 = new QPushButton(QStringLiteral("-"), pnl2);
    btn5->setObjectName(QStringLiteral("btn5"));
    // FormResize later sets each zoom button's x to 2 pixels in from the panel's right edge; the y
    // values set here stay.
    btn4->setGeometry(pnl2->width() - 25, 28, 23, 25);
    btn5->setGeometry(pnl2->width() - 25, 140, 23, 25);
    for (QPushButton* zoom : {btn4, btn5}) {
        zoom->setFont(MsSansSerif(16, true));
        zoom->raise();
    }
    SetHint(btn4, QStringLiteral("Увеличить график"));
    SetHint(btn5, QStringLiteral("Уменьшить график"));
    connect(btn4, &QPushButton::clicked, this, &TForm1::btn4Click);
    connect(btn5, &QPushButton::clicked, this, &TForm1::btn5Click);
    pnl2->hide();
}

// The labels are filled from ws_.summary at build time, so every label exists with the workspace's
// values before any file is open. caption and value throw invalid_argument for a name that
// kFigureLabels does not hold.
void TForm1::buildSummaryPanel() {
    pnl1 = Panel(this, "pnl1", 165);
    const dovin::Summary& summary = ws_.summary;
    auto caption = [&](const char* valueLabel) {
        return FromCp1251(LineOfValueLabel(summary, valueLabel).caption);
    };
    auto value = [&](const char* valueLabel) { return FromCp1251(LineOfValueLabel(summary, valueLabel).value); };

    const QFont bold = Tahoma(11, true);
    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, Qt::blue);

    // Caption label, value label, row top, caption x, value x.
    struct Pair {
        QLabel** captionMember;
        const char* captionName;
        QLabel** valueMember;
        const char* valueName;
        int top;
        int captionX;
        int valueX;
    };
    // Each row is laid out in one of three columns; the caption x and value x mark where each
    // column starts.
    const Pair pairs[] = {
        {&lbl1, "lbl1", &lbl13, "lbl13", 8, 8, 180},     {&lbl11, "lbl11", &lbl20, "lbl20", 34, 8, 180},
        {&lbl4, "lbl4", &lbl15, "lbl15", 62, 8, 180},    {&lbl25, "lbl25", &lbl26, "lbl26", 88, 8, 180},
        {&lbl27, "lbl27", &lbl28, "lbl28", 116, 8, 230}, {&lbl31, "lbl31", &lbl32, "lbl32", 140, 8, 176},
        {&lbl3, "lbl3", &lbl16, "lbl16", 8, 324, 554},   {&lbl2, "lbl2", &lbl14, "lbl14", 34, 324, 554},
        {&lbl5, "lbl5", &lbl17, "lbl17", 62, 324, 554},  {&lbl6, "lbl6", &lbl18, "lbl18", 88, 324, 554},
        {&lbl7, "lbl7", &lbl23, "lbl23", 116, 324, 554}, {&lbl8, "lbl8", &lbl19, "lbl19", 140, 324, 554},
        {&lbl12, "lbl12", &lbl21, "lbl21", 8, 664, 808}, {&lbl34, "lbl34", &lbl33, "lbl33", 116, 664, 806},
    };
    // The caption label takes its text from the caption of the figure keyed by its value label's
    // name.
    for (const Pair& pair : pairs) {
        *pair.captionMember =
            PlacedLabel(pnl1, pair.captionName, caption(pair.valueName), pair.captionX, pair.top);
        (*pair.captionMember)->setFont(bold);
        *pair.valueMember = PlacedLabel(pnl1, pair.valueName, value(pair.valueName), pair.valueX, pair.top);
        (*pair.valueMember)->setFont(bold);
        (*pair.valueMember)->setPalette(blue);
    }

    // The three value labels that react to clicks.
    struct Link {
        QLabel** captionMember;
        const char* captionName;
        ClickLabel** valueMember;
        const char* valueName;
        int top;
    };
    // These three values are clickable and drawn in red, underlined. Their captions share the
    // third column with lbl12 and lbl34.
    const Link links[] = {
        {&lbl30, "lbl30", &lbl29, "lbl29", 34},
        {&lbl9, "lbl9", &lbl24, "lbl24", 62},
        {&lbl10, "lbl10", &lbl22, "lbl22", 88},
    };
    QFont underlined = bold;
    underlined.setUnderline(true);
    QPalette red = palette();
    red.setColor(QPalette::WindowText, Qt::red);
    for (const Link& link : links) {
        *link.captionMember = PlacedLabel(pnl1, link.captionName, caption(link.valueName), 664, link.top);
        (*link.captionMember)->setFont(bold);
        *link.valueMember =
            PlacedLabel<ClickLabel>(pnl1, link.valueName, value(link.valueName), 808, link.top);
        (*link.valueMember)->setFont(underlined);
        (*link.valueMember)->setPalette(red);
        (*link.valueMember)->setCursor(Qt::PointingHandCursor);
    }
    // PlacedLabel sized these captions in the parent's font, before bold was set, so they are
    // sized again in bold.
    for (QLabel* label : {lbl1, lbl11, lbl4, lbl25, lbl27, lbl31, lbl3, lbl2, lbl5, lbl6, lbl7, lbl8, lbl12,
                          lbl30, lbl9, lbl10, lbl34})
        label->adjustSize();

    const QString smoothing = QStringLiteral("Рассчитывается методом экспоненциального сглаживания");
    for (QLabel* help : {lbl4, lbl3, lbl9, lbl10})
        help->setCursor(Qt::WhatsThisCursor);
    SetHint(lbl4, smoothing);
    SetHint(lbl3, smoothing);
    SetHint(lbl9, QStringLiteral("Рассчитывается исходя из средней скорости + 20% от нее"));
    SetHint(lbl10,
            QStringLiteral("Рассчитывается исходя из средней скорости первых десяти заездов - 10% от нее"));
    SetHint(lbl29, QStringLiteral("Перейти к скачковому рекорду"));
    SetHint(lbl22, QStringLiteral("После нажатия, в левой таблице отобразятся данные \"плохих\" заездов"));
    SetHint(lbl24,
            QStringLiteral("После нажатия, в левой таблице отобразятся данные \"Оптимальных\" заездов"));
    connect(lbl22, &ClickLabel::clicked, this, &TForm1::lbl22Click);
    connect(lbl24, &ClickLabel::clicked, this, &TForm1::lbl24Click);
    connect(lbl29, &ClickLabel::clicked, this, &TForm1::lbl29Click);

    // The two critical speeds, each behind an arrow whose hint names it.
    auto glyph = [&](const char* name, QChar arrow, QColor colour, int left, int top,
                     const char* valueLabel) {
        auto* label = new QLabel(QString(arrow), pnl1);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(left, top, 18, 21);
        label->setFont(Tahoma(19, true));
        label->setAlignment(Qt::AlignCenter);
        QPalette p = palette();
        p.setColor(QPalette::WindowText, colour);
        label->setPalette(p);
        SetHint(label, caption(valueLabel));
        return label;
    };
    // A green up arrow marks the upper critical speed and a red down arrow the lower one.
    lbl35 = glyph("lbl35", QChar(0x2B06), QColor(0, 255, 0), 664, 136, "lbl37");
    lbl36 = glyph("lbl36", QChar(0x2B07), QColor(255, 0, 0), 776, 137, "lbl38");
    lbl37 = PlacedLabel(pnl1, "lbl37", value("lbl37"), 686, 140);
    lbl38 = PlacedLabel(pnl1, "lbl38", value("lbl38"), 798, 140);
    for (QLabel* speed : {lbl37, lbl38}) {
        speed->setFont(bold);
        speed->setPalette(blue);
        speed->adjustSize();
    }

    // This runs after every label has its final size, so each value is placed 4 pixels right of
    // its caption.
    keepSummaryClear();

    // Etched lines separate the six rows and the three columns of the summary.
    EtchedLine(pnl1, QFrame::HLine, 2, 0, 900, 3);
    for (int y : {27, 54, 81, 108, 134, 158})
        EtchedLine(pnl1, QFrame::HLine, 2, y, 900, 2);
    for (int x : {316, 656, 902})
        EtchedLine(pnl1, QFrame::VLine, x, 0, 2, 160);
    pnl1->hide();
}

// Start-up's share of the window: start values, the start state's height, the
// command line, and the whole batch run when two or more parameters are given.
void TForm1::FormCreate() {
    // The chart cursor and the speed extremes get their start values before any file loads.
    cht1->CursorX = -1;
    ws_.values.MinSpeed = 10000;
    ws_.values.RecordSpeed = 0;
    setOuterHeight(kStartOuterHeight);
    ParamInputFile.clear();
    ParamOutputFile.clear();
    // A single parameter only shows the parameter help, and the window then waits for the user.
    // With two or more, the first is the input and the second the output.
    if (params_.size() == 1)
        dialogs_.information(this, FromCp1251(dovin::texts::ParameterHelp()));
    if (params_.size() < 2)
        return;

    batchRun_ = true;
    ParamInputFile = params_.at(0);
    ParamOutputFile = params_.at(1);
    // batchExitCode_ becomes 0 only if both openStep and reportStep finish without throwing; any
    // caught failure makes it 1 after its error dialog.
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

// The "+" button zooms the chart by 115 percent and the "-" button by 85 percent.
void TForm1::btn4Click() {
    cht1->zoomByPercent(115);
}

void TForm1::btn5Click() {
    cht1->zoomByPercent(85);
}

// Starts a new copy of the program, then closes this window, and the close stores the window
// position through closeEvent.
void TForm1::btn6Click() {
    dialogs_.startProgram(QCoreApplication::applicationFilePath());
    close();
}

void TForm1::btn7Click() {
    if (form2_ == nullptr)
        return;
    // Form2 gets the workspace and a callback, so its progress captions appear in this window's
    // title.
    form2_->buildAndShow(ws_, [this](std::string_view caption) { setCaption(caption); });
}

void TForm1::Button1Click() {
    if (form3_ == nullptr)
        return;
    // Form3 also gets the range text, converted to CP1251.
    form3_->buildAndShow(ws_, dovin::ui::ToCp1251(cbb1->currentText()));
}

// bad_alloc is caught before std::exception, from which it derives, so it gets its own message.
// Exceptions not derived from std::exception pass through. The function returns true only when
// work finishes.
bool TForm1::guarded(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const dovin::SaveError& e) {
        dialogs_.error(this, FromCp1251(e.text()) + dovin::ui::PathFromBytes(e.path()));
    } catch (const std::bad_alloc&) {
        dialogs_.error(this, FromCp1251(dovin::texts::kOutOfMemory));
    } catch (const std::exception& e) {
        dialogs_.error(this, FromCp1251(e.what()));
    }
    return false;
}

// The open step. `droppedPath` is a file dropped onto the window, taken as if chosen
// in the open dialog.
void TForm1::openStep(const QString* droppedPath) {
    // A third parameter gives column letters, and the first six results set the six visible check
    // boxes.
    if (params_.size() >= 3) {
        const std::array<bool, 7> keep = dovin::ColumnsFromLetters(param(3));
        QCheckBox* boxes[] = {chk1, chk2, chk3, chk4, chk5, chk6};
        for (int i = 0; i < 6; ++i)
            boxes[i]->setChecked(keep[i]);
    }

    QString path;
    // The path comes from a dropped file first, then the input parameter, then the open dialog.
    // Cancelling the dialog or getting an empty path returns without a change or an error.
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
    // If loading throws, the grids are reloaded so that they match whatever the workspace now
    // holds, and the error is rethrown to guarded.
    try {
        dovin::OpenStatistics(ws_, file);
    } catch (...) {
        reloadTables();
        throw;
    }
    // The encoding is detected only after a successful load and before the reload, so the grids
    // show the new file's text.
    fileEncoding_ = dovin::ui::DetectFileEncoding(file);
    reloadTables();
    strngrd1->show();
    cht1->show();
    // The analysis runs at once. btn1 gives way to btn6 only if the analysis did not throw.
    analysisStep();
    btn1->hide();
    btn6->show();
}

// The analysis (btn2Click): the core does the steps, the window shows what they wrote,
// whether they finished or not.
void TForm1::analysisStep() {
    // The range text and the column choices come from the options bar; keepColumns follows the
    // order chk1 to chk7.
    dovin::AnalysisOptions options;
    options.rangeText = dovin::ui::ToCp1251(cbb1->currentText());
    options.keepColumns = {chk1->isChecked(), chk2->isChecked(), chk3->isChecked(), chk4->isChecked(),
                           chk5->isChecked(), chk6->isChecked(), chk7->isChecked()};
    // The workspace is shown whether the analysis finished or threw, so the window shows whatever
    // was written; only success goes on to resultHandOver.
    try {
        dovin::RunAnalysis(ws_, options, [this](std::string_view caption) { setCaption(caption); });
    } catch (...) {
        showWorkspace();
        throw;
    }
    showWorkspace();
    resultHandOver();
}

// Switches the window from the start state to the results: it shows the result buttons and the
// records grid and hides the options bar.
void TForm1::resultHandOver() {
    btn3->show();
    Button1->show();
    strngrd2->show();
    pnl4->hide();
    alignPanels();
    btn7->show();

    // The stored position falls back to 0, 0 and the default client size. Any key that is missing
    // or not an integer falls back on its own.
    QSettings settings(settingsFile_, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Position"));
    const int left = ReadInt(settings, "X", 0);
    const int top = ReadInt(settings, "Y", 0);
    const int width = ReadInt(settings, "W", kDefaultClientWidth);
    const int height = ReadInt(settings, "H", kDefaultClientHeight);
    settings.endGroup();
    move(left, top);
    resize(width, height);

    // FormResize runs before and after the panels are shown, because alignPanels skips hidden
    // panels and has to place them again once they are visible.
    FormResize();
    for (QFrame* panel : {pnl1, pnl2, pnl5, pnl6})
        panel->show();
    alignPanels();
    setWindowTitle(QStringLiteral("Dovin"));
    FormResize();
}

void TForm1::reportStep() {
    QString path;
    // The output parameter, when given, takes the place of the save dialog and also becomes the
    // dialog's file name. A cancelled dialog or an empty path returns quietly.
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

    // A failed save throws SaveError, which guarded reports together with the path; in that case
    // neither notice appears.
    dovin::SaveFileAtomically(dovin::ui::PathBytes(path),
                              dovin::BuildRecordsReport(ws_.records, ws_.summary));
    dialogs_.information(this, FromCp1251(dovin::texts::kReportSaved) + path);
    // Parameters 3 and 4 decide whether the extra completion notice appears; an absent parameter
    // reads as an empty string.
    if (dovin::CompletionNoticeRequested(param(3), param(4)))
        dialogs_.information(this, FromCp1251(dovin::texts::kBatchDone) + path);
}

void TForm1::lbl22Click() {
    // This toggles between the bad-race grid and the source grid, always hiding the optimal grid.
    // The hint and the title are set to describe what the next click will do.
    if (!strngrd3->isHidden()) {
        strngrd3->hide();
        strngrd4->hide();
        strngrd1->show();
        SetHint(lbl22, kToBadHint);
        lblzagtabl1->setText(kSourceCaption);
    } else {
        strngrd3->show();
        strngrd4->hide();
        strngrd1->hide();
        SetHint(lbl22, kToSourceHint);
        lblzagtabl1->setText(kBadCaption);
    }
}

void TForm1::lbl24Click() {
    // This mirrors lbl22Click for the optimal-race grid.
    if (!strngrd4->isHidden()) {
        strngrd4->hide();
        strngrd3->hide();
        strngrd1->show();
        SetHint(lbl24, kToOptimalHint);
        lblzagtabl1->setText(kSourceCaption);
    } else {
        strngrd4->show();
        strngrd3->hide();
        strngrd1->hide();
        SetHint(lbl24, kToSourceHint);
        lblzagtabl1->setText(kOptimalCaption);
    }
}

void TForm1::lbl29Click() {
    // Moves the records grid to the row that ws_.values holds for the largest jump.
    strngrd2->setCurrentRow(ws_.values.MaxJumpRow);
}

// Keeps the race of the record about to be selected as far below the source table's
// top row as the record stands below the records table's top row.
void TForm1::strngrd2SelectCell(int ACol, int ARow, bool& CanSelect) {
    (void)ACol;
    // Column 0 of the record row must hold an integer race number; any other text throws, and the
    // select handler's guarded shows the message. Example: records top row t = 5, clicked row ARow
    // = 8, n = 120 puts race 120 current in the source grid with top row 117, so it stands 3 rows
    // below the top, as the record does.
    const std::string_view text = ws_.records.cell(0, ARow);
    const std::optional<std::int32_t> n = dovin::ParseInt32(text);
    if (!n)
        throw std::runtime_error(ConversionMessage(text));
    const int t = strngrd2->topRow();
    strngrd1->setCurrentRow(*n);
    strngrd1->setTopRow(*n + t - ARow);
    CanSelect = true;
}

void TForm1::FormResize() {
    // The records panel always takes half the window's width; the controls below are kept 2 pixels
    // in from the right edge of their panels.
    pnl5->resize(width() / 2, pnl5->height());
    alignPanels();
    btn4->move(pnl2->width() - btn4->width() - 2, btn4->y());
    btn5->move(pnl2->width() - btn5->width() - 2, btn5->y());
    cht1->trckbr1->move(pnl2->width() - cht1->trckbr1->width() - 2, cht1->trckbr1->y());
    btn3->move(pnl3->width() - btn3->width() - 2, btn3->y());
}

void TForm1::FormClose() {
    // sync forces the write, so status reports a failure to write the file, which is shown as an
    // error; the close still goes ahead.
    QSettings settings(settingsFile_, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Position"));
    settings.setValue(QStringLiteral("X"), x());
    settings.setValue(QStringLiteral("Y"), y());
    settings.setValue(QStringLiteral("W"), width());
    settings.setValue(QStringLiteral("H"), height());
    settings.endGroup();
    settings.sync();
    if (settings.status() != QSettings::NoError)
        dialogs_.error(this, QStringLiteral("Не удалось записать файл ") + settingsFile_);
}

void TForm1::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    // alignPanels runs here and again inside FormResize, once pnl5 has its new width.
    QWidget::resizeEvent(event);
    alignPanels();
    FormResize();
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    alignPanels();
    // The frame is known only once the window shows; the start state's outer height
    // counts it.
    if (firstShow_ && !pnl4->isHidden())
        QTimer::singleShot(0, this, [this] {
            if (!pnl4->isHidden())
                setOuterHeight(kStartOuterHeight);
        });
    // The height is set this way only on the first show.
    firstShow_ = false;
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* mime = event->mimeData();
    // A drag is accepted only before a file is loaded, and only for exactly one local file.
    if (!btn1->isHidden() && mime->hasUrls() && mime->urls().size() == 1 &&
        mime->urls().front().isLocalFile())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // The drop checks the same conditions again before acting on it.
    if (btn1->isHidden() || urls.size() != 1 || !urls.front().isLocalFile())
        return;
    event->acceptProposedAction();
    const QString path = urls.front().toLocalFile();
    // guarded runs at once, so capturing path by reference is in scope.
    guarded([&] { openStep(&path); });
}

// Places the panels as their alignment asks: the bars along the top, the summary and
// the chart along the bottom, the records area at the right of the middle band and
// the left table area in the rest. Hidden panels keep their places and sizes.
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
    for (QFrame* panel : {pnl1, pnl2}) {
        if (panel->isHidden())
            continue;
        bottom -= panel->height();
        panel->setGeometry(0, bottom, full, panel->height());
    }
    // The middle band never goes below zero height. Example: a client height of 701 with pnl3 at
    // 41 and pnl4 at 72 gives top = 113; pnl1 at 165 and pnl2 at 194 give bottom = 342, so middle
    // = 229.
    const int middle = std::max(0, bottom - top);
    int right = full;
    if (!pnl5->isHidden()) {
        right -= pnl5->width();
        pnl5->setGeometry(right, top, pnl5->width(), middle);
    }
    if (!pnl6->isHidden())
        pnl6->setGeometry(0, top, std::max(0, right), middle);
    // The chart is refitted to pnl2 even while pnl2 is hidden.
    cht1->setGeometry(1, 1, std::max(0, pnl2->width() - 2), std::max(0, pnl2->height() - 2));
}

void TForm1::setOuterHeight(int height) {
    // The frame is the outer height minus the client height. Example: an outer height of 152 with
    // a 31-pixel frame gives a client height of 121. Before the window first shows, the frame can
    // measure zero, which is why showEvent applies the height again.
    const int frame = frameGeometry().height() - geometry().height();
    resize(width(), height - frame);
}

void TForm1::setCaption(std::string_view captionCp1251) {
    setWindowTitle(FromCp1251(captionCp1251));
    // Lets the new caption reach the screen while the work goes on; input waits.
    if (isVisible())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm1::showWorkspace() {
    // Every figure's value and caption are copied into the labels found by name. The arrow glyphs
    // keep their arrows and take the caption as a hint instead.
    reloadTables();
    for (const FigureLabels& labels : kFigureLabels) {
        const dovin::SummaryLine& line = ws_.summary[labels.figure];
        if (auto* value = pnl1->findChild<QLabel*>(QLatin1String(labels.valueLabel)))
            SetLabelText(value, FromCp1251(line.value));
        auto* caption = pnl1->findChild<QLabel*>(QLatin1String(labels.captionLabel));
        if (caption == lbl35 || caption == lbl36)
            SetHint(caption, FromCp1251(line.caption));
        else if (caption != nullptr)
            SetLabelText(caption, FromCp1251(line.caption));
    }
    keepSummaryClear();
    // The chart gets the workspace's two series.
    cht1->setSeries(ws_.series0, ws_.series1);
}

void TForm1::keepSummaryClear() {
    // Each value label is kept 4 pixels right of its caption; for the critical speeds, the caption
    // is the arrow glyph.
    for (const FigureLabels& labels : kFigureLabels) {
        auto* caption = pnl1->findChild<QLabel*>(QLatin1String(labels.captionLabel));
        auto* value = pnl1->findChild<QLabel*>(QLatin1String(labels.valueLabel));
        if (caption != nullptr && value != nullptr)
            KeepRightOf(caption, value, 4);
    }
}

void TForm1::reloadTables() {
    // All four grids reload, including the hidden ones, so switching tables shows current data.
    for (GridView* grid : {strngrd1, strngrd2, strngrd3, strngrd4})
        grid->reload();
}

std::string TForm1::param(int number) const {
    // Parameters are numbered from 1. A number out of range gives an empty string, and the text is
    // converted through the local 8-bit encoding.
    if (number < 1 || number > params_.size())
        return {};
    return params_.at(number - 1).toLocal8Bit().toStdString();
}
