// A single season's generated spares: five skaters and a goalie, scratched.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "franchise/season/scratchPlayers.h"

namespace {

// Builds the spares of three clubs, one with an empty id, and checks that they fill just the two
// scratched lists, with ids counting up from the given 100 and the goalie last. A second test
// builds one club's spares twice and compares the rosters whole, so nothing in the generation may
// depend on an earlier call.
TEST(ScratchPlayers, FiveSkatersOfEveryRoleAndAGoalieWithNumbersOfTheirOwn) {
    for (const std::string club : {"anaheim", "boston", ""}) {
        const FranchiseRoster spares = season::MakeScratches(club, TeamTemplate(club), "TOP_LEAGUE", 100);
        ASSERT_EQ(spares.scratchedSkaters.size(), 5u) << club;
        ASSERT_EQ(spares.scratchedGoalies.size(), 1u) << club;
        EXPECT_TRUE(spares.mainSkaters.empty() && spares.mainGoalies.empty() && spares.farmSkaters.empty() &&
                    spares.farmGoalies.empty());
        // The set drops repeats, so a size of 6 after five skaters and a goalie means that no two
        // share a number. Being sorted, its ends are the lowest and highest numbers worn.
        std::set<int32_t> numbers;
        for (int32_t s = 0; s < 5; ++s) {
            const Player& p = spares.scratchedSkaters[static_cast<size_t>(s)].player;
            EXPECT_EQ(p.id, 100 + s);
            // The loop index doubles as the role, so the skaters have to come in the order of the
            // LineupRole values 0 to 4.
            EXPECT_EQ(p.role, static_cast<LineupRole>(s)) << club << " " << s;
            EXPECT_GE(p.experienceYears, 1);
            numbers.insert(p.jersey);
        }
        const Goalie& g = spares.scratchedGoalies[0].player;
        EXPECT_EQ(g.id, 105);
        numbers.insert(g.jersey);
        EXPECT_EQ(numbers.size(), 6u) << club;
        EXPECT_GE(*numbers.begin(), 2);
        EXPECT_LE(*numbers.rbegin(), 97);
    }
    // An empty club id hashes the goalie's first choice to 43.
    const FranchiseRoster unnamed = season::MakeScratches("", TeamTemplate(""), "TOP_LEAGUE", 100);
    EXPECT_EQ(unnamed.scratchedGoalies[0].player.jersey, 43);
}

TEST(ScratchPlayers, TheSparesAreTheSameForTheSameClub) {
    EXPECT_EQ(season::MakeScratches("vegas", TeamTemplate("vegas"), "TOP_LEAGUE", 100),
              season::MakeScratches("vegas", TeamTemplate("vegas"), "TOP_LEAGUE", 100));
}

}  // namespace
