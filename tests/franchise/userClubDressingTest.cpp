// The year end's dressing of the user's club: the strongest healthy players
// of its main and scratched squads dress, the best goalie starts, and a
// group still short takes the club's own farm players.
#include "franchise/development/userClubDressing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "franchise/affiliations.h"
#include "franchise/development/rosterNormalisation.h"
#include "franchise/franchise.h"
#include "franchiseTestWorld.h"

using testworld::Goaltender;
using testworld::Skater;

namespace {

template <class List>
bool On(const List& list, uint64_t key) {
    return std::any_of(list.begin(), list.end(), [key](const auto& e) { return e.player.key == key; });
}

}  // namespace

// After the year end a 64-rated goalie started ahead of a 68 with the best
// goalie (74) scratched, and a 77-rated forward sat while a 57 played.
TEST(UserClubDressing, TheStrongestOfTheMainAndScratchedSquadsDressAndTheBestGoalieStarts) {
    for (const bool linesSet : {false, true}) {
        Franchise f = testworld::World();
        f.roster = testworld::RatedClub(12, 6, 0);
        f.roster.mainSkaters[11] = Skater(112, LineupRole::RightWing, 57);
        f.roster.mainGoalies = {Goaltender(301, 64), Goaltender(302, 68)};
        f.roster.scratchedSkaters = {Skater(150, LineupRole::Center, 77)};
        f.roster.scratchedGoalies = {Goaltender(303, 74)};
        f.roster.farmSkaters = {Skater(160, LineupRole::Center, 90)};
        if (linesSet) {
            for (size_t i = 0; i < 12; ++i) f.lines.lines[i / 3][i % 3] = 101 + i;
            for (size_t i = 0; i < 6; ++i) f.lines.pairs[i / 2][i % 2] = 201 + i;
            f.lines.goalies = {301, 302};
        }
        std::vector<std::string> promoted;
        EXPECT_EQ(DressUserClub(f, {}, 0, false, promoted), 0) << linesSet;
        EXPECT_TRUE(On(f.roster.mainSkaters, 150)) << linesSet;
        EXPECT_TRUE(On(f.roster.scratchedSkaters, 112)) << linesSet;
        EXPECT_TRUE(On(f.roster.farmSkaters, 160)) << linesSet << ": a full club calls nobody up";
        ASSERT_EQ(f.roster.mainGoalies.size(), 2u) << linesSet;
        EXPECT_EQ(f.roster.mainGoalies[0].player.key, 303u) << linesSet << ": the starter first";
        EXPECT_EQ(f.roster.mainGoalies[1].player.key, 302u) << linesSet;
        EXPECT_EQ(promoted, (std::vector<std::string>{"Skater 150", "Goalie 303"})) << linesSet;
        if (linesSet) {
            EXPECT_EQ(f.lines.goalies[0], 303u);
            EXPECT_EQ(f.lines.goalies[1], 302u);
            EXPECT_EQ(f.lines.lines[3][2], 150u) << "the scratched forward's place goes to the newcomer";
        }
    }
}

// A player still hurt when the year end dresses the club is not the user's
// scratch: healthy again in the new season he takes the place of the
// weakest forward it dressed, who goes to the scratched list.
TEST(UserClubDressing, APlayerStillHurtTakesThePlaceOfTheWeakestItDressedOnHisReturn) {
    Franchise f = testworld::World();
    f.roster = testworld::RatedClub(12, 6, 2);
    for (size_t i = 0; i < 12; ++i) f.lines.lines[i / 3][i % 3] = 101 + i;
    for (size_t i = 0; i < 6; ++i) f.lines.pairs[i / 2][i % 2] = 201 + i;
    f.lines.goalies = {301, 302};
    f.roster.scratchedSkaters = {Skater(150, LineupRole::Center, 77)};
    f.roster.scratchedSkaters[0].injury = testworld::Hurt(30);
    std::vector<std::string> promoted;
    DressUserClub(f, {}, 0, false, promoted);
    ASSERT_TRUE(On(f.roster.scratchedSkaters, 150));
    ASSERT_EQ(f.lines.lines[3][2], 112u) << "the weakest forward dresses while he is hurt";

    f.roster.scratchedSkaters[0].injury = Injury{};
    NormalizeRoster(f, {}, f.playerTeam, f.roster, 4, true, nullptr, CapSwitch::Off);
    EXPECT_TRUE(On(f.roster.mainSkaters, 150));
    EXPECT_EQ(f.lines.lines[3][2], 150u);
    EXPECT_TRUE(On(f.roster.scratchedSkaters, 112));
}
