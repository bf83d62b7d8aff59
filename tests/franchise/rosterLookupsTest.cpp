// Roster look-ups, the player index, free numbers and the lower-league ceiling.
#include <gtest/gtest.h>

#include <functional>

#include "franchise/jerseyNumbers.h"
#include "franchise/rosterLookups.h"
#include "franchiseTestWorld.h"

using namespace testworld;

// RosterForClub answers for the user's club as well as the others, while WorldRosterFor answers
// null for the user's club. An unknown or empty id gives null too.
TEST(RosterLookups, TheUsersClubAlwaysMeansTheUsersRoster) {
    Franchise f = World();
    // A stray entry under the user's own club id. Both look-ups must pass it over, so the expected
    // address is that of f.roster and not of this record.
    f.clubRosters["anaheim"].mainSkaters.push_back(Skater(1));
    f.clubRosters["boston"];
    EXPECT_EQ(RosterForClub(f, "anaheim"), &f.roster);
    EXPECT_EQ(WorldRosterFor(f, "anaheim"), nullptr);
    EXPECT_EQ(RosterForClub(f, "boston"), &f.clubRosters["boston"]);
    EXPECT_EQ(WorldRosterFor(f, "boston"), &f.clubRosters["boston"]);
    EXPECT_EQ(RosterForClub(f, "nowhere"), nullptr);
    EXPECT_EQ(RosterForClub(f, ""), nullptr);
    const Franchise& cf = f;
    EXPECT_EQ(RosterForClub(cf, "anaheim"), &f.roster);
    // The two entries are the stray anaheim one and boston. A look-up of "nowhere" or "" made
    // through the map's operator[] would have inserted a third.
    EXPECT_EQ(f.clubRosters.size(), 2u);  // never creates
}

// The user's roster is searched first, then the other clubs by id, and only within one club does
// the kind of list matter. So player 2 is found on abbotsford's farm although boston has him on
// its main squad, and player 3 at anaheim although abbotsford lists him too.
TEST(RosterLookups, LocateFollowsTheSearchOrder) {
    Franchise f = World();
    f.clubRosters["boston"].farmSkaters.push_back(Skater(1));
    f.clubRosters["boston"].scratchedSkaters.push_back(Skater(1));
    f.clubRosters["abbotsford"].mainGoalies.push_back(Goaltender(1));  // earlier club id, but a goalie list
    f.clubRosters["abbotsford"].farmSkaters.push_back(Skater(2));
    f.clubRosters["boston"].mainSkaters.push_back(Skater(2));
    f.roster.scratchedGoalies.push_back(Goaltender(3));
    f.clubRosters["abbotsford"].mainSkaters.push_back(Skater(3));
    struct Case {
        uint64_t key;
        const char* club;
        Squad squad;
        bool goalie;
    } cases[] = {{1, "abbotsford", Squad::Main, true},
                 {2, "abbotsford", Squad::Farm, false},
                 {3, "anaheim", Squad::Scratched, true}};
    // Built once the rosters are complete, so that the index and the direct search describe the
    // same world.
    const RosterIndex index(f);
    for (const auto& c : cases) {
        std::string club;
        Squad squad = Squad::Main;
        // Starts as the opposite of the expected answer, so the check below passes only if
        // LocateOnRoster writes the flag.
        bool goalie = !c.goalie;
        ASSERT_TRUE(LocateOnRoster(f, c.key, club, squad, goalie)) << c.key;
        EXPECT_EQ(club, c.club) << c.key;
        EXPECT_EQ(squad, c.squad) << c.key;
        EXPECT_EQ(goalie, c.goalie) << c.key;
        std::string indexed;
        Squad s2 = Squad::Main;
        bool g2 = false;
        ASSERT_TRUE(index.Locate(c.key, indexed, s2, g2));
        EXPECT_EQ(indexed, club);
        EXPECT_EQ(s2, squad);
        EXPECT_EQ(g2, goalie);
    }
    // Values that a successful look-up could not leave by chance: a miss must return false and
    // leave the club and squad as the caller had them.
    std::string club = "untouched";
    Squad squad = Squad::Farm;
    bool goalie = true;
    EXPECT_FALSE(LocateOnRoster(f, 99, club, squad, goalie));
    EXPECT_FALSE(index.Locate(99, club, squad, goalie));
    EXPECT_EQ(club, "untouched");
    EXPECT_EQ(squad, Squad::Farm);
    // Seven records were placed but only three different keys, and a key counts once however many
    // lists hold it.
    EXPECT_EQ(index.size(), 3u);
}

// Keys as the world mints them, spread over every byte, some differing only
// in the top or the bottom byte, each on two or three clubs' lists: the
// index must still name the place the search order meets first.
TEST(RosterLookups, TheIndexAgreesWithTheWalkOverKeysOfEveryByte) {
    // The direct search serves as the reference here: whatever LocateOnRoster finds for a key, the
    // index must name the same club, squad and kind of player.
    Franchise f = World();
    const char* clubs[] = {"abbotsford", "boston", "chicago"};
    std::vector<uint64_t> keys;
    uint64_t x = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 300; ++i) {
        // A xorshift step from a fixed seed: the same keys come on each run, and a state that is
        // not zero never becomes zero or repeats within so short a run.
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        keys.push_back(x);
    }
    // The first three of these keys differ only in the top byte, and the fourth differs from the
    // first only in the bottom one. A table that looked at part of the key alone would confuse
    // them.
    keys.push_back(0x0100000000000001ull);
    keys.push_back(0x0000000000000001ull);
    keys.push_back(0xFF00000000000001ull);
    keys.push_back(0x01000000000000FFull);
    for (size_t i = 0; i < keys.size(); ++i) {
        // Later clubs and later lists hold the repeats, in a different order.
        FranchiseRoster& first = f.clubRosters[clubs[i % 3]];
        // Each key gets its first place here or on the next line, which is what lets the size
        // check below expect one entry per key.
        if (i % 2 == 0) first.farmSkaters.push_back(Skater(keys[i]));
        else first.mainGoalies.push_back(Goaltender(keys[i]));
        // The repeat may stand on an earlier club than the first record. For i = 8 the farm record
        // goes to chicago, index 2, and the scratched one to abbotsford, index 0, so the repeat is
        // the one to be found.
        if (i % 4 == 0) f.clubRosters[clubs[(i + 1) % 3]].scratchedSkaters.push_back(Skater(keys[i]));
        // Counting from the end gives the user's club other keys than the one in hand: i = 0 takes
        // the last key, i = 5 the sixth from the end. Since the user's roster is searched first,
        // these records win over any on the other clubs.
        if (i % 5 == 0) f.roster.farmGoalies.push_back(Goaltender(keys[keys.size() - 1 - i]));
    }
    const RosterIndex index(f);
    EXPECT_EQ(index.size(), keys.size());
    for (uint64_t key : keys) {
        std::string walked;
        Squad walkedSquad = Squad::Main;
        bool walkedGoalie = false;
        ASSERT_TRUE(LocateOnRoster(f, key, walked, walkedSquad, walkedGoalie)) << key;
        std::string indexed;
        Squad squad = Squad::Main;
        bool goalie = false;
        ASSERT_TRUE(index.Locate(key, indexed, squad, goalie)) << key;
        EXPECT_EQ(indexed, walked) << key;
        EXPECT_EQ(squad, walkedSquad) << key;
        EXPECT_EQ(goalie, walkedGoalie) << key;
    }
    std::string club;
    Squad squad = Squad::Main;
    bool goalie = false;
    // This absent key differs from one that is present only in its top byte, so a near match must
    // still be reported as a miss.
    EXPECT_FALSE(index.Locate(0x0200000000000001ull, club, squad, goalie));
}

// A trade, a lost duplicate, a departure and an arrival, each relocated
// alone: the index answers as one built afresh over the world after them.
TEST(RosterLookups, RelocatedPlayersStandWhereAFreshIndexFindsThem) {
    // Relocate is given only a key, so it has to work out the player's new place from the rosters
    // as they now stand. The rosters are all changed first, and only then is each affected key
    // passed in.
    Franchise f = World();
    f.clubRosters["boston"].mainSkaters = {Skater(1), Skater(2)};
    f.clubRosters["chicago"].mainSkaters = {Skater(3)};
    f.clubRosters["chicago"].farmSkaters = {Skater(1)};  // a later copy of 1
    f.clubRosters["abbotsford"].mainGoalies = {Goaltender(4)};
    f.roster.scratchedSkaters = {Skater(5)};
    RosterIndex index(f);

    // 1 traded from boston to chicago's main squad, 3 the other way; 4 leaves
    // the world, 6 arrives as a goalie, 5's copy at the user's club goes and
    // one at boston remains.
    auto& boston = f.clubRosters["boston"].mainSkaters;
    auto& chicago = f.clubRosters["chicago"].mainSkaters;
    boston.erase(boston.begin());
    chicago.push_back(Skater(1));
    // Player 3 was at the front and 1 was added behind him, so removing the first element takes
    // out 3 and leaves 1.
    chicago.erase(chicago.begin());
    boston.push_back(Skater(3));
    f.clubRosters["abbotsford"].mainGoalies.clear();
    f.clubRosters["chicago"].scratchedGoalies.push_back(Goaltender(6));
    f.clubRosters["boston"].farmSkaters.push_back(Skater(5));
    f.roster.scratchedSkaters.clear();
    // Player 2 is not relocated: he moved up within boston's main list, but his club, squad and
    // kind are unchanged, and those are all that Locate reports. Key 4 must drop out and 6 must
    // come in, so the size stays at five.
    for (uint64_t key : {1u, 3u, 4u, 6u, 5u}) index.Relocate(f, key);

    const RosterIndex fresh(f);
    EXPECT_EQ(index.size(), fresh.size());
    // The range takes in 0 and 7, which were never placed, and 4, who has left, so misses are
    // compared as well as finds.
    for (uint64_t key = 0; key <= 7; ++key) {
        std::string club, freshClub;
        Squad squad = Squad::Main, freshSquad = Squad::Main;
        bool goalie = false, freshGoalie = false;
        const bool found = index.Locate(key, club, squad, goalie);
        ASSERT_EQ(found, fresh.Locate(key, freshClub, freshSquad, freshGoalie)) << key;
        if (!found) continue;
        EXPECT_EQ(club, freshClub) << key;
        EXPECT_EQ(squad, freshSquad) << key;
        EXPECT_EQ(goalie, freshGoalie) << key;
    }
}

// Each player moved to the club named, or the club named wrongly: the index
// answers as one built afresh, whether the named roster or a walk found him.
TEST(RosterLookups, RelocatedOnTheReceivingClubStandsWhereAFreshIndexFindsHim) {
    // The club passed to RelocateOnClub is only a hint. The cases name the right club, a wrong one
    // and one that does not exist, and each time the answer must match the rosters and not the
    // hint.
    Franchise f = World();
    f.clubRosters["boston"].mainSkaters = {Skater(1), Skater(2)};
    f.clubRosters["chicago"].mainGoalies = {Goaltender(3)};
    f.clubRosters["abbotsford"].farmSkaters = {Skater(4)};
    f.roster.scratchedSkaters = {Skater(5)};
    RosterIndex index(f);

    struct Case {
        const char* what;
        // The moves capture the franchise by reference and build on one another, so the order of
        // the cases matters: the last one empties the chicago list that the case before it filled.
        std::function<void()> move;
        uint64_t key;
        const char* club;
    } cases[] = {
        {"to a later club's scratched list", [&] {
             f.clubRosters["boston"].mainSkaters.erase(f.clubRosters["boston"].mainSkaters.begin());
             f.clubRosters["chicago"].scratchedSkaters.push_back(Skater(1));
         }, 1, "chicago"},
        {"a goalie to the user's club", [&] {
             f.clubRosters["chicago"].mainGoalies.clear();
             f.roster.farmGoalies.push_back(Goaltender(3));
         }, 3, "anaheim"},
        {"from the user's club to the first world club", [&] {
             f.roster.scratchedSkaters.clear();
             f.clubRosters["abbotsford"].mainSkaters.push_back(Skater(5));
         }, 5, "abbotsford"},
        {"named on a club that does not hold him", [&] {
             f.clubRosters["abbotsford"].farmSkaters.clear();
             // Player 4 is really at boston while the case names chicago, so the named roster
             // yields nothing and he has to be looked for elsewhere.
             f.clubRosters["boston"].farmSkaters.push_back(Skater(4));
         }, 4, "chicago"},
        {"named on a club that does not exist", [&] {
             f.clubRosters["boston"].mainSkaters.clear();
             f.clubRosters["chicago"].mainSkaters.push_back(Skater(2));
         }, 2, "nowhere"},
        {"gone from the world", [&] { f.clubRosters["chicago"].mainSkaters.clear(); }, 2, "chicago"},
    };
    for (const Case& c : cases) {
        c.move();
        // The same index is carried through the cases, so an entry spoilt by one move would also
        // show up in the comparisons after later ones.
        index.RelocateOnClub(f, c.key, c.club);
        const RosterIndex fresh(f);
        EXPECT_EQ(index.size(), fresh.size()) << c.what;
        for (uint64_t key = 0; key <= 6; ++key) {
            std::string club, freshClub;
            Squad squad = Squad::Main, freshSquad = Squad::Main;
            bool goalie = false, freshGoalie = false;
            const bool found = index.Locate(key, club, squad, goalie);
            ASSERT_EQ(found, fresh.Locate(key, freshClub, freshSquad, freshGoalie)) << c.what << " " << key;
            if (!found) continue;
            EXPECT_EQ(club, freshClub) << c.what << " " << key;
            EXPECT_EQ(squad, freshSquad) << c.what << " " << key;
            EXPECT_EQ(goalie, freshGoalie) << c.what << " " << key;
        }
    }
}

// The farm records go in before the scratched one, so the results must come from the search order
// and not from the order of insertion.
TEST(RosterLookups, WithinOneRosterScratchedBeforeFarmAndSkatersBeforeGoalies) {
    FranchiseRoster r;
    r.farmSkaters.push_back(Skater(1));
    r.scratchedSkaters.push_back(Skater(1));
    r.scratchedSkaters.back().injury = Hurt(4);
    r.mainGoalies.push_back(Goaltender(2));
    r.farmSkaters.push_back(Skater(2));
    // Player 1 is healthy on the farm list and hurt on the scratched one. The answer is true
    // because the scratched record is met first.
    EXPECT_TRUE(InjuredOnRoster(r, 1));
    r.scratchedSkaters.back().injury = Hurt(0);
    EXPECT_FALSE(InjuredOnRoster(r, 1));
    // An injury count of zero or below means healthy, and a key that is not on the roster is not
    // injured either.
    r.scratchedSkaters.back().injury = Hurt(-3);
    EXPECT_FALSE(InjuredOnRoster(r, 1));
    EXPECT_FALSE(InjuredOnRoster(r, 77));

    FranchisePlayer odd = Skater(5);
    // A role value for which the listing has no position. The row must still appear, with an empty
    // position.
    odd.player.role = static_cast<LineupRole>(9);
    r.mainSkaters.push_back(odd);
    const auto rows = ListRoster(r);
    // ListRoster gives a row for each record and does not merge repeats: 5, then 1 scratched, 1
    // and 2 on the farm, and last the goalie with key 2.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].key, 5u);
    EXPECT_EQ(rows[0].position, "");
    EXPECT_EQ(rows[1].key, 1u);  // scratched before farm
    EXPECT_EQ(rows[4].position, "G");
    EXPECT_TRUE(ListRoster(FranchiseRoster{}).empty());
}

TEST(RosterLookups, LowerLeagueCeilingCountsHealthyMainScratchedAndMainGoalies) {
    // With barrie as the user's club, the ceiling is first checked against f.roster, and later
    // against a copy held for another club.
    Franchise f = World("barrie");
    for (uint64_t k = 0; k < 23; ++k) f.roster.mainSkaters.push_back(Skater(k + 1));
    f.roster.scratchedGoalies.push_back(Goaltender(40));
    f.roster.farmSkaters.push_back(Skater(41));
    f.roster.scratchedSkaters.push_back(Skater(42));
    f.roster.scratchedSkaters.back().injury = Hurt(3);
    f.roster.mainGoalies.push_back(Goaltender(43));
    f.roster.mainGoalies.push_back(Goaltender(44));
    // 23 main skaters and two main goalies make 25. The scratched goalie, the farm skater and the
    // injured scratched skater are left out, for any one of them would have made 26.
    EXPECT_FALSE(LowerLeagueRosterAtCeiling(f, "barrie"));  // 25 healthy
    f.roster.scratchedSkaters.push_back(Skater(45));
    EXPECT_TRUE(LowerLeagueRosterAtCeiling(f, "barrie"));
    // The copies hold the same 26 counted players, so the different answers for abbotsford and
    // pelham come from the club and not from the roster.
    f.clubRosters["abbotsford"] = f.roster;
    f.clubRosters["pelham"] = f.roster;
    EXPECT_FALSE(LowerLeagueRosterAtCeiling(f, "abbotsford"));  // tier 1 has no such ceiling
    EXPECT_TRUE(LowerLeagueRosterAtCeiling(f, "pelham"));
    EXPECT_FALSE(LowerLeagueRosterAtCeiling(f, "coloradosprings"));  // no roster
}

// The usable numbers 2 to 97 form a cycle of 96, and any preferred number is first brought into
// it. For -1000, 1002 below 2, adding 11 turns of 96 gives 54, and 54 above 2 is 56.
TEST(JerseyNumbers, ProbesTheCycleFromThePreferredNumber) {
    FranchiseRoster r;
    const std::pair<int, int> mapped[] = {{1, 97}, {98, 2}, {0, 96}, {50, 50}, {-1000, 56}};
    for (auto [preferred, expected] : mapped) EXPECT_EQ(AssignFreeNumber(r, preferred), expected) << preferred;
    FranchisePlayer a = Skater(1), b = Skater(2);
    a.player.jersey = 97;
    b.player.jersey = 2;
    r.mainSkaters.push_back(a);
    r.scratchedGoalies.push_back(Goaltender(3));
    r.scratchedGoalies.back().player.jersey = 2;
    r.farmSkaters.push_back(b);
    r.farmSkaters.back().player.jersey = 3;  // farm numbers are free
    // 97 is worn on the main squad, the search wraps to 2, which a scratched goalie wears, and 3
    // is taken only on the farm, so it is free.
    EXPECT_EQ(AssignFreeNumber(r, 97), 3);
    FranchiseRoster full;
    for (int n = 2; n <= 97; ++n) {
        full.mainSkaters.push_back(Skater(static_cast<uint64_t>(n)));
        full.mainSkaters.back().player.jersey = n;
    }
    // 99 lies two past the end of the cycle and so becomes 3. With nothing free the search still
    // ends and returns a number that is already worn, so the caller cannot take the result as
    // unique.
    EXPECT_EQ(AssignFreeNumber(full, 99), 3);  // all taken: the first candidate anyway
}
