#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Calendar.h"
#include "CountWords.h"
#include "MilestoneProjections.h"
#include "RaceView.h"
#include "StatsBuilder.h"

namespace dovin {
namespace {

using test::Cp;
using test::RaceView;
using test::RaceSpecsAt;

// `count` races on each day given as days before 20.06.2012, oldest first.
AnalysedRaces RacesOnDays(const std::vector<std::pair<int, int>>& daysAgoAndCount) {
    const std::int64_t latest = DayNumber({2012, 6, 20});
    AnalysedRaces view;
    for (const auto& [daysAgo, count] : daysAgoAndCount) {
        for (int k = 0; k < count; ++k) {
            Race race;
            race.row = static_cast<int>(view.races.size()) + 1;
            race.moment = (latest - daysAgo) * 86400 + 3600 + k;
            race.speed = 300;
            view.races.push_back(race);
        }
    }
    return view;
}

TEST(CountWords, GroupDigitsAndChooseTheCountedForm) {
    const std::pair<std::int64_t, const char*> grouped[] = {
        {0, "0"}, {999, "999"}, {1000, "1 000"}, {1234567, "1 234 567"}, {-1234, "-1 234"}};
    for (const auto& [value, text] : grouped)
        EXPECT_EQ(GroupedDigits(value), text);
    EXPECT_EQ(GroupedDigits(std::string("1234,57")), "1 234,57");
    EXPECT_EQ(GroupedDigits(std::string("12,5")), "12,5");

    const std::pair<std::int64_t, CountForm> forms[] = {
        {1, CountForm::One},    {2, CountForm::Few},   {4, CountForm::Few},       {5, CountForm::Many},
        {11, CountForm::Many},  {12, CountForm::Many}, {14, CountForm::Many},     {21, CountForm::One},
        {22, CountForm::Few},   {0, CountForm::Many},  {101, CountForm::One},     {111, CountForm::Many},
        {1234, CountForm::Few}, {-1, CountForm::One},  {1000000, CountForm::Many}};
    for (const auto& [value, form] : forms)
        EXPECT_EQ(CountFormOf(value), form) << value;
}

TEST(ProjectRaceCount, DividesWhatRemainsByThePaceOfTheLast30Days) {
    struct Case {
        std::vector<std::pair<int, int>> days;  // days before the latest race date, races
        const char* text;
    };
    const Case cases[] = {
        // 847 races 30 days or more before: outside the window; 90 in it.
        {{{400, 846}, {30, 1}, {29, 30}, {10, 30}, {0, 30}},
         "до 1000-го заезда 63 заезда: около 21 дня при 3 заездах в день"},
        {{{29, 15}, {0, 15}}, "до 1000-го заезда 970 заездов: около 970 дней при 1 заезде в день"},
        {{{5, 41}}, "до 1000-го заезда 959 заездов: около 702 дней при 1,37 заезда в день"},
        {{{0, 3766}}, "до 5000-го заезда 1 234 заезда: около 10 дней при 125,53 заезда в день"},
        {{{0, 4999}}, "до 5000-го заезда 1 заезд: около 1 дня при 166,63 заезда в день"},
        {{}, "до 1000-го заезда 1 000 заездов: за последние 30 дней заездов нет, срок не оценить"},
    };
    for (const Case& c : cases) {
        RaceCountProjection p = ProjectRaceCount(RacesOnDays(c.days));
        EXPECT_EQ(p.text, Cp(c.text));
    }
    RaceCountProjection p = ProjectRaceCount(RacesOnDays(cases[0].days));
    EXPECT_EQ(p.target, 1000);
    EXPECT_EQ(p.remaining, 63);
    EXPECT_EQ(p.racesInLast30Days, 90);
    EXPECT_EQ(p.days, 21);
}

TEST(ProjectRaceCount, SaysSoWhenEveryMilestoneIsReached) {
    AnalysedRaces view;
    view.races.resize(1'000'000);
    RaceCountProjection p = ProjectRaceCount(view);
    EXPECT_FALSE(p.target);
    EXPECT_FALSE(p.days);
    EXPECT_EQ(p.text, Cp("все вехи по числу заездов достигнуты"));
    view.races.pop_back();
    EXPECT_EQ(ProjectRaceCount(view).text,
              Cp("до 1000000-го заезда 1 заезд: около 1 дня при 33 333,30 заезда в день"));
}

TEST(ProjectAverage, FollowsTheTrendOfTheMeanOfTheLast1000Races) {
    struct Case {
        std::vector<int> speeds;
        const char* text;
    };
    std::vector<int> rising, falling, bump(100, 300), negative(100, -50);
    for (int i = 0; i < 1188; ++i)
        rising.push_back(300 + i);
    for (int i = 0; i < 200; ++i)
        falling.push_back(1000 - i);
    bump.push_back(400);
    bump.push_back(300);
    const Case cases[] = {
        {rising,
         "до среднего 100 заездов 1450 не хватает 12,50: около 13 заездов при росте 100,00 за 100 заездов "
         "по тренду последних 1 000 заездов"},
        // The means 300, 301, 301 rise by 0,5 a race along their least-squares line.
        {bump,
         "до среднего 100 заездов 350 не хватает 49,00: около 98 заездов при росте 50,00 за 100 заездов по "
         "тренду "
         "последних 3 заездов"},
        {falling, "до среднего 100 заездов 900 не хватает 49,50: при нынешней динамике не достигается"},
        {std::vector<int>(100, 300),
         "до среднего 100 заездов 350 не хватает 50,00: при нынешней динамике не достигается"},
        {negative, "до среднего 100 заездов 0 не хватает 50,00: при нынешней динамике не достигается"},
        {std::vector<int>(99, 300), "среднее 100 заездов появится после 100-го заезда"},
    };
    for (const Case& c : cases) {
        RaceView races(RaceSpecsAt(c.speeds));
        EXPECT_EQ(ProjectAverage(races.view()).text, Cp(c.text)) << c.speeds.size();
    }

    RaceView races(RaceSpecsAt(rising));
    AverageProjection p = ProjectAverage(races.view());
    EXPECT_TRUE(p.defined);
    EXPECT_EQ(p.fitFirst, 188);
    EXPECT_EQ(p.fitLast, 1187);
    EXPECT_DOUBLE_EQ(p.slope, 1.0);
    EXPECT_DOUBLE_EQ(p.valueAtFitFirst, 438.5);  // A_188 = 300 + 188 − 49.5
    EXPECT_EQ(p.currentSum, 143750);
    EXPECT_EQ(p.target, 1450);
    EXPECT_EQ(p.races, 13);
}

}  // namespace
}  // namespace dovin
