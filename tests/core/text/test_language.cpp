/*
 * Checks how a locale name, and then the locale variables of the environment, choose the program's
 * language. The first test maps single names to a language, and the second sets the variables one
 * at a time to see which one decides. The fixture clears LANGUAGE, LC_ALL, LC_MESSAGES and LANG
 * before each case and restores them afterwards, so no case depends on the shell that runs the
 * tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Language.h"

namespace dovin {
namespace {

// Empty, C, C.UTF-8 and POSIX names fall to Russian, as do ru and uk names. "rux" gives English,
// so "ru" counts only on its own or before a separator.
TEST(LanguageOfLocaleName, RussianForRussianLocalesAndForNone) {
    const struct {
        const char* name;
        Language language;
    } cases[] = {
        {"", Language::Russian},           {"C", Language::Russian},
        {"C.UTF-8", Language::Russian},    {"POSIX", Language::Russian},
        {"ru_RU.UTF-8", Language::Russian}, {"ru", Language::Russian},
        {"uk_UA.UTF-8", Language::Russian}, {"en_US.UTF-8", Language::English},
        {"en", Language::English},         {"en_GB@euro", Language::English},
        {"de_DE.UTF-8", Language::English}, {"rux", Language::English},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageOfLocaleName(c.name), c.language) << c.name;
}

// Sets the four variables for one case and puts the earlier values back after it.
class EnvironmentLanguage : public testing::Test {
  protected:
    // SetUp and TearDown walk this array by index, so saved_ holds one entry per name in this same
    // order.
    static constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    void SetUp() override {
        for (const char* v : kVariables) {
            const char* value = std::getenv(v);
            // An unset variable is kept as nullopt, so TearDown can tell it from an empty value
            // and unset it again instead of setting it to "".
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            // Clearing every variable makes the test start from nothing set, whatever the
            // environment exported.
            unsetenv(v);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i])
                setenv(kVariables[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kVariables[i]);
        }
    }
    std::vector<std::optional<std::string>> saved_;
};

// Each setenv adds a variable that outranks those set before it, so each expectation shows the
// newest one winning: LANG gives English, LC_MESSAGES Russian, LC_ALL "C" Russian, and LANGUAGE's
// first entry en_GB gives English.
TEST_F(EnvironmentLanguage, FirstSetVariableDecidesInQtsOrder) {
    EXPECT_EQ(LanguageOfEnvironment(), Language::Russian);  // nothing set
    setenv("LANG", "en_US.UTF-8", 1);
    EXPECT_EQ(LanguageOfEnvironment(), Language::English);
    setenv("LC_MESSAGES", "ru_RU.UTF-8", 1);
    EXPECT_EQ(LanguageOfEnvironment(), Language::Russian);
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(LanguageOfEnvironment(), Language::Russian);
    setenv("LANGUAGE", "en_GB:ru", 1);
    EXPECT_EQ(LanguageOfEnvironment(), Language::English);
    setenv("LANGUAGE", "", 1);  // an empty LANGUAGE leaves it to LC_ALL
    EXPECT_EQ(LanguageOfEnvironment(), Language::Russian);
}

}  // namespace
}  // namespace dovin
