// The trade look-ups: keys that entries share, and the injured-or-loaned
// test answered through a round's index as the walk of the world answers it.
#include <gtest/gtest.h>

#include "franchise/market/tradeLookup.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "marketTestWorld.h"

using namespace markettest;
using testworld::Hurt;

TEST(TradeLookup, SharedKeysListsEachKeyOfTwoEntriesOnceInOrder) {
    Franchise f = MarketWorld();
    f.clubRosters["boston"].mainSkaters.push_back(Aged(9, 27));
    f.clubRosters["boston"].farmSkaters.push_back(Aged(9, 27));  // twice on one club
    f.clubRosters["boston"].mainSkaters.push_back(Aged(4, 27));
    f.freeAgentPool.mainGoalies.push_back(AgedGoalie(4, 27));  // a club and the pool
    f.clubRosters["tokyo"].mainSkaters.push_back(Aged(9, 27));
    f.clubRosters["tokyo"].mainSkaters.push_back(Aged(6, 27));
    f.freeAgentPool.mainSkaters.push_back(Aged(8, 27));
    EXPECT_EQ(SharedKeys(f), (std::vector<uint64_t>{4, 9}));
}

TEST(TradeLookup, InjuredOrLoanedThroughTheLookupsAnswersAsTheWalk) {
    Franchise f = MarketWorld();
    auto& boston = f.clubRosters["boston"];
    boston.mainSkaters.push_back(Aged(1, 27));  // healthy
    boston.mainSkaters.push_back(Aged(2, 27));
    boston.mainSkaters.back().injury = Hurt(4);
    boston.mainSkaters.push_back(Aged(3, 27));  // healthy, but loaned
    f.loans.push_back({3, "boston", "tokyo", kYear, 1});
    boston.mainSkaters.push_back(Aged(4, 27));  // healthy here, hurt in the pool
    f.freeAgentPool.mainSkaters.push_back(Aged(4, 27));
    f.freeAgentPool.mainSkaters.back().injury = Hurt(2);
    f.freeAgentPool.mainGoalies.push_back(AgedGoalie(5, 27));  // only in the pool, hurt
    f.freeAgentPool.mainGoalies.back().injury = Hurt(2);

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
