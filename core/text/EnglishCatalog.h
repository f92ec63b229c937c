#pragma once

#include <string>
#include <string_view>
#include <vector>

// The English of the program's texts, recorded where each text is defined, so that a text and
// its translation are written side by side and a new text cannot come without one.
namespace dovin {

// Records a program text (UTF-8, Russian) with its English (UTF-8) and returns the text as
// Windows-1251 bytes, as the texts headers keep it.
std::string CatalogText(std::string_view russian, std::string_view english);

struct CatalogEntry {
    std::string russian;  // Windows-1251
    std::string english;  // Windows-1251
};

// Every text recorded so far, in the order recorded.
std::vector<CatalogEntry> CatalogEntries();

// The English of a program text (Windows-1251 in and out): the whole text's when it is a recorded
// text; else the text with every recorded text inside it replaced, the longest first, so that a
// message put together from texts, numbers and names comes out English. A recorded text is found
// inside another only as whole words: "С" is not the first letter of "Скорость". A text without
// any comes back as it is.
std::string EnglishOf(std::string_view programText);

}  // namespace dovin
