// The pool's rows kept across roster repairs: they answer as the pool itself
// does after the changes a run makes, and are taken afresh when the pool no
// longer matches them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "franchise/market/marketSalary.h"
#include "franchise/market/poolScanScope.h"
#include "marketTestWorld.h"
#include "franchiseTestWorld.h"

using namespace markettest;

namespace {

void ExpectRowsOfPool(const PoolScanRows& rows, const std::vector<FranchisePlayer>& pool) {
    ASSERT_EQ(rows.rows.size(), pool.size());
    ASSERT_EQ(rows.keys.size(), pool.size());
    for (size_t i = 0; i < pool.size(); ++i) {
        SCOPED_TRACE("place " + std::to_string(i));
        EXPECT_EQ(rows.keys[i], pool[i].player.key);
        EXPECT_EQ(rows.rows[i].overall, SkaterOverallOf(pool[i]));
        EXPECT_EQ(rows.rows[i].age, pool[i].player.age);
        EXPECT_EQ(rows.rows[i].healthy, IsHealthy(pool[i].injury));
        EXPECT_EQ(rows.rows[i].defence, IsDefenceman(pool[i]));
        EXPECT_EQ(rows.rows[i].proGames, ProfessionalGames(pool[i]));
        const int32_t salary = pool[i].contract.salary;
        for (const int32_t market : {INT32_MIN, 0, salary - 1, salary})
            EXPECT_EQ(rows.rows[i].heldSalary > market, HeldToContract(pool[i].contract, market)) << market;
    }
}

}  // namespace

TEST(PoolScanScope, RowsFollowThePoolThroughTheChangesOfARun) {
    FranchisePlayer hurt = Aged(4, 31, LineupRole::LeftDefence, 77);
    hurt.injury = testworld::Hurt(3);
    hurt.proGames = 40;
    FranchisePlayer held = Aged(3, 35, LineupRole::RightWing, 81);
    held.contract = Paid(71, 4000);
    held.topLeagueGames = 300;
    struct Case {
        const char* what;
        std::function<void(std::vector<FranchisePlayer>&, PoolScanRows&)> change;
    } cases[] = {
        {"nothing changed", [](auto&, auto&) {}},
        {"players released to the end",
         [&](auto& pool, auto&) {
             pool.push_back(hurt);
             pool.push_back(Aged(5, 19, LineupRole::RightDefence, 55));
         }},
        {"the signer's own removal, reported",
         [](auto& pool, auto& rows) {
             pool.erase(pool.begin() + 1);
             rows.Erase(1);
         }},
        {"a removal and a release, both reported",
         [&](auto& pool, auto& rows) {
             pool.erase(pool.begin());
             rows.Erase(0);
             pool.push_back(hurt);
         }},
        {"a shorter pool, not reported", [](auto& pool, auto&) { pool.erase(pool.begin()); }},
        {"another player at the last place", [&](auto& pool, auto&) { pool.back() = hurt; }},
        {"the last player taken and released again under a new contract",
         [](auto& pool, auto&) {
             FranchisePlayer again = pool.back();
             pool.pop_back();
             again.contract = Paid(60, 2500);
             pool.push_back(again);
         }},
        {"emptied", [](auto& pool, auto&) { pool.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Franchise f = MarketWorld();
        auto& pool = f.freeAgentPool.mainSkaters;
        pool = {Aged(1, 24, LineupRole::Center, 70), Aged(2, 29, LineupRole::LeftDefence, 64), held};
        const PoolScanScope scope(f);
        PoolScanRows* rows = PoolScanRowsFor(f, pool);
        ASSERT_NE(rows, nullptr);
        ExpectRowsOfPool(*rows, pool);
        c.change(pool, *rows);
        rows = PoolScanRowsFor(f, pool);
        ASSERT_NE(rows, nullptr);
        ExpectRowsOfPool(*rows, pool);
    }
}

TEST(PoolScanScope, KeepsRowsOnlyForItsFranchisesPoolAndOnlyWhileItLives) {
    Franchise f = MarketWorld();
    Franchise other = MarketWorld();
    f.freeAgentPool.mainSkaters = {Aged(1, 24)};
    f.freeAgentPool.mainGoalies = {AgedGoalie(2, 30, 66)};
    EXPECT_EQ(PoolScanRowsFor(f, f.freeAgentPool.mainSkaters), nullptr);
    {
        const PoolScanScope scope(f);
        EXPECT_EQ(PoolScanRowsFor(other, other.freeAgentPool.mainSkaters), nullptr);
        EXPECT_EQ(PoolScanRowsFor(f, f.roster.mainSkaters), nullptr);
        const PoolScanRows* goalies = PoolScanRowsFor(f, f.freeAgentPool.mainGoalies);
        ASSERT_NE(goalies, nullptr);
        ASSERT_EQ(goalies->rows.size(), 1u);
        EXPECT_EQ(goalies->rows[0].overall, GoalieOverallOf(f.freeAgentPool.mainGoalies[0]));
        EXPECT_FALSE(goalies->rows[0].defence);
        EXPECT_NE(PoolScanRowsFor(f, f.freeAgentPool.mainSkaters), nullptr);
    }
    EXPECT_EQ(PoolScanRowsFor(f, f.freeAgentPool.mainSkaters), nullptr);
}
