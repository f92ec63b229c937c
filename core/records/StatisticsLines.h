#pragma once

#include <cstddef>
#include <cstring>
#include <vector>

#include "ByteScanner.h"

// How a statistics file splits into lines and fields, and which of its lines are races:
// the rules of the loader, which the merge of histories reads by as well.
namespace dovin::statistics_lines {

// Ends the file at a line start and its line elsewhere.
constexpr char kEndOfFile = 0x1A;
constexpr int kIdColumn = 0;
constexpr int kDateColumn = 1;

// Drops the CRs of [begin, end) and cuts it at a 0x1A, in place; returns the new end.
inline std::size_t CleanLine(char* data, std::size_t begin, std::size_t end) {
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

// Splits the text [lineStart, textEnd) of `data` at the separator into the ends of its
// fields, counted from the line start.
inline void SplitLine(const char* data, std::size_t lineStart, std::size_t textEnd, char separator,
                      std::vector<std::size_t>& ends) {
    ends.clear();
    for (std::size_t at = lineStart;;) {
        const void* found = std::memchr(data + at, separator, textEnd - at);
        if (found == nullptr)
            break;
        at = static_cast<std::size_t>(static_cast<const char*>(found) - data);
        ends.push_back(at - lineStart);
        ++at;
    }
    ends.push_back(textEnd - lineStart);
}

// Calls onLine(lineStart, ends) for every line of data[0, size), in order: `ends` holds
// the ends of its fields counted from the line start, the last one being the end of its
// text. A line ends at LF, its CR LF's CR is no part of it; one that holds another CR, or
// a 0x1A, is cleaned in place (CleanLine) and split again the plain way. One scan finds
// each separator and line end. `separator` must not be '\n', '\r' or 0x1A.
template <typename OnLine>
void ForEachLine(char* data, std::size_t size, char separator, OnLine&& onLine) {
    ByteScanner scan(data, size, separator, '\n', '\r', kEndOfFile);
    std::vector<std::size_t> ends;
    for (std::size_t lineStart = 0, next; lineStart < size && data[lineStart] != kEndOfFile;
         lineStart = next) {
        ends.clear();
        std::size_t lineEnd = size;
        bool needsCleaning = false;
        for (std::size_t at = scan.next(); at < size; at = scan.next()) {
            const char ch = data[at];
            if (ch == '\n') {
                lineEnd = at;
                break;
            }
            if (ch == separator)
                ends.push_back(at - lineStart);
            else if (ch != '\r' || at + 1 == size || data[at + 1] != '\n')
                needsCleaning = true;  // a CR LF's CR goes with the line end below
        }
        next = lineEnd + 1;
        if (needsCleaning) {
            SplitLine(data, lineStart, CleanLine(data, lineStart, lineEnd), separator, ends);
        } else {
            const bool crLf = lineEnd > lineStart && data[lineEnd - 1] == '\r';
            ends.push_back(lineEnd - crLf - lineStart);
        }
        onLine(lineStart, static_cast<const std::vector<std::size_t>&>(ends));
    }
}

// Whether a line after the header, split into `ends` by ForEachLine, is a race: its date
// field is there and not empty. The other lines (blank ones, notes) are no races.
inline bool IsRace(const std::vector<std::size_t>& ends) {
    return ends.size() > kDateColumn && ends[kDateColumn] > ends[kDateColumn - 1] + 1;
}

// The race's ID: its first field, [0, IdEnd) from the line start.
inline std::size_t IdEnd(const std::vector<std::size_t>& ends) {
    return ends[kIdColumn];
}

}  // namespace dovin::statistics_lines
