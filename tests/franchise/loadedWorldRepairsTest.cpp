// The repairs of a franchise world opened from a save: draft rights that
// lead nowhere and the counts of what each step changed.
#include <gtest/gtest.h>

#include "franchise/affiliations.h"
#include "franchise/franchise.h"
#include "franchise/leagueWorld.h"
#include "franchise/loadedWorldRepairs.h"
#include "league/rosterGenerator.h"

namespace {

// The generated roster is converted to the franchise's own form, so the repairs run on filled
// lists. The tests index main skaters 0 to 2 and therefore need at least three of them.
FranchiseRoster Generated(const std::string& id) {
    return FromGameRoster(GenerateRoster(id, TeamTemplate(id), 1, nullptr));
}

TEST(LoadedWorldRepairs, DraftRightsAreDroppedOrFollowTheirPlayer) {
    Franchise f;
    f.league = "TOP_LEAGUE";
    f.playerTeam = "anaheim";
    f.startYear = 2035;
    f.roster = Generated("anaheim");
    f.clubRosters["boston"] = Generated("boston");
    // The generator hands out the keys, so they are read back from the roster here and the rights
    // and the loan below can point at real players.
    const uint64_t atBoston = f.clubRosters["boston"].mainSkaters[0].player.key;
    const uint64_t onLoan = f.clubRosters["boston"].mainSkaters[1].player.key;
    FranchisePlayer old = f.clubRosters["boston"].mainSkaters[2];
    old.player.key = 777;
    old.player.age = 30;
    f.freeAgentPool.mainSkaters.push_back(old);
    // He stands on boston's roster but belongs to chicago, which is why his old right must not
    // move to boston as the one of the first player does.
    f.loans.push_back(Loan{onLoan, "chicago", "boston", 2035, 3});
    f.draftRights = {
        DraftRight{atBoston, "chicago", 2029, 12, 1},   // six years old: follows him to boston
        DraftRight{onLoan, "chicago", 2029, 13, 1},     // on loan: stays
        DraftRight{777, "chicago", 2033, 14, 2},        // not at a professional club, past 24: dropped
        DraftRight{888, "chicago", 2029, 15, 2},        // unknown and old: dropped
        DraftRight{atBoston, "detroit", 2034, 16, 2},   // young: kept as it is
    };
    const auto [dropped, moved] = CleanDraftRights(f, SeasonYear(f));
    EXPECT_EQ(dropped, 2);
    EXPECT_EQ(moved, 1);
    // The survivors keep their order: the first, second and fifth records end up at indices 0, 1
    // and 2.
    ASSERT_EQ(f.draftRights.size(), 3u);
    EXPECT_EQ(f.draftRights[0].holder, "boston");
    EXPECT_EQ(f.draftRights[1].holder, "chicago");
    EXPECT_EQ(f.draftRights[2].holder, "detroit");
}

TEST(LoadedWorldRepairs, SharedNumbersAndLostTonesAreCounted) {
    Franchise f;
    f.league = "TOP_LEAGUE";
    f.playerTeam = "anaheim";
    f.startYear = 2035;
    f.roster = Generated("anaheim");
    f.clubRosters["boston"] = Generated("boston");
    f.clubRosters["boston"].mainSkaters[1].player.jersey = f.clubRosters["boston"].mainSkaters[0].player.jersey;
    f.roster.mainSkaters[0].player.skinTone = 9;
    const uint64_t toned = f.roster.mainSkaters[0].player.key;
    // The look-up knows a tone for one key and answers -1 for all others; the count of one below
    // shows that no other player's tone was replaced.
    const LoadedWorldRepairs done = RepairLoadedWorld(f, AffiliationMap{}, [&](uint64_t key, const std::string&) {
        return key == toned ? 3 : -1;
    });
    // One of the two boston skaters sharing a number gets a new one, and one change is enough to
    // part them. The last check asks only that the numbers differ, not which skater kept his.
    EXPECT_EQ(done.renumbered, 1);
    EXPECT_EQ(done.stillSharing, 0);
    EXPECT_EQ(done.tonesRestored, 1);
    EXPECT_EQ(f.roster.mainSkaters[0].player.skinTone, 3);
    EXPECT_NE(f.clubRosters["boston"].mainSkaters[1].player.jersey, f.clubRosters["boston"].mainSkaters[0].player.jersey);
}

}  // namespace
