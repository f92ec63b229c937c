/*
 * Builds and fills the summary panel: a caption bar naming the opened file over a scrolled grid of
 * caption and value label pairs, one pair per figure, at fixed coordinates of the drawn layout.
 * kFigureLabels maps each figure to its two label numbers and kPlaces gives each figure its
 * position. The constructor calls placeLabels once with an empty Summary to create every label,
 * and showSummary later only rewrites texts and hints. Labels are kept by number in labels_, which
 * captionLabel, valueLabel and clickLabel read. Each placement or text change ends in
 * keepValuesClear, which keeps values right of their captions and inside their column.
 */
#include "SummaryPanel.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "Controls.h"
#include "Hints.h"
#include "TextCodec.h"
#include "UiTexts.h"

namespace dovin::ui {

namespace {

// Which labels show each figure: caption label, value label (lblN by N).
struct FigureLabels {
    dovin::Figure figure;
    int caption;
    int value;
};
// One entry per figure; the numbers form both the lblN object names and the labels_ indices, so
// AverageSpeed shows in lbl4 and lbl15.
constexpr FigureLabels kFigureLabels[dovin::kFigureCount] = {
    {dovin::Figure::Races, 1, 13},
    {dovin::Figure::TimeSpent, 11, 20},
    {dovin::Figure::AverageSpeed, 4, 15},
    {dovin::Figure::Exits, 25, 26},
    {dovin::Figure::MileageSinceRecord, 27, 28},
    {dovin::Figure::Rank, 31, 32},
    {dovin::Figure::AverageErrorPercent, 3, 16},
    {dovin::Figure::TotalErrors, 2, 14},
    {dovin::Figure::ZeroErrorRaces, 5, 17},
    {dovin::Figure::ErrorsUpTo1Percent, 6, 18},
    {dovin::Figure::Errors1To3Percent, 7, 23},
    {dovin::Figure::ErrorsOver3Percent, 8, 19},
    {dovin::Figure::Records, 12, 21},
    {dovin::Figure::LargestJump, 30, 29},
    {dovin::Figure::OptimalRaces, 9, 24},
    {dovin::Figure::BadRaces, 10, 22},
    {dovin::Figure::Growth, 34, 33},
    {dovin::Figure::UpperCriticalSpeed, 35, 37},
    {dovin::Figure::LowerCriticalSpeed, 36, 38},
};

// Linear search; a figure missing from the table falls back to the first entry, Races (lbl1,
// lbl13).
const FigureLabels& LabelsOf(dovin::Figure figure) {
    for (const FigureLabels& labels : kFigureLabels)
        if (labels.figure == figure)
            return labels;
    return kFigureLabels[0];
}

// The glyph labels show an arrow; their figure's caption is their hint.
bool IsGlyph(int number) {
    // 35 and 36 are the caption numbers of the upper and lower critical speeds.
    return number == 35 || number == 36;
}

// The columns end at the separator lines at x 316 and 656; the last one at the window's edge
// at its drawn client width of 890, short of the line at 902.
int ColumnEnd(int captionX) {
    // A caption at x 324 lies past 316, so its column ends at 656; one at 664 ends at 890.
    if (captionX < 316)
        return 316;
    if (captionX < 656)
        return 656;
    return 890;
}
constexpr int kValueMargin = 4;

QString Name(int number) {
    return QStringLiteral("lbl%1").arg(number);
}

// A pair's place: caption label at captionX, value label at valueX, both at top.
struct FigurePlace {
    dovin::Figure figure;
    int top;
    int captionX;
    int valueX;
};
// The row tops 8, 34, 62, 88, 116 and 140 sit between the etched lines at 27, 54, 81, 108, 134 and
// 158; the third column's last row holds both critical speeds, with their arrows at 664 and 776.
constexpr FigurePlace kPlaces[] = {
    {dovin::Figure::Races, 8, 8, 180},
    {dovin::Figure::TimeSpent, 34, 8, 180},
    {dovin::Figure::AverageSpeed, 62, 8, 180},
    {dovin::Figure::Exits, 88, 8, 180},
    {dovin::Figure::MileageSinceRecord, 116, 8, 230},
    {dovin::Figure::Rank, 140, 8, 176},
    {dovin::Figure::AverageErrorPercent, 8, 324, 554},
    {dovin::Figure::TotalErrors, 34, 324, 554},
    {dovin::Figure::ZeroErrorRaces, 62, 324, 554},
    {dovin::Figure::ErrorsUpTo1Percent, 88, 324, 554},
    {dovin::Figure::Errors1To3Percent, 116, 324, 554},
    {dovin::Figure::ErrorsOver3Percent, 140, 324, 554},
    {dovin::Figure::Records, 8, 664, 808},
    {dovin::Figure::LargestJump, 34, 664, 808},
    {dovin::Figure::OptimalRaces, 62, 664, 808},
    {dovin::Figure::BadRaces, 88, 664, 808},
    {dovin::Figure::Growth, 116, 664, 806},
    {dovin::Figure::UpperCriticalSpeed, 140, 664, 686},
    {dovin::Figure::LowerCriticalSpeed, 140, 776, 798},
};

}  // namespace

SummaryPanel::SummaryPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("pnl1"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);

    fileCaption_ = new QLabel(this);
    fileCaption_->setObjectName(QStringLiteral("lblFile"));
    fileCaption_->setFixedHeight(kCaptionHeight);
    fileCaption_->setFont(MsSansSerif(11));
    fileCaption_->setIndent(8);
    // A long path is cut at the bar's end rather than widen the window.
    fileCaption_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    SetBackground(fileCaption_, QColor(191, 205, 219));  // as the records table's caption bar

    grid_ = new QWidget;
    grid_->setObjectName(QStringLiteral("summaryGrid"));
    // Inside the panel's frame: the labels' room at the drawn width.
    grid_->setMinimumWidth(kGridWidth - 2 * frameWidth());
    grid_->setFixedHeight(kGridHeight);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("summaryScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(grid_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(fileCaption_);
    column->addWidget(scroll_, 1);

    // Sized at the drawn width, where heightForWidth counts no scroll bar.
    resize(kGridWidth, heightForWidth(kGridWidth));
    // Creates every label from an empty summary; showSummary only changes texts, so the labels
    // must exist from here on.
    placeLabels(dovin::Summary());

    // The separator lines' positions are the ones ColumnEnd and kPlaces assume; moving a line
    // means changing those constants too.
    EtchedLine(grid_, QFrame::HLine, QRect(2, 0, 900, 3));
    for (int y : {27, 54, 81, 108, 134, 158})
        EtchedLine(grid_, QFrame::HLine, QRect(2, y, 900, 2));
    for (int x : {316, 656, 902})
        EtchedLine(grid_, QFrame::VLine, QRect(x, 0, 2, 160));
}

int SummaryPanel::heightForWidth(int width) const {
    // The scroll bar's height is counted only below kGridWidth, where the grid no longer fits and
    // the as-needed bar appears.
    const int scrollBar = width < kGridWidth ? scroll_->horizontalScrollBar()->sizeHint().height() : 0;
    return 2 * frameWidth() + kCaptionHeight + kGridHeight + scrollBar;
}

// The bar shows just the file name; the full absolute path, in native separators, is its hint.
void SummaryPanel::showFile(const QString& path) {
    const QFileInfo file(path);
    SetLabelText(fileCaption_, texts::kSummaryFile.arg(file.fileName()));
    SetHint(fileCaption_, QDir::toNativeSeparators(file.absoluteFilePath()));
}

void SummaryPanel::placeLabels(const dovin::Summary& summary) {
    const QFont bold = Tahoma(11, true);
    QFont underlined = bold;
    underlined.setUnderline(true);

    for (const FigurePlace& place : kPlaces) {
        const FigureLabels& numbers = LabelsOf(place.figure);
        const dovin::SummaryLine& line = summary[place.figure];
        QLabel* caption;
        if (IsGlyph(numbers.caption)) {
            // The two critical speeds, each behind an arrow whose hint names it.
            const bool up = numbers.caption == 35;
            // U+2B06 and U+2B07, the up and down arrows, drawn green and red; the upper one sits a
            // pixel higher.
            caption = new QLabel(QString(QChar(up ? 0x2B06 : 0x2B07)), grid_);
            caption->setObjectName(Name(numbers.caption));
            caption->setGeometry(place.captionX, up ? 136 : 137, 18, 21);
            caption->setFont(Tahoma(19, true));
            caption->setAlignment(Qt::AlignCenter);
            SetTextColour(caption, up ? QColor(0, 255, 0) : QColor(255, 0, 0));
            SetHint(caption, ShownText(line.caption));
        } else {
            caption = PlacedLabel(grid_, qPrintable(Name(numbers.caption)), ShownText(line.caption),
                                  place.captionX, place.top);
            caption->setFont(bold);
            caption->adjustSize();
        }
        // labels_ is indexed by label number, so it needs room for every number up to 38.
        labels_[static_cast<std::size_t>(numbers.caption)] = caption;

        // The bad races, optimal races and largest jump values (22, 24, 29) are ClickLabels, drawn
        // red and underlined with a hand cursor.
        const bool clickable = numbers.value == 22 || numbers.value == 24 || numbers.value == 29;
        QLabel* value = clickable ? PlacedLabel<ClickLabel>(grid_, qPrintable(Name(numbers.value)),
                                                            ShownValue(line.value), place.valueX, place.top)
                                  : PlacedLabel(grid_, qPrintable(Name(numbers.value)), ShownValue(line.value),
                                                place.valueX, place.top);
        value->setFont(clickable ? underlined : bold);
        SetTextColour(value, clickable ? Qt::red : Qt::blue);
        if (clickable)
            value->setCursor(Qt::PointingHandCursor);
        value->adjustSize();
        labels_[static_cast<std::size_t>(numbers.value)] = value;
    }

    // These captions carry explanatory hints, so their cursor signals help.
    for (int help : {4, 3, 9, 10})
        label(help)->setCursor(Qt::WhatsThisCursor);
    SetHint(label(4), texts::kSmoothingHint);
    SetHint(label(3), texts::kSmoothingHint);
    SetHint(label(15), texts::kSmoothedSpeedHint);
    SetHint(label(9), texts::kOptimalRuleHint);
    SetHint(label(10), texts::kBadRuleHint);
    SetHint(label(29), texts::kJumpHint);
    SetHint(label(22), texts::kBadHintInForm);
    SetHint(label(24), texts::kOptimalHintInForm);

    keepValuesClear();
}

// qobject_cast yields null for any number other than 22, 24 and 29, as only those labels were
// created as ClickLabel.
ClickLabel* SummaryPanel::clickLabel(int number) const {
    return qobject_cast<ClickLabel*>(label(number));
}

QLabel* SummaryPanel::captionLabel(dovin::Figure figure) const {
    return label(LabelsOf(figure).caption);
}

QLabel* SummaryPanel::valueLabel(dovin::Figure figure) const {
    return label(LabelsOf(figure).value);
}

// The arrows keep their glyph; only their hint takes the new caption text.
void SummaryPanel::showSummary(const dovin::Summary& summary) {
    for (const FigureLabels& numbers : kFigureLabels) {
        const dovin::SummaryLine& line = summary[numbers.figure];
        SetLabelText(label(numbers.value), ShownValue(line.value));
        if (IsGlyph(numbers.caption))
            SetHint(label(numbers.caption), ShownText(line.caption));
        else
            SetLabelText(label(numbers.caption), ShownText(line.caption));
    }
    keepValuesClear();
}

// A value stands right of its caption and, where its text is wider than the room left of the
// next separator line (the window's edge for the last column at the drawn width), moves left
// into the space its caption leaves.
void SummaryPanel::keepValuesClear() {
    for (const FigurePlace& place : kPlaces) {
        const FigureLabels& numbers = LabelsOf(place.figure);
        QLabel* caption = label(numbers.caption);
        QLabel* value = label(numbers.value);
        // Resetting to the table's x first lets a value moved left for a long text return once its
        // text is shorter.
        value->move(place.valueX, value->y());
        KeepRightOf(caption, value, 4);
        // The upper critical speed shares its row with the lower one's arrow.
        const int columnEnd = place.figure == dovin::Figure::UpperCriticalSpeed ? label(36)->x()
                                                                                 : ColumnEnd(place.captionX);
        // A value may move left only as far as the caption's right edge, plus a 4-pixel gap for
        // text captions and none beside an arrow.
        const int leftmost = caption->x() + (IsGlyph(numbers.caption) ? caption->width() : caption->width() + 4);
        // A middle-column value at 554 with width 120 ends at 674, past 656 - 4 = 652, so it moves
        // to max(leftmost, 532); the max keeps it off its caption even if it then crosses the
        // column end.
        if (value->x() + value->width() > columnEnd - kValueMargin)
            value->move(std::max(leftmost, columnEnd - kValueMargin - value->width()), value->y());
    }
}

}  // namespace dovin::ui
