/*
 * Sorts a column of display strings by what they mean rather than by their letters. FilledCells
 * splits off the blank cells. ReadColumn then tries each kind's reader in a fixed order and keeps,
 * as one double per cell, the values of the first kind that every filled cell reads as.
 * SortedCells stable-sorts the filled indices by those keys, or case-insensitively as text,
 * reverses them for descending order and appends the blank cells. SortedTableRows applies this to
 * one table column below the header row.
 */
#include "ColumnSort.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <numeric>
#include <optional>
#include <string>

#include <QRegularExpression>

#include "TextCodec.h"
#include "UiTexts.h"

namespace dovin::ui {

namespace {

using Reader = std::function<std::optional<double>(const QString&)>;

// Matches the plain space and three other blank characters that can separate digit groups or a
// number from its unit.
bool IsBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2009);
}

// Days since 1 March of year 0, enough to order dates.
double DayKey(int day, int month, int year) {
    // January and February count as the end of the previous year, so leap days fall last. For
    // example, 1.3.2000 gives 730485, while 1.1.2001 uses y 2000 and m 10, giving 730485 + 306 =
    // 730791.
    const int y = year - (month <= 2);
    const int m = (month + 9) % 12;
    return 365.0 * y + y / 4 - y / 100 + y / 400 + (153 * m + 2) / 5 + day - 1;
}

std::optional<double> ReadDate(const QString& text) {
    static const QRegularExpression date(
        QStringLiteral(R"(^(\d{1,2})\.(\d{1,2})\.(\d{4})(?: (\d{1,2}):(\d{2})(?::(\d{2}))?)?$)"));
    const QRegularExpressionMatch m = date.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int day = m.captured(1).toInt(), month = m.captured(2).toInt();
    if (day < 1 || day > 31 || month < 1 || month > 12)
        return std::nullopt;
    double seconds = 0;
    if (m.hasCaptured(4))
        seconds = m.captured(4).toInt() * 3600.0 + m.captured(5).toInt() * 60.0 +
                  (m.hasCaptured(6) ? m.captured(6).toInt() : 0);
    // The key is in seconds, so a date without a time sorts before the same date with any time:
    // 5.3.2011 comes before 5.3.2011 00:00:01.
    return DayKey(day, month, m.captured(3).toInt()) * 86400.0 + seconds;
}

std::optional<double> ReadMonth(const QString& text) {
    static const QRegularExpression month(QStringLiteral(R"(^(\d{2})\.(\d{4})$)"));
    const QRegularExpressionMatch m = month.match(text);
    if (!m.hasMatch() || m.captured(1).toInt() < 1 || m.captured(1).toInt() > 12)
        return std::nullopt;
    // For example, "03.2011" gives 2011 * 12 + 3 = 24135, so months order across years.
    return m.captured(2).toInt() * 12.0 + m.captured(1).toInt();
}

std::optional<double> ReadWeek(const QString& text) {
    static const QRegularExpression week(QStringLiteral(R"(^(\d{4})-W(\d{2})$)"));
    const QRegularExpressionMatch m = week.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // For example, "2011-W09" gives 201109. The week number takes two digits, so it stays below
    // 100.
    return m.captured(1).toInt() * 100.0 + m.captured(2).toInt();
}

std::optional<double> ReadDuration(const QString& text) {
    static const QRegularExpression clock(QStringLiteral(R"(^(?:(\d+):)?(\d{1,2}):(\d{2})$)"));
    // With two parts, the first is minutes: "17:09" gives 1029. "1:02:03" gives 3723.
    if (const QRegularExpressionMatch m = clock.match(text); m.hasMatch())
        return (m.hasCaptured(1) ? m.captured(1).toDouble() * 3600 : 0.0) + m.captured(2).toInt() * 60.0 +
               m.captured(3).toInt();
    // "1 d 0 h 17 m 9 s" in the units' own letters: each part a number and its unit.
    static const QRegularExpression parts(
        QStringLiteral(R"(^(?:\d+ [%1](?: |$))+$)").arg(texts::kDurationUnits));
    // The whole text must consist of number-unit parts before any are summed. Each unit letter's
    // position in texts::kDurationUnits then picks its factor, in the order days, hours, minutes,
    // seconds.
    if (!parts.match(text).hasMatch())
        return std::nullopt;
    static const QRegularExpression part(QStringLiteral(R"((\d+) ([%1]))").arg(texts::kDurationUnits));
    double seconds = 0;
    for (const QRegularExpressionMatch& m : part.globalMatch(text)) {
        static const double scale[] = {86400, 3600, 60, 1};
        seconds += m.captured(1).toDouble() * scale[texts::kDurationUnits.indexOf(m.captured(2))];
    }
    return seconds;
}

// The number at the start of `text` and where it ends: a sign, digits in groups with
// blanks between them, a decimal comma or dot.
std::optional<double> LeadingNumber(const QString& text, qsizetype& end) {
    std::string digits;
    qsizetype i = 0;
    // Either minus character is accepted and becomes an ASCII '-' so that std::from_chars can read
    // the collected string.
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QChar(0x2212))) {
        digits += '-';
        ++i;
    }
    bool any = false, point = false;
    auto digitAt = [&text](qsizetype at) { return at < text.size() && text[at].isDigit(); };
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits += static_cast<char>(c.unicode());
            any = true;
        } else if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && !point && any && digitAt(i + 1)) {
            digits += '.';
            point = true;
        } else if (IsBlank(c) && any && !point && digitAt(i + 1) && digitAt(i + 2) && digitAt(i + 3) &&
                   !digitAt(i + 4)) {
            continue;  // a blank between digit groups
        } else {
            break;
        }
    }
    if (!any)
        return std::nullopt;
    end = i;
    double value = 0;
    const auto [at, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() ? std::optional<double>(value) : std::nullopt;
}

std::optional<double> ReadNumber(const QString& text) {
    qsizetype end = 0;
    std::optional<double> value = LeadingNumber(text, end);
    if (!value)
        return std::nullopt;
    // Blanks and one percent sign may follow the number. "75 %" reads as 75, but any other
    // trailing text rejects the cell.
    while (end < text.size() && IsBlank(text[end]))
        ++end;
    if (end < text.size() && text[end] == QLatin1Char('%'))
        ++end;
    return end == text.size() ? value : std::nullopt;
}

std::optional<double> ReadCounted(const QString& text) {
    qsizetype end = 0;
    std::optional<double> value = LeadingNumber(text, end);
    // A Counted cell needs a blank right after its number, then more text. Cells are trimmed
    // before reading, so "100 " alone is rejected.
    return value && end < text.size() && IsBlank(text[end]) ? value : std::nullopt;
}

const Reader& ReaderOf(ColumnKind kind) {
    // The readers follow the order of ColumnKind, and Text has none. Callers pass only kinds from
    // kReadKinds.
    static const Reader readers[] = {ReadDate, ReadMonth, ReadWeek, ReadDuration, ReadNumber, ReadCounted};
    return readers[static_cast<int>(kind)];
}

bool IsEmpty(const QString& cell) {
    return cell.trimmed().isEmpty();
}

}  // namespace

namespace {

// The order decides between readings. "03.2011" also reads as the number 3.2011, but Month is
// tried first and wins.
constexpr ColumnKind kReadKinds[] = {ColumnKind::Date,     ColumnKind::Month,  ColumnKind::Week,
                                     ColumnKind::Duration, ColumnKind::Number, ColumnKind::Counted};

// The first kind every filled cell reads as, with the values read (by cell index), else text.
ColumnKind ReadColumn(const QStringList& cells, const std::vector<int>& filled, std::vector<double>& keys) {
    if (filled.empty())
        return ColumnKind::Text;
    // A failed kind may leave stale values in keys. The kind that is returned has written every
    // filled index, and blank indices stay 0 but are never compared.
    keys.assign(static_cast<std::size_t>(cells.size()), 0);
    for (ColumnKind kind : kReadKinds) {
        const Reader& read = ReaderOf(kind);
        bool all = true;
        for (int i : filled) {
            const std::optional<double> value = read(cells[i].trimmed());
            if (!value) {
                all = false;
                break;
            }
            keys[static_cast<std::size_t>(i)] = *value;
        }
        if (all)
            return kind;
    }
    return ColumnKind::Text;
}

std::vector<int> FilledCells(const QStringList& cells, std::vector<int>* empty) {
    std::vector<int> filled;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        if (!IsEmpty(cells[i]))
            filled.push_back(i);
        else if (empty != nullptr)
            empty->push_back(i);
    }
    return filled;
}

}  // namespace

ColumnKind KindOfColumn(const QStringList& cells) {
    std::vector<double> keys;
    return ReadColumn(cells, FilledCells(cells, nullptr), keys);
}

std::vector<int> SortedCells(const QStringList& cells, SortOrder order) {
    std::vector<int> empty;
    std::vector<int> filled = FilledCells(cells, &empty);
    std::vector<double> keys;
    const ColumnKind kind = ReadColumn(cells, filled, keys);
    if (kind == ColumnKind::Text) {
        std::stable_sort(filled.begin(), filled.end(), [&cells](int a, int b) {
            return QString::compare(cells[a], cells[b], Qt::CaseInsensitive) < 0;
        });
    } else {
        std::stable_sort(filled.begin(), filled.end(), [&keys, &cells, kind](int a, int b) {
            const double ka = keys[static_cast<std::size_t>(a)], kb = keys[static_cast<std::size_t>(b)];
            if (ka != kb)
                return ka < kb;
            // A count of races and one of seconds differ in their words.
            return kind == ColumnKind::Counted &&
                   QString::compare(cells[a], cells[b], Qt::CaseInsensitive) < 0;
        });
    }
    // Reversing the whole list also reverses the order of ties, while the blank cells are appended
    // afterwards in their input order.
    if (order == SortOrder::Descending)
        std::reverse(filled.begin(), filled.end());
    filled.insert(filled.end(), empty.begin(), empty.end());
    return filled;
}

std::vector<int> SortedTableRows(const dovin::Table& table, int col, SortOrder order) {
    QStringList cells;
    cells.reserve(std::max(0, table.rowCount() - 1));
    // Row 0 is the header, so cell i comes from row i + 1, which is why every index is raised by
    // one afterwards.
    for (int r = 1; r < table.rowCount(); ++r)
        cells.append(FromCp1251(table.cell(col, r)));
    std::vector<int> rows = SortedCells(cells, order);
    for (int& row : rows)
        ++row;
    return rows;
}

}  // namespace dovin::ui
