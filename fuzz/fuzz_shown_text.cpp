// The program's texts as the shown language writes them, on arbitrary bytes: in Russian every text
// stays as it is; in English a text's numbers change only their separators, and a text of the
// catalog, whole or inside arbitrary bytes, comes out without crashing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "EnglishCatalog.h"
#include "FuzzChecks.h"
#include "Language.h"
#include "ShownNumbers.h"
#include "Texts.h"

namespace {

using namespace dovin;

// The bytes that are not separators of a number: digits, letters, signs, in their order.
std::string WithoutSeparators(std::string_view text) {
    std::string kept;
    for (char c : text)
        if (c != ',' && c != '.' && c != ' ' && c != '\xA0')
            kept += c;
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    SetShownLanguage(Language::Russian);
    FUZZ_CHECK(Shown(text) == text);
    FUZZ_CHECK(ShownNumbers(text) == text);

    SetShownLanguage(Language::English);
    const std::string numbers = ShownNumbers(text);
    FUZZ_CHECK(WithoutSeparators(numbers) == WithoutSeparators(text));
    (void)Shown(text);

    // A catalog text with the input around it: the catalog's own text comes out as its English.
    const std::vector<CatalogEntry> entries = CatalogEntries();
    if (!entries.empty()) {
        const CatalogEntry& entry = entries[size % entries.size()];
        FUZZ_CHECK(Shown(entry.russian) == entry.english);
        (void)Shown(text + entry.russian + text);
    }
    SetShownLanguage(Language::Russian);
    return 0;
}
