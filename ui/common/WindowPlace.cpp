/*
 * Fits a window's frame inside the usable area of a screen. PlaceInsideScreen measures what the
 * window system adds around the client area and finds the screen the frame lies on through
 * ScreenOfFrame. It then shrinks and shifts the place with FitInside and moves and resizes the
 * window. KeepInsideScreen feeds it the window's current place.
 */
#include "WindowPlace.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "CenteredPlacement.h"

namespace dovin::ui {

WindowPlace FitInside(const WindowPlace& wanted, const QSize& decorations, const QRect& available) {
    // Room left for the client area once the frame is subtracted, with each side kept at least 1
    // below. Example: area 1920x1040, decorations 16x39, wanted 2000x900 give room 1904x1001, so
    // the client becomes 1904x900.
    const QSize room = available.size() - decorations;
    const QSize client(std::min(wanted.clientSize.width(), std::max(room.width(), 1)),
                       std::min(wanted.clientSize.height(), std::max(room.height(), 1)));
    return {KeptOnScreen(wanted.frameTopLeft, client + decorations, available), client};
}

QScreen* ScreenOfFrame(const QRect& frame) {
    if (QScreen* under = QGuiApplication::screenAt(frame.center()))
        return under;
    QScreen* best = nullptr;
    qint64 bestArea = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(frame);
        // The factors are widened to 64 bits before multiplying, so a large overlap cannot
        // overflow an int.
        const qint64 area = qint64(common.width()) * common.height();
        if (!common.isEmpty() && area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

QSize Decorations(const QWidget* window, const QWidget* framedSibling) {
    return OuterSize(window, framedSibling) - window->size();
}

void PlaceInsideScreen(QWidget* window, const WindowPlace& place, const QWidget* framedSibling) {
    const QSize decorations = Decorations(window, framedSibling);
    QScreen* screen = ScreenOfFrame(QRect(place.frameTopLeft, place.clientSize + decorations));
    if (screen == nullptr)
        screen = window->screen();
    const WindowPlace fitted =
        screen != nullptr ? FitInside(place, decorations, screen->availableGeometry()) : place;
    // QWidget::move places a window by its frame's top-left corner.
    window->move(fitted.frameTopLeft);
    window->resize(fitted.clientSize);
}

void KeepInsideScreen(QWidget* window, const QWidget* framedSibling) {
    PlaceInsideScreen(window, {window->pos(), window->size()}, framedSibling);
}

}  // namespace dovin::ui
