/*
 * Tests for the statistics loader. LoadStatisticsBytes splits raw bytes into a Table: lines end at
 * LF, CRs are dropped, a 0x1A byte ends the file at a line start and ends only the line's text
 * elsewhere, and fields split at a separator. LoadStatisticsFile applies the same rules to a file,
 * including a pipe, and throws while leaving the table alone when the path cannot be read.
 * OpenStatistics loads into a Workspace, removes rows with no date and records each kept row's
 * file line. A reference splitter, PlainSplit, checks the loader against random and multi-megabyte
 * inputs. A forked child checks that running out of memory is not reported as a bad file.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "Analysis.h"
#include "GridOps.h"
#include "Loader.h"
#include "StatsBuilder.h"
#include "Table.h"
#include "Texts.h"
#include "Workspace.h"

namespace dovin {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// DOVIN_FIXTURES_DIR is a compile-time macro naming the fixture folder.
std::string Fixture(const std::string& name) {
    return std::string(DOVIN_FIXTURES_DIR) + "/" + name;
}

// If the file cannot be opened the stream is failed, the iterator range is empty, and an empty
// string is returned.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Expects the written rows, and nothing else in a generous area around them.
void ExpectCells(const Table& table, const Rows& rows) {
    // Checks three rows past the written ones and ten columns, so stray writes outside the
    // expected area show up; cells there must read as empty.
    for (int r = 0; r < static_cast<int>(rows.size()) + 3; ++r)
        for (int c = 0; c < 10; ++c) {
            std::string expected;
            if (r < static_cast<int>(rows.size()) && c < static_cast<int>(rows[r].size()))
                expected = rows[r][c];
            EXPECT_EQ(table.cell(c, r), expected) << "cell " << c << "," << r;
        }
}

// rows is the expected rowCount, which is one more than the number of lines, because the loader
// leaves an unwritten last row; cols is the field count of the last line.
struct LoadCase {
    const char* name;
    std::string bytes;
    int cols;
    int rows;
    Rows cells;
};

TEST(LoadStatisticsBytes, SplitsLinesAndFieldsByTheFileRules) {
    // In the lone-CR case, "a\rb;c" becomes "ab" and "c", and "d\r;\re\r" becomes "d" and "e",
    // since every CR is dropped wherever it stands.
    const LoadCase cases[] = {
        {"two fields and a separator give three cells",
         "h0;h1;h2\r\na;b;\r\n",
         3,
         3,
         {{"h0", "h1", "h2"}, {"a", "b", ""}}},
        {"no separator gives one cell", "head\r\nthe whole line\r\n", 1, 3, {{"head"}, {"the whole line"}}},
        {"a trailing separator on every line adds an empty column",
         "h0;h1;\r\n1;2;\r\n3;4;\r\n",
         3,
         4,
         {{"h0", "h1", ""}, {"1", "2", ""}, {"3", "4", ""}}},
        {"counts come from the last line",
         "a;b;c;d\r\ne\r\nf;g\r\n",
         2,
         4,
         {{"a", "b", "c", "d"}, {"e"}, {"f", "g"}}},
        {"header alone", "ID;Date;Time\r\n", 3, 2, {{"ID", "Date", "Time"}}},
        {"last line without a line end", "h0;h1\r\n1;2", 2, 3, {{"h0", "h1"}, {"1", "2"}}},
        {"LF line ends", "h0;h1\n1;2\n3;4\n", 2, 4, {{"h0", "h1"}, {"1", "2"}, {"3", "4"}}},
        {"a lone CR disappears", "a\rb;c\r\nd\r;\re\r\r\n", 2, 3, {{"ab", "c"}, {"d", "e"}}},
        {"a CR at the very end disappears", "h\r\nx\r", 1, 3, {{"h"}, {"x"}}},
        {"one empty line", "\r\n", 1, 2, {{""}}},
        {"two empty lines", "\n\n", 1, 3, {{""}, {""}}},
        {"fields keep their blanks", " a ; b ;  \r\n", 3, 2, {{" a ", " b ", "  "}}},
        {"only separators", ";;\r\n", 3, 2, {{"", "", ""}}},
        {"bytes stay as they are",
         std::string("\xC4\xE0\xF2\xE0;\xFF\x00z\r\n", 10),
         2,
         2,
         {{"\xC4\xE0\xF2\xE0", std::string("\xFF\x00z", 3)}}},
        {"0x1A at a line start ends the file",
         "h0;h1\r\n1;2\r\n\x1A"
         "3;4\r\n5;6\r\n",
         2,
         3,
         {{"h0", "h1"}, {"1", "2"}}},
        {"0x1A inside a line ends its text",
         "h0;h1;h2\r\n1;2\x1A;junk;more\r\n5;6\r\n",
         2,
         4,
         {{"h0", "h1", "h2"}, {"1", "2"}, {"5", "6"}}},
        {"0x1A at a line end", "h0;h1\r\n1;\x1A\r\n", 2, 3, {{"h0", "h1"}, {"1", ""}}},
        {"0x1A in the last line without a line end", "h0;h1\r\n1;2\x1A;x", 2, 3, {{"h0", "h1"}, {"1", "2"}}},
        {"0x1A in the middle of a LF file", "a\n\x1A\nb\n", 1, 2, {{"a"}}},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from 5 by 5 makes any shrinking or growing of the counts visible.
        Table table(5, 5);
        LoadStatisticsBytes(table, c.bytes);
        EXPECT_EQ(table.colCount(), c.cols);
        EXPECT_EQ(table.rowCount(), c.rows);
        ExpectCells(table, c.cells);
    }
}

TEST(LoadStatisticsBytes, LeavesTheTableAloneWhenThereIsNoLine) {
    // Empty bytes, a lone 0x1A, or a 0x1A before the first line all give no line, so counts and
    // cells must stay as they were.
    for (std::string bytes : {std::string(), std::string("\x1A"),
                              std::string("\x1A"
                                          "a;b\r\nc;d\r\n")}) {
        Table table(5, 5);
        table.setCell(4, 4, "kept");
        LoadStatisticsBytes(table, bytes);
        EXPECT_EQ(table.colCount(), 5);
        EXPECT_EQ(table.rowCount(), 5);
        EXPECT_EQ(table.cell(4, 4), "kept");
        EXPECT_EQ(table.cell(0, 0), "");
    }
}

TEST(LoadStatisticsBytes, SameTableForCrLfAndLf) {
    const std::string lf =
        "ID;Date;Time;Speed;Errors;Percent\n1;01.02.2020 10:00:00;30;300;1;0.5\n2;;31;301;0;0\n";
    std::string crlf;
    // Derives the CR LF text from the LF text by turning each LF into CR LF, so both inputs hold
    // the same lines.
    for (char ch : lf)
        crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    Table a(5, 5), b(5, 5);
    LoadStatisticsBytes(a, lf);
    LoadStatisticsBytes(b, crlf);
    EXPECT_EQ(a.colCount(), b.colCount());
    EXPECT_EQ(a.rowCount(), b.rowCount());
    EXPECT_EQ(TableText(a), TableText(b));
    EXPECT_EQ(a.cell(5, 1), "0.5");
}

TEST(LoadStatisticsBytes, EndingWithAnEmptyLineKeepsTheOtherColumnsOfEarlierRows) {
    Table table(5, 5);
    LoadStatisticsBytes(table, "h0;h1;h2\r\n1;2;3\r\n4;5;6\r\n\r\n");
    // The last line is empty and has one field, so colCount drops to 1 while earlier rows keep
    // their three cells. rowCount is 4 lines + 1 = 5.
    EXPECT_EQ(table.colCount(), 1);
    EXPECT_EQ(table.rowCount(), 5);
    ExpectCells(table, {{"h0", "h1", "h2"}, {"1", "2", "3"}, {"4", "5", "6"}, {""}});
    // Removes rows whose column 1 is empty: row 3 from the empty line and row 4, the unwritten
    // row.
    DeleteGridRowsWithEmptyCell(table, 1);
    EXPECT_EQ(table.rowCount(), 3);  // the empty line's row and the unwritten last row go
    EXPECT_EQ(table.cell(2, 2), "6");
}

TEST(LoadStatisticsBytes, DoesNotEmptyTheTableBeforeASecondLoad) {
    Table table(5, 5);
    LoadStatisticsBytes(table, "a;b;c;d\r\ne;f;g;h\r\ni;j;k;l\r\n");
    // The second load writes only its own cells, so "c", "d" and all of row 2 from the first load
    // remain, while the counts follow the second load.
    LoadStatisticsBytes(table, "1;2\r\n3\r\n");
    EXPECT_EQ(table.colCount(), 1);
    EXPECT_EQ(table.rowCount(), 3);
    ExpectCells(table, {{"1", "2", "c", "d"}, {"3", "f", "g", "h"}, {"i", "j", "k", "l"}});
}

TEST(LoadStatisticsBytes, SplitsAtTheGivenSeparator) {
    Table table(5, 5);
    // Only commas split here; the semicolon and tab stay inside the second field.
    LoadStatisticsBytes(table, "a,b;c\tx\r\n", ',');
    EXPECT_EQ(table.colCount(), 2);
    ExpectCells(table, {{"a", "b;c\tx"}});
}

TEST(LoadStatisticsBytes, KeepsVeryLongLinesAndManyFields) {
    // 2^24 + 100 = 16777316 bytes, with the first and last bytes marked so a truncated or shifted
    // cell is detected.
    const std::size_t longSize = (std::size_t{1} << 24) + 100;
    std::string longCell(longSize, 'x');
    longCell[0] = 'A';
    longCell[longSize - 1] = 'Z';
    constexpr int kFields = 200000;
    std::string wide;
    for (int i = 0; i < kFields; ++i) {
        if (i)
            wide += ';';
        wide += std::to_string(i);
    }
    Table table(5, 5);
    LoadStatisticsBytes(table, "h;" + longCell + "\r\n" + wide + "\r\n");
    EXPECT_EQ(table.colCount(), kFields);
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.cell(0, 0), "h");
    // EXPECT_TRUE on == avoids printing a 16 MB string if the check fails.
    EXPECT_TRUE(table.cell(1, 0) == longCell);
    for (int i = 0; i < kFields; ++i)
        ASSERT_EQ(table.cell(i, 1), std::to_string(i)) << i;
}

// The file rules applied line by line in the plainest way, to check the loader's
// block scan against: lines at LF, a CR before the LF dropped, a 0x1A ending the
// file at a line start and the line's text elsewhere, other CRs dropped.
Rows PlainSplit(const std::string& bytes, char separator) {
    Rows rows;
    std::size_t start = 0;
    // Stops at the end of the bytes or at a 0x1A at a line start. A final LF therefore opens no
    // extra empty line, because start then equals the size.
    while (start < bytes.size() && bytes[start] != '\x1A') {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line;
        for (std::size_t i = start; i < end && bytes[i] != '\x1A'; ++i)
            if (bytes[i] != '\r')
                line += bytes[i];
        // Starts with one empty field, so an empty line gives the single field "" just as the
        // loader does.
        std::vector<std::string> fields(1);
        for (char ch : line) {
            if (ch == separator)
                fields.emplace_back();
            else
                fields.back() += ch;
        }
        rows.push_back(fields);
        start = end + 1;
    }
    return rows;
}

TEST(LoadStatisticsBytes, BlockScanAgreesWithThePlainRulesOnRandomBytes) {
    // Lines of every length around the 64-byte blocks, with CRs, CR LFs and 0x1A
    // bytes wherever they may fall.
    std::mt19937 random(20261217);
    // The separator appears three times so that fields are split often.
    const std::string alphabet = "ab;;;\n\r\x1A";
    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        const int length = std::uniform_int_distribution<int>(0, 300)(random);
        // CR and 0x1A are kept only in rounds where round % runs is 0. With runs = 1 they are
        // always kept; with runs = 8 they survive in about one round of eight.
        const int runs = std::uniform_int_distribution<int>(1, 8)(random);
        for (int i = 0; i < length; ++i) {
            char ch = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
            if ((ch == '\r' || ch == '\x1A') && round % runs != 0)
                ch = 'x';  // most rounds keep them rare, so that long clean lines occur
            bytes += ch;
            // Half of the CRs get an LF after them, so both lone CRs and CR LF pairs occur.
            if (ch == '\r' && random() % 2)
                bytes += '\n';
        }
        SCOPED_TRACE(testing::PrintToString(bytes));
        Table table(5, 5);
        LoadStatisticsBytes(table, bytes);
        const Rows expected = PlainSplit(bytes, ';');
        // No line at all means the loader must leave the 5-row table untouched.
        if (expected.empty()) {
            EXPECT_EQ(table.rowCount(), 5);
            continue;
        }
        // rowCount is the line count plus the unwritten last row, and colCount follows the last
        // line.
        ASSERT_EQ(table.rowCount(), static_cast<int>(expected.size()) + 1);
        EXPECT_EQ(table.colCount(), static_cast<int>(expected.back().size()));
        for (int r = 0; r < static_cast<int>(expected.size()); ++r)
            for (int c = 0; c < static_cast<int>(expected[r].size()); ++c)
                ASSERT_EQ(table.cell(c, r), expected[r][c]) << "cell " << c << "," << r;
    }
}

TEST(LoadStatisticsBytes, ALargeFileWithLongAndUncleanLinesAgreesWithThePlainRules) {
    // Files of some megabytes whose lines are kept as lines, but for one too long to keep
    // that way or one that needs cleaning, near the start or the end, or an end marker.
    struct Case {
        const char* name;
        double longLineAt;  // where in the file, as a share of its lines; < 0 for none
        double crLineAt;
        double endMarkerAt;
        bool usedTable;  // a table that already holds rows beyond what is loaded
    };
    const Case cases[] = {
        {"plain lines", -1, -1, -1, false},
        {"a long line in the second half", 0.8, -1, -1, false},
        {"a long line in the first half", 0.2, -1, -1, false},
        {"a line with a stray CR in the second half", -1, 0.7, -1, false},
        {"the end marker in the first half", -1, -1, 0.3, false},
        {"the end marker in the second half", -1, 0.6, 0.9, false},
        {"a table already holding more rows", -1, 0.7, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same seed in every case makes the files differ only by their special line.
        std::mt19937 random(77);
        const int lines = 60000;
        std::string bytes;
        for (int i = 0; i < lines; ++i) {
            const double at = static_cast<double>(i) / lines;
            if (c.endMarkerAt >= 0 && at >= c.endMarkerAt && at < c.endMarkerAt + 1.0 / lines)
                bytes += '\x1A';
            if (c.longLineAt >= 0 && at >= c.longLineAt && at < c.longLineAt + 1.0 / lines)
                bytes += std::string(70000, 'L') + ";" + std::string(100, 'M');
            else if (c.crLineAt >= 0 && at >= c.crLineAt && at < c.crLineAt + 1.0 / lines)
                bytes += "c\rr;x";
            else
                for (int f = 0, fields = 1 + static_cast<int>(random() % 7); f < fields; ++f)
                    bytes += (f ? ";" : "") + std::to_string(random() % 100000);
            bytes += random() % 2 ? "\r\n" : "\n";
        }
        // Makes sure the file really exceeds 1 MiB.
        ASSERT_GT(bytes.size(), std::size_t{1} << 20);
        Table table(5, 5);
        if (c.usedTable)
            LoadStatisticsBytes(table, std::string(lines + 10, '\n'));
        LoadStatisticsBytes(table, bytes);
        const Rows expected = PlainSplit(bytes, ';');
        ASSERT_EQ(table.rowCount(), static_cast<int>(expected.size()) + 1);
        EXPECT_EQ(table.colCount(), static_cast<int>(expected.back().size()));
        for (int r = 0; r < static_cast<int>(expected.size()); ++r)
            for (int col = 0; col < 8; ++col)
                ASSERT_EQ(table.cell(col, r),
                          col < static_cast<int>(expected[r].size()) ? expected[r][col] : "")
                    << "cell " << col << "," << r;
    }
}

TEST(LoadStatisticsFile, ReadsTheSameTableAsTheBytesOfTheFile) {
    for (const char* name : {"loader-crlf.csv", "loader-lf.csv", "loader-eof-marker.csv"}) {
        SCOPED_TRACE(name);
        std::string bytes = ReadBytes(Fixture(name));
        ASSERT_FALSE(bytes.empty());
        Table fromFile(5, 5), fromBytes(5, 5);
        LoadStatisticsFile(fromFile, Fixture(name), ';');
        LoadStatisticsBytes(fromBytes, bytes, ';');
        EXPECT_EQ(fromFile.colCount(), fromBytes.colCount());
        EXPECT_EQ(fromFile.rowCount(), fromBytes.rowCount());
        // Two rows past the end are checked so that differences in the unwritten area also show.
        for (int r = 0; r < fromFile.rowCount() + 2; ++r)
            for (int c = 0; c < 8; ++c)
                EXPECT_EQ(fromFile.cell(c, r), fromBytes.cell(c, r)) << c << "," << r;
    }
}

TEST(LoadStatisticsFile, CrLfAndLfFixturesGiveTheSameRows) {
    Table crlf(5, 5), lf(5, 5);
    LoadStatisticsFile(crlf, Fixture("loader-crlf.csv"));
    LoadStatisticsFile(lf, Fixture("loader-lf.csv"));
    EXPECT_EQ(TableText(crlf), TableText(lf));
    // Six fields on the last line, and 7 rows = 6 lines + the unwritten row.
    EXPECT_EQ(crlf.colCount(), 6);
    EXPECT_EQ(crlf.rowCount(), 7);
    // The header keeps its Windows-1251 bytes: "Дата" is C4 E0 F2 E0.
    EXPECT_EQ(crlf.cell(1, 0), "\xC4\xE0\xF2\xE0");
}

TEST(LoadStatisticsFile, StopsAtTheEndMarker) {
    Table table(5, 5);
    LoadStatisticsFile(table, Fixture("loader-eof-marker.csv"));
    // Four lines before the marker, plus the unwritten row.
    EXPECT_EQ(table.rowCount(), 5);
    EXPECT_EQ(table.colCount(), 4);
    EXPECT_EQ(table.cell(3, 3), "340");
    EXPECT_EQ(table.cell(4, 3), "");
    EXPECT_EQ(table.cell(0, 4), "");
    // Row 2 has more fields than the last line, so cells past colCount 4 stay readable.
    EXPECT_EQ(table.cell(5, 2), "0");
}

TEST(LoadStatisticsFile, ReadsAStreamWhoseSizeIsNotKnownInAdvance) {
    // A pipe has no size to allocate by, so the reader must grow its buffer.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::string expected = "h0;h1\r\n";
    // The header plus 30000 lines makes 30001 lines.
    for (int i = 0; i < 30000; ++i)
        expected += std::to_string(i) + ";row\r\n";
    // The writer runs in its own thread because a pipe holds only a limited amount of data, so
    // writing everything before reading would block. Closing the write end gives the reader its
    // end of file.
    std::thread writer([&] {
        std::size_t done = 0;
        while (done < expected.size()) {
            ssize_t n = ::write(fds[1], expected.data() + done, expected.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        ::close(fds[1]);
    });
    Table table(5, 5);
    // The /dev/fd path opens the read end of the pipe by name.
    LoadStatisticsFile(table, "/dev/fd/" + std::to_string(fds[0]));
    writer.join();
    ::close(fds[0]);
    // 30001 lines plus the unwritten last row.
    EXPECT_EQ(table.rowCount(), 30002);
    EXPECT_EQ(table.colCount(), 2);
    EXPECT_EQ(table.cell(0, 30000), "29999");
    // The unwritten last row comes out of TableText as one more empty line.
    EXPECT_EQ(TableText(table), expected + "\r\n");
}

TEST(LoadStatisticsFile, FailsOnAMissingFileOrAFolderAndChangesNothing) {
    const std::string missing = Fixture("loader-does-not-exist.csv");
    // A missing file, a folder and an empty path must each throw without touching the table.
    for (const std::string& path : {missing, std::string(DOVIN_FIXTURES_DIR), std::string()}) {
        SCOPED_TRACE(path);
        Table table(5, 5);
        table.setCell(0, 0, "before");
        EXPECT_THROW(LoadStatisticsFile(table, path), std::runtime_error);
        EXPECT_EQ(table.colCount(), 5);
        EXPECT_EQ(table.rowCount(), 5);
        EXPECT_EQ(table.cell(0, 0), "before");
    }
}

TEST(OpenStatistics, LoadsAndRemovesRowsWithoutDate) {
    Workspace ws;
    OpenStatistics(ws, Fixture("loader-crlf.csv"));
    // The race with an empty date and the unwritten last row are gone.
    EXPECT_EQ(ws.source.rowCount(), 5);
    EXPECT_EQ(ws.source.colCount(), 6);
    EXPECT_EQ(ws.source.cell(0, 1), "101");
    EXPECT_EQ(ws.source.cell(0, 2), "102");
    EXPECT_EQ(ws.source.cell(0, 3), "104");
    // A cell holding one blank counts as a date, so its row is kept.
    EXPECT_EQ(ws.source.cell(1, 3), " ");
    EXPECT_EQ(ws.source.cell(0, 4), "105");
}

TEST(OpenStatistics, AnEmptyFileKeepsTheFreshSourceTable) {
    Workspace ws;
    OpenStatistics(ws, Fixture("loader-empty.csv"));
    EXPECT_EQ(ws.source.colCount(), 5);
    EXPECT_EQ(ws.source.rowCount(), 1);  // rows 1 to 4 have no date
}

TEST(OpenStatistics, KeepsTheFileLineOfEveryRowAcrossTheRemovedOnes) {
    // Lines 3 and 5 have no date; the header is line 1.
    Workspace ws;
    test::OpenStatsText(ws, "h;h\r\n1;d\r\n2;\r\n3;d\r\n4\r\n5;d\r\n6;d\r\n");
    ASSERT_EQ(ws.source.rowCount(), 5);
    const std::int64_t lines[] = {1, 2, 4, 6, 7};
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(ws.sourceLines.lineOf(row), lines[row]) << "row " << row;
    EXPECT_EQ(ws.source.cell(0, 3), "5");
}

TEST(OpenStatistics, NamesTheFileAndWhyItCouldNotBeRead) {
    const struct {
        std::string path;
        int error;
        const char* reason;
    } cases[] = {
        {Fixture("loader-does-not-exist.csv"), ENOENT, "нет такого файла"},
        {Fixture("loader-crlf.csv/inside"), ENOTDIR, "нет такого файла"},
        {std::string(DOVIN_FIXTURES_DIR), EISDIR, "это папка, а не файл"},
    };
    for (const auto& c : cases) {
        Workspace ws;
        try {
            OpenStatistics(ws, c.path);
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const StatisticsFileError& error) {
            EXPECT_EQ(std::string(error.what()), texts::kBadStatisticsFile);
            const auto* file = std::get_if<UnreadableFile>(&error.failure());
            ASSERT_NE(file, nullptr) << c.path;
            EXPECT_EQ(file->path, c.path);
            EXPECT_EQ(file->error, c.error) << c.path;
            // The location message has two pieces: the path bytes, then the reason in
            // Windows-1251, converted to UTF-8 for the comparison.
            const std::vector<Message::Piece> where = error.where().pieces();
            ASSERT_EQ(where.size(), 2u);
            EXPECT_EQ(where[0].bytes, c.path);
            EXPECT_EQ(Utf8FromCp1251(where[1].bytes), std::string(": ") + c.reason);
        }
        // A failed open leaves the Workspace's source table at its initial 5 by 5 size.
        EXPECT_EQ(ws.source.colCount(), 5);
        EXPECT_EQ(ws.source.rowCount(), 5);
    }
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST(OpenStatistics, AnAllocationFailureIsNoBadStatisticsFile) {
    // A file far larger than the memory a child process may have: its buffer cannot be had.
    const std::string path = testing::TempDir() + "dovin-huge-" + std::to_string(::getpid()) + ".csv";
    { std::ofstream create(path, std::ios::binary); }
    // Sets an 8 GiB file size without writing the bytes.
    ASSERT_EQ(::truncate(path.c_str(), std::int64_t{8} << 30), 0);
    // The fork confines the address-space limit to the child, so the test runner keeps its memory.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        struct rlimit limit {};
        // RLIMIT_AS of 1 GiB is far below 8 GiB, so a buffer for the whole file cannot be
        // allocated.
        limit.rlim_cur = limit.rlim_max = std::size_t{1} << 30;
        ::setrlimit(RLIMIT_AS, &limit);
        Workspace ws;
        try {
            // Exits via _exit so the forked copy does not run the test framework's or the static
            // objects' shutdown. The exit codes tell the parent which exception escaped.
            OpenStatistics(ws, path);
        } catch (const std::bad_alloc&) {
            ::_exit(0);
        } catch (const StatisticsFileError&) {
            ::_exit(1);
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::unlink(path.c_str());
    // A signal or abort in the child counts as a failure, not as an exit code.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a bad statistics file, 2: another error, 3: no error";
}
#endif

}  // namespace
}  // namespace dovin
