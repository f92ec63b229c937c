#include "GameLines.h"

#include <cstring>

#include "ForeignRace.h"
#include "HistoryError.h"
#include "HistoryTexts.h"
#include "Numbers.h"

namespace dovin {

namespace {

constexpr char kEndOfFile = 0x1A;

// Drops the CRs of [begin, end) and cuts it at a 0x1A, in place; returns the new end.
std::size_t CleanLine(char* data, std::size_t begin, std::size_t end) {
    std::size_t write = begin;
    for (std::size_t read = begin; read < end; ++read) {
        const char ch = data[read];
        if (ch == kEndOfFile)
            break;
        if (ch != '\r')
            data[write++] = ch;
    }
    return write;
}

}  // namespace

bool LooksLikeGameFile(std::string_view bytes) {
    const std::size_t lineEnd = bytes.find_first_of(std::string_view("\n\x1A", 2));
    return bytes.substr(0, lineEnd).find(';') != std::string_view::npos;
}

GameFile ReadGameLines(std::string& bytes, const std::string& input) {
    GameFile file;
    char* data = bytes.data();
    const std::size_t size = bytes.size();
    DateTimeReader dates;
    std::int64_t lineNumber = 0;
    for (std::size_t start = 0, next; start < size && data[start] != kEndOfFile; start = next) {
        const void* newline = std::memchr(data + start, '\n', size - start);
        const std::size_t end = newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - data) : size;
        next = end + 1;
        std::size_t textEnd = end;
        if (textEnd > start && data[textEnd - 1] == '\r')
            --textEnd;
        if (std::memchr(data + start, '\r', textEnd - start) || std::memchr(data + start, kEndOfFile, textEnd - start))
            textEnd = CleanLine(data, start, end);
        const std::string_view text(data + start, textEnd - start);
        if (++lineNumber == 1) {
            file.hasHeader = true;
            file.header = text;
            continue;
        }
        const std::size_t idEnd = text.find(';');
        if (idEnd == std::string_view::npos)
            continue;
        const std::size_t dateEnd = text.find(';', idEnd + 1);
        const std::string_view date = text.substr(idEnd + 1, dateEnd == std::string_view::npos ? text.npos
                                                                                                : dateEnd - idEnd - 1);
        if (date.empty())
            continue;
        const std::optional<DateTime> when = dates.read(date);
        if (!when)
            throw HistoryError(input, lineNumber, texts::kErrBadDate + std::string(date));
        file.races.push_back({text.substr(0, idEnd), text, MomentOf(*when), lineNumber});
    }
    return file;
}

}  // namespace dovin
