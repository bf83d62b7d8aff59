// The trade look-ups: keys that entries share, and the injured-or-loaned
// test answered through a round's index as the walk of the world answers it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "franchise/market/tradeLookup.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "marketTestWorld.h"

using namespace markettest;
using testworld::Hurt;

TEST(TradeLookup, SharedKeysListsEachKeyOfTwoEntriesOnceInOrder) {
    Franchise f = MarketWorld();
    // Key 9 ends up with three entries, two on boston and one on tokyo, yet is listed once. Keys 6
    // and 8 have a single entry and must stay out. The result is ascending, 4 before 9, although 9
    // was placed first.
    f.clubRosters["boston"].mainSkaters.push_back(Aged(9, 27));
    f.clubRosters["boston"].farmSkaters.push_back(Aged(9, 27));  // twice on one club
    f.clubRosters["boston"].mainSkaters.push_back(Aged(4, 27));
    f.freeAgentPool.mainGoalies.push_back(AgedGoalie(4, 27));  // a club and the pool
    f.clubRosters["tokyo"].mainSkaters.push_back(Aged(9, 27));
    f.clubRosters["tokyo"].mainSkaters.push_back(Aged(6, 27));
    f.freeAgentPool.mainSkaters.push_back(Aged(8, 27));
    EXPECT_EQ(SharedKeys(f), (std::vector<uint64_t>{4, 9}));
}

// Each way a key can be held twice: the list from an index's build and the
// pool alone matches the walk of everything.
TEST(TradeLookup, SharedKeysFromTheIndexMatchTheWalk) {
    // The key and flag state by hand what the walk should find, so the test does not merely
    // compare two answers that might be wrong in the same way.
    struct Case {
        const char* what;
        uint64_t key;
        bool shared;
        std::function<void(Franchise&)> place;
    } cases[] = {
        {"twice on one club", 9, true, [](Franchise& f) {
             f.clubRosters["boston"].mainSkaters.push_back(Aged(9, 27));
             f.clubRosters["boston"].farmGoalies.push_back(AgedGoalie(9, 27));
         }},
        {"on two clubs", 9, true, [](Franchise& f) {
             f.clubRosters["boston"].mainSkaters.push_back(Aged(9, 27));
             f.clubRosters["tokyo"].scratchedSkaters.push_back(Aged(9, 27));
         }},
        {"a club and the pool", 4, true, [](Franchise& f) {
             f.clubRosters["tokyo"].mainSkaters.push_back(Aged(4, 27));
             f.freeAgentPool.farmSkaters.push_back(Aged(4, 27));
         }},
        {"twice in the pool", 6, true, [](Franchise& f) {
             f.freeAgentPool.mainSkaters.push_back(Aged(6, 27));
             f.freeAgentPool.mainGoalies.push_back(AgedGoalie(6, 27));
         }},
        {"the user's club and the pool", 7, true, [](Franchise& f) {
             f.roster.farmSkaters.push_back(Aged(7, 27));
             f.freeAgentPool.mainSkaters.push_back(Aged(7, 27));
         }},
        {"a world copy of the user's club is no club", 3, false, [](Franchise& f) {
             // The user's real roster is f.roster, so an entry under the user's name in
             // clubRosters is skipped. That leaves key 3 with its pool entry alone, which is not
             // shared.
             f.clubRosters[f.playerTeam].mainSkaters.push_back(Aged(3, 27));
             f.freeAgentPool.mainSkaters.push_back(Aged(3, 27));
         }},
        {"three times, and key 0 twice", 5, true, [](Franchise& f) {
             f.clubRosters["boston"].mainSkaters.push_back(Aged(5, 27));
             f.clubRosters["tokyo"].mainSkaters.push_back(Aged(5, 27));
             f.freeAgentPool.mainSkaters.push_back(Aged(5, 27));
             // Key 0 also sits on a club and in the pool, but the flag speaks for key 5 only. For
             // key 0 the test asks just that both routes treat it alike.
             f.clubRosters["boston"].farmSkaters.push_back(Aged(0, 27));
             f.freeAgentPool.mainSkaters.push_back(Aged(0, 27));
         }},
    };
    for (const Case& c : cases) {
        Franchise f = MarketWorld();
        // Keys 11 and 12 appear once each in every case, one on a club and one in the pool, as
        // ordinary entries that neither route may report.
        f.clubRosters["boston"].mainSkaters.push_back(Aged(11, 27));
        f.freeAgentPool.mainSkaters.push_back(Aged(12, 27));
        c.place(f);
        RosterIndex index;
        std::vector<uint64_t> repeated;
        // Build hands back through the pointer the keys it met repeatedly while indexing. The
        // SharedKeys overload below combines them with the pool, which saves a second walk over
        // the clubs.
        index.Build(f, &repeated);
        const std::vector<uint64_t> walked = SharedKeys(f);
        // The binary search depends on SharedKeys returning its keys in ascending order.
        EXPECT_EQ(std::binary_search(walked.begin(), walked.end(), c.key), c.shared) << c.what;
        // Comparing whole vectors checks order and single listing as well as membership, so extra
        // keys would show up too.
        EXPECT_EQ(SharedKeys(f, index, repeated), walked) << c.what;
    }
}

TEST(TradeLookup, InjuredOrLoanedThroughTheLookupsAnswersAsTheWalk) {
    Franchise f = MarketWorld();
    auto& boston = f.clubRosters["boston"];
    boston.mainSkaters.push_back(Aged(1, 27));  // healthy
    boston.mainSkaters.push_back(Aged(2, 27));
    // back() means the player pushed just before, so each injury must be set before the next push.
    // Moving a line would hurt somebody else.
    boston.mainSkaters.back().injury = Hurt(4);
    boston.mainSkaters.push_back(Aged(3, 27));  // healthy, but loaned
    f.loans.push_back({3, "boston", "tokyo", kYear, 1});
    // One hurt entry is enough for a yes. A look-up that stopped at boston's healthy entry for key
    // 4 would answer false, and the list of shared keys is what warns it that another entry
    // exists.
    boston.mainSkaters.push_back(Aged(4, 27));  // healthy here, hurt in the pool
    f.freeAgentPool.mainSkaters.push_back(Aged(4, 27));
    f.freeAgentPool.mainSkaters.back().injury = Hurt(2);
    f.freeAgentPool.mainGoalies.push_back(AgedGoalie(5, 27));  // only in the pool, hurt
    f.freeAgentPool.mainGoalies.back().injury = Hurt(2);

    // The index and the shared list are built after the last roster change, since they describe
    // the world as it stood at that moment. TradeLookups holds only their addresses, so both must
    // outlive it.
    const RosterIndex index(f);
    const std::vector<uint64_t> shared = SharedKeys(f);
    const TradeLookups lookups{&index, nullptr, &shared};
    const struct {
        uint64_t key;
        bool expected;
    } cases[] = {{1, false}, {2, true}, {3, true}, {4, true}, {5, true}, {77, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(PlayerInjuredOrLoaned(f, c.key), c.expected) << c.key;
        EXPECT_EQ(PlayerInjuredOrLoaned(f, c.key, lookups), c.expected) << c.key;
    }
}
