#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <regex>
#include <string>

#include "Cp1251.h"
#include "Formats.h"

namespace dovin {
namespace {

TEST(FormatFixed, RoundsToFourDecimalsTiesToEvenThenToTheRequestedDigitsTiesAway) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {12, 2, "12,00"},
        {523.46, 1, "523,5"},
        {0.125, 2, "0,13"},
        {1.25, 1, "1,3"},
        {1.005, 2, "1,01"},  // the double lies just below 1.005; four decimals make it 1.005
        {1.04496, 2, "1,05"},
        {99.999, 2, "100,00"},
        {-0.004, 2, "-0,00"},
        {-0.00004, 2, "0,00"},
        {0, 2, "0,00"},
        {-0.0, 1, "0,0"},
        {2.675, 2, "2,68"},
        {-0.125, 2, "-0,13"},
        {-1.25, 1, "-1,3"},
        {-0.00006, 2, "-0,00"},
        {0.5, 1, "0,5"},
        {9.95, 1, "10,0"},
        {0.05, 1, "0,1"},
        {0.04, 1, "0,0"},
        // 1/32 and 3/32 are exact doubles whose four-decimal step is an exact tie.
        {0.03125, 4, "0,0312"},
        {0.09375, 4, "0,0938"},
        {-0.03125, 4, "-0,0312"},
        {0.03125, 3, "0,031"},
        {0.03125, 2, "0,03"},
        {0.15625, 2, "0,16"},
        {1.5, 6, "1,500000"},
        {0.03125, 6, "0,031200"},  // more decimals than four: the first rounding still holds
        {1234567.891, 2, "1234567,89"},
        // Longer than the 20-character field: never cut.
        {123456789012345.5, 6, "123456789012345,500000"},
        {-123456789012345.5, 6, "-123456789012345,500000"},
        // Scaled values between 9.0e18 and the 64-bit limit still take both roundings: a
        // single rounding of the double to two decimals, ties to even, would give ",62".
        {910000000000001.625, 2, "910000000000001,63"},
        {-910000000000001.625, 2, "-910000000000001,63"},
        {922337203685477.5, 2, "922337203685477,50"},
        {-922337203685477.5, 1, "-922337203685477,5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " / " << c.decimals;
}

TEST(FormatFixed, GivesDigitsAndACommaOnlyAndStaysWithinHalfAUnitOfTheValue) {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> magnitude(-7, 9);
    for (int i = 0; i < 20000; ++i) {
        double value = std::pow(10.0, magnitude(rng)) * (rng() % 2 ? -1 : 1);
        int decimals = 1 + static_cast<int>(rng() % 4);
        std::string text = FormatFixed(value, decimals);
        static const std::regex kShape[] = {
            std::regex("-?(0|[1-9][0-9]*),[0-9]{1}"), std::regex("-?(0|[1-9][0-9]*),[0-9]{2}"),
            std::regex("-?(0|[1-9][0-9]*),[0-9]{3}"), std::regex("-?(0|[1-9][0-9]*),[0-9]{4}")};
        ASSERT_TRUE(std::regex_match(text, kShape[decimals - 1])) << value << " -> " << text;
        std::string dotted = text;
        dotted[dotted.find(',')] = '.';
        double back = std::stod(dotted);
        double unit = std::pow(10.0, -decimals);
        // Two roundings: half a unit of the requested digits plus half a unit of the fourth decimal.
        EXPECT_LE(std::fabs(back - value), unit / 2 + 0.00005 + std::fabs(value) * 1e-15)
            << value << " -> " << text;
        EXPECT_EQ(text[0] == '-', std::nearbyint(value * 10000) < 0) << value << " -> " << text;
    }
}

TEST(FormatDuration, ShowsEveryUnitBelowTheLargestNonZeroOne) {
    const struct {
        std::int64_t seconds;
        const char* utf8;
    } cases[] = {
        {0, "0 с"},
        {1, "1 с"},
        {59, "59 с"},
        {60, "1 м 0 с"},
        {61, "1 м 1 с"},
        {3599, "59 м 59 с"},
        {3600, "1 ч 0 м 0 с"},
        {3661, "1 ч 1 м 1 с"},
        {86399, "23 ч 59 м 59 с"},
        {86400, "1 д 0 ч 0 м 0 с"},
        {86401, "1 д 0 ч 0 м 1 с"},
        {90000, "1 д 1 ч 0 м 0 с"},
        {200000, "2 д 7 ч 33 м 20 с"},
        {2147483647, "24855 д 3 ч 14 м 7 с"},
    };
    for (const auto& c : cases) {
        std::string text = FormatDuration(c.seconds);
        EXPECT_EQ(Utf8FromCp1251(text), c.utf8) << c.seconds;
    }
}

TEST(FormatDuration, WritesWindows1251UnitMarks) {
    // д ч м с are E4 F7 EC F1 in Windows-1251.
    EXPECT_EQ(FormatDuration(200000), "2 \xE4 7 \xF7 33 \xEC 20 \xF1");
    EXPECT_EQ(FormatDuration(0), "0 \xF1");
}

}  // namespace
}  // namespace dovin

TEST(ExactMean, RoundsTheExactQuotientOnceEvenForSumsAbove2To53) {
    struct Case {
        std::int64_t sum;
        std::int64_t count;
        double mean;  // the exact quotient rounded to nearest, worked out with exact fractions
    };
    const Case cases[] = {
        {601LL, 2, 0x1.2c80000000000p+8},
        {2LL, 3, 0x1.5555555555555p-1},
        {-7LL, 2, -0x1.c000000000000p+1},
        {0LL, 5, 0.0},
        // 2^53 + 1 lies halfway between two doubles: ties go to the even one.
        {9007199254740993LL, 1, 0x1.0000000000000p+53},
        // Sums whose conversion to double first would round the mean differently.
        {231689041461093456LL, 6624041, 0x1.04995249edb93p+35},
        {331158485876954267LL, 7275369, 0x1.53223bcc6e1cbp+35},
        {552227999385805804LL, 2420200, 0x1.a9021846c5b87p+37},
        {2592737849429764664LL, 9578344, 0x1.f831d9e77c761p+37},
        {2709434645567614736LL, 5270516, 0x1.dec4c4014492cp+38},
        {-231689041461093456LL, 6624041, -0x1.04995249edb93p+35},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dovin::ExactMean(c.sum, c.count), c.mean) << c.sum << " / " << c.count;
    EXPECT_NE(dovin::ExactMean(cases[5].sum, cases[5].count),
              static_cast<double>(cases[5].sum) / static_cast<double>(cases[5].count));
}
