/*
 * Picks the importer for an input by its content. UTF-16 is refused first; then each format's
 * recogniser is tried in table order, and the first match wins. When nothing matches, the input is
 * refused as unrecognised.
 */
#include "InputFormats.h"

#include "GameLines.h"
#include "HistoryError.h"
#include "HistoryTexts.h"
#include "KeybrJson.h"
#include "MonkeytypeCsv.h"

namespace dovin {

namespace {

// A byte-order mark of UTF-16, or two characters of it with a NUL byte each: no format the
// merge takes is UTF-16.
bool LooksLikeUtf16(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return true;
    const auto nulAt = [&](std::size_t i) { return bytes[i] == '\0'; };
    // Two ASCII characters in UTF-16 alternate zero and non-zero bytes, e.g. 'a',0,'b',0 in
    // little-endian. The size test comes first so that all four reads stay in range.
    return bytes.size() >= 4 && ((!nulAt(0) && nulAt(1) && !nulAt(2) && nulAt(3)) ||
                                 (nulAt(0) && !nulAt(1) && nulAt(2) && !nulAt(3)));
}

}  // namespace

const std::vector<InputFormat>& InputFormats() {
    static const std::vector<InputFormat> formats = {
        {texts::kKindMonkeytype, true, LooksLikeMonkeytypeCsv, ImportMonkeytypeCsv},
        {texts::kKindKeybr, true, LooksLikeKeybrJson, ImportKeybrJson},
        {texts::kKindGame, false, LooksLikeGameFile, nullptr},
    };
    return formats;
}

const InputFormat& FormatOfInput(std::string_view bytes, const std::string& input) {
    if (LooksLikeUtf16(bytes))
        throw HistoryError(input, 0, texts::kErrUtf16);
    for (const InputFormat& format : InputFormats())
        if (format.recognise(bytes))
            return format;
    throw HistoryError(input, 0, texts::kErrUnrecognised);
}

}  // namespace dovin
