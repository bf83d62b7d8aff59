// The market's look-ups against a populated world: the indexed free-agent
// test agrees with the scanning one for every player, the market list is the
// one a plain walk gives, and the clubs' buried pay gathered at once is what
// each club's own scan says.
#include <gtest/gtest.h>

#include <type_traits>

#include "franchise/affiliations.h"
#include "franchise/market/freeAgentPool.h"
#include "franchise/rosterWalk.h"
#include "franchise/salaryCap.h"
#include "franchiseWorldFixture.h"

namespace {

// A small world of every league with rights, draft records and loans of
// every kind sprinkled over its players.
Franchise MarketFixture() {
    fixture::WorldOptions options;
    options.clubsPerLeague = 3;
    options.gamesPerClub = 4;
    Franchise f = fixture::MakeWorld(options);
    // Read from the built world, so the draft years below stay relative to its season.
    const int32_t year = SeasonYear(f);
    const char* holders[] = {"", "anaheim", "atlanta", "abbotsford", "barrie", "moscow"};
    // Counts entries across all the rosters walked, not within one club, so the remainders below
    // spread the records over the leagues.
    int n = 0;
    ForEachRoster(f, [&](const std::string& club, const FranchiseRoster& roster) {
        ForEachEntry(roster, [&](const auto& e) {
            ++n;
            const uint64_t key = e.player.key;
            // At n = 3 the right goes to holders[3], "abbotsford", drafted year - 3. At n = 12 the
            // holder is the empty string and the draft year 0, as 12 is also a multiple of 4.
            if (n % 3 == 0) f.draftRights.push_back({key, holders[n % 6], n % 4 == 0 ? 0 : year - n % 8, 1, 1});
            // Multiples of 21 get two rights for one key: at n = 21 abbotsford holds one from year
            // - 5 and boston one from year - 6.
            if (n % 7 == 0) f.draftRights.push_back({key, "boston", year - 6, 1, 1});
            if (n % 11 == 0) {
                DraftRecord d;
                d.playerKey = key;
                d.club = club;
                f.draftPicks.push_back(d);
            }
            if (n % 13 == 0) f.loans.push_back({key, club, "moscow", year, 1});
        });
    });
    // Relies on the pool having a skater, as at(0) throws otherwise. This puts a player with a
    // qualifying offer into the pool, the place GatherFreeAgentCandidates can be told not to
    // check.
    f.qualifyingOffers[f.freeAgentPool.mainSkaters.at(0).player.key] = {"boston", 900};
    // A key in two places: on a world club and in the pool.
    f.freeAgentPool.mainSkaters.push_back(f.clubRosters.begin()->second.farmSkaters.at(0));
    return f;
}

// Keeps duplicates, so a key in two places is tested twice. The pool is walked on its own after
// the clubs, and key 0 is added as the case of no player.
std::vector<uint64_t> EveryKey(const Franchise& f) {
    std::vector<uint64_t> keys;
    ForEachRoster(f, [&](const std::string&, const FranchiseRoster& r) {
        ForEachEntry(r, [&](const auto& e) { keys.push_back(e.player.key); });
    });
    ForEachEntry(f.freeAgentPool, [&](const auto& e) { keys.push_back(e.player.key); });
    keys.push_back(0);
    keys.push_back(0x4242424242ull);
    return keys;
}

}  // namespace

TEST(MarketWorld, TheIndexedFreeAgentTestAgreesForEveryPlayer) {
    const Franchise f = MarketFixture();
    // Built once for both seasons. The franchise is const, so the index cannot fall behind it.
    const FreeAgentWorldIndex index = BuildFreeAgentWorldIndex(f);
    int free = 0;
    // The later season makes every dated right three years older, so rights that still bind in the
    // first round can have run out in the second.
    for (int32_t season : {SeasonYear(f), SeasonYear(f) + 3}) {
        for (uint64_t key : EveryKey(f)) {
            const bool plain = IsUnrestrictedFreeAgent(f, key, season);
            EXPECT_EQ(IsUnrestrictedFreeAgent(f, key, season, &index), plain) << key << " in " << season;
            free += plain ? 1 : 0;
        }
    }
    // Keeps the comparison from passing on a world where both tests just answer no. The count runs
    // over both seasons and includes repeated keys.
    EXPECT_GT(free, 50);  // the world holds free agents of many kinds
}

TEST(MarketWorld, TheMarketListIsThePlainWalk) {
    const Franchise f = MarketFixture();
    for (bool poolUnchecked : {false, true}) {
        std::vector<uint64_t> expected;
        std::vector<std::string> clubs;
        std::set<uint64_t> taken;
        // A key enters taken only once it is accepted, so one refused in the pool is still offered
        // from a club. With poolUnchecked, pool entries skip the free-agent test but not the
        // checks for key 0 and duplicates.
        auto offer = [&](uint64_t key, const std::string& club, bool fromPool) {
            if (key == 0 || taken.count(key) != 0) return;
            if (!(fromPool && poolUnchecked) && !IsUnrestrictedFreeAgent(f, key, SeasonYear(f))) return;
            taken.insert(key);
            expected.push_back(key);
            clubs.push_back(club);
        };
        // The order matters, because the list is compared index by index: pool skaters, pool
        // goalies, then the clubs. The player placed both in the pool and on a club is met in the
        // pool first, so his expected club is empty if he is accepted there.
        for (const auto& p : f.freeAgentPool.mainSkaters) offer(p.player.key, "", true);
        for (const auto& g : f.freeAgentPool.mainGoalies) offer(g.player.key, "", true);
        ForEachRoster(f, [&](const std::string& club, const FranchiseRoster& r) {
            ForEachEntry(r, [&](const auto& e) { offer(e.player.key, club, false); });
        });
        const std::vector<FreeAgentCandidate> list = GatherFreeAgentCandidates(f, SeasonYear(f), poolUnchecked);
        ASSERT_EQ(list.size(), expected.size());
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i].key, expected[i]) << i;
            EXPECT_EQ(list[i].club, clubs[i]) << i;
            // isGoalie tells which of the two records is the candidate's, and that record must
            // carry the same key.
            EXPECT_EQ(list[i].isGoalie ? list[i].goalie.player.key : list[i].skater.player.key, list[i].key);
        }
    }
}

TEST(MarketWorld, BuriedPayGatheredAtOnceIsEachClubsOwnScan) {
    Franchise f = MarketFixture();
    // Top clubs' prospects paid above 1000 on the farm clubs.
    int n = 0;
    for (auto& [club, roster] : f.clubRosters) {
        // rfind with position 0 tests for a prefix, so every league whose name starts with
        // FARM_LEAGUE passes.
        if (LeagueForTeam(club).rfind("FARM_LEAGUE", 0) != 0) continue;
        for (FranchisePlayer& p : roster.mainSkaters) {
            // Raises n before use: the first skater gets 1050, the fifth 1650 and the sixth 900,
            // so both sides of 1000 occur.
            p.contract.salary = 900 + 150 * (++n % 6);
            // Uses the n raised just above, so odd counts go to boston and even ones to anaheim.
            // Inserted at the front, these rights stand before the ones the fixture gave the same
            // player.
            f.draftRights.insert(f.draftRights.begin(), {p.player.key, n % 2 ? "boston" : "anaheim", 2030, 1, 1});
        }
    }
    // Gathers for all clubs at once, so it must come after the salaries and rights are set.
    const BuriedMinors buried(f);
    ForEachRoster(f, [&](const std::string& club, const FranchiseRoster& roster) {
        EXPECT_EQ(buried.For(club), ScanMinorsOwnedBy(f, club).first) << club;
        EXPECT_EQ(CapPayrollWithRoster(f, club, roster, buried), CapPayrollWithRoster(f, club, roster)) << club;
        EXPECT_EQ(CapRoomFor(f, club, CapSwitch::On, buried), CapRoomFor(f, club, CapSwitch::On)) << club;
    });
    // Shows that the equal sums above were not all zero. An unknown club has nothing buried and
    // gives 0.
    EXPECT_GT(buried.For("boston"), 0);
    EXPECT_EQ(buried.For("nowhere"), 0);
}
