#pragma once

#include <optional>

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace dovin::ui {

// Where a secondary window goes when it is shown: centred on the main window by
// outer sizes, each half taken with integer division before the subtraction.
QPoint CenteredPlacement(const QRect& mainFrame, const QSize& ownFrame);

// Moves a frame at `frameTopLeft` the least that keeps it inside the available screen area.
QPoint KeptOnScreen(const QPoint& frameTopLeft, const QSize& frame, const QRect& available);

// Where a window goes beside the main window: to its right when the available area has
// room for the whole width there, else to its left, else nowhere (none). The top edges
// line up, moved the least that keeps the frame on the screen.
std::optional<QPoint> BesidePlacement(const QRect& mainFrame, const QSize& ownFrame, const QRect& available);

// The frame of a window beside the main window: `wanted` (bounded by the available area)
// where BesidePlacement finds room for it; else as wide as the roomier side allows, where that
// is at least `leastWidth`; else none.
std::optional<QRect> BesideFrame(const QRect& mainFrame, const QSize& wanted, int leastWidth, const QRect& available);

// Moves `window` to its centred place over `mainWindow` (nothing without one), then just
// enough to keep its frame on the screen the main window is on.
void PlaceCentred(QWidget* window, const QWidget* mainWindow);

// A dialog's outer size before it is first shown: its frame once the window system
// has given it one, else the client size grown by the frame of a shown sibling window.
QSize OuterSize(const QWidget* window, const QWidget* shownWindow);

}  // namespace dovin::ui
