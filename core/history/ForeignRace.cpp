/*
 * Converts races of other typing sites into lines of the game's statistics file. ConvertedRace
 * turns a millisecond timestamp into a calendar date on the chosen clock, refuses dates that are
 * out of range, too early or too late, and pairs the line from GameLineOf with the MomentOf sort
 * key. Small helpers strip a UTF-8 byte-order mark and check that an ID can stand in a line.
 */
#include "ForeignRace.h"

#include <chrono>
#include <ctime>

#include "HistoryError.h"
#include "HistoryTexts.h"

namespace dovin {

namespace {

void AppendTwoDigits(std::string& text, int value) {
    text += static_cast<char>('0' + value / 10);
    text += static_cast<char>('0' + value % 10);
}

}  // namespace

std::int64_t MomentOf(const DateTime& when) {
    // Mixed radix with 13 month and 32 day slots leaves unused gaps, but each field stays below
    // its multiplier, so 31.12 23:59:59 still sorts before 01.01 of the next year.
    return ((((static_cast<std::int64_t>(when.year) * 13 + when.month) * 32 + when.day) * 24 + when.hour) * 60 +
            when.minute) *
               60 +
           when.second;
}

std::optional<DateTime> DateTimeOfMillis(std::int64_t millis, Clock clock) {
    // Years 1 to 9999 lie well within ±2^48 milliseconds.
    constexpr std::int64_t kLimit = std::int64_t{1} << 48;
    if (millis < -kLimit || millis > kLimit)
        return std::nullopt;
    // Rounds toward minus infinity: -1500 ms gives -2 s, the second that contains the moment,
    // where plain division would give -1.
    const std::int64_t seconds = millis >= 0 ? millis / 1000 : -((-millis + 999) / 1000);
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    if ((clock == Clock::Utc ? ::gmtime_r(&time, &parts) : ::localtime_r(&time, &parts)) == nullptr)
        return std::nullopt;
    DateTime when;
    when.year = parts.tm_year + 1900;
    when.month = parts.tm_mon + 1;
    when.day = parts.tm_mday;
    when.hour = parts.tm_hour;
    when.minute = parts.tm_min;
    // A leap second (tm_sec 60) is clamped to 59.
    when.second = parts.tm_sec > 59 ? 59 : parts.tm_sec;  // a leap second
    if (when.year < 1 || when.year > 9999)
        return std::nullopt;
    return when;
}

std::string DateTimeText(const DateTime& when) {
    std::string text;
    text.reserve(19);
    AppendTwoDigits(text, when.day);
    text += '.';
    AppendTwoDigits(text, when.month);
    text += '.';
    // Two pairs give four digits for every year 1 to 9999: 2024 writes "20" and "24", year 5
    // writes "00" and "05".
    AppendTwoDigits(text, when.year / 100);
    AppendTwoDigits(text, when.year % 100);
    text += ' ';
    AppendTwoDigits(text, when.hour);
    text += ':';
    AppendTwoDigits(text, when.minute);
    text += ':';
    AppendTwoDigits(text, when.second);
    return text;
}

std::string GameLineOf(const ForeignRace& race, const DateTime& when) {
    std::string line = race.id;
    line += ';';
    line += DateTimeText(when);
    line += ';';
    line += std::to_string(race.seconds);
    line += ';';
    line += std::to_string(race.speed);
    line += ';';
    line += std::to_string(race.errors);
    line += ';';
    // 592 hundredths write "5" then ".92" as "5.92"; 5 hundredths write "0.05".
    line += std::to_string(race.percentHundredths / 100);
    line += '.';
    AppendTwoDigits(line, static_cast<int>(race.percentHundredths % 100));
    return line;
}

ImportedRace ConvertedRace(const ForeignRace& race, const ImportSettings& settings, const std::string& input,
                           std::int64_t line, const char* field) {
    constexpr std::int64_t kYear2000 = 946684800000;  // 01.01.2000 00:00:00 UTC
    constexpr std::int64_t kDay = 86400000;
    const std::int64_t now = settings.nowMillis != 0 ? settings.nowMillis
                                                     : std::chrono::duration_cast<std::chrono::milliseconds>(
                                                           std::chrono::system_clock::now().time_since_epoch())
                                                           .count();
    // The range check comes first, so the later refusals can print the date they refuse.
    const std::optional<DateTime> when = DateTimeOfMillis(race.millis, settings.clock);
    if (!when)
        throw HistoryError(input, line, texts::kErrTimeRange);
    if (race.millis < kYear2000)
        throw HistoryError(input, line, texts::kErrTooEarly + field + ": " + DateTimeText(*when));
    if (race.millis > now + kDay)
        throw HistoryError(input, line, texts::kErrTooLate + field + ": " + DateTimeText(*when));
    return {GameLineOf(race, *when), MomentOf(*when), line};
}

std::string_view WithoutUtf8Bom(std::string_view bytes) {
    return bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
}

bool IsPlainId(std::string_view id) {
    if (id.empty())
        return false;
    for (char ch : id) {
        const auto byte = static_cast<unsigned char>(ch);
        // Control bytes, bytes outside ASCII and ';' are refused, since ';' separates the fields
        // of the converted line.
        if (byte < 0x20 || byte >= 0x7F || ch == ';')
            return false;
    }
    return true;
}

}  // namespace dovin
