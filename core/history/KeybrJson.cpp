/*
 * Reads a keybr JSON download into the game's races. The text is parsed whole with nlohmann::json,
 * and a separate scan of the raw bytes finds the line on which each array element starts, so that
 * a broken result can be reported by line. Each element is checked field by field through
 * ResultReader, which throws naming the input and that line. RaceOf builds the race that
 * ConvertedRace turns into a game line, and MillisOfIsoTime converts the time stamps.
 */
#include "KeybrJson.h"

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "Calendar.h"
#include "DecimalText.h"
#include "HistoryError.h"
#include "HistoryTexts.h"

namespace dovin {

namespace {

// Upper bound on every number read from a result, 2^31 − 1, so that products such as errors ×
// 10000 stay well within 64 bits.
constexpr double kLargestJsonNumber = 2147483647;

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

// Counts the newlines before `offset`; the offset is clamped so that a position past the end still
// maps to the last line.
std::int64_t LineAt(std::string_view bytes, std::size_t offset) {
    offset = std::min(offset, bytes.size());
    std::int64_t line = 1;
    for (std::size_t i = 0; i < offset; ++i)
        line += bytes[i] == '\n';
    return line;
}

// The line on which each element of the top-level array starts; the text is valid JSON.
std::vector<std::int64_t> ElementLines(std::string_view bytes) {
    std::vector<std::int64_t> lines;
    std::int64_t line = 1;
    int depth = 0;
    bool inString = false, expectElement = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char ch = bytes[i];
        line += ch == '\n';
        if (inString) {
            // Inside a string a backslash skips the escaped byte, so that \" does not end the
            // string.
            if (ch == '\\')
                ++i;
            else if (ch == '"')
                inString = false;
            continue;
        }
        // The first non-blank byte after the top-level '[' or after a top-level ',' starts an
        // element. It is recorded before the bracket handling below, so an element that is itself
        // an object or array is still caught. A ']' at that point adds nothing, which covers an
        // empty array.
        if (depth == 1 && expectElement && !IsBlank(ch) && ch != ']') {
            lines.push_back(line);
            expectElement = false;
        }
        if (ch == '"')
            inString = true;
        else if (ch == '[' || ch == '{')
            expectElement = ++depth == 1;
        else if (ch == ']' || ch == '}')
            --depth;
        else if (ch == ',' && depth == 1)
            expectElement = true;
    }
    return lines;
}

// The number rounded half up; the number is not negative.
std::int64_t RoundHalfUp(double value) {
    // e.g. 2.5 gives 3 and 2.49 gives 2.
    const double whole = std::floor(value);
    return static_cast<std::int64_t>(whole) + (value - whole >= 0.5 ? 1 : 0);
}

class ResultReader {
  public:
    ResultReader(const nlohmann::json& result, const std::string& input, std::int64_t line)
        : result_(result), input_(input), line_(line) {}

    [[noreturn]] void bad(const std::string& what) const {
        throw HistoryError(input_, line_, texts::kErrJsonResult + what);
    }
    // A number from 0 to 2^31 − 1.
    const nlohmann::json& number(const char* field) const {
        const auto found = result_.find(field);
        if (found == result_.end() || !found->is_number())
            bad(std::string(field) + " is not a number");
        const double value = found->get<double>();
        if (!(value >= 0 && value <= kLargestJsonNumber))
            bad(std::string(field) + " is out of range");
        return *found;
    }
    std::int64_t whole(const char* field) const {
        const nlohmann::json& value = number(field);
        // A fraction such as 3.0 is refused too, because the JSON holds it as a floating number.
        if (!value.is_number_integer())
            bad(std::string(field) + " is not a whole number");
        return value.get<std::int64_t>();
    }
    std::int64_t millis() const {
        const auto found = result_.find("timeStamp");
        if (found == result_.end() || !found->is_string())
            bad("timeStamp is not a text");
        const std::optional<std::int64_t> millis = MillisOfIsoTime(found->get_ref<const std::string&>());
        if (!millis)
            bad("timeStamp is not an ISO 8601 time");
        return *millis;
    }

  private:
    const nlohmann::json& result_;
    const std::string& input_;
    std::int64_t line_;
};

ForeignRace RaceOf(const ResultReader& reader) {
    ForeignRace race;
    race.millis = reader.millis();
    race.id = "keybr-" + std::to_string(race.millis);
    const nlohmann::json& time = reader.number("time");
    // time is in milliseconds: an integer is divided through DivideHalfUp, and a fraction through
    // RoundHalfUp, e.g. 1499.5 gives 1.4995 and then 1.
    race.seconds = time.is_number_integer() ? static_cast<std::int64_t>(DivideHalfUp(time.get<std::uint64_t>(), 1000))
                                            : RoundHalfUp(time.get<double>() / 1000);
    // A result shorter than a rounded second still counts as 1 second.
    race.seconds = std::max<std::int64_t>(race.seconds, 1);
    race.speed = RoundHalfUp(reader.number("speed").get<double>());
    race.errors = reader.whole("errors");
    const std::int64_t length = reader.whole("length");
    // Error percentage in hundredths: 3 errors over a length of 200 give 30000 / 200 = 150, i.e.
    // 1.50 %; a length of 0 gives 0 instead of dividing.
    race.percentHundredths =
        length == 0 ? 0
                    : static_cast<std::int64_t>(DivideHalfUp(static_cast<std::uint64_t>(race.errors) * 10000,
                                                             static_cast<std::uint64_t>(length)));
    return race;
}

}  // namespace

bool LooksLikeKeybrJson(std::string_view bytes) {
    // Only the first non-blank byte is looked at, so any file opening with a JSON array is taken
    // for keybr; the Monkeytype signature is tried before it.
    bytes = WithoutUtf8Bom(bytes);
    std::size_t at = 0;
    while (at < bytes.size() && IsBlank(bytes[at]))
        ++at;
    return at < bytes.size() && bytes[at] == '[';
}

std::optional<std::int64_t> MillisOfIsoTime(std::string_view t) {
    auto digits = [&](std::size_t at, std::size_t count) -> std::optional<int> {
        if (at + count > t.size())
            return std::nullopt;
        int value = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            if (t[i] < '0' || t[i] > '9')
                return std::nullopt;
            value = value * 10 + (t[i] - '0');
        }
        return value;
    };
    // The separators are checked before any digit is read, and the size of at least 19 keeps all
    // these indices in range; 'T' or a space may split the date from the time.
    if (t.size() < 19 || t[4] != '-' || t[7] != '-' || (t[10] != 'T' && t[10] != ' ') || t[13] != ':' ||
        t[16] != ':')
        return std::nullopt;
    DateTime when;
    auto year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
    auto hour = digits(11, 2), minute = digits(14, 2), second = digits(17, 2);
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    when = {*year, *month, *day, *hour, *minute, *second};
    static constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian leap rule; only then does February get its 29th day.
    const bool leap = (when.year % 4 == 0 && when.year % 100 != 0) || when.year % 400 == 0;
    if (when.year < 1 || when.month < 1 || when.month > 12 || when.day < 1 ||
        when.day > kDaysInMonth[when.month - 1] + (when.month == 2 && leap) || when.hour > 23 ||
        when.minute > 59 || when.second > 59)
        return std::nullopt;
    std::size_t at = 19;
    std::int64_t millis = 0;
    if (at < t.size() && t[at] == '.') {
        // Fraction digits weigh 100, 10 and 1 ms, and from the fourth digit on the weight is 0, so
        // ".1234" gives 123 ms. A '.' with no digit after it is refused.
        int scale = 100, count = 0;
        for (++at; at < t.size() && t[at] >= '0' && t[at] <= '9'; ++at, ++count) {
            millis += (t[at] - '0') * scale;
            scale /= 10;
        }
        if (count == 0)
            return std::nullopt;
    }
    std::int64_t offsetMinutes = 0;
    if (at < t.size() && t[at] == 'Z') {
        ++at;
    } else if (at < t.size() && (t[at] == '+' || t[at] == '-')) {
        // An offset must be exactly ±HH:MM; digits() checks its own bounds, and the size test also
        // covers the colon.
        auto offHour = digits(at + 1, 2), offMinute = digits(at + 4, 2);
        if (!offHour || !offMinute || t.size() < at + 6 || t[at + 3] != ':' || *offHour > 23 || *offMinute > 59)
            return std::nullopt;
        offsetMinutes = (*offHour * 60 + *offMinute) * (t[at] == '+' ? 1 : -1);
        at += 6;
    }
    // Any trailing text makes the whole stamp invalid.
    if (at != t.size())
        return std::nullopt;
    // Subtracting the offset gives UTC: with +03:00 the offset is 180 minutes, so 10800 s are
    // taken off.
    const std::int64_t seconds = DayNumber({when.year, when.month, when.day}) * 86400 + when.hour * 3600 +
                                 when.minute * 60 + when.second - offsetMinutes * 60;
    return seconds * 1000 + millis;
}

ImportedResults ImportKeybrJson(std::string_view bytes, const std::string& input, const ImportSettings& settings) {
    nlohmann::json all;
    try {
        all = nlohmann::json::parse(bytes.begin(), bytes.end());
    } catch (const nlohmann::json::parse_error& error) {
        // The parser's byte position is stepped back one byte to find its line; a position of 0
        // stays 0 so that the unsigned value cannot wrap.
        throw HistoryError(input, LineAt(bytes, error.byte == 0 ? 0 : error.byte - 1),
                           texts::kErrJson + std::string(error.what()));
    } catch (const nlohmann::json::exception& error) {  // a number beyond a double
        throw HistoryError(input, 0, texts::kErrJson + std::string(error.what()));
    }
    if (!all.is_array())
        throw HistoryError(input, 1, texts::kErrJsonNotArray);
    const std::vector<std::int64_t> lines = ElementLines(bytes);
    ImportedResults results;
    results.races.reserve(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::int64_t line = i < lines.size() ? lines[i] : 1;
        const ResultReader reader(all[i], input, line);
        // A non-object element stops the whole import; keybr results are never skipped one by one.
        if (!all[i].is_object())
            reader.bad("not an object");
        // Every element counts as a result and becomes one race, so keybr has nothing skipped and
        // nothing abandoned.
        ++results.results;
        results.races.push_back(ConvertedRace(RaceOf(reader), settings, input, line, "timeStamp"));
    }
    return results;
}

}  // namespace dovin
