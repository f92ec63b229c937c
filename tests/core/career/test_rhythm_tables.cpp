#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "GridOps.h"
#include "RaceView.h"
#include "RhythmTables.h"
#include "StatsBuilder.h"

namespace dovin {
namespace {

using test::Cp;
using test::RaceView;
using test::RaceSpec;

RaceSpec At(std::string dateTime, int speed, double percent) {
    return RaceSpec{std::move(dateTime), speed, percent, 60, 1};
}

// 28.02.2011 was a Monday, 06.03.2011 a Sunday, 31.12.1969 a Wednesday. Each race's form is
// the mean of the other four (1561 in all), so the deviations are −15.25, −14, −2.75, 109.75
// and −77.75.
const RaceView& Fixture() {
    static const RaceView races({
        At("28.02.2011", 300, 1.0),  // a bare date is hour 0
        At("01.03.2011 9:00", 301, 0.5), At("06.03.2011 09:59:59", 310, 2.0),
        At("06.03.2011 23:59:59", 400, 0.25), At("31.12.1969 23:30:00", 250, 0.0),  // before 01.01.1970
    });
    return races;
}

TEST(BuildHoursTable, EveryHourHasItsRowAndEmptyHoursNoMeans) {
    const std::map<int, std::string> filled = {
        {0, "0;1;300,00;1,00;-15,25;;"},
        // −8.375 ∓ 1.96 · 5.625: a group of two lies half their difference from its mean.
        {9, "9;2;305,50;1,25;-8,38;-19,40;2,65"},
        {23, "23;2;325,00;0,13;16,00;-167,75;199,75"}};
    std::string expected = "Час;Заездов;Ср Скорость;Ср % ошибок;Относительно формы;95% ДИ: от;95% ДИ: до\r\n";
    for (int h = 0; h < 24; ++h)
        expected += (filled.count(h) ? filled.at(h) : std::to_string(h) + ";0;;;;;") + "\r\n";
    EXPECT_EQ(TableText(BuildHoursTable(Fixture().view())), Cp(expected.c_str()));
}

// Sunday's two races fall on one day, one cluster: a mean without an interval.
TEST(BuildWeekdaysTable, EveryWeekdayHasItsRowMondayFirst) {
    EXPECT_EQ(TableText(BuildWeekdaysTable(Fixture().view())),
              Cp("День недели;Заездов;Ср Скорость;Ср % ошибок;Относительно формы;95% ДИ: от;95% ДИ: до\r\n"
                 "Понедельник;1;300,00;1,00;-15,25;;\r\n"
                 "Вторник;1;301,00;0,50;-14,00;;\r\n"
                 "Среда;1;250,00;0,00;-77,75;;\r\n"
                 "Четверг;0;;;;;\r\n"
                 "Пятница;0;;;;;\r\n"
                 "Суббота;0;;;;;\r\n"
                 "Воскресенье;2;355,00;1,13;53,50;;\r\n"));
}

TEST(FindRhythm, CountsAddUpAndEmptyBucketsHaveNoMean) {
    Rhythm rhythm = FindRhythm(Fixture().view());
    std::int64_t hours = 0, days = 0;
    for (const RhythmBucket& b : rhythm.hours)
        hours += b.count;
    for (const RhythmBucket& b : rhythm.weekdays)
        days += b.count;
    EXPECT_EQ(hours, 5);
    EXPECT_EQ(days, 5);
    EXPECT_EQ(rhythm.hours[9].meanSpeed(), 305.5);
    EXPECT_TRUE(std::isnan(rhythm.hours[12].meanSpeed()));
    EXPECT_TRUE(std::isnan(rhythm.weekdays[3].meanErrorPercent()));

    RaceView none({});
    Table empty = BuildWeekdaysTable(none.view());
    EXPECT_EQ(empty.rowCount(), 8);
    EXPECT_EQ(test::RowLine(empty, 7), Cp("Воскресенье;0;;;;;"));

    // One race has no others to be measured against: its means stand, its deviation does not.
    RaceView one({At("28.02.2011 10:00", 300, 1.0)});
    EXPECT_EQ(test::RowLine(BuildHoursTable(one.view()), 11), Cp("10;1;300,00;1,00;;;"));
}

}  // namespace
}  // namespace dovin
