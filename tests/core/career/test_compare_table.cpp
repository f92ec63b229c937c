/*
 * Checks how two stretches of races are compared. FindStretchFigures sums up each stretch, and
 * CompareTable sets two sets of figures side by side with B − A; for mean speed and error
 * percentage it adds a 95% interval. MeanSpeedDifference returns the speed difference with an
 * optional interval, ParseStretch reads a from..to argument, and DefaultStretches picks the last
 * thirty days and the thirty before. Expected tables are written in UTF-8 and turned into CP1251,
 * with ';' between cells and CRLF line ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "CompareTable.h"
#include "Cp1251.h"
#include "GridOps.h"
#include "RaceView.h"
#include "StatsBuilder.h"

namespace dovin {
namespace {

// Every difference column is B minus A, so 3 races against 2 give -1.
const std::string kHeader = "Показатель;A;B;Разница;95% ДИ: от;95% ДИ: до\r\n";


// A: 300, 310 on one day and 320 on the next; B: 400, 420 on a day each (sample variance 200).
TEST(CompareTable, SetsTheStretchesSideBySideWithIntervals) {
    const test::RaceView a({{"01.03.2011 10:00:00", 300, 1.0, 60},
                            {"02.03.2011 10:00:00", 320, 3.0, 60},
                            {"01.03.2011 11:00:00", 310, 2.0, 60}});
    const test::RaceView b({{"06.03.2011 10:00:00", 420, 1.5, 30}, {"05.03.2011 10:00:00", 400, 0.5, 90}});
    // B's median of two races is 400, and A's P10 and P90 are its lowest and highest speeds. The
    // deviation difference 10 − 8.165 rounds to 1,84, and the best means of 10 and 100 races stay
    // empty with only 3 and 2 races.
    const Table table = CompareTable(FindStretchFigures(a.view().races), FindStretchFigures(b.view().races));
    // The population deviation of A, √(600/9) = 8.16497, is 8,1650 at four decimals and so 8,17.
    // A's days are its clusters: the day sums of speed − 310 are −10 and 10, so SE_A = √(2 · 200) / 3
    // and SE_B = √(200 / 2) = 10. Mean speed: 100 ∓ 1.96 · √(400/9 + 100) = 100 ∓ 23.556.
    // Error percentage: SE_A = √(2 · 2) / 3, SE_B = 0.5, so −1 ∓ 1.96 · √(4/9 + 0.25) = −1 ∓ 1.633.
    EXPECT_EQ(TableText(table), Cp1251FromUtf8(kHeader +
                                               "С;01.03.2011;05.03.2011;;;\r\n"
                                               "По;02.03.2011;06.03.2011;;;\r\n"
                                               "Заездов;3;2;-1;;\r\n"
                                               "Дней с заездами;2;2;0;;\r\n"
                                               "Время в сек;180;120;-60;;\r\n"
                                               "Ср Скорость;310,00;410,00;100,00;76,44;123,56\r\n"
                                               "Медиана скорости;310;400;90;;\r\n"
                                               "P10 скорости;300;400;100;;\r\n"
                                               "P90 скорости;320;420;100;;\r\n"
                                               "Стандартное отклонение скорости;8,17;10,00;1,84;;\r\n"
                                               "Max Скорости;320;420;100;;\r\n"
                                               "Ср % ошибок;2,00;1,00;-1,00;-2,63;0,63\r\n"
                                               "Лучшее среднее 10 заездов;;;;;\r\n"
                                               "Лучшее среднее 100 заездов;;;;;\r\n"));
}

TEST(CompareTable, OneDayOnASideLeavesTheIntervalsEmpty) {
    const test::RaceView one({{"01.03.2011 10:00:00", 300, 1.0, 60}});
    const test::RaceView two({{"02.03.2011 10:00:00", 350, 2.0, 60}, {"02.03.2011 10:01:00", 370, 2.0, 60}});
    // A holds a single day, so neither row that carries an interval gets one, while the
    // differences are still given.
    const Table table = CompareTable(FindStretchFigures(one.view().races), FindStretchFigures(two.view().races));
    EXPECT_EQ(test::RowLine(table, 6), Cp1251FromUtf8("Ср Скорость;300,00;360,00;60,00;;"));
    // One race deviates by 0; 350 and 370 each lie 10 from their mean 360.
    EXPECT_EQ(test::RowLine(table, 10), Cp1251FromUtf8("Стандартное отклонение скорости;0,00;10,00;10,00;;"));
    EXPECT_EQ(test::RowLine(table, 12), Cp1251FromUtf8("Ср % ошибок;1,00;2,00;1,00;;"));
    const SpeedDifference difference =
        MeanSpeedDifference(FindStretchFigures(one.view().races), FindStretchFigures(two.view().races));
    EXPECT_EQ(difference.difference, 60);
    // interval is optional and stays empty here, as the table's interval cells do.
    EXPECT_FALSE(difference.interval);
}

TEST(CompareTable, TheHighestSpeedOfAStretchOfNegativeSpeedsIsItsOwn) {
    // The loader reads "-183" as a speed as it reads any integer.
    const test::RaceView a({{"01.03.2011 10:00:00", -183, 1.0, 60}, {"01.03.2011 11:00:00", -120, 1.0, 60}});
    const test::RaceView b({{"02.03.2011 10:00:00", -5, 1.0, 60}});
    const StretchFigures figures = FindStretchFigures(a.view().races);
    // The maximum comes from the stretch's own speeds: -120 of -183 and -120, not zero.
    EXPECT_EQ(figures.maxSpeed, -120);
    const Table table = CompareTable(figures, FindStretchFigures(b.view().races));
    // The difference is -5 − (-120) = 115.
    EXPECT_EQ(test::RowLine(table, 11), Cp1251FromUtf8("Max Скорости;-120;-5;115;;"));
}

TEST(CompareTable, BestMeansOfConsecutiveRacesNeedThatManyRaces) {
    std::vector<int> ten, eleven;
    for (int i = 0; i < 11; ++i) {
        if (i < 10)
            ten.push_back(109 - i);  // the best ten are all ten, in any order
        eleven.push_back(100 + i);
    }
    const test::RaceView a(test::RaceSpecsAt(ten)), b(test::RaceSpecsAt(eleven));
    // The ten races 100 … 109 average 104.5. Of 100 … 110 the best ten in a row are 101 … 110,
    // averaging 105.5. Neither side has 100 races, so that row stays empty.
    const Table table = CompareTable(FindStretchFigures(a.view().races), FindStretchFigures(b.view().races));
    EXPECT_EQ(test::RowLine(table, 13), Cp1251FromUtf8("Лучшее среднее 10 заездов;104,50;105,50;1,00;;"));
    EXPECT_EQ(test::RowLine(table, 14), Cp1251FromUtf8("Лучшее среднее 100 заездов;;;;;"));
}

TEST(ParseStretch, TakesEitherEndOpenAndRefusesTheRest) {
    const auto day = [](const char* text) { return ParseDateArgument(text); };
    struct Case {
        const char* text;
        bool valid;
        std::optional<std::int64_t> from, to;
    };
    // from and to are day numbers from ParseDateArgument, and an empty end is open. Both date
    // forms are read and a one-day stretch is allowed. A reversed stretch, a missing or extra dot
    // and an unreadable date are refused.
    const Case cases[] = {
        {"..", true, {}, {}},
        {"..31.12.2012", true, {}, day("31.12.2012")},
        {"2013-01-01..", true, day("01.01.2013"), {}},
        {"01.01.2013..01.01.2013", true, day("01.01.2013"), day("01.01.2013")},
        {"02.01.2013..01.01.2013", false, {}, {}},
        {"01.01.2013", false, {}, {}},
        {"01.01.2013...", false, {}, {}},
        {"x..", false, {}, {}},
    };
    for (const Case& c : cases) {
        const std::optional<DateSelection> stretch = ParseStretch(c.text);
        ASSERT_EQ(stretch.has_value(), c.valid) << c.text;
        if (stretch) {
            EXPECT_EQ(stretch->from, c.from) << c.text;
            EXPECT_EQ(stretch->to, c.to) << c.text;
        }
    }
}

TEST(DefaultStretches, AreTheLastThirtyDaysAndTheThirtyBefore) {
    const test::RaceView races({{"10.03.2011 10:00:00", 300}, {"01.01.2011 10:00:00", 300}});
    // The latest race is found though it is listed first. B is the 30 days ending with it, A the
    // 30 before, and the race of 01.01.2011 falls in neither.
    const auto [a, b] = DefaultStretches(races.view());
    const std::int64_t latest = *ParseDateArgument("10.03.2011");
    EXPECT_EQ(b.from, latest - 29);
    EXPECT_EQ(b.to, latest);
    EXPECT_EQ(a.from, latest - 59);
    EXPECT_EQ(a.to, latest - 30);
}

}  // namespace
}  // namespace dovin
