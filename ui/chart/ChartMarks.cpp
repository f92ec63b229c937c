/*
 * Formats values the way the chart writes them, maps a cursor x to a point index, and chooses
 * which value marks are drawn. HighestPerColumn first thins the points to one per pixel column.
 * PlaceMarks then places them highest first, measuring each MarkText to size its box and skipping
 * any that would overlap.
 */
#include "ChartMarks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Formats.h"
#include "Numbers.h"

namespace dovin::ui {

QString MarkText(double value) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    char buffer[40];
    // Fifteen significant digits in exponent form. For example, 1234.5678 gives
    // "1.23456780000000e+03", so digits becomes "123456780000000" and exponent becomes 3.
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    std::string digits;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    int exponent = std::atoi(p + 1);
    int pointAt = exponent + 1;  // digits before the decimal point
    // Keeps three decimals. In the example pointAt is 4 and kept is 7; digits[7] is '8', so
    // "1234567" rounds up to "1234568". That splits into "1234" and "568" and prints as "1
    // 234,568".
    const int kept = pointAt + 3;
    // kept below zero means the value is under 0.0001 and rounds to 0. At kept 0, for example
    // 0.0006, the digits empty out, the carry inserts '1', and the zero padding below makes
    // "0,001".
    if (kept < 0)
        return QStringLiteral("0");
    if (kept < static_cast<int>(digits.size())) {
        bool roundUp = digits[static_cast<std::size_t>(kept)] >= '5';
        digits.resize(static_cast<std::size_t>(kept));
        if (roundUp) {
            int k = kept - 1;
            // The carry runs through trailing nines. For 9.9996 the digits "9999" become "0000", a
            // leading '1' is inserted and the point moves right, giving "10".
            for (; k >= 0 && digits[static_cast<std::size_t>(k)] == '9'; --k)
                digits[static_cast<std::size_t>(k)] = '0';
            if (k >= 0) {
                ++digits[static_cast<std::size_t>(k)];
            } else {
                digits.insert(digits.begin(), '1');
                ++pointAt;
            }
        }
    }
    if (pointAt <= 0) {
        digits.insert(0, static_cast<std::size_t>(1 - pointAt), '0');
        pointAt = 1;
    }
    // Values of 1e15 and above have fewer digits than their whole part, so zeros pad it.
    if (static_cast<int>(digits.size()) < pointAt)
        digits.append(static_cast<std::size_t>(pointAt) - digits.size(), '0');
    std::string whole = digits.substr(0, static_cast<std::size_t>(pointAt));
    std::string fraction = digits.substr(static_cast<std::size_t>(pointAt));
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    // Strips leading zeros but always keeps at least one digit.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));

    QString text;
    // A negative value that rounds to zero, such as -0.0001, is shown as "0" without a sign.
    if (value < 0 && (whole != "0" || !fraction.empty()))
        text += QLatin1Char('-');
    const int groups = static_cast<int>(whole.size());
    for (int k = 0; k < groups; ++k) {
        // A no-break space goes before each group of three digits counted from the right.
        if (k > 0 && (groups - k) % 3 == 0)
            text += QChar(0x00A0);
        text += QLatin1Char(whole[static_cast<std::size_t>(k)]);
    }
    if (!fraction.empty())
        text += QLatin1Char(',') + QString::fromLatin1(fraction.c_str());
    return text;
}

std::optional<std::int32_t> CursorPointIndex(double v) {
    // Rounds through the same fixed format and comma parser the summary panel uses.
    std::optional<double> rounded = dovin::ParseCommaReal(dovin::FormatFixed(v, 1));
    if (!rounded)
        return std::nullopt;
    char tenths[64];
    // Tenths are printed in long double with %.15Lg, so 2.7 becomes "27" and parses as an integer;
    // 27 / 10 then truncates to 2, and -2.7 to -2. A result in exponent form or outside the int32
    // range gives no index.
    std::snprintf(tenths, sizeof tenths, "%.15Lg", static_cast<long double>(*rounded) * 10.0L);
    std::optional<std::int32_t> n = dovin::ParseInt32(tenths);
    if (!n)
        return std::nullopt;
    return *n / 10;
}

std::vector<MarkPoint> HighestPerColumn(const std::vector<MarkPoint>& points) {
    std::vector<MarkPoint> columns;
    // The starting value is never compared, because the first point always takes the empty branch.
    double lastColumn = 0;
    for (const MarkPoint& point : points) {
        const double column = std::floor(point.anchor.x());
        // Only the previous column is checked, so the points must come in x order. The strict
        // comparison keeps the first of equal values.
        if (!columns.empty() && column == lastColumn) {
            if (point.value > columns.back().value)
                columns.back() = point;
            continue;
        }
        columns.push_back(point);
        lastColumn = column;
    }
    return columns;
}

std::vector<PlacedMark> PlaceMarks(const std::vector<MarkPoint>& candidates,
                                   const std::function<double(const QString&)>& textWidth, double textHeight,
                                   double arrowLength) {
    std::vector<std::size_t> order(candidates.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    // Sorted by value, highest first. The stable sort keeps point order among equal values.
    std::stable_sort(order.begin(), order.end(),
                     [&candidates](std::size_t a, std::size_t b) { return candidates[a].value > candidates[b].value; });
    std::vector<std::optional<PlacedMark>> placed(candidates.size());
    std::vector<QRectF> boxes;
    for (std::size_t k : order) {
        const MarkPoint& c = candidates[k];
        const QString text = MarkText(c.value);
        const double width = textWidth(text);
        const QRectF box(c.anchor.x() - width / 2, c.anchor.y() - arrowLength - textHeight, width, textHeight);
        // Each box is checked against every box already placed. Since higher values go first, a
        // lower mark gives way to a higher one.
        if (std::any_of(boxes.begin(), boxes.end(), [&box](const QRectF& other) { return other.intersects(box); }))
            continue;
        boxes.push_back(box);
        placed[k] = PlacedMark{c.index, c.anchor, text, box};
    }
    std::vector<PlacedMark> marks;
    // Collecting from the index-ordered slots returns the marks in point order, not placement
    // order.
    for (std::optional<PlacedMark>& mark : placed)
        if (mark)
            marks.push_back(std::move(*mark));
    return marks;
}

}  // namespace dovin::ui
