// The one roster walk: the order of a roster's entries and of a franchise's
// clubs, stopping early, and the world entry shadowed by the user's roster.
#include "franchise/rosterWalk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchiseTestWorld.h"

using namespace testworld;

namespace {

// One entry in each of the six lists, keyed by where it stands.
FranchiseRoster SixLists(uint64_t base) {
    // The offsets number the order of the walk: 1 to 3 for main, scratched and farm skaters, 4 to
    // 6 for the goalies likewise. Filling the lists in another order shows that the sequence comes
    // from the walk.
    FranchiseRoster r;
    r.farmGoalies.push_back(Goaltender(base + 6));
    r.farmSkaters.push_back(Skater(base + 3));
    r.scratchedGoalies.push_back(Goaltender(base + 5));
    r.scratchedSkaters.push_back(Skater(base + 2));
    r.mainGoalies.push_back(Goaltender(base + 4));
    r.mainSkaters.push_back(Skater(base + 1));
    return r;
}

}  // namespace

TEST(RosterWalk, EntriesComeSkatersThenGoaliesEachMainScratchedFarm) {
    const FranchiseRoster r = SixLists(0);
    std::vector<uint64_t> keys;
    std::vector<Squad> squads;
    ForEachEntry(r, [&](const auto& entry, Squad squad) {
        keys.push_back(entry.player.key);
        squads.push_back(squad);
    });
    EXPECT_EQ(keys, (std::vector<uint64_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(squads, (std::vector<Squad>{Squad::Main, Squad::Scratched, Squad::Farm, Squad::Main, Squad::Scratched,
                                          Squad::Farm}));

    std::vector<std::string> kinds;
    // With two visitors the walk picks one by the type of the entry, so a caller can treat skaters
    // and goalies apart.
    ForEachEntry(
        r, [&](const FranchisePlayer&) { kinds.push_back("S"); }, [&](const FranchiseGoalie&) { kinds.push_back("G"); });
    EXPECT_EQ(kinds, (std::vector<std::string>{"S", "S", "S", "G", "G", "G"}));
}

TEST(RosterWalk, AVisitorThatAnswersTrueStopsTheWalk) {
    FranchiseRoster r = SixLists(0);
    int visited = 0;
    EXPECT_TRUE(ForEachEntry(r, [&](auto& entry) {
        ++visited;
        entry.player.jersey = 99;  // a mutable roster gives mutable entries
        // Key 4 is the main goalie, fourth in the walk. Keys 5 and 6 are then never visited, which
        // is why the scratched goalie's jersey stays as it was.
        return entry.player.key == 4;
    }));
    EXPECT_EQ(visited, 4);
    EXPECT_EQ(r.mainGoalies[0].player.jersey, 99);
    EXPECT_NE(r.scratchedGoalies[0].player.jersey, 99);
    // A walk that nobody stops answers false, so the result tells whether a visitor found what it
    // sought.
    EXPECT_FALSE(ForEachEntry(r, [](const auto&) { return false; }));
}

TEST(RosterWalk, ClubsComeUserFirstOrLastThenByIdAndTheShadowedEntryIsSkipped) {
    Franchise f = World("anaheim");
    f.clubRosters["boston"] = SixLists(10);
    f.clubRosters["abbotsford"] = SixLists(20);
    f.clubRosters["anaheim"] = SixLists(30);  // shadowed by the user's own roster
    f.freeAgentPool = SixLists(40);
    auto order = [&](UserClub user) {
        std::vector<std::string> clubs;
        // A visitor that returns nothing cannot stop the walk, so the rosters are all visited.
        ForEachRoster(f, [&](const std::string& club, FranchiseRoster&) { clubs.push_back(club); }, user);
        return clubs;
    };
    // Boston was added before abbotsford, yet the ids decide the order. The pool is no club and
    // does not appear.
    EXPECT_EQ(order(UserClub::First), (std::vector<std::string>{"anaheim", "abbotsford", "boston"}));
    EXPECT_EQ(order(UserClub::Last), (std::vector<std::string>{"abbotsford", "boston", "anaheim"}));

    std::vector<std::string> world;
    ForEachWorldRoster(f, [&](const std::string& club, const FranchiseRoster&) { world.push_back(club); });
    EXPECT_EQ(world, (std::vector<std::string>{"abbotsford", "boston"}));

    const Franchise& asked = f;
    // Addresses are kept to prove that the visitor sees the franchise's own rosters and not
    // copies. Without a second argument the user's club comes first.
    std::vector<const FranchiseRoster*> seen;
    EXPECT_TRUE(ForEachRoster(asked, [&](const std::string& club, const FranchiseRoster& roster) {
        seen.push_back(&roster);
        return club == "abbotsford";
    }));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], &f.roster);
    EXPECT_EQ(seen[1], &f.clubRosters.at("abbotsford"));
}
