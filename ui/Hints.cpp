/*
 * Stores each widget's hint as plain text in a dynamic property, and gives the tooltip an
 * HTML-escaped copy with CRLF turned into line breaks. Hint reads the plain text back. ClickLabel
 * emits clicked on a left release inside the label.
 */
#include "Hints.h"

#include <QMouseEvent>
#include <QToolTip>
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
    // The escaped text goes inside a table cell 100 wide.
    widget->setToolTip(QStringLiteral("<table width=\"100\"><tr><td>%1</td></tr></table>").arg(html));
}

QString Hint(const QWidget* widget) {
    return widget->property(kHintProperty).toString();
}

void InstallBalloonHints(const QFont& font) {
    // The tool tip's own palette already holds the info colours.
    QToolTip::setFont(font);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace dovin::ui
