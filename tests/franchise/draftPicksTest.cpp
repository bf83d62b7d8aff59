// Draft picks recorded in the franchise and the undrafted class ranks kept.
#include <gtest/gtest.h>

#include "franchise/development/draftPicks.h"
#include "franchiseTestWorld.h"

namespace {

// Applies picks and archives class ranks on a small franchise, then compares the stored rights,
// records, future picks and ranks. ApplyDraftPick writes a right and a record for the chosen key
// and uses up the matching future pick; ArchiveDraftClassRanks later reads those rights and
// records to leave the taken players out. Members are told apart by key, and the class supplies
// the name, position, league and club that a record keeps.
DraftProspect Member(uint64_t key) {
    DraftProspect d;
    d.key = key;
    d.name = "Prospect " + std::to_string(key);
    d.position = "LD";
    d.club = "barrie";
    d.league = "JUNIOR_TIER_1";
    return d;
}

// Keys run from 1, so a member's key equals his rank in the class, and 0 stays free to mean that
// nobody was chosen.
std::vector<DraftProspect> ClassOf(uint64_t n) {
    std::vector<DraftProspect> c;
    for (uint64_t k = 1; k <= n; ++k) c.push_back(Member(k));
    return c;
}

}  // namespace

TEST(DraftPicks, AppliedTwiceKeepsOneRightAndTwoRecords) {
    Franchise f = testworld::World();
    const std::vector<DraftProspect> c = ClassOf(3);
    const DraftPick pick{2, 40, "detroit", "boston", 2};
    ApplyDraftPick(f, pick, c, 2030);
    // The same key is picked again by another owner: the right moves from boston to chicago with
    // the new round and number, while the history keeps both picks.
    ApplyDraftPick(f, DraftPick{3, 70, "detroit", "chicago", 2}, c, 2030);
    ASSERT_EQ(f.draftRights.size(), 1u);
    EXPECT_EQ(f.draftRights[0], (DraftRight{2, "chicago", 2030, 70, 3}));
    ASSERT_EQ(f.draftPicks.size(), 2u);
    EXPECT_EQ(f.draftPicks[0], (DraftRecord{2030, 2, 40, "boston", 2, "Prospect 2", "LD", "JUNIOR_TIER_1", "barrie"}));
    EXPECT_EQ(f.draftPicks[1].club, "chicago");
}

TEST(DraftPicks, KeyZeroChangesNothingAndAnUnknownKeyGetsBareRecords) {
    Franchise f = testworld::World();
    f.futurePicks.push_back(FuturePick{2030, 1, "detroit", "boston", true});
    // A pick with key 0 returns before anything is touched, so even the matching future pick stays
    // available.
    ApplyDraftPick(f, DraftPick{1, 1, "detroit", "boston", 0}, ClassOf(2), 2030);
    EXPECT_TRUE(f.draftRights.empty());
    EXPECT_TRUE(f.draftPicks.empty());
    EXPECT_TRUE(f.futurePicks[0].available);

    // Key 99 is not in the class of two, so the record's descriptive fields stay empty, but boston
    // still gets the right.
    ApplyDraftPick(f, DraftPick{1, 1, "detroit", "boston", 99}, ClassOf(2), 2030);
    ASSERT_EQ(f.draftPicks.size(), 1u);
    EXPECT_EQ(f.draftPicks[0], (DraftRecord{2030, 1, 1, "boston", 99, "", "", "", ""}));
    EXPECT_EQ(f.draftRights.at(0).holder, "boston");
}

TEST(DraftPicks, UsesTheFirstMatchingFuturePickOnly) {
    Franchise f = testworld::World();
    // Only the entry at index 3 agrees in year, round and both clubs; each of the others differs
    // in exactly one of these.
    f.futurePicks = {{2031, 1, "detroit", "boston", true},
                     {2030, 2, "detroit", "boston", true},
                     {2030, 1, "chicago", "boston", true},
                     {2030, 1, "detroit", "boston", true},
                     {2030, 1, "detroit", "dallas", true}};
    ApplyDraftPick(f, DraftPick{1, 5, "detroit", "boston", 1}, ClassOf(1), 2030);
    const bool expected[] = {true, true, true, false, true};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(f.futurePicks[i].available, expected[i]) << i;
}

TEST(DraftPicks, RanksKeptWithinTheDraftSlotsOfTheRealTable) {
    struct Case {
        const char* league;
        int32_t slots;
    };
    for (const Case& c : {Case{"TOP_LEAGUE", 7 * 34}, Case{"FARM_LEAGUE_TIER_1", 7 * 34},
                          Case{"WOMEN_TOP_LEAGUE", 6 * 16}, Case{"WOMEN_EURO", 6 * 16}}) {
        Franchise f = testworld::World();
        f.league = c.league;
        // The rows of 2029 and 2031 must survive in their order, and the 2030 row must give way to
        // the new ranks.
        f.draftRanks = {{2029, 1, 500, "Old"}, {2030, 1, 501, "Stale"}, {2031, 4, 502, "Later"}};
        f.draftRights.push_back(DraftRight{2, "boston", 2030, 1, 1});
        f.draftPicks.push_back(DraftRecord{2030, 1, 2, "boston", 3, "", "", "", ""});
        // With 300 members the class is longer than either limit, 238 or 96, so the cut is put to
        // the test.
        const std::vector<DraftProspect> members = ClassOf(300);
        ArchiveDraftClassRanks(f, members, 2030);
        ArchiveDraftClassRanks(f, members, 2030);  // a second run replaces the year
        // Two rows of other years, plus one per slot, less the two members who are taken. Ranks
        // are not renumbered and nobody moves up from beyond the limit, so the last one is still
        // the slot count.
        ASSERT_EQ(f.draftRanks.size(), 2u + static_cast<size_t>(c.slots) - 2u) << c.league;
        EXPECT_EQ(f.draftRanks[0].name, "Old");
        EXPECT_EQ(f.draftRanks[1].name, "Later");
        EXPECT_EQ(f.draftRanks[2], (DraftRankRecord{2030, 1, 1, "Prospect 1"}));
        EXPECT_EQ(f.draftRanks[3].rank, 4) << "ranks 2 and 3 were drafted or hold rights";
        EXPECT_EQ(f.draftRanks.back().rank, c.slots);
    }
}

TEST(DraftPicks, EmptyClassClearsTheYear) {
    Franchise f = testworld::World();
    f.draftRanks = {{2030, 1, 501, "Stale"}};
    // An empty class still removes the year's old rows, as the clearing does not depend on there
    // being new ones.
    ArchiveDraftClassRanks(f, {}, 2030);
    EXPECT_TRUE(f.draftRanks.empty());
}
