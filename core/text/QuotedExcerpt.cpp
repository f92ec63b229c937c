/*
 * Builds the excerpt of a text that a message quotes. QuotedExcerpt counts by UTF-8 characters
 * only when the text is valid UTF-8, and QuotedExcerptCp1251 counts a byte as a character whatever
 * the bytes are. Both go through Excerpt, which walks the text one piece at a time, escapes
 * control bytes, and ends with an ellipsis before the shown width would pass kQuotedCharacters.
 */
#include "QuotedExcerpt.h"

#include "Cp1251.h"

namespace dovin {

namespace {

// The bytes of the character that begins at `lead` in valid UTF-8.
std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    // Continuation bytes cannot lead a character in valid UTF-8, so only the two-byte leads 0xC0
    // to 0xDF reach this test.
    if (lead < 0xE0)
        return 2;
    return lead < 0xF0 ? 3 : 4;
}

std::string Excerpt(std::string_view text, bool utf8) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    std::size_t shown = 0;  // characters
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::string piece;
        std::size_t length = 1;
        if (byte == '\r') {
            piece = "\\r";
        } else if (byte == '\n') {
            piece = "\\n";
        } else if (byte == '\t') {
            piece = "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            piece = {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
        } else {
            length = utf8 ? Utf8Length(byte) : 1;
            piece = std::string(text.substr(i, length));
        }
        // An escape counts as many characters as it shows, so "\x1F" is 4 and "\n" is 2, while a
        // UTF-8 character of several bytes counts as 1.
        const std::size_t width = piece.size() > 1 && piece[0] == '\\' ? piece.size() : 1;
        // The whole piece either fits or is dropped: with 59 shown, a following "\n" of width 2
        // would make 61, so the ellipsis comes instead of half an escape.
        if (shown + width > kQuotedCharacters) {
            out += utf8 ? "\xE2\x80\xA6" : "\x85";  // "…"
            break;
        }
        out += piece;
        shown += width;
        i += length;
    }
    return out;
}

}  // namespace

std::string QuotedExcerpt(std::string_view text) {
    return Excerpt(text, IsValidUtf8(text));
}

std::string QuotedExcerptCp1251(std::string_view text) {
    return Excerpt(text, false);
}

}  // namespace dovin
