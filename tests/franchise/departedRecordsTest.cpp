// The bookkeeping of players who left the world: what names a player keeps
// his archived contracts and college seasons, and an older save that still
// holds a departed player's lines loads and is written back without them.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "franchise/departedRecords.h"
#include "franchise/save/franchiseFile.h"
#include "franchiseTestWorld.h"

using testworld::Goaltender;
using testworld::Skater;

namespace {

constexpr uint64_t kNamed = 5;
constexpr uint64_t kGone = 9;

// Player 5 is named only where the case puts him; player 9 nowhere.
Franchise WithHistories() {
    Franchise f = testworld::World();
    Contract c;
    c.id = 3;
    c.salary = 900;
    for (uint64_t key : {kGone, kNamed, kGone, kNamed}) f.contractHistory.push_back({key, c.id++, "boston", c});
    f.collegeSeasons = {{kNamed, 2}, {kGone, 4}};
    return f;
}

}  // namespace

TEST(DepartedRecords, APlayerNamedAnywhereKeepsHisBookkeepingAndOneNamedNowhereLosesIt) {
    struct Case {
        const char* where;
        std::function<void(Franchise&)> name;
    } cases[] = {
        {"the user's club", [](Franchise& f) { f.roster.farmSkaters.push_back(Skater(kNamed)); }},
        {"a world club", [](Franchise& f) { f.clubRosters["boston"].scratchedGoalies.push_back(Goaltender(kNamed)); }},
        {"the pool", [](Franchise& f) { f.freeAgentPool.mainSkaters.push_back(Skater(kNamed)); }},
        {"a loan", [](Franchise& f) { f.loans.push_back(Loan{kNamed, "boston", "ambri", 2030, 4}); }},
        {"a waiver", [](Franchise& f) { f.waivers.push_back(PendingWaiver{kNamed, "providence", "boston", 4}); }},
        {"a right", [](Franchise& f) { f.draftRights.push_back(DraftRight{kNamed, "boston", 2029, 3, 1}); }},
        {"an offer sheet", [](Franchise& f) { f.offerSheets.emplace_back().key = kNamed; }},
        {"a qualifying offer", [](Franchise& f) { f.qualifyingOffers[kNamed] = QualifyingOffer{"boston", 1200}; }},
        {"the pool's since-map", [](Franchise& f) { f.freeAgentSince[kNamed] = 2030; }},
    };
    for (const Case& c : cases) {
        Franchise f = WithHistories();
        c.name(f);
        const DepartedRecords dropped = DropDepartedPlayersRecords(f);
        EXPECT_EQ(dropped.contracts, 2u) << c.where;
        EXPECT_EQ(dropped.collegeSeasons, 1u) << c.where;
        ASSERT_EQ(f.contractHistory.size(), 2u) << c.where;
        EXPECT_EQ(f.contractHistory[0].playerKey, kNamed) << c.where;
        EXPECT_EQ(f.contractHistory[0].contractId, 4) << c.where;  // in their old order
        EXPECT_EQ(f.contractHistory[1].contractId, 6) << c.where;
        EXPECT_EQ(f.collegeSeasons, (std::map<uint64_t, int32_t>{{kNamed, 2}})) << c.where;
    }
    Franchise nobody = WithHistories();
    const DepartedRecords all = DropDepartedPlayersRecords(nobody);
    EXPECT_EQ(all.contracts, 4u);
    EXPECT_TRUE(nobody.contractHistory.empty());
    EXPECT_TRUE(nobody.collegeSeasons.empty());
    EXPECT_EQ(DropDepartedPlayersRecords(nobody).contracts, 0u);
}

// A world's worth of keys, among them key 0 and runs that land on
// neighbouring places of a hashed table: each record is told apart exactly.
TEST(DepartedRecords, ThousandsOfNamedAndDepartedKeysAreToldApart) {
    Franchise f = testworld::World();
    Contract c;
    std::vector<int32_t> keptIds;
    for (uint64_t i = 0; i < 6000; ++i) {
        // Keys a multiple of 2^52 apart share their low bits; the odd ones are spread.
        const uint64_t key = i % 3 == 0 ? i << 52 : i * 0x9E3779B97F4A7C15ull;
        const bool named = i % 2 == 0;
        if (named) f.clubRosters["boston"].farmSkaters.push_back(Skater(key));
        c.id = static_cast<int32_t>(i);
        f.contractHistory.push_back({key, c.id, "boston", c});
        if (named) keptIds.push_back(c.id);
    }
    const DepartedRecords dropped = DropDepartedPlayersRecords(f);
    EXPECT_EQ(dropped.contracts, 3000u);
    std::vector<int32_t> ids;
    for (const ContractRecord& r : f.contractHistory) ids.push_back(r.contractId);
    EXPECT_EQ(ids, keptIds);
}

TEST(DepartedRecords, AnOlderSaveWithADepartedPlayersLinesIsWrittenBackWithoutThem) {
    Franchise f = WithHistories();
    f.clubRosters["boston"].mainSkaters.push_back(Skater(kNamed));
    const std::string older = SerializeFranchise(f);  // as a save before this change holds it
    ASSERT_NE(older.find("fcontracthist=9,"), std::string::npos);
    ASSERT_NE(older.find("fcollege=9,"), std::string::npos);
    Franchise loaded;
    ASSERT_TRUE(ParseFranchise(older, loaded));
    const std::string written = SerializeFranchise(loaded);
    EXPECT_EQ(written.find("fcontracthist=9,"), std::string::npos);
    EXPECT_EQ(written.find("fcollege=9,"), std::string::npos);
    EXPECT_NE(written.find("fcontracthist=5,4,"), std::string::npos);
    EXPECT_NE(written.find("fcontracthist=5,6,"), std::string::npos);
    EXPECT_NE(written.find("fcollege=5,2"), std::string::npos);
    Franchise again;
    ASSERT_TRUE(ParseFranchise(written, again));
    EXPECT_EQ(SerializeFranchise(again), written);
}
