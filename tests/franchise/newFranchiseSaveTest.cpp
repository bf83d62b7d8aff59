// A new men's franchise built and seeded, stored in a slot and read back:
// every club, player, contract and right comes back as it was built.
#include <gtest/gtest.h>

#include <string>

#include "franchise/franchise.h"
#include "franchise/save/franchiseFile.h"
#include "franchise/leagueWorld.h"
#include "franchise/save/saveSlots.h"
#include "league/rosterLoader.h"
#include "saveRecordDiff.h"
#include "support/tempBase.h"

namespace {

class NewFranchiseSave : public testsupport::TempBase {};

// Serves skaters and goalies alike, since both have player, contract, preference and seasons.
// Order counts: entry i is compared with entry i.
template <class Entry>
void ExpectSameList(const std::vector<Entry>& built, const std::vector<Entry>& read, const std::string& where) {
    // A different length ends this helper only, not the calling test, so the other squads are
    // still compared.
    ASSERT_EQ(built.size(), read.size()) << where;
    for (size_t i = 0; i < built.size(); ++i) {
        EXPECT_EQ(built[i].player, read[i].player) << where << " #" << i;
        EXPECT_EQ(built[i].contract, read[i].contract) << where << " #" << i;
        EXPECT_EQ(built[i].preference, read[i].preference) << where << " #" << i;
        EXPECT_EQ(built[i].seasons, read[i].seasons) << where << " #" << i;
    }
}

// Compares all six squads, and the suffix on the club name tells which one differs: "boston FS" is
// boston's farm skaters.
void ExpectSameRoster(const FranchiseRoster& built, const FranchiseRoster& read, const std::string& club) {
    ExpectSameList(built.mainSkaters, read.mainSkaters, club + " MS");
    ExpectSameList(built.scratchedSkaters, read.scratchedSkaters, club + " BS");
    ExpectSameList(built.farmSkaters, read.farmSkaters, club + " FS");
    ExpectSameList(built.mainGoalies, read.mainGoalies, club + " MG");
    ExpectSameList(built.scratchedGoalies, read.scratchedGoalies, club + " BG");
    ExpectSameList(built.farmGoalies, read.farmGoalies, club + " FG");
}

}  // namespace

TEST_F(NewFranchiseSave, BuiltAndSeededMensFranchiseReadsBackEqualFromItsSlot) {
    Franchise built;
    built.league = "TOP_LEAGUE";
    built.playerTeam = "anaheim";
    built.startYear = 2031;
    built.slot = 3;
    // The user's squad is loaded apart from the other clubs, and the league world is then built
    // around it.
    built.roster = FromGameRoster(LoadRoster("anaheim", 1));
    BuildLeagueWorld(built, 2031);
    // Guards against a nearly empty world, which would read back equal without proving much.
    ASSERT_GT(built.clubRosters.size(), 500u);

    ASSERT_TRUE(SaveFranchiseFile(built, built.slot));
    ASSERT_TRUE(HasSavedFranchise(FranchiseSlotPath(3)));
    Franchise read;
    ASSERT_TRUE(LoadFranchiseFile(read, FranchiseSlotPath(3)));

    // The world builder leaves the picks to the new-game flow: the load seeds them.
    const Franchise expected = savediff::AsALoadGivesItBack(built);
    // 34 clubs x 7 rounds x 4 years = 952 picks, none of which were there when the franchise was
    // saved.
    EXPECT_EQ(read.futurePicks.size(), 34u * 7u * 4u);
    // The text comparison covers what a save holds; the one below compares the objects and names
    // the first field that differs.
    EXPECT_EQ(SerializeFranchise(read), SerializeFranchise(expected));
    EXPECT_TRUE(read == expected) << "first difference: " << savediff::FirstDifference(read, expected);
    // From here on the read franchise is held against built itself, not against expected, so a
    // loss that AsALoadGivesItBack shared with the load would still show.
    EXPECT_EQ(read.league, built.league);
    EXPECT_EQ(read.playerTeam, built.playerTeam);
    EXPECT_EQ(read.nextContractId, built.nextContractId);
    EXPECT_EQ(read.mintCounter, built.mintCounter);
    // Rights are compared by index below, so their order has to survive the save as well.
    ASSERT_EQ(read.draftRights.size(), built.draftRights.size());
    for (size_t i = 0; i < built.draftRights.size(); ++i) {
        EXPECT_EQ(read.draftRights[i].playerKey, built.draftRights[i].playerKey);
        EXPECT_EQ(read.draftRights[i].holder, built.draftRights[i].holder);
        EXPECT_EQ(read.draftRights[i].draftYear, built.draftRights[i].draftYear);
    }
    EXPECT_EQ(read.leagueFinances, built.leagueFinances);
    ExpectSameRoster(built.roster, read.roster, "user");
    ASSERT_EQ(read.clubRosters.size(), built.clubRosters.size());
    // Walking the built clubs is enough, because the equal sizes above rule out extra ones. The
    // count check comes first so that at() cannot throw.
    for (const auto& [club, roster] : built.clubRosters) {
        ASSERT_EQ(read.clubRosters.count(club), 1u) << club;
        ExpectSameRoster(roster, read.clubRosters.at(club), club);
    }
}
