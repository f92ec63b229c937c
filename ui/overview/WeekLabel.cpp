#include "WeekLabel.h"

#include <QRegularExpression>

namespace dovin::ui {

QString WeekOnScreen(const QString& text) {
    static const QRegularExpression week(QStringLiteral(R"(^(\d{4})-W(\d{2})$)"));
    const QRegularExpressionMatch m = week.match(text);
    const int number = m.hasMatch() ? m.captured(2).toInt() : 0;
    if (number < 1 || number > 53)
        return text;
    return QStringLiteral("нед. %1, %2").arg(number).arg(m.captured(1));
}

}  // namespace dovin::ui
