// The tactic a club plays a game with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise/season/chosenStrategy.h"

namespace {

LineAssignment Chosen(PlayStyle style, const std::string& name) {
    LineAssignment a;
    a.strategySet = true;
    a.style = style;
    a.customStrategy = name;
    return a;
}

}  // namespace

TEST(ChosenStrategy, SavedStrategyTable) {
    struct Case {
        const char* name;
        LineAssignment lines;
        PlayStyle style;
        const char* customPlay;
    };
    const std::vector<Case> cases = {
        {"preset name", Chosen(PlayStyle::Balanced, "TRAP"), PlayStyle::Trap, ""},
        {"preset name wins over the code", Chosen(PlayStyle::Cycle, "FORECHECK"), PlayStyle::Forecheck, ""},
        {"balanced by name", Chosen(PlayStyle::Trap, "BALANCED"), PlayStyle::Balanced, ""},
        {"custom play", Chosen(PlayStyle::Cycle, "Umbrella PP"), PlayStyle::Balanced, "Umbrella PP"},
        {"preset names are exact case", Chosen(PlayStyle::Trap, "trap"), PlayStyle::Balanced, "trap"},
        {"no name: code 1", Chosen(PlayStyle::Forecheck, ""), PlayStyle::Forecheck, ""},
        {"no name: code 2", Chosen(PlayStyle::Trap, ""), PlayStyle::Trap, ""},
        {"no name: code 3", Chosen(PlayStyle::Cycle, ""), PlayStyle::Cycle, ""},
        {"no name: code 0", Chosen(PlayStyle::Balanced, ""), PlayStyle::Balanced, ""},
        {"no name: damaged code", Chosen(static_cast<PlayStyle>(7), ""), PlayStyle::Balanced, ""},
        {"no name: negative code", Chosen(static_cast<PlayStyle>(-3), ""), PlayStyle::Balanced, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The club's own style never matters once a strategy was chosen.
        for (const char* club : {"carolina", "toronto", ""}) {
            const ChosenStrategy s = ChosenStrategyFor(c.lines, club);
            EXPECT_EQ(s.style, c.style);
            EXPECT_EQ(s.customPlay, c.customPlay);
        }
    }
}

TEST(ChosenStrategy, ClubsWithoutAChoicePlayTheirOwnStyle) {
    struct Case {
        const char* club;
        PlayStyle style;
    };
    // Hashed ids: bits 8 and 9 of the id's 32-bit FNV-1a hash pick FORECHECK,
    // CYCLE, TRAP, BALANCED ("toronto" hashes to bb1b7ad6, "seattle" to
    // f57b31f7, "x" to fd0c5087, "boston" to ec60fb24).
    const std::vector<Case> cases = {
        {"carolina", PlayStyle::Forecheck}, {"vegas", PlayStyle::Balanced}, {"florida", PlayStyle::Cycle},
        {"anaheim", PlayStyle::Trap},       {"", PlayStyle::Cycle},         {"toronto", PlayStyle::Trap},
        {"seattle", PlayStyle::Cycle},      {"x", PlayStyle::Forecheck},    {"boston", PlayStyle::Balanced},
        {"calgary", PlayStyle::Trap},
    };
    LineAssignment notChosen;
    notChosen.style = PlayStyle::Cycle;       // ignored without the chosen flag
    notChosen.customStrategy = "Umbrella PP";  // likewise
    for (const Case& c : cases) {
        SCOPED_TRACE(c.club);
        const ChosenStrategy s = ChosenStrategyFor(notChosen, c.club);
        EXPECT_EQ(s.style, c.style);
        EXPECT_TRUE(s.customPlay.empty());
        EXPECT_EQ(TeamDefaultStyle(c.club), c.style);
    }
    // Different clubs may share a style; one club always gets the same one.
    EXPECT_EQ(ChosenStrategyFor(notChosen, "toronto"), ChosenStrategyFor(notChosen, "calgary"));
    EXPECT_EQ(ChosenStrategyFor(notChosen, "toronto"), ChosenStrategyFor(LineAssignment{}, "toronto"));
}
