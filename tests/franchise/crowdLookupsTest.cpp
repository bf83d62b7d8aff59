// The look-ups a run of crowd relief keeps: after each of its kinds of move
// they answer as a fresh walk of the world would.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "franchise/development/loans.h"
#include "franchise/franchise.h"
#include "franchise/market/crowdLookups.h"
#include "franchise/market/releases.h"
#include "franchise/market/tradeExecution.h"
#include "franchise/rosterWalk.h"
#include "franchise/salaryCap.h"
#include "marketTestWorld.h"

using markettest::Aged;
using markettest::kYear;
using markettest::Paid;

namespace {

constexpr uint64_t kTwiceWithHurtCopy = 500;  // boston's main list, and a hurt copy on its scratched list
constexpr uint64_t kBuriedCopyTraded = 600;   // boston's, with a copy on abbotsford whose rights boston holds
constexpr uint64_t kBuriedCopyReleased = 700;
constexpr uint64_t kOnlyEntry = 800;

// boston (top) with a crowd of healthy skaters; calgary (top) with open
// seats; abbotsford (boston's farm club) holding copies of two boston keys,
// paid above the buried allowance, their rights boston's; moscow in Europe.
Franchise World() {
    Franchise f = markettest::MarketWorld();
    FranchiseRoster& boston = f.clubRosters["boston"];
    for (uint64_t key = 100; key < 124; ++key) {
        FranchisePlayer p = Aged(key, 26, key % 3 == 0 ? LineupRole::LeftDefence : LineupRole::Center, 55);
        p.contract = Paid(static_cast<int32_t>(key), 800);
        boston.mainSkaters.push_back(p);
    }
    for (uint64_t key : {kTwiceWithHurtCopy, kBuriedCopyTraded, kBuriedCopyReleased, kOnlyEntry}) {
        FranchisePlayer p = Aged(key, 26, LineupRole::Center, 50);
        p.contract = Paid(static_cast<int32_t>(key), 800);
        boston.mainSkaters.push_back(p);
    }
    FranchisePlayer hurt = Aged(kTwiceWithHurtCopy, 26, LineupRole::Center, 50);
    hurt.injury = testworld::Hurt(9);
    boston.scratchedSkaters.push_back(hurt);
    FranchiseRoster& farm = f.clubRosters["abbotsford"];
    for (uint64_t key : {kBuriedCopyTraded, kBuriedCopyReleased}) {
        FranchisePlayer copy = Aged(key, 26, LineupRole::Center, 50);
        copy.contract = Paid(static_cast<int32_t>(key + 1), 2600);
        farm.mainSkaters.push_back(copy);
        f.draftRights.push_back(DraftRight{key, "boston", 0, 0, 0});
    }
    FranchiseRoster& calgary = f.clubRosters["calgary"];
    calgary.mainSkaters = {Aged(300, 27), Aged(301, 27)};
    calgary.mainGoalies = {markettest::AgedGoalie(302, 28)};
    f.futurePicks.push_back(FuturePick{kYear + 1, 5, "calgary", "calgary", true});
    return f;
}

// The kept answers against those of a fresh look at the world.
void ExpectFresh(const Franchise& f, CrowdLookups& kept, const std::string& step) {
    EXPECT_EQ(kept.Injured(), InjuredAnywhereKeys(f)) << step;
    CrowdLookups fresh(f);
    std::set<uint64_t> keys;
    ForEachRoster(f, [&](const std::string&, const FranchiseRoster& r) {
        ForEachEntry(r, [&](const auto& entry) { keys.insert(entry.player.key); });
    });
    for (const Loan& loan : f.loans) keys.insert(loan.playerKey);
    for (uint64_t key : keys) EXPECT_EQ(kept.OnLoan(key), fresh.OnLoan(key)) << step << " key " << key;
    for (const auto& [club, roster] : f.clubRosters) {
        EXPECT_EQ(kept.Buried().For(club), BuriedMinors(f).For(club)) << step << " " << club;
        EXPECT_EQ(CapRoomFor(f, club, CapSwitch::On, kept.Buried()), CapRoomFor(f, club, CapSwitch::On))
            << step << " " << club;
    }
}

}  // namespace

TEST(CrowdLookups, KeptAnswersFollowEveryKindOfCrowdMove) {
    struct Move {
        const char* name;
        uint64_t key;
        std::function<std::string(Franchise&)> make;  // the club he went to; "" for the pool
    };
    const std::vector<Move> moves = {
        // His hurt copy is now boston's first entry of him: he stands injured.
        {"loan of a key with a hurt copy", kTwiceWithHurtCopy,
         [](Franchise& f) {
             EXPECT_TRUE(LoanCrowdSurplusToEuro(f, "boston", kTwiceWithHurtCopy, kYear, 4, CapSwitch::On));
             return f.loans.back().borrower;
         }},
        // His rights go to calgary, and the farm copy's buried pay with them.
        {"trade for a pick", kBuriedCopyTraded,
         [](Franchise& f) {
             TradeProposal p;
             p.firstClub = "boston";
             p.secondClub = "calgary";
             p.firstGives.push_back(TradeAsset{0, kBuriedCopyTraded, {}, 0, 0});
             p.secondGives.push_back(TradeAsset{1, 0, "calgary", kYear + 1, 5});
             p.seasonYear = kYear;
             p.day = 4;
             EXPECT_TRUE(ExecuteTrade(f, p, true, CapSwitch::On).ok);
             return std::string("calgary");
         }},
        // Released, his rights are given up: boston no longer pays the farm copy.
        {"release of a buried player's key", kBuriedCopyReleased,
         [](Franchise& f) {
             EXPECT_TRUE(ReleaseCrowdSurplus(f, "boston", kBuriedCopyReleased, kYear, 4));
             return std::string();
         }},
        {"loan of a key of one entry", kOnlyEntry,
         [](Franchise& f) {
             EXPECT_TRUE(LoanCrowdSurplusToEuro(f, "boston", kOnlyEntry, kYear, 4, CapSwitch::On));
             return f.loans.back().borrower;
         }},
    };
    Franchise f = World();
    CrowdLookups kept(f);
    ExpectFresh(f, kept, "before any move");
    const int64_t bostonBuried = kept.Buried().For("boston");
    ASSERT_GT(bostonBuried, 0);
    for (const Move& move : moves) {
        const std::string to = move.make(f);
        kept.Moved(move.key, "boston", to);
        ExpectFresh(f, kept, move.name);
    }
    // The moves did change what the look-ups answer.
    EXPECT_TRUE(std::binary_search(kept.Injured().begin(), kept.Injured().end(), kTwiceWithHurtCopy));
    EXPECT_TRUE(kept.OnLoan(kOnlyEntry));
    EXPECT_EQ(kept.Buried().For("boston"), 0);
    EXPECT_GT(kept.Buried().For("calgary"), 0);
}

TEST(CrowdLookups, AKeyHurtSomewhereIsWalkedAgainAfterItMoves) {
    // The hurt copy stands first on the farm club; his healthy boston entry
    // leaves for Europe. Whether he still stands hurt is the walk's to say.
    Franchise f = World();
    FranchisePlayer hurt = Aged(kOnlyEntry, 26, LineupRole::Center, 50);
    hurt.injury = testworld::Hurt(4);
    f.clubRosters["abbotsford"].mainSkaters.push_back(hurt);
    CrowdLookups kept(f);
    ASSERT_TRUE(std::binary_search(kept.Injured().begin(), kept.Injured().end(), kOnlyEntry));
    ASSERT_TRUE(LoanCrowdSurplusToEuro(f, "boston", kOnlyEntry, kYear, 4, CapSwitch::On));
    kept.Moved(kOnlyEntry, "boston", f.loans.back().borrower);
    ExpectFresh(f, kept, "loan of a key hurt elsewhere");
}
