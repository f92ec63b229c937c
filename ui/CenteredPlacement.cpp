#include "CenteredPlacement.h"

#include <QWidget>

namespace dovin::ui {

QPoint CenteredPlacement(const QRect& mainFrame, const QSize& ownFrame) {
    return {(mainFrame.width() / 2 - ownFrame.width() / 2) + mainFrame.left(),
            (mainFrame.height() / 2 - ownFrame.height() / 2) + mainFrame.top()};
}

QSize OuterSize(const QWidget* window, const QWidget* shownWindow) {
    QSize frame = window->frameGeometry().size();
    if (frame != window->size() || shownWindow == nullptr)
        return frame;
    // Not framed yet: assume the decorations of the window that is on screen.
    QSize decorations = shownWindow->frameGeometry().size() - shownWindow->size();
    return window->size() + decorations;
}

void PlaceCentred(QWidget* window, const QWidget* mainWindow) {
    if (mainWindow == nullptr)
        return;
    // QWidget::move places a window by its frame's top-left corner.
    window->move(CenteredPlacement(mainWindow->frameGeometry(), OuterSize(window, mainWindow)));
}

}  // namespace dovin::ui
