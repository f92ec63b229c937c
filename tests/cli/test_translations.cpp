// Every text of the core and of the command line has its English, and the command line's help
// has its Russian: a text added in one language only fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CareerTables.h"
#include "CareerTexts.h"
#include "CommandTexts.h"
#include "Cp1251.h"
#include "EnglishCatalog.h"
#include "ExportCommands.h"
#include "Language.h"
#include "Texts.h"

namespace dovin {
namespace {

bool HasCyrillic(std::string_view utf8) {
    return utf8.find('\xD0') != std::string_view::npos || utf8.find('\xD1') != std::string_view::npos;
}

// The string literals of a C++ source with a Cyrillic letter, decoded, as UTF-8. Literals that
// follow each other with only blanks and comments between are one text, as the compiler joins them.
class CyrillicLiterals {
  public:
    // Scans the source once, left to right. A literal sets joining. Blanks and comments keep
    // joining as it is, so the next literal is appended to the same text. Any other character ends
    // the text and stores it if it has a Cyrillic letter.
    explicit CyrillicLiterals(const std::string& source) : s_(source) {
        std::string joined;
        bool joining = false;
        while (i_ < s_.size()) {
            if (skipBlankOrComment())
                continue;
            if (s_[i_] == '"') {
                joined += literal();
                joining = true;
                continue;
            }
            if (joining && HasCyrillic(joined))
                found.push_back(joined);
            joined.clear();
            joining = false;
            // Raw strings and character literals are skipped whole, so a quote inside them does
            // not open a literal. The test's '"' and its raw string check this.
            if (s_.compare(i_, 2, "R\"") == 0)
                skipRawString();
            else if (s_[i_] == '\'')
                skipCharLiteral();
            else
                ++i_;
        }
        // A literal that runs to the end of the source has no following token to end it, so it is
        // stored here.
        if (joining && HasCyrillic(joined))
            found.push_back(joined);
    }

    std::vector<std::string> found;

  private:
    // Returns true after consuming one blank or a whole comment. A line comment stops before its
    // newline, which the next call consumes as a blank.
    bool skipBlankOrComment() {
        if (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\t' || s_[i_] == '\r') {
            ++i_;
        } else if (s_.compare(i_, 2, "//") == 0) {
            i_ = std::min(s_.find('\n', i_), s_.size());
        } else if (s_.compare(i_, 2, "/*") == 0) {
            // An unclosed block comment moves the index to the end of the source. The min keeps
            // the npos result from find from being used.
            i_ = std::min(s_.find("*/", i_ + 2), s_.size() - 2) + 2;
        } else {
            return false;
        }
        return true;
    }

    // Starts on the opening quote and ends one past the closing quote. Only the escapes \x, \n,
    // \r, \t and \0 are translated. Any other escaped character, such as \" or \\, is kept as it
    // is, so an escaped quote does not end the literal.
    std::string literal() {
        std::string text;
        for (++i_; i_ < s_.size() && s_[i_] != '"'; ++i_) {
            if (s_[i_] != '\\') {
                text += s_[i_];
                continue;
            }
            const char escaped = s_[++i_];
            if (escaped == 'x') {
                std::size_t digits = 0;
                // Reads at most two hex digits. The count of digits actually read moves the index,
                // so the loop's ++ lands on the next character.
                text += static_cast<char>(std::stoi(s_.substr(i_ + 1, 2), &digits, 16));
                i_ += digits;
            } else {
                const std::map<char, char> simple{{'n', '\n'}, {'r', '\r'}, {'t', '\t'}, {'0', '\0'}};
                text += simple.count(escaped) ? simple.at(escaped) : escaped;
            }
        }
        ++i_;
        return text;
    }

    void skipRawString() {
        const std::size_t open = s_.find('(', i_);
        std::string end(1, ')');
        // Builds the closing sequence from the delimiter between R" and the opening parenthesis.
        // R"(x)" has an empty delimiter, so the closing sequence is )".
        end.append(s_, i_ + 2, open - i_ - 2);
        end += '"';
        i_ = s_.find(end, open) + end.size();
    }

    void skipCharLiteral() {
        // A backslash skips the next character, so '\'' ends at its own closing quote.
        for (++i_; i_ < s_.size() && s_[i_] != '\''; ++i_)
            if (s_[i_] == '\\')
                ++i_;
        ++i_;
    }

    const std::string& s_;
    std::size_t i_ = 0;
};

// Opened in binary mode so the bytes reach the scanner unchanged.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(CyrillicLiterals, FindsEveryRussianTextOnceAndNoComment) {
    const std::string source =
        "// \"Комментарий\"\n"
        "/* \"Тоже\" */ const char* a = \"Скорость\";\n"
        "X(kHelp, \"первая строка\\n\"\n"
        "         \"вторая\", \"first line\\nsecond\");\n"
        "char q = '\"'; auto r = R\"(\"Сырая\")\"; const char* e = \"\\xD0\\xB2\\xD1\\x81\\xD0\\xB5\";\n";
    // The two comments are not found, and the English literal is not found. The two adjacent
    // literals become one text with a newline. The escaped literal decodes to the expected third
    // text.
    EXPECT_EQ(CyrillicLiterals(source).found,
              (std::vector<std::string>{"Скорость", "первая строка\nвторая", "все"}));
}

TEST(Translations, EveryRussianTextOfTheCoreAndTheCommandLineHasItsEnglish) {
    texts::ParameterHelp();  // recorded when first asked for
    std::set<std::string> catalogued;
    for (const CatalogEntry& entry : CatalogEntries())
        catalogued.insert(entry.russian);
    // Asserts that the source tree is where DOVIN_SOURCE_DIR points, so a wrong path fails with
    // that path in the message.
    ASSERT_TRUE(std::filesystem::exists(DOVIN_SOURCE_DIR "/core/text/Texts.h")) << DOVIN_SOURCE_DIR;
    for (const char* folder : {"core", "app"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(
                 std::filesystem::path(DOVIN_SOURCE_DIR) / folder)) {
            const std::string extension = file.path().extension().string();
            if (extension != ".h" && extension != ".cpp")
                continue;
            for (const std::string& text : CyrillicLiterals(FileText(file.path())).found)
                EXPECT_TRUE(catalogued.count(Cp1251FromUtf8(text)))
                    << file.path() << ": \"" << text << "\" has no English: define it with its texts' macro";
        }
    }
}

TEST(Translations, EveryEnglishIsEnglishAndOneTextHasOneEnglish) {
    std::map<std::string, std::string> englishOf;
    for (const CatalogEntry& entry : CatalogEntries()) {
        const std::string russian = Utf8FromCp1251(entry.russian), english = Utf8FromCp1251(entry.english);
        // An entry may be empty only if both its languages are empty.
        EXPECT_EQ(english.empty(), russian.empty()) << russian;
        EXPECT_FALSE(HasCyrillic(english)) << russian << " → " << english;
        // A character Windows-1251 lacks comes out as "?".
        EXPECT_EQ(std::count(english.begin(), english.end(), '?'), std::count(russian.begin(), russian.end(), '?'))
            << russian << " → " << english;
        // emplace keeps the first English for a Russian text. A repeat with the same English
        // passes, and a repeat with a different English fails.
        const auto [first, added] = englishOf.emplace(russian, english);
        EXPECT_EQ(first->second, english) << "\"" << russian << "\" has two translations";
    }
}

// The lines of a help that are help text, not a synopsis: "  report  проанализировать …".
std::vector<std::string> HelpTextLines(const std::string& usage) {
    std::vector<std::string> lines;
    std::istringstream stream(usage);
    for (std::string line; std::getline(stream, line);) {
        // Skips blank lines, synopsis lines whose text starts with "dovin-export " (13
        // characters), and the usage line in either language.
        const std::size_t text = line.find_first_not_of(' ');
        if (text != std::string::npos && line.compare(text, 13, "dovin-export ") != 0 &&
            !line.starts_with("usage:") && !line.starts_with("использование:"))
            lines.push_back(line);
    }
    return lines;
}

class HelpLanguage : public testing::TestWithParam<Language> {
  protected:
    // Restores Russian after each case, so the language under test does not carry into later
    // tests.
    void TearDown() override { SetShownLanguage(Language::Russian); }
};

TEST_P(HelpLanguage, EveryHelpLineSpeaksTheShownLanguage) {
    SetShownLanguage(GetParam());
    const bool russian = GetParam() == Language::Russian;
    const cli::CommandTable commands = exporting::MakeCommands(CareerTables());
    // The helps checked are the overall usage, the conventions text, the help of each fixed
    // command, and the help of each career table's command.
    std::vector<std::string> helps = {commands.usage(), cli::Say(texts::kExportConventions)};
    for (const char* name : {"report", "collection", "days", "summary", "merge", "check"})
        helps.push_back(commands.usage(*commands.command(name)));
    for (const CareerTable& table : CareerTables())
        helps.push_back(commands.usage(*commands.command(table.command)));
    for (const std::string& help : helps) {
        const std::vector<std::string> lines = HelpTextLines(help);
        // Each help must have at least one text line, so a help with no text lines cannot pass.
        EXPECT_FALSE(lines.empty()) << help;
        for (const std::string& line : lines)
            EXPECT_EQ(HasCyrillic(line), russian) << line;
    }
    // With no command given, the usage line still starts with the shown language's word for usage.
    EXPECT_EQ(commands.usageLine(nullptr).starts_with(russian ? "использование: " : "usage: "), true);
}

// The name generator gives each case the readable suffix Russian or English.
INSTANTIATE_TEST_SUITE_P(BothLanguages, HelpLanguage, testing::Values(Language::Russian, Language::English),
                         [](const testing::TestParamInfo<Language>& info) {
                             return info.param == Language::Russian ? "Russian" : "English";
                         });

}  // namespace
}  // namespace dovin
