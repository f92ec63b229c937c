/*
 * Checks the milestone projections, starting with word helpers for grouped digits and Russian
 * counted forms. It then checks when the next race-count milestone, the next step of the 100-race
 * mean and the next speed step above the best race would be reached. Race counts and days come
 * from the pace of races in the last 30 days, ending on the latest race date. The mean's growth
 * comes from a least-squares line through the rolling 100-race means. NextMilestones gathers these
 * with a threshold and, where one is estimated, a day.
 */
#include <gtest/gtest.h>

#include <optional>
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
    // Moments are seconds counted from day number 0, one hour into each day plus k seconds, so
    // races of one day keep their order and stay on that day.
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
    // Digits are grouped by threes with a space, with the sign kept in front; for text, only the
    // part before the decimal comma is grouped.
    const std::pair<std::int64_t, const char*> grouped[] = {
        {0, "0"}, {999, "999"}, {1000, "1 000"}, {1234567, "1 234 567"}, {-1234, "-1 234"}};
    for (const auto& [value, text] : grouped)
        EXPECT_EQ(GroupedDigits(value), text);
    EXPECT_EQ(GroupedDigits(std::string("1234,57")), "1 234,57");
    EXPECT_EQ(GroupedDigits(std::string("12,5")), "12,5");

    // The form follows the last two digits of the absolute value: 1 is One and 2…4 are Few, except
    // 11…14, which like 0 and 5…9 are Many.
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
    // In the first case, 937 races leave 63 to go to 1000. The window takes days 0…29 before the
    // latest date, which hold 90 races, or 3 a day, so 63 / 3 = 21 days after 20.06.2012.
    const Case cases[] = {
        // 847 races 30 days or more before: outside the window; 90 in it.
        {{{400, 846}, {30, 1}, {29, 30}, {10, 30}, {0, 30}},
         "до 1000-го заезда 63 заезда: около 21 дня при 3 заездах в день, около 11.07.2012"},
        {{{29, 15}, {0, 15}}, "до 1000-го заезда 970 заездов: около 970 дней при 1 заезде в день, около 15.02.2015"},
        // The latest race 5 days before: 15.06.2012 + 702 days.
        {{{5, 41}}, "до 1000-го заезда 959 заездов: около 702 дней при 1,37 заезда в день, около 18.05.2014"},
        {{{0, 3766}}, "до 5000-го заезда 1 234 заезда: около 10 дней при 125,53 заезда в день, около 30.06.2012"},
        {{{0, 4999}}, "до 5000-го заезда 1 заезд: около 1 дня при 166,63 заезда в день, около 21.06.2012"},
        {{}, "до 1000-го заезда 1 000 заездов: за последние 30 дней заездов нет, срок не оценить"},
    };
    // 3766 races are already past 1000 and aim at 5000, so 1234 / (3766 / 30) = 9.83 rounds up to
    // 10 days. A pace of 41 / 30 gives ⌈959 / 1.3667⌉ = 702 days, counted from the latest race
    // date. With no races in the window, no date is given.
    for (const Case& c : cases) {
        RaceCountProjection p = ProjectRaceCount(RacesOnDays(c.days));
        EXPECT_EQ(p.text, Cp(c.text));
    }
    // The same first case, read field by field.
    RaceCountProjection p = ProjectRaceCount(RacesOnDays(cases[0].days));
    EXPECT_EQ(p.target, 1000);
    EXPECT_EQ(p.remaining, 63);
    EXPECT_EQ(p.racesInLast30Days, 90);
    EXPECT_EQ(p.days, 21);
    EXPECT_EQ(p.day, DayNumber({2012, 7, 11}));
}

TEST(ProjectRaceCount, SaysSoWhenEveryMilestoneIsReached) {
    AnalysedRaces view;
    // One million races reach every milestone, and dropping one leaves 1 to go to the 1,000,000
    // mark. The default-constructed races all fall on one day, as the date 02.01.1970 shows, so
    // the pace is 999,999 / 30 a day.
    view.races.resize(1'000'000);
    RaceCountProjection p = ProjectRaceCount(view);
    EXPECT_FALSE(p.target);
    EXPECT_FALSE(p.days);
    EXPECT_EQ(p.text, Cp("все вехи по числу заездов достигнуты"));
    view.races.pop_back();
    EXPECT_EQ(ProjectRaceCount(view).text,
              Cp("до 1000000-го заезда 1 заезд: около 1 дня при 33 333,30 заезда в день, около 02.01.1970"));
}

TEST(ProjectAverage, FollowsTheTrendOfTheMeanOfTheLast1000Races) {
    struct Case {
        std::vector<int> speeds;
        const char* text;
    };
    // rising runs 300…1487, so its last 100-race mean is 1437.5 and the next step of 50 is 1450.
    // falling ends at a mean of 850.5, 49.5 short of 900. A flat 300 counts 350 as next, and −50
    // counts 0.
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
         "по тренду последних 1 000 заездов, около 02.03.2011"},
        // The means 300, 301, 301 rise by 0,5 a race along their least-squares line.
        {bump,
         "до среднего 100 заездов 350 не хватает 49,00: около 98 заездов при росте 50,00 за 100 заездов по "
         "тренду "
         "последних 3 заездов, около 30.03.2011"},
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

    // For rising, the line is fitted through the last 1000 means, at races 188…1187, with a slope
    // of 1 a race. 12.5 / 1 rounds up to 13 races, and currentSum is the sum of the last 100
    // speeds, 100 · 1437.5.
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
    EXPECT_EQ(p.day, DayNumber({2011, 3, 2}));  // 13 races at 1188 in 30 days: 1 day
}

// In another unit the step is the unit's (10 words a minute, 1 character a second) and the
// shortfall and the growth are divided: the means end at 1437,5 characters a minute.
TEST(ProjectAverage, StepsShortfallAndGrowthInTheUnit) {
    std::vector<int> rising;
    for (int i = 0; i < 1188; ++i)
        rising.push_back(300 + i);
    RaceView races(RaceSpecsAt(rising));
    // In words a minute, 1437.5 becomes 287.5, below the step 290, and the growth of 100 becomes
    // 20. In characters a second the mean is 23.96, 0.04 short of 24, and it grows by 1/60 a race,
    // so about 2.5 races round up to 3.
    EXPECT_EQ(
        ProjectAverage(races.view(), SpeedUnit::Wpm).text,
        Cp("до среднего 100 заездов 290 не хватает 2,50: около 13 заездов при росте 20,00 за 100 заездов "
           "по тренду последних 1 000 заездов, около 02.03.2011"));
    EXPECT_EQ(ProjectAverage(races.view(), SpeedUnit::Cps).text,
              Cp("до среднего 100 заездов 24 не хватает 0,04: около 3 заездов при росте 1,67 за 100 заездов "
                 "по тренду последних 1 000 заездов, около 02.03.2011"));
    // The speed step works in the unit too: the best, 1487, is 24.78 a second, so the next step is
    // 25, and the target comes back as 1500 characters a minute.
    EXPECT_EQ(ProjectSpeedStep(races.view(), SpeedUnit::Cps).target, 1500);  // above the best, 1487
}

// 100 races at 300, then 400 and 300, all on 01.03.2011: the mean rises by 0,5 a race and
// the pace is 102 races in 30 days.
std::vector<int> BumpSpeeds() {
    std::vector<int> speeds(100, 300);
    speeds.push_back(400);
    speeds.push_back(300);
    return speeds;
}

TEST(ProjectSpeedStep, ClosesTheGapToTheNextStepAtTheGrowthOfTheMean) {
    RaceView bump(RaceSpecsAt(BumpSpeeds()));
    // The best race, 400, is already a step, so the target is 450. The mean grows 0.5 a race along
    // the least-squares line through 300, 301 and 301, so 50 more takes 100 races.
    SpeedStepProjection p = ProjectSpeedStep(bump.view());
    EXPECT_TRUE(p.defined);
    EXPECT_EQ(p.best, 400);
    EXPECT_EQ(p.target, 450);  // a step reached exactly counts as reached
    EXPECT_EQ(p.races, 100);   // 50 / 0,5
    EXPECT_EQ(p.day, DayNumber({2011, 3, 31}));  // ⌈100 · 30 / 102⌉ = 30 days

    // A falling mean never closes the gap to 1050, so neither races nor a day are given.
    std::vector<int> falling;
    for (int i = 0; i < 200; ++i)
        falling.push_back(1000 - i);
    RaceView down(RaceSpecsAt(falling));
    p = ProjectSpeedStep(down.view());
    EXPECT_EQ(p.target, 1050);
    EXPECT_FALSE(p.races);
    EXPECT_FALSE(p.day);

    // 99 races give a target but no 100-race mean to grow from; an empty view defines nothing.
    RaceView few(RaceSpecsAt(std::vector<int>(99, 349)));
    p = ProjectSpeedStep(few.view());
    EXPECT_EQ(p.target, 350);
    EXPECT_FALSE(p.day);  // no mean of 100 races, no growth
    EXPECT_FALSE(ProjectSpeedStep(AnalysedRaces{}).defined);
}

TEST(NextMilestones, NamesTheNextSpeedAverageAndRaceCountWithTheirDays) {
    struct Expected {
        MilestoneKind kind;
        std::int64_t threshold;
        std::optional<std::int64_t> day;
    };
    // Milestones come in the order speed, average, race count. For bump, 102 races leave 898 to go
    // to 1000, at a pace of 102 races in 30 days. Without a 100-race mean, few has no average
    // milestone, and its speed step has no day.
    RaceView bump(RaceSpecsAt(BumpSpeeds()));
    RaceView few(RaceSpecsAt(std::vector<int>(99, 300)));
    const std::pair<const AnalysedRaces*, std::vector<Expected>> cases[] = {
        {&bump.view(),
         {{MilestoneKind::Speed, 450, DayNumber({2011, 3, 31})},
          {MilestoneKind::Average, 350, DayNumber({2011, 3, 30})},  // ⌈98 · 30 / 102⌉ = 29 days
          {MilestoneKind::RaceCount, 1000, DayNumber({2011, 11, 21})}}},  // ⌈898 · 30 / 102⌉ = 265
        {&few.view(),
         {{MilestoneKind::Speed, 350, std::nullopt},
          {MilestoneKind::RaceCount, 1000, DayNumber({2011, 11, 30})}}},  // ⌈901 · 30 / 99⌉ = 274
    };
    for (const auto& [view, expected] : cases) {
        const std::vector<ProjectedMilestone> next = NextMilestones(*view);
        ASSERT_EQ(next.size(), expected.size());
        for (std::size_t i = 0; i < next.size(); ++i) {
            EXPECT_EQ(next[i].kind, expected[i].kind) << i;
            EXPECT_EQ(next[i].threshold, expected[i].threshold) << i;
            EXPECT_EQ(next[i].day, expected[i].day) << i;
        }
    }
    // With no races a single milestone remains, with threshold 1000 and no day.
    const std::vector<ProjectedMilestone> none = NextMilestones(AnalysedRaces{});
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].threshold, 1000);
    EXPECT_FALSE(none[0].day);
}

}  // namespace
}  // namespace dovin
