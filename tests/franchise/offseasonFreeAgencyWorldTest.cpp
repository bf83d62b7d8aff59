// The off-season market on a generated men's world, pinned by digest: every
// signing, its order, its contract, the log and the save text must stay
// exactly what the market wrote while it still walked the world for each
// offer, now that it keeps its look-ups between signings. The daily pass of
// the computer clubs, which signs through the same primitives, is pinned too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "franchise/market/cpuSignings.h"
#include "franchise/market/offseasonFreeAgency.h"
#include "franchise/salaryCap.h"
#include "franchise/save/franchiseFile.h"
#include "league/leagueRules.h"
#include "upkeepWorld.h"

namespace {

constexpr int32_t kYear = 2031;

// FNV-1a over the bytes.
uint64_t Digest(const std::string& text) {
    uint64_t h = 14695981039346656037ull;
    for (char c : text) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    return h;
}

// Every club's main squad (the user's too) cut to 16 skaters, the rest
// released into the pool without contracts; every third of them free for a
// season already.
const Franchise& OffSeasonWorld() {
    static const Franchise world = [] {
        Franchise f = upkeep::MensWorld();
        int n = 0;
        auto cut = [&](FranchiseRoster& roster) {
            while (roster.mainSkaters.size() > 16) {
                FranchisePlayer p = std::move(roster.mainSkaters.back());
                roster.mainSkaters.pop_back();
                p.contract = Contract{};
                if (++n % 3 == 0) f.freeAgentSince[p.player.key] = kYear - 1;
                f.freeAgentPool.mainSkaters.push_back(std::move(p));
            }
        };
        cut(f.roster);
        for (auto& [club, roster] : f.clubRosters) cut(roster);
        return f;
    }();
    return world;
}

// The same world with every capped league's ceiling lowered to the median
// payroll of its clubs, so that half of them have no room and the rest little.
Franchise TightCapWorld() {
    Franchise f = OffSeasonWorld();
    std::map<std::string, std::vector<int64_t>> payrolls;
    for (const auto& [club, roster] : f.clubRosters) {
        const std::string league = LeagueForTeam(club);
        if (LeagueFinancesFor(f, league).capEnabled) payrolls[league].push_back(CapPayrollFor(f, club));
    }
    for (auto& [league, list] : payrolls) {
        std::sort(list.begin(), list.end());
        SeedLeagueFinances(f, league).capCeiling = list[list.size() / 2];
    }
    return f;
}

// The log as text, every member of every entry.
std::string LogText(const Franchise& f) {
    std::string out;
    for (const Transaction& t : f.transactions) {
        out += std::to_string(t.seasonYear) + "|" + std::to_string(t.day) + "|" + std::to_string(t.playerKey) + "|" +
               t.playerName + "|" + t.position + "|" + t.fromClub + "|" + t.toClub + "|" +
               std::to_string(static_cast<int32_t>(t.type)) + "|" + std::to_string(t.tradeId) + "|" +
               std::to_string(t.contractId) + "|" + t.notes + "\n";
    }
    return out;
}

struct Outcome {
    int count = 0;
    size_t logged = 0;
    uint64_t save = 0;
    uint64_t log = 0;
};

Outcome RunMarket(Franchise f, const std::vector<FreeAgentTarget>& targets, CapSwitch cap) {
    const size_t before = f.transactions.size();
    Outcome out;
    out.count = SignFreeAgents(f, upkeep::Affiliations(), kYear, 0, targets, cap);
    out.logged = f.transactions.size() - before;
    out.save = Digest(SerializeFranchise(f));
    out.log = Digest(LogText(f));
    return out;
}

// The user bids on four released players, two with a ceiling and two without.
std::vector<FreeAgentTarget> UserTargets() {
    const auto& pool = OffSeasonWorld().freeAgentPool.mainSkaters;
    if (pool.size() < 400) return {};
    return {{pool[3].player.key, 2500}, {pool[50].player.key, 0}, {pool[120].player.key, 900},
            {pool[300].player.key, -1}};
}

}  // namespace

TEST(OffseasonFreeAgencyWorld, CappedMarketWithUserTargetsIsUnchanged) {
    ASSERT_EQ(UserTargets().size(), 4u);
    const Outcome out = RunMarket(OffSeasonWorld(), UserTargets(), CapSwitch::On);
    EXPECT_EQ(out.count, 1361);
    EXPECT_EQ(out.logged, 1361u);
    EXPECT_EQ(out.save, 0xaae6846297ad6b8eull);
    EXPECT_EQ(out.log, 0x407dc539dfd7b0f5ull);
}

// The switch off: the offers ignore the room, the signing gate still asks the league's cap.
TEST(OffseasonFreeAgencyWorld, TightCapsWithTheSwitchOffAreUnchanged) {
    const Outcome out = RunMarket(TightCapWorld(), {}, CapSwitch::Off);
    EXPECT_EQ(out.count, 434);
    EXPECT_EQ(out.logged, 434u);
    EXPECT_EQ(out.save, 0x27f8bc6f2b09ee40ull);
    EXPECT_EQ(out.log, 0x1d8fb90e44219e75ull);
}

TEST(OffseasonFreeAgencyWorld, TightCapMarketIsUnchanged) {
    const Outcome out = RunMarket(TightCapWorld(), UserTargets(), CapSwitch::On);
    EXPECT_EQ(out.count, 457);
    EXPECT_EQ(out.logged, 457u);
    EXPECT_EQ(out.save, 0xa55f332e695565c3ull);
    EXPECT_EQ(out.log, 0xc49334ea18e6e92bull);
}

// The computer clubs' daily pass signs through the same primitives: one day
// of it on the released pool stays as it was too.
TEST(OffseasonFreeAgencyWorld, DailyCpuPassOnTheSamePoolIsUnchanged) {
    Franchise f = TightCapWorld();
    const size_t before = f.transactions.size();
    const int signedCount = SignCpuFreeAgents(f, upkeep::Affiliations(), kYear, 10, CapSwitch::On);
    EXPECT_EQ(signedCount, 16);
    EXPECT_EQ(f.transactions.size() - before, 16u);
    EXPECT_EQ(Digest(SerializeFranchise(f)), 0x7f631c2528c00214ull);
    EXPECT_EQ(Digest(LogText(f)), 0x975e67f6648996e9ull);
}
