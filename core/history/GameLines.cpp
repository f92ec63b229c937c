/*
 * Reads a game statistics file into races without copying its bytes: the header and each race's ID
 * and line are views into the caller's buffer, which must outlive the GameFile. ReadGameLines
 * optionally refuses lone carriage returns, reserves an estimated capacity, then walks the lines
 * with ForEachLine. The first line is taken as the header, lines IsRace rejects are skipped, and
 * each race gets a sort key from its date. Under Readable every field is checked with FaultOfRace;
 * otherwise only the date must read.
 */
#include "GameLines.h"

#include <algorithm>
#include <cstring>

#include "ForeignRace.h"
#include "HistoryError.h"
#include "HistoryTexts.h"
#include "Numbers.h"
#include "RaceFields.h"
#include "StatisticsLines.h"

namespace dovin {

namespace {

// The races a file holds, from the lines of its first 64 KiB and a little over, so that
// a million races are stored without the array being copied as it grows.
std::size_t EstimatedRaces(const char* data, std::size_t size) {
    const std::size_t sample = std::min<std::size_t>(size, 1 << 16);
    const std::size_t lines = static_cast<std::size_t>(std::count(data, data + sample, '\n')) + 1;
    return sample == 0
               ? 0
               : static_cast<std::size_t>(static_cast<double>(lines) *
                                          (static_cast<double>(size) / static_cast<double>(sample)) * 1.02) +
                     16;
}

// The line of the first CR that no LF follows before the end of the file's lines: the
// loader drops it, so that a file of CR-ended lines reads as one line; 0 when there is none.
std::int64_t LineOfLoneCr(const char* data, std::size_t size) {
    const char* end = data + size;
    // First finds an end-of-file marker standing at a line's start, so bytes after it are not
    // searched for carriage returns.
    for (const char* at = data; (at = static_cast<const char*>(std::memchr(at, statistics_lines::kEndOfFile,
                                                                            static_cast<std::size_t>(end - at)))) != nullptr;
         ++at) {
        if (at == data || at[-1] == '\n') {
            end = at;
            break;
        }
    }
    for (const char* at = data; (at = static_cast<const char*>(
                                     std::memchr(at, '\r', static_cast<std::size_t>(end - at)))) != nullptr;
         ++at) {
        // A CR that is the last byte of the data, or is not followed by LF, is lone; its line is
        // the count of line feeds before it plus one.
        if (at + 1 == data + size || at[1] != '\n')
            return static_cast<std::int64_t>(std::count(data, at, '\n')) + 1;
    }
    return 0;
}

[[noreturn]] void RefuseField(const std::string& input, std::int64_t line, const race_fields::Fault& fault,
                              bool missing) {
    const std::string name = FieldName(fault.column);
    if (missing)
        throw HistoryError(input, line, texts::kErrFieldMissing + name + texts::kErrFieldEnd);
    throw HistoryError(input, line, texts::kErrFieldUnreadable + name + texts::kErrFieldEnd, std::string(fault.text));
}

}  // namespace

std::string FieldName(int column) {
    std::string_view names = texts::kHistoryDefaultHeader;
    // Skips `column` fields of the default header; a column past its last field gives the last
    // name.
    for (int i = 0; i < column && names.find(';') != std::string_view::npos; ++i)
        names.remove_prefix(names.find(';') + 1);
    return std::string(names.substr(0, names.find(';')));
}

bool LooksLikeGameFile(std::string_view bytes) {
    // True when the first line, ended by a line feed or by the other listed byte, contains a
    // semicolon.
    const std::size_t lineEnd = bytes.find_first_of(std::string_view("\n\x1A", 2));
    return bytes.substr(0, lineEnd).find(';') != std::string_view::npos;
}

GameFile ReadGameLines(char* data, std::size_t size, const std::string& input, RaceRule rule) {
    namespace lines = statistics_lines;
    // The lone-CR check runs before any line is read, so its refusal is reported ahead of any
    // field fault.
    if (rule == RaceRule::Readable)
        if (const std::int64_t line = LineOfLoneCr(data, size); line > 0)
            throw HistoryError(input, line, texts::kErrLoneCr);
    GameFile file;
    file.bytes = std::string_view(data, size);
    file.races.reserve(EstimatedRaces(data, size));
    DateTimeReader dates;
    std::int64_t lineNumber = 0;
    lines::ForEachLine(data, size, ';', [&](std::size_t lineStart, const std::vector<std::size_t>& ends) {
        const std::string_view text(data + lineStart, ends.back());
        // The first line is always taken as the header, whatever it holds, and is never a race.
        if (++lineNumber == 1) {
            file.hasHeader = true;
            file.header = text;
            return;
        }
        if (!lines::IsRace(ends))
            return;
        const std::size_t idEnd = lines::IdEnd(ends);
        if (rule == RaceRule::Readable) {
            DateTime when;
            if (const auto fault = race_fields::FaultOfRace(text, ends, dates, when))
                RefuseField(input, lineNumber, *fault,
                            ends.size() <= static_cast<std::size_t>(fault->column));
            file.races.push_back({text.substr(0, idEnd), text, MomentOf(when)});
            return;
        }
        // Outside Readable only the date field, between the ID's end and the date column's end, is
        // read, and only a bad date refuses the file.
        const std::string_view date = text.substr(idEnd + 1, ends[lines::kDateColumn] - idEnd - 1);
        const std::optional<DateTime> when = dates.read(date);
        if (!when)
            throw HistoryError(input, lineNumber, texts::kErrBadDate + std::string(date));
        file.races.push_back({text.substr(0, idEnd), text, MomentOf(*when)});
    });
    return file;
}

GameFile ReadGameLines(std::string& bytes, const std::string& input, RaceRule rule) {
    // The races view into `bytes`, so the string must neither change nor be destroyed while the
    // result is in use.
    return ReadGameLines(bytes.data(), bytes.size(), input, rule);
}

}  // namespace dovin
