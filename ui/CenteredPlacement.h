#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace dovin::ui {

// Where a secondary window goes when it is shown: centred on the main window by
// outer sizes, each half taken with integer division before the subtraction.
QPoint CenteredPlacement(const QRect& mainFrame, const QSize& ownFrame);

// Moves `window` to its centred place over `mainWindow` (nothing without one).
void PlaceCentred(QWidget* window, const QWidget* mainWindow);

// A dialog's outer size before it is first shown: its frame once the window system
// has given it one, else the client size grown by the frame of a shown sibling window.
QSize OuterSize(const QWidget* window, const QWidget* shownWindow);

}  // namespace dovin::ui
