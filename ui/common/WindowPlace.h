#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace dovin::ui {

// A window's place as Settings.ini keeps it: the top-left corner of its frame and the size
// of its client area.
struct WindowPlace {
    QPoint frameTopLeft;
    QSize clientSize;

    bool operator==(const WindowPlace&) const = default;
};

// The place a window takes inside the available area of its screen: unchanged where its
// frame fits; else the client size shrunk until the frame is no larger than the area, and
// then the frame moved the least that keeps it inside.
WindowPlace FitInside(const WindowPlace& wanted, const QSize& decorations, const QRect& available);

// The screen a frame is on: the one that holds its centre, else the one it overlaps most;
// none when it is on no screen of the desktop.
QScreen* ScreenOfFrame(const QRect& frame);

// What the window system adds around `window`'s client area: its own frame once it has
// one, else that of `framedSibling` where that one is framed, else nothing.
QSize Decorations(const QWidget* window, const QWidget* framedSibling = nullptr);

// Moves and resizes `window` to `place`, fitted inside the screen the place is on (where it
// is on none: `window`'s own screen).
void PlaceInsideScreen(QWidget* window, const WindowPlace& place, const QWidget* framedSibling = nullptr);

// Fits `window` where it stands inside the screen it is on.
void KeepInsideScreen(QWidget* window, const QWidget* framedSibling = nullptr);

}  // namespace dovin::ui
