/*
 * Gives one pane of a two-pane splitter the size it asks for, once. fitPaneOnce marks the fit
 * pending and applies it at once when the splitter is visible and has room; otherwise resizeEvent
 * applies it at the first resize.
 */
#include "PaneSplitter.h"

#include <algorithm>

namespace dovin::ui {

PaneSplitter::PaneSplitter(Qt::Orientation orientation, QWidget* first, QWidget* second, QWidget* parent)
    : QSplitter(orientation, parent) {
    addWidget(first);
    addWidget(second);
    setChildrenCollapsible(false);
    setHandleWidth(6);
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
}

void PaneSplitter::fitPaneOnce(int pane) {
    if (fit_ != Fit::NotAsked)
        return;
    fit_ = Fit::Pending;
    fitted_ = pane;
    if (isVisible() && (orientation() == Qt::Horizontal ? width() : height()) > 0)
        fitPane();
}

void PaneSplitter::resizeEvent(QResizeEvent* event) {
    QSplitter::resizeEvent(event);
    if (fit_ == Fit::Pending)
        fitPane();
}

void PaneSplitter::fitPane() {
    const bool across = orientation() == Qt::Horizontal;
    const int total = (across ? width() : height()) - handleWidth();
    // With no room the fit stays pending for a later resize.
    if (total <= 0)
        return;
    const QSize wanted = widget(fitted_)->sizeHint();
    // The other pane keeps at least a third of the room unless told otherwise.
    const int most = mostFittedPercent_ > 0 ? total * mostFittedPercent_ / 100 : total * 2 / 3;
    // A splitter 906 wide leaves 900 after its 6-pixel handle. With no share set, the cap is 600,
    // so a hint 750 wide gives sizes 600 and 300.
    const int fitted = std::min(across ? wanted.width() : wanted.height(), most);
    setSizes(fitted_ == 0 ? QList<int>{fitted, total - fitted} : QList<int>{total - fitted, fitted});
    fit_ = Fit::Done;
}

}  // namespace dovin::ui
