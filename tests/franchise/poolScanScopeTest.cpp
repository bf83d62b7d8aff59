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

// Compares the rows kept for a free agent pool with values worked out afresh from the pool itself.
// Rows exist only while a PoolScanScope is open: PoolScanRowsFor hands them out brought in step
// with the pool, TakeFromPool marks an entry as signed in both, and the scope's close removes the
// marked entries. The tests therefore ask for the rows, change the pool, and ask again before they
// compare.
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
        // A taken row must have key 0 in the pool, but the reverse is not checked, because a
        // player who was never signed can have key 0 too.
        if (rows.rows[i].taken) {
            EXPECT_EQ(pool[i].player.key, 0u);
        }
        const int32_t salary = pool[i].contract.salary;
        // The row folds HeldToContract into one number to compare with the market. For a salary of
        // 4000 the probes at 3999 and 4000 sit on both sides of the edge, and INT32_MIN shows
        // whether a player who is never held is stored so that no market falls below his number.
        for (const int32_t market : {INT32_MIN, 0, salary - 1, salary})
            EXPECT_EQ(rows.rows[i].heldSalary > market, HeldToContract(pool[i].contract, market)) << market;
    }
}

}  // namespace

TEST(PoolScanScope, RowsFollowThePoolThroughTheChangesOfARun) {
    // An injured defenceman with professional games and a winger under contract give the rows
    // something other than defaults to carry, so a field left stale shows up.
    FranchisePlayer hurt = Aged(4, 31, LineupRole::LeftDefence, 77);
    hurt.injury = testworld::Hurt(3);
    hurt.proGames = 40;
    FranchisePlayer held = Aged(3, 35, LineupRole::RightWing, 81);
    held.contract = Paid(71, 4000);
    held.topLeagueGames = 300;
    // A change that uses its rows argument goes through TakeFromPool; the others alter the pool
    // behind the rows' back, and the next request has to notice.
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
        {"the signer's own take", [](auto& pool, auto& rows) { TakeFromPool(pool, rows, 1); }},
        {"a take and a release",
         [&](auto& pool, auto& rows) {
             TakeFromPool(pool, rows, 0);
             pool.push_back(hurt);
         }},
        {"a shorter pool, not reported", [](auto& pool, auto&) { pool.erase(pool.begin()); }},
        {"another player at the last place", [&](auto& pool, auto&) { pool.back() = hurt; }},
        {"the last player taken and released again under a new contract",
         [](auto& pool, auto&) {
             // The pool's size and its last key end up as they were and only the contract differs,
             // so neither of those two can give the change away.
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
        // Declared after the franchise, so it closes first, while the pool it clears still exists.
        const PoolScanScope scope(f);
        // The first request fills the rows; without it the change would come before there was
        // anything to go stale.
        PoolScanRows* rows = PoolScanRowsFor(f, pool);
        ASSERT_NE(rows, nullptr);
        ExpectRowsOfPool(*rows, pool);
        c.change(pool, *rows);
        // The rows are asked for again because this call is what brings them in step; the earlier
        // pointer is not relied on after the change.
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
        // The club's own roster is a vector of the same type, so the rows must be tied to the pool
        // itself and not to its element type.
        EXPECT_EQ(PoolScanRowsFor(f, f.roster.mainSkaters), nullptr);
        // Skaters and goalies have separate rows under the same scope.
        const PoolScanRows* goalies = PoolScanRowsFor(f, f.freeAgentPool.mainGoalies);
        ASSERT_NE(goalies, nullptr);
        ASSERT_EQ(goalies->rows.size(), 1u);
        EXPECT_EQ(goalies->rows[0].overall, GoalieOverallOf(f.freeAgentPool.mainGoalies[0]));
        EXPECT_FALSE(goalies->rows[0].defence);
        EXPECT_NE(PoolScanRowsFor(f, f.freeAgentPool.mainSkaters), nullptr);
    }
    EXPECT_EQ(PoolScanRowsFor(f, f.freeAgentPool.mainSkaters), nullptr);
}

namespace {

// Keys of 0 are listed too, so a taken entry left behind after the close would show in the
// comparison.
std::vector<uint64_t> KeysOf(const std::vector<FranchisePlayer>& pool) {
    std::vector<uint64_t> keys;
    for (const FranchisePlayer& p : pool) keys.push_back(p.player.key);
    return keys;
}

}  // namespace

// A signing under the scope leaves its entry in the pool, keyed 0, until the
// scope closes; the close removes exactly those entries, never a player of
// key 0 who was not signed, and keeps the rest in their order.
TEST(PoolScanScope, TakenEntriesLeaveThePoolWhenItClosesAndTheRestKeepTheirOrder) {
    // His name is what tells him from a signed entry, which also has key 0.
    FranchisePlayer keyless = Aged(0, 27);
    keyless.player.name = "Unkeyed Skater";
    // Takes the entry at `at` as a signing does: the rows brought in step first.
    auto take = [](Franchise& f, size_t at) {
        PoolScanRows* rows = PoolScanRowsFor(f, f.freeAgentPool.mainSkaters);
        ASSERT_NE(rows, nullptr);
        TakeFromPool(f.freeAgentPool.mainSkaters, *rows, at);
        // The entry stays at its index after the take, so the same index still reads its row.
        EXPECT_TRUE(rows->rows[at].taken);
    };
    struct Case {
        const char* what;
        std::function<void(Franchise&)> run;
        std::vector<uint64_t> after;
    } cases[] = {
        {"nothing taken", [](Franchise&) {}, {1, 0, 2, 3, 4}},
        {"the first, a middle one and the last",
         [&](Franchise& f) {
             // The pool holds keys 1, 0, 2, 3, 4. Nothing shifts between takes, so indices 4, 0
             // and 3 mean keys 4, 1 and 3 in any order, and 0 and 2 remain.
             take(f, 4);
             take(f, 0);
             take(f, 3);
         },
         {0, 2}},
        {"one released after the takes, then taken in his turn",
         [&](Franchise& f) {
             // Key 2 is taken, 9 arrives at index 5 and is taken there, and 10 arrives last, which
             // leaves 1, 0, 3, 4, 10.
             take(f, 2);
             f.freeAgentPool.mainSkaters.push_back(Aged(9, 30));
             take(f, 5);
             f.freeAgentPool.mainSkaters.push_back(Aged(10, 30));
         },
         {1, 0, 3, 4, 10}},
        {"the player of key 0 himself", [&](Franchise& f) { take(f, 1); }, {1, 2, 3, 4}},
        {"an entry moved under the run is still found, and the keyless player kept",
         [&](Franchise& f) {
             // Key 3 is taken at index 3, then erasing the first player moves that entry to index
             // 2. A close that trusted the old index would remove key 4 instead.
             take(f, 3);
             f.freeAgentPool.mainSkaters.erase(f.freeAgentPool.mainSkaters.begin());
         },
         {0, 2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Franchise f = MarketWorld();
        auto& pool = f.freeAgentPool.mainSkaters;
        pool = {Aged(1, 24), keyless, Aged(2, 29), Aged(3, 31), Aged(4, 22)};
        {
            const PoolScanScope scope(f);
            c.run(f);
            const size_t during = pool.size();
            {
                // A scope opened inside another leaves the taken entries to it.
                const PoolScanScope inner(f);
            }
            // If the inner scope cleared the taken entries on closing, the pool would shrink here
            // and indices still in use by the outer run would point at other players.
            EXPECT_EQ(pool.size(), during);
        }
        EXPECT_EQ(KeysOf(pool), c.after);
        for (const FranchisePlayer& p : pool) {
            if (p.player.key == 0) {
                EXPECT_EQ(p.player.name, "Unkeyed Skater");
            }
        }
    }
}
