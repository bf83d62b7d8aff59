// Tactics of the two sides: configured plays and styles when the match is
// built, and the by-name switch the pause menu uses.
#include <gtest/gtest.h>

#include "matchFixture.h"
#include "match/rinkModelTactics.h"

namespace {

using matchfixture::MatchTest;

// Builds matches from exhibition settings and checks which play style, strategy and play name each
// side ends up with. Three values move together per side: the style, the strategy made from it,
// and a custom play id that stays empty while a preset is in use. StrategyNameForSide reads them
// back as one name, and an id that is set wins over the style. The later tests change a built
// match through SetStrategyName and the two forms of SetStrategy.
TEST_F(MatchTest, ConfiguredTacticsInOrderOfPrecedence) {
    struct Case {
        const char* what;
        std::string play;
        bool styleSet;
        PlayStyle style;
        PlayStyle want;
        const char* name;
    };
    // Play names are matched by exact case: "TRAP" picks the preset, while "trap" counts as
    // unknown and gives Balanced instead of the configured Cycle. In the club default row Cycle is
    // filled in but not marked as set, so it must be ignored.
    const Case cases[] = {
        {"play name wins over the style", "TRAP", true, PlayStyle::Cycle, PlayStyle::Trap, "TRAP"},
        {"chosen style", "", true, PlayStyle::Cycle, PlayStyle::Cycle, "CYCLE"},
        {"club default (carolina)", "", false, PlayStyle::Cycle, PlayStyle::Forecheck, "FORECHECK"},
        {"unknown play is BALANCED", "trap", true, PlayStyle::Cycle, PlayStyle::Balanced, "BALANCED"},
        {"style outside the four", "", true, static_cast<PlayStyle>(9), PlayStyle::Balanced, "BALANCED"},
    };
    for (const Case& c : cases) {
        ExhibitionConfig cfg = Config();
        cfg.homePlay = c.play;
        cfg.homeStyleSet = c.styleSet;
        cfg.homeStyle = c.style;
        const auto m = Build(cfg);
        EXPECT_EQ(m->setup.homePlayStyle, c.want) << c.what;
        EXPECT_EQ(m->setup.homeStrategy, StrategyFor(c.want)) << c.what;
        EXPECT_EQ(rink::StrategyNameForSide(m->setup, true), c.name) << c.what;
        // Presets leave the custom play id empty, even when the configured play name was unknown.
        EXPECT_TRUE(m->setup.homeStrategyName.empty()) << c.what;
    }
}

TEST_F(MatchTest, AwayDefaultStyleComesFromItsRosterClub) {
    Roster anaheim = away_;
    anaheim.teamId = "anaheim";
    ExhibitionConfig cfg = Config();
    cfg.suppliedAwayRoster = &anaheim;
    // A play name would outrank the club default, so it is cleared here.
    cfg.awayPlay = "";
    EXPECT_EQ(Build(cfg)->setup.awayPlayStyle, PlayStyle::Trap);
}

TEST_F(MatchTest, UnknownPlayNameIsLoggedOnce) {
    ExhibitionConfig cfg = Config();
    cfg.awayPlay = "my-breakout";
    const auto m = Build(cfg);
    // The name is read before the log is counted, so the single entry also shows that reading it
    // logs nothing more.
    EXPECT_EQ(rink::StrategyNameForSide(m->setup, false), "BALANCED");
    EXPECT_EQ(Logged("no play named 'my-breakout'"), 1);
}

TEST_F(MatchTest, SetStrategyNameSwitchesPresetsAndFallsBack) {
    const auto m = Build(Config());
    rink::SetStrategyName(m->setup, true, "TRAP");
    EXPECT_EQ(m->setup.homePlayStyle, PlayStyle::Trap);
    EXPECT_EQ(m->setup.homeStrategy, StrategyFor(PlayStyle::Trap));
    EXPECT_EQ(rink::StrategyNameForSide(m->setup, true), "TRAP");
    // An empty name changes nothing.
    rink::SetStrategyName(m->setup, true, "");
    EXPECT_EQ(m->setup.homePlayStyle, PlayStyle::Trap);
    // No custom play of that id: the balanced preset under its own name.
    rink::SetStrategyName(m->setup, true, "trap");
    EXPECT_EQ(m->setup.homePlayStyle, PlayStyle::Balanced);
    EXPECT_EQ(m->setup.homeStrategy, StrategyFor(PlayStyle::Balanced));
    EXPECT_EQ(rink::StrategyNameForSide(m->setup, true), "BALANCED");
    // The away side is untouched throughout.
    EXPECT_EQ(m->setup.awayPlayStyle, PlayStyle::Cycle);
}

TEST_F(MatchTest, PresetClearsTheCustomPlayIdAndAGivenStrategyKeepsIt) {
    const auto m = Build(Config());
    Strategy custom = StrategyFor(PlayStyle::Cycle);
    custom.name = "Low Cycle";
    // One changed number makes this strategy differ from the Cycle preset, so the comparison below
    // fails if the preset is stored instead.
    custom.rail25 = 99.0f;
    m->setup.awayStrategyName = "low-cycle";
    rink::SetStrategy(m->setup, false, custom, PlayStyle::Cycle);
    EXPECT_EQ(m->setup.awayStrategyName, "low-cycle");
    EXPECT_EQ(m->setup.awayStrategy, custom);
    // The name shown is the id, not the strategy's own "Low Cycle".
    EXPECT_EQ(rink::StrategyNameForSide(m->setup, false), "low-cycle");
    rink::SetStrategy(m->setup, false, PlayStyle::Forecheck);
    EXPECT_TRUE(m->setup.awayStrategyName.empty());
    EXPECT_EQ(rink::StrategyNameForSide(m->setup, false), "FORECHECK");
    // The id is set again because switching by name has to clear it too.
    m->setup.awayStrategyName = "low-cycle";
    rink::SetStrategyName(m->setup, false, "CYCLE");
    EXPECT_TRUE(m->setup.awayStrategyName.empty());
}

TEST_F(MatchTest, StrategyNameOfAStyleOutsideTheFourIsBalanced) {
    const auto m = Build(Config());
    m->setup.homePlayStyle = static_cast<PlayStyle>(5);
    EXPECT_EQ(rink::StrategyNameForSide(m->setup, true), "BALANCED");
}

}  // namespace
