// The program's texts and numbers as the shown language writes them.
#include <gtest/gtest.h>

#include <string>

#include "CountWords.h"
#include "Cp1251.h"
#include "Language.h"
#include "ShownNumbers.h"
#include "Texts.h"

namespace dovin {
namespace {

// Shows every text of a test in one language and gives the Russian back after it.
class InLanguage : public testing::Test {
  protected:
    void TearDown() override { SetShownLanguage(Language::Russian); }
};

using ShownText = InLanguage;

TEST_F(ShownText, EnglishTranslatesWholeAndComposedTexts) {
    SetShownLanguage(Language::English);
    const struct {
        std::string russian;  // UTF-8
        std::string english;  // UTF-8
    } cases[] = {
        // A text of its own.
        {"Скорость", "Speed"},
        {"Файл не соответствует файлу статистики!", "The file is not a statistics file!"},
        {"Таблица рекордов сохранена и находится по адресу:\r\n", "The records table is saved at:\r\n"},
        // Texts put together with numbers, names and paths between them.
        {"Осталось 5 из 10", "Remaining: 5 of 10"},
        {"строка 1234, столбец «Скорость»: «12a»", "line 1234, column “Speed”: “12a”"},
        {"Нельзя взять последние 50 заездов: в таблице их только 14",
         "Cannot take the last 50 races: the table holds only 14"},
        {"Таблица рекордов сохранена и находится по адресу:\r\n/home/игрок/Рекорды.csv",
         "The records table is saved at:\r\n/home/игрок/Рекорды.csv"},
        // The longest text found wins over the shorter ones inside it.
        {"Выходов за 500: 12", "Races above 500: 12"},
        {"Выходов за 700", "Races above 700"},
        // A text is found only as whole words: "Час" is not the start of "Часы".
        {"Часы", "Часы"},
        {"Дата рождения", "Date рождения"},
        // A text the program does not have stays as it is.
        {"Привет", "Привет"},
        {"", ""},
        {"12,5 ± 3", "12,5 ± 3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8FromCp1251(Shown(Cp1251FromUtf8(c.russian))), c.english) << c.russian;
}

TEST_F(ShownText, RussianShowsEveryTextAsItIs) {
    SetShownLanguage(Language::Russian);
    for (const std::string& text : {texts::kColSpeed, texts::kBadStatisticsFile, texts::ParameterHelp(),
                                    texts::kCollectionRemaining + "5" + texts::kCollectionRemainingOf + "10"})
        EXPECT_EQ(Shown(text), text);
}

TEST_F(ShownText, ParameterHelpHasItsEnglish) {
    SetShownLanguage(Language::English);
    const std::string help = Utf8FromCp1251(Shown(texts::ParameterHelp()));
    EXPECT_NE(help.find("An example of a parameter line:\r\n"), std::string::npos) << help;
    EXPECT_EQ(help.find("Пример"), std::string::npos) << help;
}

TEST_F(ShownText, EnglishCountsOneRaceAndManyRacesForEveryOtherNumber) {
    const struct {
        std::int64_t count;
        CountForm russian, english;
    } cases[] = {
        {1, CountForm::One, CountForm::One},    {21, CountForm::One, CountForm::Many},
        {2, CountForm::Few, CountForm::Many},   {0, CountForm::Many, CountForm::Many},
        {11, CountForm::Many, CountForm::Many}, {-1, CountForm::One, CountForm::One},
    };
    for (const auto& c : cases) {
        SetShownLanguage(Language::Russian);
        EXPECT_EQ(CountFormOf(c.count), c.russian) << c.count;
        SetShownLanguage(Language::English);
        EXPECT_EQ(CountFormOf(c.count), c.english) << c.count;
    }
}

using ShownNumbersIn = InLanguage;

TEST_F(ShownNumbersIn, EnglishWritesDecimalNumbersWithAPointAndGroupedThousands) {
    SetShownLanguage(Language::English);
    const struct {
        const char* cell;
        const char* shown;
    } cases[] = {
        {"1234,56", "1,234.56"},
        {"-0,5", "-0.5"},
        {"0,25", "0.25"},
        {"12,3%", "12.3%"},
        {"123,4 ± 5,6", "123.4 ± 5.6"},
        {"-1234567,0", "-1,234,567.0"},
        {"1 234,57", "1,234.57"},
        {"1\xA0"
         "234,57",
         "1,234.57"},  // grouped with a no-break space
        {"не хватает 12,34: около 5 дней", "не хватает 12.34: около 5 дней"},
        {"(999,5)", "(999.5)"},
        {"1 234", "1,234"},  // a whole number grouped with blanks
        {"12 345 678 races", "12,345,678 races"},
        // Other whole numbers, dates, times and other texts stay as they are.
        {"1234", "1234"},
        {"1 23", "1 23"},
        {"01.05.2024", "01.05.2024"},
        {"12:30:05", "12:30:05"},
        {"01.05.2024 12:30", "01.05.2024 12:30"},
        {"P10", "P10"},
        {"1,2,3", "1,2,3"},
        {"1,5.2", "1,5.2"},
        {"a, b", "a, b"},
        {"x1,5", "x1,5"},
        {"5,", "5,"},
        {",5", ",5"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownNumbers(c.cell), c.shown) << c.cell;
}

TEST_F(ShownNumbersIn, RussianKeepsTheDecimalComma) {
    SetShownLanguage(Language::Russian);
    for (const char* cell : {"1234,56", "-0,5", "123,4 ± 5,6", "1 234,57"})
        EXPECT_EQ(ShownNumbers(cell), cell);
}

}  // namespace
}  // namespace dovin
