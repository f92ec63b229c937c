/*
 * Keeps one process-wide catalog of program texts with their English. CatalogText fills it, and
 * CatalogEntries and EnglishOf read it, all under one mutex. Each text is stored as Windows-1251
 * and indexed whole, for exact lookup. When its English differs, it is also indexed by its first
 * byte, for replacement inside longer texts. EnglishOf tries the exact match first, then walks the
 * text byte by byte, replacing the longest recorded text that starts at each position and stands
 * as whole words.
 */
#include "EnglishCatalog.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <unordered_map>

#include "Cp1251.h"

namespace dovin {

namespace {

// A letter of Windows-1251: Latin, or Cyrillic (0xC0 to 0xFF, Ё, ё and the other Cyrillic
// letters between 0x80 and 0xBF).
bool IsLetter(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0)
        return true;
    constexpr std::string_view kOtherCyrillic =
        "\x80\x81\x83\x8A\x8C\x8D\x8E\x8F\x90\x9A\x9C\x9D\x9E\x9F\xA1\xA2\xA3\xA5\xA8\xAA\xAF\xB2\xB3\xB4\xB8"
        "\xBA"
        "\xBC\xBD\xBE\xBF";
    // Only these bytes from the 0x80 to 0xBF range count as letters; the rest of that range does
    // not.
    return kOtherCyrillic.find(static_cast<char>(c)) != std::string_view::npos;
}

struct Catalog {
    std::mutex mutex;
    std::vector<CatalogEntry> entries;
    std::unordered_map<std::string, std::size_t> whole;  // the first entry of each text
    // The entries whose English differs from the text, by their first byte, the longest first.
    std::array<std::vector<std::size_t>, 256> inside;
};

Catalog& TheCatalog() {
    static Catalog catalog;
    return catalog;
}

// Whether `found`, at `at` in `text`, stands there as whole words.
bool StandsAlone(std::string_view text, std::size_t at, std::string_view found) {
    const auto byte = [](char c) { return static_cast<unsigned char>(c); };
    // A match that begins with a letter must not follow a letter, and a match that ends with a
    // letter must not precede one. An edge that is not a letter needs no boundary.
    if (IsLetter(byte(found.front())) && at > 0 && IsLetter(byte(text[at - 1])))
        return false;
    const std::size_t end = at + found.size();
    return !(IsLetter(byte(found.back())) && end < text.size() && IsLetter(byte(text[end])));
}

}  // namespace

std::string CatalogText(std::string_view russian, std::string_view english) {
    CatalogEntry entry{Cp1251FromUtf8(russian), Cp1251FromUtf8(english)};
    Catalog& catalog = TheCatalog();
    const std::lock_guard lock(catalog.mutex);
    const std::size_t index = catalog.entries.size();
    catalog.entries.push_back(entry);
    // emplace leaves an existing key alone, so a text recorded twice keeps the index of its first
    // record.
    catalog.whole.emplace(entry.russian, index);
    // Empty texts stay out of the first-byte index: they have no first byte, and replacing them
    // would never advance the scan. Texts whose English is the same also stay out, since replacing
    // them would change nothing.
    if (!entry.russian.empty() && entry.russian != entry.english) {
        std::vector<std::size_t>& list = catalog.inside[static_cast<unsigned char>(entry.russian.front())];
        const auto longer = [&](std::size_t a, std::size_t b) {
            return catalog.entries[a].russian.size() > catalog.entries[b].russian.size();
        };
        // upper_bound with the longer-first order puts the new entry after every entry at least as
        // long. Equal lengths therefore keep their recording order, and the search tries the
        // longest text first.
        list.insert(std::upper_bound(list.begin(), list.end(), index, longer), index);
    }
    return std::move(entry.russian);
}

std::vector<CatalogEntry> CatalogEntries() {
    Catalog& catalog = TheCatalog();
    const std::lock_guard lock(catalog.mutex);
    return catalog.entries;
}

std::string EnglishOf(std::string_view programText) {
    Catalog& catalog = TheCatalog();
    const std::lock_guard lock(catalog.mutex);
    if (const auto at = catalog.whole.find(std::string(programText)); at != catalog.whole.end())
        return catalog.entries[at->second].english;
    std::string english;
    english.reserve(programText.size());
    for (std::size_t i = 0; i < programText.size();) {
        const std::vector<std::size_t>& candidates =
            catalog.inside[static_cast<unsigned char>(programText[i])];
        const auto found = std::find_if(candidates.begin(), candidates.end(), [&](std::size_t index) {
            const std::string& russian = catalog.entries[index].russian;
            return programText.substr(i, russian.size()) == russian && StandsAlone(programText, i, russian);
        });
        if (found == candidates.end()) {
            // No recorded text starts here, so this byte is copied and the scan moves on by one.
            english += programText[i++];
            continue;
        }
        english += catalog.entries[*found].english;
        i += catalog.entries[*found].russian.size();
    }
    return english;
}

}  // namespace dovin
