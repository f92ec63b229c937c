/*
 * Turns ISO week names into their on-screen label, and gives a sample text as wide as the widest
 * period name of each kind.
 */
#include "WeekLabel.h"

#include <QRegularExpression>

#include "UiTexts.h"

namespace dovin::ui {

QString WeekOnScreen(const QString& text) {
    // Called for every cell a table shows: most are no week at all.
    if (text.size() != 8 || text[4] != QLatin1Char('-'))
        return text;
    static const QRegularExpression week(QStringLiteral(R"(^(\d{4})-W(\d{2})$)"));
    const QRegularExpressionMatch m = week.match(text);
    // A failed match, or a week such as 00 or 54, yields a number outside 1 to 53, and the text
    // comes back unchanged.
    const int number = m.hasMatch() ? m.captured(2).toInt() : 0;
    if (number < 1 || number > 53)
        return text;
    // toInt drops the leading zero, so "2011-W09" gives week 9.
    return texts::kWeekLabel.arg(number).arg(m.captured(1));
}

QString WidestPeriodName(dovin::PeriodKind kind) {
    switch (kind) {
        case dovin::PeriodKind::Day:
            return QStringLiteral("00.00.0000");
        case dovin::PeriodKind::Week:
            return texts::kWidestWeekLabel;
        case dovin::PeriodKind::Month:
            return QStringLiteral("00.0000");
        case dovin::PeriodKind::Year:
            break;
    }
    return QStringLiteral("0000");
}

}  // namespace dovin::ui
