#include "Hints.h"

#include <QMouseEvent>
#include <QVariant>
#include <QWidget>

namespace dovin::ui {

namespace {

constexpr char kHintProperty[] = "dovinHint";

}  // namespace

void SetHint(QWidget* widget, const QString& text) {
    widget->setProperty(kHintProperty, text);
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    widget->setToolTip(QStringLiteral("<table width=\"100\"><tr><td>%1</td></tr></table>").arg(html));
}

QString Hint(const QWidget* widget) {
    return widget->property(kHintProperty).toString();
}

QString BalloonHintStyle() {
    return QStringLiteral(
        "QToolTip { color: palette(tooltip-text); background-color: palette(tooltip-base);"
        " border: 1px solid palette(shadow); border-radius: 6px; padding: 3px;"
        " font-size: 11px; }");
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace dovin::ui
