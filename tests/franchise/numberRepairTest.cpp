// The jersey-number repair run on every load: its results on clubs full of
// shared numbers are those of the rule as written, walked the slow way.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "franchise/rosterMoves.h"
#include "franchiseTestWorld.h"

namespace {

// The rule word for word: every number worn so far in a list, each shared
// number probed through the cycle 2..97 against that whole list.
std::pair<int, int> RepairTheSlowWay(FranchiseRoster& roster) {
    std::vector<int64_t> worn;
    auto isWorn = [&](int64_t n) {
        for (int64_t w : worn)
            if (w == n) return true;
        return false;
    };
    int renumbered = 0, sharing = 0;
    auto repair = [&](int32_t& number) {
        const int64_t n = number;
        if (isWorn(n)) {
            const int64_t c = ((n - 2) % 96 + 96) % 96 + 2;
            int64_t chosen = c;
            for (int k = 0; k < 96; ++k) {
                const int64_t candidate = (c - 2 + k) % 96 + 2;
                if (!isWorn(candidate)) {
                    chosen = candidate;
                    break;
                }
            }
            if (chosen == n) {
                ++sharing;
            } else {
                number = static_cast<int32_t>(chosen);
                ++renumbered;
            }
        }
        worn.push_back(number);
    };
    for (auto& p : roster.mainSkaters) repair(p.player.jersey);
    for (auto& p : roster.scratchedSkaters) repair(p.player.jersey);
    for (auto& g : roster.mainGoalies) repair(g.player.jersey);
    for (auto& g : roster.scratchedGoalies) repair(g.player.jersey);
    return {renumbered, sharing};
}

// A club of `players` skaters and goalies on every list, numbers drawn from
// a few (so many are shared), with numbers outside the cycle and the ends
// of the int range among them.
FranchiseRoster CrowdedClub(int players, uint32_t seed, int distinct) {
    FranchiseRoster roster;
    uint32_t state = seed;
    auto next = [&]() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    const int32_t odd[] = {0, 1, 98, 99, -1, -97, 193, INT32_MIN, INT32_MAX};
    for (int i = 0; i < players; ++i) {
        const uint32_t r = next();
        const int32_t number = r % 13 == 0 ? odd[r % 9] : static_cast<int32_t>(2 + r % static_cast<uint32_t>(distinct));
        const uint64_t key = 100u + static_cast<uint64_t>(i);
        switch (r % 7) {
            case 0: roster.mainGoalies.push_back(testworld::Goaltender(key)); break;
            case 1: roster.scratchedGoalies.push_back(testworld::Goaltender(key)); break;
            case 2: roster.scratchedSkaters.push_back(testworld::Skater(key)); break;
            case 3: roster.farmSkaters.push_back(testworld::Skater(key)); break;
            default: roster.mainSkaters.push_back(testworld::Skater(key)); break;
        }
        for (auto* list : {&roster.mainSkaters, &roster.scratchedSkaters, &roster.farmSkaters}) {
            if (!list->empty() && list->back().player.key == key) list->back().player.jersey = number;
        }
        for (auto* list : {&roster.mainGoalies, &roster.scratchedGoalies}) {
            if (!list->empty() && list->back().player.key == key) list->back().player.jersey = number;
        }
    }
    return roster;
}

}  // namespace

TEST(NumberRepair, ResultsAreThoseOfTheRuleAsWrittenOnCrowdedClubs) {
    struct Case {
        int players;
        uint32_t seed;
        int distinct;  // numbers drawn from 2 .. 2 + distinct - 1
    };
    const Case cases[] = {
        {30, 1, 5},    {120, 2, 40},  {200, 3, 96},   // fewer players than the cycle, then about as many
        {400, 4, 10},  {900, 5, 96},  {900, 6, 200},  // the cycle full, and numbers past it
        {1, 7, 1},     {0, 8, 1},
    };
    for (const Case& c : cases) {
        FranchiseRoster fast = CrowdedClub(c.players, c.seed, c.distinct);
        FranchiseRoster slow = fast;
        const std::pair<int, int> got = RepairDuplicateNumbers(fast);
        const std::pair<int, int> want = RepairTheSlowWay(slow);
        EXPECT_EQ(got, want) << c.players << " players, seed " << c.seed;
        EXPECT_TRUE(fast == slow) << c.players << " players, seed " << c.seed;
    }
}

TEST(NumberRepair, FullCycleLeavesLaterSharersOnTheirFirstCandidate) {
    FranchiseRoster roster;
    for (int n = 2; n <= 97; ++n) {
        roster.mainSkaters.push_back(testworld::Skater(static_cast<uint64_t>(n)));
        roster.mainSkaters.back().player.jersey = n;
    }
    for (int32_t n : {5, 99, 2, INT32_MIN}) {
        roster.scratchedSkaters.push_back(testworld::Skater(static_cast<uint64_t>(1000 + roster.scratchedSkaters.size())));
        roster.scratchedSkaters.back().player.jersey = n;
    }
    // 99 and INT32_MIN are not worn yet and stay; 5 and 2 keep theirs and share.
    EXPECT_EQ(RepairDuplicateNumbers(roster), std::make_pair(0, 2));
    EXPECT_EQ(roster.scratchedSkaters[1].player.jersey, 99);
    EXPECT_EQ(roster.scratchedSkaters[3].player.jersey, INT32_MIN);

    FranchiseRoster again = roster;
    again.scratchedGoalies.push_back(testworld::Goaltender(2000));
    again.scratchedGoalies.back().player.jersey = 99;
    // A second 99 finds the cycle full and takes its first candidate, 3;
    // 5 and 2 share again.
    EXPECT_EQ(RepairDuplicateNumbers(again), std::make_pair(1, 2));
    EXPECT_EQ(again.scratchedGoalies[0].player.jersey, 3);
}
