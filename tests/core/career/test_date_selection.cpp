/*
 * Checks ParseDateArgument, which turns DD.MM.YYYY or YYYY-MM-DD into a day number, and
 * SelectRaces. SelectRaces keeps the races of an AnalysedRaces that match a source, a date range
 * or the last N days. It keeps them in table order, renumbers record indices into the selection
 * and leaves source rows unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Calendar.h"
#include "DateSelection.h"
#include "RaceView.h"

namespace dovin {
namespace {

TEST(ParseDateArgument, ReadsBothFormsAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<CivilDate> date;
    };
    // Only two-digit days and months with a four-digit year and a real calendar day pass. 29.02
    // passes only in a leap year; year 0000, other separators and trailing text are refused.
    const Case cases[] = {
        {"01.03.2011", CivilDate{2011, 3, 1}}, {"2011-03-01", CivilDate{2011, 3, 1}},
        {"29.02.2024", CivilDate{2024, 2, 29}}, {"29.02.2023", std::nullopt},
        {"31.04.2011", std::nullopt},          {"1.3.2011", std::nullopt},
        {"2011-3-01", std::nullopt},           {"00.01.2011", std::nullopt},
        {"01.13.2011", std::nullopt},          {"01.01.0000", std::nullopt},
        {"", std::nullopt},                    {"01.03.2011x", std::nullopt},
        {"0a.03.2011", std::nullopt},          {"2011/03/01", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<std::int64_t> day = ParseDateArgument(c.text);
        ASSERT_EQ(day.has_value(), c.date.has_value()) << c.text;
        if (day) {
            // A parsed date must equal the day number DayNumber gives for the same civil date.
            EXPECT_EQ(*day, DayNumber(*c.date)) << c.text;
        }
    }
}

// Races on 1, 2 and 5 March (out of order) and 10 March; the races of 2 and 10 March are records.
test::RaceView FourDays() {
    test::RaceView races({
        {"02.03.2011 10:00:00", 300},
        {"01.03.2011 23:59:59", 200},
        {"05.03.2011 00:00:00", 400},
        {"10.03.2011 12:00:00", 500},
        {"02.03.2011 11:00:00", 310},
    });
    // Records are positions in races: 0 is the 300 of 02.03.2011 and 3 the 500 of 10.03.2011.
    races.view().records = {0, 3};
    return races;
}

// Speeds in table order show which races a selection kept.
std::vector<int> Speeds(const AnalysedRaces& view) {
    std::vector<int> speeds;
    for (const Race& race : view.races)
        speeds.push_back(race.speed);
    return speeds;
}

TEST(SelectRaces, KeepsTheRacesOfTheDatesInTableOrderWithTheirRecords) {
    const auto day = [](const char* text) { return *ParseDateArgument(text); };
    struct Case {
        DateSelection selection;
        std::vector<int> speeds;
        std::vector<std::int32_t> records;
    };
    // Records follow their races to new positions. With the last 6 days, 05.03 … 10.03, the 500
    // moves to position 1, and a record outside the dates is dropped.
    const Case cases[] = {
        {{}, {300, 200, 400, 500, 310}, {0, 3}},
        // Both ends included; days without races at either end.
        {{day("02.03.2011"), day("05.03.2011"), {}}, {300, 400, 310}, {0}},
        {{day("03.03.2011"), day("09.03.2011"), {}}, {400}, {}},
        {{{}, day("01.03.2011"), {}}, {200}, {}},
        {{day("06.03.2011"), {}, {}}, {500}, {0}},
        // The last N days end on the latest race date, 10.03.2011.
        {{{}, {}, 1}, {500}, {0}},
        {{{}, {}, 6}, {400, 500}, {1}},
        {{{}, {}, 9}, {300, 400, 500, 310}, {0, 2}},
        {{day("11.03.2011"), {}, {}}, {}, {}},
    };
    // The 500, fourth in the file, keeps its source row 4 though it is second in its selection.
    const test::RaceView races = FourDays();
    for (const Case& c : cases) {
        const AnalysedRaces selected = SelectRaces(races.view(), c.selection);
        EXPECT_EQ(Speeds(selected), c.speeds);
        EXPECT_EQ(selected.records, c.records);
    }
    // The source rows stay those of the file.
    EXPECT_EQ(SelectRaces(races.view(), {day("05.03.2011"), {}, {}}).races[1].row, 4);
}

// Game races on 1 and 3 March, Monkeytype results on 2 and 5 March, a keybr one on 4 March.
test::RaceView MixedSources() {
    // The sixth field is the race id. The fixture gives game races plain numbers, Monkeytype races
    // this id and the keybr race a keybr- prefix.
    const char* const kMonkeytype = "65ec8a0f1c2d3e4f5a6b7c01";
    return test::RaceView({
        {"01.03.2011 10:00:00", 300, 0, 60, 0, "1001"},
        {"02.03.2011 10:00:00", 400, 0, 60, 0, kMonkeytype},
        {"03.03.2011 10:00:00", 310, 0, 60, 0, "1002"},
        {"04.03.2011 10:00:00", 250, 0, 60, 0, "keybr-1299232800000"},
        {"05.03.2011 10:00:00", 410, 0, 60, 0, kMonkeytype},
    });
}

TEST(SelectRaces, TakesTheSourceBeforeTheDates) {
    const auto day = [](const char* text) { return *ParseDateArgument(text); };
    struct Case {
        DateSelection selection;
        std::vector<int> speeds;
    };
    // The last N days count back from the latest race of the chosen source. The game's is 3 March
    // and keybr's 4 March, so keybr's two days keep only 250.
    const Case cases[] = {
        {{.source = RaceSource::Game}, {300, 310}},
        {{.source = RaceSource::Monkeytype}, {400, 410}},
        {{.source = RaceSource::Keybr}, {250}},
        // The last day is the source's own: 3 March for the game, not 5 March.
        {{.days = 1, .source = RaceSource::Game}, {310}},
        {{.days = 2, .source = RaceSource::Keybr}, {250}},
        {{.days = 1}, {410}},
        {{.from = day("02.03.2011"), .to = day("04.03.2011"), .source = RaceSource::Game}, {310}},
        {{.from = day("04.03.2011"), .source = RaceSource::Game}, {}},
    };
    const test::RaceView races = MixedSources();
    for (const Case& c : cases)
        EXPECT_EQ(Speeds(SelectRaces(races.view(), c.selection)), c.speeds);
}

TEST(SelectRaces, FindsNoRaceOfASourceTheRangeLacks) {
    const test::RaceView games(test::RaceSpecsAt({300, 310}));
    // With no race of that source there is no latest date, and the selection comes back empty
    // instead of failing.
    EXPECT_TRUE(SelectRaces(games.view(), {.source = RaceSource::Keybr}).races.empty());
    EXPECT_TRUE(SelectRaces(games.view(), {.days = 30, .source = RaceSource::Monkeytype}).races.empty());
    EXPECT_EQ(SelectRaces(games.view(), {.days = 30, .source = RaceSource::Game}).races.size(), 2u);
}

}  // namespace
}  // namespace dovin
