/*
 * Gives widgets a hint whose exact text is stored apart from the HTML tool tip that shows it. It
 * also installs one application-wide event filter that shows each tool tip and then moves it to
 * the place HintPlace computes. ClickLabel adds a clicked signal to QLabel.
 */
#include "Hints.h"

#include <algorithm>

#include <QApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QToolTip>
#include <QVariant>
#include <QWidget>

namespace dovin::ui {

namespace {

// The dynamic property that stores the hint's exact text.
constexpr char kHintProperty[] = "dovinHint";
// The distances are in pixels: 10 to the left of the pointer, a 4-pixel gap above it, and 20 below
// it when the tip is turned.
constexpr int kHintLeftOfPointer = 10;
constexpr int kHintGap = 4;
constexpr int kHintBelowPointer = 20;

}  // namespace

void SetHint(QWidget* widget, const QString& text) {
    widget->setProperty(kHintProperty, text);
    // The text is escaped so that characters such as < show literally, and each CR LF becomes a
    // line break.
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    // The 100-pixel table makes the tool tip wrap its words at that width.
    widget->setToolTip(QStringLiteral("<table width=\"100\"><tr><td>%1</td></tr></table>").arg(html));
}

QString Hint(const QWidget* widget) {
    return widget->property(kHintProperty).toString();
}

QPoint HintPlace(const QPoint& pointer, const QSize& hint, const QRect& workArea) {
    // For example, a pointer at (500, 300) and a 100×40 hint give (490, 256).
    QPoint at(pointer.x() - kHintLeftOfPointer, pointer.y() - kHintGap - hint.height());
    // With the pointer at y 20, the tip's top would be 20-4-40 = -24, so it opens below the
    // pointer at y 40.
    if (at.y() < workArea.top())
        at.setY(pointer.y() + kHintBelowPointer);
    // QRect's right() is the last pixel inside, hence the +1; with a pointer at x 1900 on a screen
    // 1920 wide, the tip moves left to x 1820.
    if (at.x() + hint.width() > workArea.right() + 1)
        at.setX(workArea.right() + 1 - hint.width());
    // After being moved left, the tip is kept from passing the left edge.
    at.setX(std::max(at.x(), workArea.left()));
    return at;
}

namespace {

// Shows every hint as the balloons open: above the pointer, from 10 pixels left of it.
class HintsAbovePointer : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return QObject::eventFilter(watched, event);
        auto* widget = static_cast<QWidget*>(watched);
        const QString tip = widget->toolTip();
        if (tip.isEmpty())
            return QObject::eventFilter(watched, event);
        const QPoint pointer = static_cast<QHelpEvent*>(event)->globalPos();
        // Qt shows the tip first, then the visible tool tip label, found by its object name, is
        // moved.
        QToolTip::showText(pointer, tip, widget, QRect(), widget->toolTipDuration());
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            if (shown->objectName() != QLatin1String("qtooltip_label") || !shown->isVisible())
                continue;
            const QScreen* screen = QGuiApplication::screenAt(pointer);
            // Without a screen at the pointer, the tip's own rectangle serves as the area, so it
            // stays at the computed place.
            const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(pointer, shown->size());
            shown->move(HintPlace(pointer, shown->size(), area));
        }
        // The event is consumed, so Qt does not show the tip a second time in its own place.
        return true;
    }
};

}  // namespace

void InstallBalloonHints(const QFont& font) {
    // The tool tip's own palette already holds the info colours.
    QToolTip::setFont(font);
    // The filter is installed once, however often this is called; before an application exists
    // only the font is set, and a later call installs it.
    static HintsAbovePointer* placer = nullptr;
    if (placer == nullptr && QCoreApplication::instance() != nullptr) {
        placer = new HintsAbovePointer;
        // Parented to the application, so it is deleted along with it.
        placer->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(placer);
    }
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // The click fires only when the release is inside the label, so dragging out of it before
    // letting go gives no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace dovin::ui
