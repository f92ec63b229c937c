/*
 * Checks how a race's ID gives its source: 24 lower-case hexadecimal characters mean Monkeytype, a
 * "keybr-" prefix means Keybr, and the other IDs shown fall to the game. SourceName and
 * SourceFromName must read each other back. An analysed range must carry each race's source
 * whether its values are kept or read again from the cells.
 */
#include <gtest/gtest.h>

#include <string>

#include "AnalysedRaces.h"
#include "Analysis.h"
#include "RaceSource.h"
#include "StatsBuilder.h"

namespace dovin {
namespace {

TEST(SourceOfId, TellsMonkeytypeKeybrAndTheGameApart) {
    struct Case {
        const char* id;
        RaceSource source;
    };
    // Upper-case letters, 23 or 25 characters, a space or a non-hexadecimal letter make an ID the
    // game's. The Keybr prefix must be exact and lower case, but it needs nothing after it.
    const Case cases[] = {
        {"65ec8a0f1c2d3e4f5a6b7c01", RaceSource::Monkeytype},
        {"0123456789abcdef01234567", RaceSource::Monkeytype},
        {"000000000000000000000000", RaceSource::Monkeytype},
        // An upper-case digit is not what Monkeytype writes.
        {"65EC8A0F1C2D3E4F5A6B7C01", RaceSource::Game},
        {"65ec8a0f1c2d3e4f5a6b7c0A", RaceSource::Game},
        {"65ec8a0f1c2d3e4f5a6b7c0g", RaceSource::Game},
        {"65ec8a0f1c2d3e4f5a6b7c0", RaceSource::Game},     // 23
        {"65ec8a0f1c2d3e4f5a6b7c012", RaceSource::Game},   // 25
        {" 5ec8a0f1c2d3e4f5a6b7c01", RaceSource::Game},
        {"keybr-1709978400250", RaceSource::Keybr},
        {"keybr-", RaceSource::Keybr},
        {"keybr", RaceSource::Game},
        {"Keybr-1709978400250", RaceSource::Game},
        {"xkeybr-1", RaceSource::Game},
        {"123456789", RaceSource::Game},
        {"123456789012345678901234", RaceSource::Monkeytype},  // 24 decimal digits are hexadecimal too
        {"", RaceSource::Game},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SourceOfId(c.id), c.source) << '"' << c.id << '"';
}

TEST(SourceName, ReadsBackEveryNameAndRefusesOthers) {
    for (RaceSource source : {RaceSource::Game, RaceSource::Monkeytype, RaceSource::Keybr})
        EXPECT_EQ(SourceFromName(SourceName(source)), source);
    // Names are matched exactly, so a change of case, a trailing space or "all" reads as nothing.
    for (const char* name : {"", "Game", "monkey", "keybr ", "all"})
        EXPECT_FALSE(SourceFromName(name).has_value()) << name;
}

// The kept values of the window's analysis and the cells read again by the commands give
// every race the source of its ID, the range's first race included.
TEST(ReadAnalysedRaces, GivesEachRaceTheSourceOfItsId) {
    // The analysis wants more races than the five that matter; those before are the game's.
    std::vector<test::Race> races = test::RacesAt({300, 280, 310, 290, 320, 300, 300, 300, 300, 300, 300, 300, 330});
    const char* const ids[] = {"keybr-1299232800000", "1001", "65ec8a0f1c2d3e4f5a6b7c01", "keybr-1299232800001",
                               "65EC8A0F1C2D3E4F5A6B7C01", "0123456789abcdef01234567"};
    std::vector<RaceSource> sources(races.size(), RaceSource::Game);
    const RaceSource last[] = {RaceSource::Keybr, RaceSource::Game, RaceSource::Monkeytype, RaceSource::Keybr,
                               RaceSource::Game, RaceSource::Monkeytype};
    races[0].id = ids[0];
    sources[0] = last[0];
    // ids[0] goes on the first race and the other five on the last five races, indices 8 to 12 of
    // the 13; sources keeps the expected source at the same index.
    for (std::size_t i = 1; i < std::size(ids); ++i) {
        races[races.size() - std::size(ids) + i].id = ids[i];
        sources[races.size() - std::size(ids) + i] = last[i];
    }
    // With "12" the first race lies outside the range, so the view starts one race later; skipped
    // finds that offset to line the view up with sources.
    for (const char* range : {"all", "12"}) {
        for (bool keep : {true, false}) {
            SCOPED_TRACE(std::string(range) + (keep ? " kept" : " read"));
            Workspace ws;
            ws.keepRaces = keep;
            test::OpenStatsText(ws, test::StatsText(races));
            AnalysisOptions options;
            options.rangeText = std::string(range) == "all" ? test::Cp("все") : range;
            RunAnalysis(ws, options);
            const AnalysedRaces view = ReadAnalysedRaces(ws);
            const std::size_t skipped = races.size() - view.races.size();
            ASSERT_GT(view.races.size(), 0u);
            for (std::size_t k = 0; k < view.races.size(); ++k)
                EXPECT_EQ(view.races[k].source, sources[skipped + k]) << k;
        }
    }
}

}  // namespace
}  // namespace dovin
