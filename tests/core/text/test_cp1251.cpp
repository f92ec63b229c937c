/*
 * Tests the Windows-1251 helpers Utf8FromCp1251, Cp1251FromUtf8 and IsValidUtf8, using iconv as
 * the reference for all 256 bytes and for a mixed text. Characters that Windows-1251 cannot hold,
 * and malformed UTF-8, must come out as question marks rather than failing. IsValidUtf8 is checked
 * against a table of well-formed and broken sequences.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <optional>
#include <string>

#include "Cp1251.h"

namespace dovin {
namespace {

// Converts with glibc's iconv; nullopt when iconv finds the input invalid or unmappable.
std::optional<std::string> Iconv(const char* to, const char* from, const std::string& input) {
    iconv_t cd = iconv_open(to, from);
    // If iconv_open does not support the pair, nullopt is returned as well; the first test asserts
    // on this to report that CP1251 is missing.
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string in = input;
    // This allows four output bytes per input byte plus slack. One Windows-1251 byte needs at most
    // three UTF-8 bytes, and converting UTF-8 to Windows-1251 never grows the text.
    std::string out(input.size() * 4 + 8, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // iconv returns the number of irreversible conversions, so any non-zero result, not only the
    // error value, yields nullopt.
    if (result == static_cast<std::size_t>(-1) || result != 0)
        return std::nullopt;
    // outLeft counts the unused bytes, so trimming it leaves exactly the converted output.
    out.resize(out.size() - outLeft);
    return out;
}

// Each byte from 0 to 255 must decode to valid UTF-8 equal to iconv's result. It must also convert
// back to the same byte through both Cp1251FromUtf8 and iconv.
TEST(Cp1251, EveryByteDecodesAsIconvDoesAndRoundTrips) {
    ASSERT_TRUE(Iconv("UTF-8", "CP1251", "A").has_value()) << "iconv lacks CP1251";
    int unmapped = 0;
    for (int b = 0; b < 256; ++b) {
        std::string byte(1, static_cast<char>(b));
        std::string utf8 = Utf8FromCp1251(byte);
        EXPECT_TRUE(IsValidUtf8(utf8)) << b;
        std::optional<std::string> reference = Iconv("UTF-8", "CP1251", byte);
        if (!reference) {
            // A byte without a character (0x98) decodes to the replacement character.
            ++unmapped;
            EXPECT_EQ(utf8, "\xEF\xBF\xBD") << b;
            continue;
        }
        EXPECT_EQ(utf8, *reference) << "byte " << b;
        EXPECT_EQ(Cp1251FromUtf8(*reference), byte) << "byte " << b;
        EXPECT_EQ(Iconv("CP1251", "UTF-8", utf8), byte) << "byte " << b;
    }
    // Allowing only one unmapped byte catches a table that leaves several bytes without
    // characters.
    EXPECT_LE(unmapped, 1);
}

// A Cyrillic sentence with typographic quotes and a currency sign must match iconv in both
// directions. Empty input and an embedded NUL must pass through unchanged.
TEST(Cp1251, ConvertsWholeTextsBothWays) {
    const std::string utf8 = "Файл не соответствует файлу статистики! Ёё №1 «€»";
    std::optional<std::string> reference = Iconv("CP1251", "UTF-8", utf8);
    ASSERT_TRUE(reference.has_value());
    EXPECT_EQ(Cp1251FromUtf8(utf8), *reference);
    EXPECT_EQ(Utf8FromCp1251(*reference), utf8);
    EXPECT_EQ(Cp1251FromUtf8(""), "");
    EXPECT_EQ(Utf8FromCp1251(std::string("a\0b", 3)), std::string("a\0b", 3));
}

// Each character outside Windows-1251, and each malformed start, becomes one '?'. A lead byte cut
// short by a new lead byte gives one '?', then the next sequence decodes. An overlong NUL gives
// two, because neither of its bytes begins a valid sequence.
TEST(Cp1251, MarksCharactersItCannotHoldAndSurvivesBrokenUtf8) {
    const struct {
        std::string utf8;
        std::string cp1251;
    } cases[] = {
        {"\xE4\xB8\xAD", "?"},  // a CJK character
        {"a\xF0\x9F\x98\x80"
         "b",
         "a?b"},                    // a character outside the BMP
        {"\xD0", "?"},              // truncated sequence
        {"\xD0\xD0\xB9", "?\xE9"},  // a lead byte followed by a new sequence
        {"\x80x", "?x"},            // a lone continuation byte
        {"\xC0\x80", "??"},         // overlong NUL
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cp1251FromUtf8(c.utf8), c.cp1251);
}

// Well-formed text, including an embedded NUL and four-byte sequences, must pass. Truncated,
// overlong, surrogate, out-of-range and stray-byte forms must each be rejected.
TEST(IsValidUtf8, AcceptsWellFormedTextOnly) {
    const struct {
        std::string bytes;
        bool valid;
    } cases[] = {
        {"", true},
        {"plain ascii; 123\r\n", true},
        {std::string("nul\0inside", 10), true},
        {"Файл", true},
        {"\xEF\xBF\xBD", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xF4\x8F\xBF\xBF", true},
        {"\xD4\xE0\xE9\xEB", false},  // Windows-1251 bytes
        {"\x80", false},
        {"\xD0", false},
        {"a\xD0", false},
        {"\xE2\x82", false},
        {"\xF0\x9F\x98", false},
        {"\xC0\x80", false},
        {"\xC1\xBF", false},
        {"\xE0\x80\x80", false},
        {"\xF0\x80\x80\x80", false},
        {"\xED\xA0\x80", false},  // a surrogate
        {"\xF4\x90\x80\x80", false},
        {"\xF8\x88\x80\x80\x80", false},
        {"\xFF", false},
        {"\xE2\x28\xA1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << testing::PrintToString(c.bytes);
}

}  // namespace
}  // namespace dovin
