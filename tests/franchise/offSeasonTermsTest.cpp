// The terms of deals struck at the year end, after the count-down: a player
// signed for N years in the off-season before season Y plays Y to Y + N - 1
// (the last season his card's THRU shows) and is counted so at the next year
// end.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "franchise/franchiseContracts.h"
#include "franchise/rosterWalk.h"
#include "franchise/yearRunner.h"
#include "upkeepWorld.h"

namespace {

struct Agreed {
    int32_t id = 0;
    int32_t years = 0;
    int32_t type = 0;
};

// The contracts of every club numbered from `firstId` on, by player key.
std::map<uint64_t, Agreed> ContractsFrom(Franchise& f, int32_t firstId) {
    std::map<uint64_t, Agreed> out;
    ForEachRoster(f, [&](const std::string&, const FranchiseRoster& roster) {
        ForEachEntry(roster, [&](const auto& e) {
            if (e.contract.id >= firstId) out[e.player.key] = {e.contract.id, e.contract.years, e.contract.type};
        });
    });
    return out;
}

// Counts the contracts that fail a check and names the first few.
struct Misses {
    int count = 0;
    std::string first;

    void Note(bool ok, uint64_t key, const Contract& c) {
        if (ok) return;
        if (++count <= 3)
            first += std::to_string(key) + ": " + std::to_string(c.years) + " yrs " + std::to_string(c.firstSeason) +
                     "-" + std::to_string(c.lastSeason) + "; ";
    }
};

}  // namespace

TEST(OffSeasonTerms, DealsOfTheYearEndRunFromTheNextSeasonAndAreCountedFromThere) {
    upkeep::PlayedRun played(3);
    Franchise& f = played.franchise;
    SeasonRun& run = played.run;
    const int32_t ending = SeasonYear(f);
    const int32_t firstId = f.nextContractId;

    // The year end as the hub takes it, its moves kept to tell the market's
    // signings from the renewals.
    HoldOwedDraft(f, f.season.standings, {}, run.clubs);
    const PreparedOffSeason prepared = PrepareYearEnd(f, run, {});
    CompleteYearEnd(f, prepared, {}, {});
    std::map<int32_t, TransactionType> how;
    for (const Transaction& t : f.transactions)
        if (t.contractId > 0) how[t.contractId] = t.type;
    StartNextYear(f, run.clubs);
    ResetSeasonRun(run);
    const int32_t next = SeasonYear(f);
    ASSERT_EQ(next, ending + 1);

    const std::map<uint64_t, Agreed> agreed = ContractsFrom(f, firstId);
    int signings = 0;
    int multiYear = 0;
    Misses stamped;
    for (const auto& [key, deal] : agreed) {
        const Contract* c = FindContract(f, key);
        ASSERT_NE(c, nullptr);
        stamped.Note(c->firstSeason == next && c->lastSeason == next + c->years - 1, key, *c);
        const auto it = how.find(deal.id);
        if (it != how.end() && it->second == TransactionType::FreeAgent) ++signings;
        if (deal.years > 1) ++multiYear;
    }
    EXPECT_EQ(stamped.count, 0) << "of " << agreed.size() << " for " << next << ": " << stamped.first;
    // The market signs players, not only the clubs' renewals.
    EXPECT_GT(signings, 20);
    EXPECT_GT(multiYear, 10);

    // The next year end counts their first season: a year less, the same
    // last season, and the one-year deals end.
    PlayRegularSeason(f, run, 3);
    AdvanceFranchiseYearHeadless(f, run);
    ASSERT_EQ(SeasonYear(f), next + 1);
    int kept = 0;
    Misses counted;
    for (const auto& [key, deal] : agreed) {
        const Contract* c = FindContract(f, key);
        if (c == nullptr || c->id != deal.id) continue;
        if (deal.years == 1) {
            counted.Note(false, key, *c);  // a one-season deal must have ended
            continue;
        }
        ++kept;
        counted.Note(c->years == deal.years - 1 && c->lastSeason == next + deal.years - 1 &&
                         c->lastSeason == SeasonYear(f) + c->years - 1,
                     key, *c);
    }
    EXPECT_EQ(counted.count, 0) << "of " << kept << " in " << SeasonYear(f) << ": " << counted.first;
    EXPECT_GT(kept, 10);
}
