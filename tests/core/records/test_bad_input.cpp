// Hostile statistics files: each either analyses with known figures or fails with the
// open step's one error; none may crash or hang.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <unistd.h>
#include <string>
#include <vector>

#include "Analysis.h"
#include "Batch.h"
#include "Collection.h"
#include "Loader.h"
#include "Numbers.h"
#include "StatsBuilder.h"
#include "Texts.h"

using namespace dovin;
using dovin::test::Race;
using dovin::test::StatsText;

namespace {

// Speeds run from 300 upwards, one apart, so the default 14 races give speeds 300 to 313. That is
// why the cases below expect a race count of "14" and a record of "313" whenever the change leaves
// the fastest race alone.
std::vector<Race> Plain(int count = 14) {
    std::vector<Race> races(count);
    for (int i = 0; i < count; ++i)
        races[i].speed = 300 + i;
    return races;
}

// An Outcome left at its defaults (not ok, both texts empty) means the file was refused. Otherwise
// races holds the summary's race figure and record holds RecordSpeed as decimal text.
struct Outcome {
    bool ok = false;
    std::string races;   // lbl13
    std::string record;  // RecordSpeed
};

// Only StatisticsFileError is caught, and it must carry exactly the bad-file text or the
// expectation fails. Any other exception leaves the test as a failure.
Outcome Analyse(const std::string& bytes, Workspace& ws) {
    test::OpenStatsText(ws, bytes);
    try {
        RunAnalysis(ws, {});
    } catch (const StatisticsFileError& error) {
        EXPECT_EQ(std::string(error.what()), texts::kBadStatisticsFile);
        return {};
    }
    return {true, ws.summary[Figure::Races].value, std::to_string(ws.values.RecordSpeed)};
}

// Starts from the 14 plain races and applies one change before rendering. Each case therefore
// differs from a readable file in a single field.
std::string With(const std::function<void(std::vector<Race>&)>& change) {
    std::vector<Race> races = Plain();
    change(races);
    return StatsText(races);
}

}  // namespace

TEST(BadInput, EachFileAnalysesOrFailsAsExpected) {
    struct Case {
        const char* name;
        std::string bytes;
        bool ok;
        const char* races;
        const char* record;
    };
    const std::string header = test::Cp("ID;Дата;Время;Скорость;Ошибки;Процент ошибок");
    std::string withNul = StatsText(Plain());
    // Four bytes of the line are replaced by four others, NUL and 0x01 among them, so the line
    // keeps its length and field count.
    withNul.replace(withNul.find("1001;"), 4, std::string("10\0\x01", 4));
    std::string mixed = StatsText(Plain());
    mixed.replace(mixed.find("1002;"), 4, "\xC3\xA9\xE9\xFF");  // UTF-8 é, then CP1251 bytes
    // The header's text becomes "ID;" plus 0x1A, but its line break and every race line after it
    // stay. The case expects all 14 races to be read.
    std::string eofInHeader = "ID;\x1A" + StatsText(Plain()).substr(header.size());
    std::string eofAtStart = std::string("\x1A") + StatsText(Plain());

    // Speed itself is an int, so a value past the 32-bit limit has to go in through speedText as
    // raw text. 2147483647 is the int32 maximum, so that case's record is the speed itself. The
    // negative speed replaces the slowest race (300), so the record stays 313.
    const Case cases[] = {
        {"NUL bytes in an ID", withNul, true, "14", "313"},
        {"UTF-8 and Windows-1251 mixed in an ID", mixed, true, "14", "313"},
        {"0x1A inside the header ends only the header's text", eofInHeader, true, "14", "313"},
        {"0x1A at the very start ends the file", eofAtStart, false, "", ""},
        {"speed at the 32-bit limit", With([](auto& r) { r[13].speed = 2147483647; }), true, "14",
         "2147483647"},
        {"speed one past the 32-bit limit", With([](auto& r) { r[13].speedText = "2147483648"; }), false, "",
         ""},
        {"errors at the 32-bit limit", With([](auto& r) { r[3].errors = "2147483647"; }), true, "14", "313"},
        {"errors one past the limit", With([](auto& r) { r[3].errors = "2147483648"; }), false, "", ""},
        {"time at the lower 32-bit limit", With([](auto& r) { r[3].time = "-2147483648"; }), true, "14",
         "313"},
        {"time one past the lower limit", With([](auto& r) { r[3].time = "-2147483649"; }), false, "", ""},
        {"negative speeds are never records", With([](auto& r) { r[0].speed = -50; }), true, "14", "313"},
        {"31.02.2020 is no date", With([](auto& r) { r[2].date = "31.02.2020 10:00:00"; }), false, "", ""},
        {"24:00:00 is no time", With([](auto& r) { r[2].date = "01.03.2011 24:00:00"; }), false, "", ""},
        {"29.02.2020 is a date", With([](auto& r) { r[2].date = "29.02.2020 23:59:59"; }), true, "14", "313"},
        {"percentage 1.2.3", With([](auto& r) { r[4].percent = "1.2.3"; }), false, "", ""},
        {"percentage +5", With([](auto& r) { r[4].percent = "+5"; }), true, "14", "313"},
        {"percentage with a leading blank", With([](auto& r) { r[4].percent = " 5"; }), false, "", ""},
        {"percentage with a trailing blank", With([](auto& r) { r[4].percent = "5 "; }), false, "", ""},
        {"percentage 0x10", With([](auto& r) { r[4].percent = "0x10"; }), false, "", ""},
        {"percentage 1e3", With([](auto& r) { r[4].percent = "1e3"; }), true, "14", "313"},
        {"speed with a leading blank", With([](auto& r) { r[4].speedText = " 304"; }), false, "", ""},
        {"errors with a leading blank", With([](auto& r) { r[4].errors = " 5"; }), false, "", ""},
    };
    // A fresh Workspace per case keeps values such as MinSpeed, which persist across analyses,
    // from leaking into the next case.
    for (const Case& c : cases) {
        Workspace ws;
        Outcome outcome = Analyse(c.bytes, ws);
        EXPECT_EQ(outcome.ok, c.ok) << c.name;
        // A mismatch in ok is already reported above, so the figures are compared only when both
        // the expectation and the result are a success.
        if (!c.ok || !outcome.ok)
            continue;
        EXPECT_EQ(outcome.races, c.races) << c.name;
        EXPECT_EQ(outcome.record, c.record) << c.name;
    }
}

TEST(BadInput, FileBytesReachTheRecordsTableUnchanged) {
    std::vector<Race> races = Plain();
    // The length-6 constructor keeps the NUL, which a plain literal would end at.
    races[0].id = std::string("a\0b\xC3\xA9\xFF", 6);
    Workspace ws;
    ASSERT_TRUE(Analyse(StatsText(races), ws).ok);
    EXPECT_EQ(ws.records.cell(1, 1), std::string("a\0b\xC3\xA9\xFF", 6));
}

// One file has a header and a single line of 1,000,000 semicolons; the other has 200,000,000 bytes
// with no separator or line break at all. Both must be refused rather than crash.
TEST(BadInput, HugeLinesFailWithoutCrashing) {
    const std::string header = test::Cp("ID;Дата;Время;Скорость;Ошибки;Процент ошибок") + "\r\n";
    std::string manyFields = header + std::string(1'000'000, ';') + "\r\n";
    std::string oneLongLine(200'000'000, 'x');
    for (const std::string* bytes : {&manyFields, &oneLongLine}) {
        Workspace ws;
        EXPECT_FALSE(Analyse(*bytes, ws).ok);
    }
}

TEST(BadInput, ANegativeSpeedWidensTheCollectionBeyondItsLimit) {
    // MinSpeed falls to a very negative speed: the collection span is refused, not built.
    std::vector<Race> races = Plain();
    // Span worked out: 313 - (-2147483647) + 2 = 2147483962 rows, which lies beyond the int32
    // range, so the build must throw instead of sizing the table.
    races[2].speed = -2147483647;
    Workspace ws;
    ASSERT_TRUE(Analyse(StatsText(races), ws).ok);
    EXPECT_EQ(ws.values.MinSpeed, -2147483647);
    Table collection(4, 1);
    EXPECT_THROW(BuildCollection(ws.source, ws.values, collection), TableBuildError);
}

TEST(BadInput, MissingFoldersAndDirectoriesAreTheOpenStepsError) {
    // The three paths are a missing file, a directory and an empty path. After each refusal the
    // source table must still have 5 rows.
    for (const char* path : {"/nonexistent/stats.csv", "/tmp", ""}) {
        Workspace ws;
        EXPECT_THROW(OpenStatistics(ws, path), StatisticsFileError) << path;
        EXPECT_EQ(ws.source.rowCount(), 5) << path;
    }
}

TEST(BadInput, PercentagesReadTheSameOnTheShortAndTheGeneralPath) {
    // ParsePercent reads plain decimals itself; it must agree with the general reader.
    const std::string alphabet = "0123456789.,+-e x";
    std::uint32_t seed = 12345;
    // Fixed-seed linear congruential generator: the comma operator stores the new seed, then
    // yields bits 16 to 30. Any failing text therefore repeats on every run.
    auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        // The texts are 0 to 8 characters long, drawn from digits, both decimal separators, signs,
        // 'e', a blank and 'x'.
        for (int n = next() % 9; n > 0; --n)
            text += alphabet[next() % alphabet.size()];
        // Every seventh text is a plain decimal such as "4821.37", so the short path is fed many
        // inputs that it accepts.
        if (i % 7 == 0)
            text = std::to_string(next() % 100000) + "." + std::to_string(next() % 1000);
        std::optional<double> fast = ParsePercent(text), general = ParseCommaReal(DotsToCommas(text));
        ASSERT_EQ(fast.has_value(), general.has_value()) << "'" << text << "'";
        if (fast) {
            // Doubles are compared exactly, not within a tolerance. signbit then tells -0 from 0,
            // which == treats as equal.
            ASSERT_EQ(*fast, *general) << "'" << text << "'";
            ASSERT_EQ(std::signbit(*fast), std::signbit(*general)) << "'" << text << "'";
        }
    }
    // Neither 1.005 nor 0.1 is exactly representable, so the short path must round to the same
    // double as the compiler does for the literal.
    EXPECT_EQ(ParsePercent("1.005"), 1.005);
    EXPECT_EQ(ParsePercent("0.1"), 0.1);
}

namespace {

// The pieces of a message that quote the file, in order.
std::vector<std::string> FileTexts(const Message& message) {
    std::vector<std::string> texts;
    for (const Message::Piece& piece : message.pieces())
        if (piece.source == Message::Source::FileText)
            texts.push_back(piece.bytes);
    return texts;
}

// The bytes as UTF-16: each byte of an ASCII text widened, low byte first or last.
std::string Utf16(std::string_view ascii, bool littleEndian) {
    std::string wide;
    for (char c : ascii) {
        // Example: 'I' becomes "I\0" when littleEndian is true and "\0I" when it is false.
        wide += littleEndian ? c : '\0';
        wide += littleEndian ? '\0' : c;
    }
    return wide;
}

// The error of the command line's open and analysis of the bytes, saved as a file: its
// message's last line, the lines joined by "|", Windows-1251 read as UTF-8.
std::string CommandLineError(const std::string& bytes) {
    // The process id keeps parallel test processes from writing the same file.
    const std::string path = testing::TempDir() + "dovin-encoding-" + std::to_string(::getpid()) + ".csv";
    // The temporary stream is flushed and closed at the end of this statement, before
    // OpenAndAnalyse reads the file.
    std::ofstream(path, std::ios::binary) << bytes;
    std::string lines;
    try {
        OpenAndAnalyse(path, {});
    } catch (const StatisticsFileError& error) {
        const Message message = error.message();
        for (const Message::Piece& piece : message.pieces())
            lines += piece.source == Message::Source::Program ? Utf8FromCp1251(piece.bytes) : "<text>";
    }
    // Removed whether or not the open failed.
    std::remove(path.c_str());
    for (std::size_t at; (at = lines.find("\r\n")) != std::string::npos;)
        lines.replace(at, 2, "|");
    return lines;
}

}  // namespace

TEST(BadInput, AQuotedCellIsCutToSixtyCharactersWithItsControlBytesShown) {
    std::vector<Race> races = Plain();
    // The cell is 100 characters long: 'x', a tab, then 98 'y'.
    races[5].errors = "x\t" + std::string(98, 'y');
    Workspace ws;
    test::OpenStatsText(ws, StatsText(races));
    try {
        RunAnalysis(ws, {});
        ADD_FAILURE() << "the errors cell was read";
    } catch (const StatisticsFileError& error) {
        const std::vector<std::string> quoted = FileTexts(error.where());
        ASSERT_EQ(quoted.size(), 2u);
        EXPECT_EQ(quoted[0], test::Cp("Ошибки"));
        // The tab is shown as the two characters backslash and t. So 'x', those two and 57 'y'
        // make 60 characters, followed by the three-byte continuation mark.
        EXPECT_EQ(quoted[1], "x\\t" + std::string(57, 'y') + "\xE2\x80\xA6");
    }
}

TEST(BadInput, TheCommandLineErrorNamesAUtf16FileOrAByteOrderMark) {
    // Plain ASCII header names replace the code-page header. The cut skips the rendered header and
    // its two-byte line break.
    const std::string ascii = "ID;Date;Time;Speed;Errors;Percent\r\n" + StatsText(Plain()).substr(
                                  test::StatsHeader().size() + 2);
    std::vector<Race> badSpeed = Plain();
    badSpeed[3].speedText = "12a";
    const std::string failing = StatsText(badSpeed);
    const std::string utf16 = "файл в кодировке UTF-16, а файл статистики читается в Windows-1251 или UTF-8";
    const std::string mark = "файл в кодировке UTF-8 и начинается с метки порядка байтов (BOM)";
    const struct {
        const char* what;
        std::string bytes;
        std::string error;
    } cases[] = {
        {"UTF-16 with its byte-order mark, little end first", "\xFF\xFE" + Utf16(ascii, true),
         "Файл не соответствует файлу статистики!|строка 2, столбец «<text>»: «<text>»|" + utf16},
        {"UTF-16 without a mark, big end first", Utf16(ascii, false),
         "Файл не соответствует файлу статистики!|строка 2, столбец «<text>»: «<text>»|" + utf16},
        {"UTF-8 with its mark and a bad speed", "\xEF\xBB\xBF" + failing,
         "Файл не соответствует файлу статистики!|строка 5, столбец «<text>»: «<text>»|" + mark},
        {"a bad speed alone", failing, "Файл не соответствует файлу статистики!|строка 5, столбец «<text>»: «<text>»"},
        {"UTF-8 with its mark, readable", "\xEF\xBB\xBF" + StatsText(Plain()), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CommandLineError(c.bytes), c.error);
    }
}
