/*
 * Reads a Monkeytype CSV download into the game's races. CsvRecords splits the text into records,
 * each with the line it starts on. The header record fixes where each wanted column sits, and
 * every later record is wrapped in a Row, which can find a column's field even when the row has
 * more fields than the header. Each row is tallied by mode and by language; it is then counted as
 * abandoned, skipped by the mode and language settings, or converted through RaceOf and
 * ConvertedRace, so results = races + abandoned + skipped.
 */
#include "MonkeytypeCsv.h"

#include <algorithm>
#include <array>
#include <vector>

#include "DecimalText.h"
#include "HistoryError.h"
#include "HistoryTexts.h"

namespace dovin {

namespace {

// The first four header columns, matched after a UTF-8 byte-order mark to recognise a download.
constexpr std::string_view kSignature = "_id,isPb,wpm,acc,";
constexpr std::size_t kLeftFields = 17;  // up to `lazyMode`, before the spilling `funbox`
constexpr std::size_t kRightFields = 6;  // from `language` to `tags`
constexpr std::uint64_t kLargestCsvNumber = 2147483647;

// The columns from BailedOut on may be missing: a download without them has no abandoned
// tests and no language to choose by.
enum Column { Id, Wpm, Acc, CharStats, Mode, Mode2, TestDuration, Timestamp, BailedOut, Language, ColumnCount };
constexpr Column kFirstOptional = BailedOut;
// The names are in enum order, so kColumnNames[column] names that column.
constexpr std::array<std::string_view, ColumnCount> kColumnNames = {
    "_id", "wpm", "acc", "charStats", "mode", "mode2", "testDuration", "timestamp", "bailedOut", "language"};
// Marks a column that the header lacks; Row::text gives an empty text for it.
constexpr std::size_t kMissing = static_cast<std::size_t>(-1);

// The records of a CSV text with their first line numbers; quotes as RFC 4180 has them.
class CsvRecords {
  public:
    explicit CsvRecords(std::string_view bytes) : bytes_(bytes) {}

    // The next record that is not an empty line; false at the end. Throws on an open quote.
    bool next(std::vector<std::string>& fields, std::int64_t& line, const std::string& input) {
        for (;;) {
            if (at_ >= bytes_.size())
                return false;
            // A record's line is the one it starts on. line_ also advances for newlines inside
            // quotes, so the next record's line stays right.
            line = ++line_;
            fields.assign(1, std::string());
            bool quoted = false;
            for (;;) {
                if (at_ >= bytes_.size()) {
                    if (quoted)
                        throw HistoryError(input, line, texts::kErrCsvQuote);
                    break;
                }
                const char ch = bytes_[at_++];
                if (quoted) {
                    // Inside quotes, a doubled quote is one literal quote, a single quote closes
                    // the quoting, and anything else is kept, newlines included.
                    if (ch == '"' && at_ < bytes_.size() && bytes_[at_] == '"') {
                        fields.back() += '"';
                        ++at_;
                    } else if (ch == '"') {
                        quoted = false;
                    } else {
                        line_ += ch == '\n';
                        fields.back() += ch;
                    }
                } else if (ch == '"') {
                    // A quote opens quoting anywhere in a field, so a"b,c"d gives the single field
                    // ab,cd.
                    quoted = true;
                } else if (ch == ',') {
                    fields.emplace_back();
                } else if (ch == '\n') {
                    break;
                } else if (ch != '\r' || (at_ < bytes_.size() && bytes_[at_] != '\n')) {
                    fields.back() += ch;
                }
            }
            // A record of one empty field, such as a blank line or a lone pair of quotes, is
            // skipped.
            if (fields.size() > 1 || !fields[0].empty())
                return true;
        }
    }

  private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    std::int64_t line_ = 0;
};

// A record seen through the header's column positions; it only borrows its references, so it lives
// within one turn of the import loop.
struct Row {
    const std::vector<std::string>& header;
    const std::array<std::size_t, ColumnCount>& columns;
    const std::vector<std::string>& fields;
    const std::string& input;
    std::int64_t line;

    const std::string& text(Column column) const {
        static const std::string none;
        const std::size_t index = columns[column];
        if (index == kMissing)
            return none;
        // When a row has extra fields, the columns from kLeftFields on are counted from the right:
        // with 23 header columns and 25 fields, index 17 reads field 25 − (23 − 17) = 19.
        if (fields.size() == header.size() || index < kLeftFields)
            return fields[index];
        return fields[fields.size() - (header.size() - index)];
    }
    [[noreturn]] void bad(Column column) const {
        throw HistoryError(input, line,
                           texts::kErrCsvBadValue + std::string(kColumnNames[column]) + ": \"" + text(column) + "\"");
    }
    DecimalText decimal(Column column) const {
        std::optional<DecimalText> number = ParseDecimalText(text(column));
        if (!number)
            bad(column);
        return *number;
    }
};

// Refuses a value above 2^31 − 1, naming the column.
std::uint64_t Checked(const Row& row, Column column, std::uint64_t value) {
    if (value > kLargestCsvNumber)
        row.bad(column);
    return value;
}

// correct;incorrect;extra;missed → incorrect + extra + missed.
std::int64_t ErrorsOf(const Row& row) {
    // e.g. 90;2;1;3 gives 6. Each part must be a whole number, each part and the sum are checked
    // against the cap, and fewer than three ';' is refused.
    std::string_view stats = row.text(CharStats);
    std::uint64_t sum = 0;
    for (int part = 0; part < 4; ++part) {
        const std::size_t end = part < 3 ? stats.find(';') : stats.size();
        if (end == std::string_view::npos)
            row.bad(CharStats);
        std::optional<DecimalText> count = ParseDecimalText(stats.substr(0, end));
        if (!count || count->decimals != 0)
            row.bad(CharStats);
        if (part > 0)
            sum += Checked(row, CharStats, count->mantissa);
        stats.remove_prefix(part < 3 ? end + 1 : end);
    }
    return static_cast<std::int64_t>(Checked(row, CharStats, sum));
}

// 100 − acc in hundredths, rounded half up.
std::int64_t ErrorPercentOf(const Row& row) {
    // e.g. acc 97.125 has scale 1000: (100000 − 97125) × 100 = 287500, which is 287 with rest 500,
    // and 500 ≥ 500 rounds up to 288, i.e. 2.88 %. An acc above 100 is refused.
    const DecimalText acc = row.decimal(Acc);
    const unsigned __int128 scale = PowerOfTen(acc.decimals);
    if (acc.mantissa > 100 * scale)
        row.bad(Acc);
    const unsigned __int128 hundredths = (100 * scale - acc.mantissa) * 100;
    const unsigned __int128 rest = hundredths % scale;
    return static_cast<std::int64_t>(hundredths / scale + (rest != 0 && rest >= scale - rest ? 1 : 0));
}

ForeignRace RaceOf(const Row& row) {
    ForeignRace race;
    // The ID is kept as the download gives it, once IsPlainId accepts it.
    race.id = row.text(Id);
    if (!IsPlainId(race.id))
        row.bad(Id);
    const DecimalText stamp = row.decimal(Timestamp);
    // The timestamp's fraction is cut off, leaving whole milliseconds.
    race.millis = static_cast<std::int64_t>(stamp.mantissa / PowerOfTen(stamp.decimals));
    // The duration and wpm go through ScaledHalfUp and then the cap; a duration below 1 becomes 1.
    race.seconds = static_cast<std::int64_t>(
        std::max<std::uint64_t>(1, Checked(row, TestDuration, ScaledHalfUp(row.decimal(TestDuration), 1))));
    race.speed = static_cast<std::int64_t>(Checked(row, Wpm, ScaledHalfUp(row.decimal(Wpm), 5)));
    race.errors = ErrorsOf(row);
    race.percentHundredths = ErrorPercentOf(row);
    return race;
}

bool Wanted(const Row& row, const ImportSettings& settings) {
    const std::optional<ModeFilter>& filter = settings.mode;
    // A mode filter needs the mode to match, and mode2 too only when the filter names one; a
    // language setting needs an equal language field.
    return (!filter || (row.text(Mode) == filter->mode && (!filter->mode2 || row.text(Mode2) == *filter->mode2))) &&
           (!settings.language || row.text(Language) == *settings.language);
}

// A test ended before its end ("true"); "false", or nothing in a download without the column,
// is a complete one.
bool Abandoned(const Row& row) {
    const std::string& text = row.text(BailedOut);
    // Any other text, e.g. TRUE, stops the import as a bad value.
    if (text != "true" && text != "false" && !text.empty())
        row.bad(BailedOut);
    return text == "true";
}

}  // namespace

ModeFilter ModeFilterOf(std::string_view text) {
    // Splits at the first '/': time/60 gives mode time and mode2 60. With no slash, mode2 stays
    // unset and matches any mode2.
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos)
        return {std::string(text), std::nullopt};
    return {std::string(text.substr(0, slash)), std::string(text.substr(slash + 1))};
}

bool LooksLikeMonkeytypeCsv(std::string_view bytes) {
    return WithoutUtf8Bom(bytes).starts_with(kSignature);
}

ImportedResults ImportMonkeytypeCsv(std::string_view bytes, const std::string& input, const ImportSettings& settings) {
    CsvRecords records(WithoutUtf8Bom(bytes));
    std::vector<std::string> header;
    std::int64_t line = 0;
    // The first non-blank record is the header. An empty text leaves the header empty, so the
    // first required column is reported missing.
    records.next(header, line, input);
    std::array<std::size_t, ColumnCount> columns{};
    for (int column = 0; column < ColumnCount; ++column) {
        // A duplicated column name is taken at its first place.
        auto found = std::find(header.begin(), header.end(), kColumnNames[column]);
        if (found == header.end() && column < kFirstOptional)
            throw HistoryError(input, 1, texts::kErrCsvMissingColumn + std::string(kColumnNames[column]));
        columns[column] = found == header.end() ? kMissing : static_cast<std::size_t>(found - header.begin());
    }
    ImportedResults results;
    std::vector<std::string> fields;
    while (records.next(fields, line, input)) {
        // Fewer fields than columns are always refused. More are allowed only when the header is
        // wide enough for the left and right groups that Row::text splits at.
        if (fields.size() < header.size() ||
            (fields.size() > header.size() && header.size() < kLeftFields + kRightFields))
            throw HistoryError(input, line, texts::kErrCsvFieldCount);
        const Row row{header, columns, fields, input, line};
        ++results.results;
        // Every row, abandoned and skipped ones included, is tallied by mode (mode/mode2 when
        // mode2 is set) and by language before any filtering.
        ++results.modes[row.text(Mode2).empty() ? row.text(Mode) : row.text(Mode) + "/" + row.text(Mode2)];
        ++results.languages[row.text(Language)];
        // Abandonment is checked before the filter, so an abandoned test outside the filter counts
        // as abandoned, not skipped.
        if (Abandoned(row)) {
            ++results.abandoned;
            continue;
        }
        if (!Wanted(row, settings)) {
            ++results.skipped;
            continue;
        }
        results.races.push_back(ConvertedRace(RaceOf(row), settings, input, line, "timestamp"));
    }
    return results;
}

}  // namespace dovin
