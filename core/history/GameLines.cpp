#include "GameLines.h"

#include <algorithm>

#include "ForeignRace.h"
#include "HistoryError.h"
#include "HistoryTexts.h"
#include "Numbers.h"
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

}  // namespace

bool LooksLikeGameFile(std::string_view bytes) {
    const std::size_t lineEnd = bytes.find_first_of(std::string_view("\n\x1A", 2));
    return bytes.substr(0, lineEnd).find(';') != std::string_view::npos;
}

GameFile ReadGameLines(char* data, std::size_t size, const std::string& input) {
    namespace lines = statistics_lines;
    GameFile file;
    file.bytes = std::string_view(data, size);
    file.races.reserve(EstimatedRaces(data, size));
    DateTimeReader dates;
    std::int64_t lineNumber = 0;
    lines::ForEachLine(data, size, ';', [&](std::size_t lineStart, const std::vector<std::size_t>& ends) {
        const std::string_view text(data + lineStart, ends.back());
        if (++lineNumber == 1) {
            file.hasHeader = true;
            file.header = text;
            return;
        }
        if (!lines::IsRace(ends))
            return;
        const std::size_t idEnd = lines::IdEnd(ends);
        const std::string_view date = text.substr(idEnd + 1, ends[lines::kDateColumn] - idEnd - 1);
        const std::optional<DateTime> when = dates.read(date);
        if (!when)
            throw HistoryError(input, lineNumber, texts::kErrBadDate + std::string(date));
        file.races.push_back({text.substr(0, idEnd), text, MomentOf(*when)});
    });
    return file;
}

GameFile ReadGameLines(std::string& bytes, const std::string& input) {
    return ReadGameLines(bytes.data(), bytes.size(), input);
}

}  // namespace dovin
