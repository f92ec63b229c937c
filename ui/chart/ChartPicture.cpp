/*
 * Holds PictureDressing, a guard that changes a QCustomPlot for the length of one picture and
 * undoes those changes when destroyed. The constructor hides a visible cursor layer and adds the
 * title, either as a new top row or in the plot's own title element. If the legend is hidden, it
 * also moves the legend into a centred row under the title, with picture names for the entries.
 * Each change records what it replaced in a member, and a null member marks a change that was not
 * made, so the destructor undoes only what happened and then replots.
 */
#include "ChartPicture.h"

#include <algorithm>

#include <qcustomplot.h>
#include <QFontMetrics>

#include "UiTexts.h"

namespace dovin::ui {

namespace {

constexpr int kSideRoom = 16;  // pixels the picture's title and legend keep from the plot's edges

}  // namespace

PictureDressing::PictureDressing(QCustomPlot& plot, const QStringList& title, const LegendNames& legendNames,
                                 QCPTextElement* ownTitle)
    : plot_(plot) {
    // Only a cursor layer that is visible is hidden and recorded, so the destructor never shows a
    // layer that was hidden before.
    if (QCPLayer* cursor = plot_.layer(QLatin1String(kCursorLayer)); cursor != nullptr && cursor->visible()) {
        cursor->setVisible(false);
        hiddenCursor_ = cursor;
    }
    addTitle(title, ownTitle);
    // A legend already shown on screen is left as it is.
    if (!plot_.legend->visible())
        showLegend(legendNames);
}

PictureDressing::~PictureDressing() {
    // Changes are undone in the reverse of the order they were made.
    if (legendRow_ != nullptr)
        restoreLegend();
    if (titleRow_ != nullptr) {
        plot_.plotLayout()->remove(titleRow_);
        // simplify() drops the empty row left after the title element is removed.
        plot_.plotLayout()->simplify();
    }
    if (ownTitle_ != nullptr)
        ownTitle_->setText(ownTitleText_);
    if (hiddenCursor_ != nullptr)
        hiddenCursor_->setVisible(true);
    // The replot makes the screen show the restored state at once.
    plot_.replot();
}

void PictureDressing::addTitle(const QStringList& title, QCPTextElement* ownTitle) {
    if (title.isEmpty())
        return;
    QFont font = ownTitle != nullptr ? ownTitle->font() : plot_.font();
    font.setBold(true);
    QString text = title.join(texts::kTitleJoint);
    // Parts are joined on one line unless the bold text is wider than the plot minus kSideRoom;
    // otherwise each part gets its own line. For example, 390 px of text on a 400 px plot exceeds
    // 384, so the parts are split onto lines.
    if (QFontMetrics(font).horizontalAdvance(text) > plot_.width() - kSideRoom)
        text = title.join(QLatin1Char('\n'));
    // With the plot's own title element, only its text is swapped and the old text kept for the
    // destructor; no row is added.
    if (ownTitle != nullptr) {
        ownTitle_ = ownTitle;
        ownTitleText_ = ownTitle->text();
        ownTitle->setText(text);
        return;
    }
    // Inserting row 0 pushes the plot's existing rows down.
    plot_.plotLayout()->insertRow(0);
    titleRow_ = new QCPTextElement(&plot_, text, font);
    plot_.plotLayout()->addElement(0, 0, titleRow_);
}

// The legend, hidden on the screen, lists the plottables drawn that have a name, centred in a
// row under the title; as many side by side as the plot's width holds.
void PictureDressing::showLegend(const LegendNames& legendNames) {
    QCPLegend* legend = plot_.legend;
    auto home = qobject_cast<QCPLayoutInset*>(legend->layout());
    if (home == nullptr)
        return;
    std::vector<QCPAbstractPlottable*> drawn;
    for (int i = 0; i < plot_.plottableCount(); ++i) {
        QCPAbstractPlottable* plottable = plot_.plottable(i);
        // Membership is recorded for every plottable, including those skipped below, so the
        // restore can re-add exactly the former entries.
        inLegend_.emplace_back(plottable, legend->hasItemWithPlottable(plottable));
        QString name = plottable->name();
        // The loop does not break, so the last entry given for a plottable wins.
        for (const auto& [named, pictureName] : legendNames)
            if (named == plottable)
                name = pictureName;
        if (!plottable->realVisibility() || name.isEmpty())
            continue;
        // Only names that were actually changed are recorded for restoring.
        if (name != plottable->name()) {
            names_.emplace_back(plottable, plottable->name());
            plottable->setName(name);
        }
        drawn.push_back(plottable);
    }
    // With nothing to list, legendRow_ stays null and the destructor skips the legend restore;
    // names_ is empty because only drawn plottables get renamed.
    if (drawn.empty()) {
        inLegend_.clear();
        return;
    }
    legend->clearItems();
    for (QCPAbstractPlottable* plottable : drawn)
        plottable->addToLegend(legend);

    // The legend's alignment in its inset is kept so that it goes back to the same place.
    for (int i = 0; i < home->elementCount(); ++i)
        if (home->elementAt(i) == legend)
            legendAlignment_ = home->insetAlignment(i);
    legendHome_ = home;
    legendFont_ = legend->font();
    // As large as the axes' labels, as the overview's legends are.
    legend->setFont(plot_.xAxis->tickLabelFont());
    legendWrap_ = legend->wrap();
    legendFillOrder_ = legend->fillOrder();
    // take() removes the legend from the inset without deleting it.
    home->take(legend);
    legend->setVisible(true);
    legend->setFillOrder(QCPLegend::foColumnsFirst);
    // The column count starts with every entry in one row and shrinks until the legend fits within
    // the plot's width minus kSideRoom, or only one column is left. For example, five entries too
    // wide at 5 try 4, which gives two rows.
    int wrap = static_cast<int>(drawn.size());
    legend->setWrap(wrap);
    legend->setFillOrder(QCPLegend::foColumnsFirst, /*rearrange*/ true);
    while (wrap > 1 && legend->minimumOuterSizeHint().width() > plot_.width() - kSideRoom) {
        legend->setWrap(--wrap);
        legend->setFillOrder(QCPLegend::foColumnsFirst, /*rearrange*/ true);
    }

    // Under the title, whether the picture added it or the plot has its own.
    int row = 0;
    QCPLayoutGrid* layout = plot_.plotLayout();
    // The legend row goes just below a title row, whether added here or the plot's own; with
    // neither, it goes at the top.
    for (int r = 0; r < layout->rowCount(); ++r)
        if (layout->element(r, 0) != nullptr && (layout->element(r, 0) == titleRow_ || layout->element(r, 0) == ownTitle_))
            row = r + 1;
    legendPen_ = legend->borderPen();
    legendBrush_ = legend->brush();
    legend->setBorderPen(Qt::NoPen);
    legend->setBrush(Qt::NoBrush);
    plot_.plotLayout()->insertRow(row);
    legendRow_ = new QCPLayoutGrid;
    plot_.plotLayout()->addElement(row, 0, legendRow_);
    // The tiny stretch keeps the row at its minimum height and leaves the rest to the axis rect.
    plot_.plotLayout()->setRowStretchFactor(row, 0.001);
    // Empty elements with stretch 1 on both sides centre the legend.
    legendRow_->addElement(0, 0, new QCPLayoutElement(&plot_));
    legendRow_->addElement(0, 1, legend);
    legendRow_->addElement(0, 2, new QCPLayoutElement(&plot_));
    legendRow_->setColumnStretchFactors({1, 0.001, 1});
}

void PictureDressing::restoreLegend() {
    QCPLegend* legend = plot_.legend;
    // The legend is taken out first, because removing the row deletes it together with what it
    // holds.
    legendRow_->take(legend);
    plot_.plotLayout()->remove(legendRow_);
    plot_.plotLayout()->simplify();
    legend->setVisible(false);
    legend->setFont(legendFont_);
    legend->setBorderPen(legendPen_);
    legend->setBrush(legendBrush_);
    // Items are rebuilt only after the names are restored, with just the plottables that were in
    // the legend before.
    legend->clearItems();
    for (const auto& [plottable, name] : names_)
        plottable->setName(name);
    for (const auto& [plottable, was] : inLegend_)
        if (was)
            plottable->addToLegend(legend);
    legend->setWrap(legendWrap_);
    legend->setFillOrder(static_cast<QCPLayoutGrid::FillOrder>(legendFillOrder_), /*rearrange*/ true);
    // The legend returns to its inset with its former alignment.
    legendHome_->addElement(legend, legendAlignment_);
}

}  // namespace dovin::ui
