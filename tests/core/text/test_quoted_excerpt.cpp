/*
 * Tests how a field's text is quoted in a message. Control bytes become escapes, and text longer
 * than sixty shown characters is cut and ends in an ellipsis. UTF-8 text is counted by characters
 * and ends in the UTF-8 ellipsis. Text that is not valid UTF-8, such as seventy 0xE4 bytes, is
 * counted by bytes and ends in Windows-1251's ellipsis byte. QuotedExcerptCp1251 uses the
 * Windows-1251 way even for plain ASCII.
 */
#include <gtest/gtest.h>

#include <string>

#include "Cp1251.h"
#include "QuotedExcerpt.h"

namespace dovin {
namespace {

TEST(QuotedExcerpt, EscapesControlBytesAndCutsLongTextsAtSixtyCharacters) {
    // This is 120 bytes but sixty characters, so a count by bytes would cut it early.
    const std::string cyrillic60 = [] {
        std::string text;
        for (int i = 0; i < 60; ++i)
            text += "\xD0\xB4";  // "д"
        return text;
    }();
    // In the escape case, 58 x's plus the four-character \x00 would show 62 characters, so the
    // escape is dropped whole and the cut falls right after the x's.
    const struct {
        const char* what;
        std::string text, expected;
    } cases[] = {
        {"plain text stays", "12a", "12a"},
        {"empty", "", ""},
        {"line ends, tab and NUL", std::string("a\r\nb\tc\0d", 8), "a\\r\\nb\\tc\\x00d"},
        {"other control bytes and DEL in hex", "\x01\x1A\x1F\x7F", "\\x01\\x1A\\x1F\\x7F"},
        {"sixty characters stay whole", std::string(60, 'x'), std::string(60, 'x')},
        {"sixty-one are cut with a UTF-8 ellipsis", std::string(61, 'x'), std::string(60, 'x') + "\xE2\x80\xA6"},
        {"a 10 MB field is cut", std::string(10 << 20, '7'), std::string(60, '7') + "\xE2\x80\xA6"},
        {"UTF-8 counted by characters, never split", cyrillic60 + "\xD0\xB4", cyrillic60 + "\xE2\x80\xA6"},
        {"an escape counts as what it shows and is never split", std::string(58, 'x') + '\0' + "y",
         std::string(58, 'x') + "\xE2\x80\xA6"},
        {"Windows-1251 counted by bytes, with its own ellipsis", std::string(70, '\xE4'),
         std::string(60, '\xE4') + "\x85"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(QuotedExcerpt(c.text), c.expected);
    }
}

TEST(QuotedExcerpt, ShowsAWindows1251TextWithItsOwnEllipsisEvenWhenItsBytesReadAsUtf8) {
    // Plain ASCII is valid UTF-8 too: a program text must still end in Windows-1251's "…".
    const std::string cut = QuotedExcerptCp1251(std::string(61, 'a') + "\t");
    EXPECT_EQ(cut, std::string(60, 'a') + "\x85");
    EXPECT_EQ(Utf8FromCp1251(cut), std::string(60, 'a') + "\xE2\x80\xA6");
    // Fewer than sixty characters are never cut. Only the carriage return is escaped, and the
    // Windows-1251 letters stay as raw bytes.
    EXPECT_EQ(QuotedExcerptCp1251("\xC4\xE0\xF2\xE0\r"), "\xC4\xE0\xF2\xE0\\r");
}

}  // namespace
}  // namespace dovin
