/*
 * Places secondary windows on screen, either centred over the main window or beside it, and shifts
 * them to stay inside a screen's available area. PlaceCentred chains the steps: OuterSize
 * estimates the outer frame, CenteredPlacement centres that frame, and KeptOnScreen pulls it back
 * onto the screen under the main window. BesideFrame first tries BesidePlacement with the wanted
 * size, then with a narrowed width.
 */
#include "CenteredPlacement.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace dovin::ui {

// Each half is truncated on its own. For example, a main frame at left 100 that is 801 wide, with
// a 300-wide own frame, gives 400 - 150 + 100 = 350.
QPoint CenteredPlacement(const QRect& mainFrame, const QSize& ownFrame) {
    return {(mainFrame.width() / 2 - ownFrame.width() / 2) + mainFrame.left(),
            (mainFrame.height() / 2 - ownFrame.height() / 2) + mainFrame.top()};
}

QSize OuterSize(const QWidget* window, const QWidget* shownWindow) {
    QSize frame = window->frameGeometry().size();
    // A frame size equal to the client size means the window system has not added decorations yet.
    // Without a shown window to copy decorations from, that bare size is returned.
    if (frame != window->size() || shownWindow == nullptr)
        return frame;
    // Not framed yet: assume the decorations of the window that is on screen.
    QSize decorations = shownWindow->frameGeometry().size() - shownWindow->size();
    return window->size() + decorations;
}

QPoint KeptOnScreen(const QPoint& frameTopLeft, const QSize& frame, const QRect& available) {
    auto keep = [](int at, int size, int from, int room) {
        // For example, a frame at 1800 with size 300, in an area from 0 with room 1920, would end
        // at 2100, so it moves to 1620. A size of 2000 would give -80, which is then raised to 0.
        if (at + size > from + room)
            at = from + room - size;
        return std::max(at, from);  // a window larger than the screen keeps its top left in sight
    };
    return {keep(frameTopLeft.x(), frame.width(), available.x(), available.width()),
            keep(frameTopLeft.y(), frame.height(), available.y(), available.height())};
}

std::optional<QPoint> BesidePlacement(const QRect& mainFrame, const QSize& ownFrame, const QRect& available) {
    const int top = KeptOnScreen(QPoint(available.x(), mainFrame.top()), ownFrame, available).y();
    const int right = mainFrame.x() + mainFrame.width();
    if (right + ownFrame.width() <= available.x() + available.width())
        return QPoint(right, top);
    const int left = mainFrame.x() - ownFrame.width();
    if (left >= available.x())
        return QPoint(left, top);
    return std::nullopt;
}

std::optional<QRect> BesideFrame(const QRect& mainFrame, const QSize& wanted, int leastWidth, const QRect& available) {
    const QSize own = wanted.boundedTo(available.size());
    if (const std::optional<QPoint> whole = BesidePlacement(mainFrame, own, available))
        return QRect(*whole, own);
    const int rightRoom = available.x() + available.width() - (mainFrame.x() + mainFrame.width());
    const int leftRoom = mainFrame.x() - available.x();
    // The narrowed width takes all the room on the roomier side, or the right side on a tie. The
    // frame therefore fills the gap between the main window and that side's screen edge.
    const QSize narrowed(std::max(rightRoom, leftRoom), own.height());
    if (narrowed.width() < leastWidth)
        return std::nullopt;
    return QRect(*BesidePlacement(mainFrame, narrowed, available), narrowed);
}

void PlaceCentred(QWidget* window, const QWidget* mainWindow) {
    if (mainWindow == nullptr)
        return;
    const QSize frame = OuterSize(window, mainWindow);
    const QPoint centred = CenteredPlacement(mainWindow->frameGeometry(), frame);
    QScreen* screen = mainWindow->screen();
    // The screen under the main window's centre wins over the one the widget reports. The reported
    // screen is kept only when no screen lies under that centre.
    if (QScreen* under = QGuiApplication::screenAt(mainWindow->frameGeometry().center()))
        screen = under;
    // QWidget::move places a window by its frame's top-left corner.
    window->move(screen != nullptr ? KeptOnScreen(centred, frame, screen->availableGeometry()) : centred);
}

}  // namespace dovin::ui
