// The picks of drafts still to be held: the draft a pick is named by, the
// first pick year still open, and a save holding picks of drafts already held
// reading back without them.
#include "franchise/futurePicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "franchise/franchise.h"
#include "franchise/save/franchiseFile.h"
#include "franchiseWorldFixture.h"

namespace {

// Looks at the year alone, so one pick of that draft is enough, whichever club holds it; an empty
// list gives false.
bool HoldsPickOf(const Franchise& f, int32_t year) {
    return std::any_of(f.futurePicks.begin(), f.futurePicks.end(), [&](const FuturePick& p) { return p.year == year; });
}

}  // namespace

TEST(FuturePicks, APickIsNamedByTheDraftThatEndsItsSeason) {
    // A season starting in 2027 has its draft in 2028. The second check covers the top of the
    // range, where adding one would overflow.
    EXPECT_EQ(PickDraftYear(2027), 2028);
    EXPECT_EQ(PickDraftYear(INT32_MAX), INT32_MAX);
}

TEST(FuturePicks, ThisSeasonsPicksAreOpenUntilItsDraftIsHeld) {
    Franchise f;
    f.startYear = 2027;
    // Start year 2027 with season index 1 makes 2028 the current season, and with no draft
    // recorded its own picks are the first open ones.
    f.seasonIndex = 1;
    EXPECT_EQ(FirstUndraftedPickYear(f), 2028);
    f.draftPicks.push_back(DraftRecord{2027, 1, 1, "boston", 5, "Last year's", {}, {}, {}});
    EXPECT_EQ(FirstUndraftedPickYear(f), 2028) << "last season's draft";
    // No draft record of 2028 exists here, so the right alone has to prove that the draft was
    // held.
    f.draftRights.push_back(DraftRight{6, "boston", 2028, 3, 1});
    EXPECT_EQ(FirstUndraftedPickYear(f), 2029) << "a drafted player's right of this year";
    // The season index is still 1, so a plain sum would already run past the int range.
    f.startYear = INT32_MAX;
    EXPECT_EQ(FirstUndraftedPickYear(f), INT32_MAX) << "a damaged year stops at the int range";
}

TEST(FuturePicks, ASaveHoldingPicksOfDraftsAlreadyHeldReadsWithoutThem) {
    Franchise world = fixture::SmallWorld();
    const int32_t year = SeasonYear(world);
    // Records and rights both mark a draft as held, so this season's records and all rights must
    // go before its picks count as open.
    world.draftPicks.erase(std::remove_if(world.draftPicks.begin(), world.draftPicks.end(),
                                          [&](const DraftRecord& r) { return r.year == year; }),
                           world.draftPicks.end());
    world.draftRights.clear();
    const std::string club = world.playerTeam;
    world.futurePicks.push_back(FuturePick{year - 1, 1, club, club, true});
    world.futurePicks.push_back(FuturePick{year, 2, club, club, true});
    world.futurePicks.push_back(FuturePick{year + 1, 3, club, club, true});

    Franchise before;
    ASSERT_TRUE(ParseFranchise(SerializeFranchise(world), before));
    EXPECT_FALSE(HoldsPickOf(before, year - 1)) << "last season's draft is held";
    EXPECT_TRUE(HoldsPickOf(before, year));
    EXPECT_TRUE(HoldsPickOf(before, year + 1));

    // The same world is saved again with one record added, so that record alone accounts for the
    // different result.
    world.draftPicks.push_back(DraftRecord{year, 1, 1, club, 5, "Drafted", {}, {}, {}});
    Franchise after;
    ASSERT_TRUE(ParseFranchise(SerializeFranchise(world), after));
    EXPECT_FALSE(HoldsPickOf(after, year)) << "this season's draft is held";
    EXPECT_TRUE(HoldsPickOf(after, year + 1));
}

TEST(FuturePicks, ASaveHoldingOnlyPicksOfHeldDraftsGetsThisSeasonsPicksAndKeepsThem) {
    // Such a save once read with no pick at all and gained a fresh set on the
    // next load: its text changed from one load to the next.
    Franchise world = fixture::SmallWorld();
    const int32_t year = SeasonYear(world);
    // With no records or rights left, the old pick can be dropped only because its year lies
    // before the current season.
    world.draftPicks.clear();
    world.draftRights.clear();
    const std::string club = world.playerTeam;
    world.futurePicks.clear();
    world.futurePicks.push_back(FuturePick{year - 3, 1, club, club, true});

    Franchise once;
    ASSERT_TRUE(ParseFranchise(SerializeFranchise(world), once));
    EXPECT_FALSE(HoldsPickOf(once, year - 3));
    EXPECT_TRUE(HoldsPickOf(once, year)) << "a franchise with no pick still to use is given its own";
    EXPECT_TRUE(HoldsPickOf(once, year + 3));

    Franchise twice;
    ASSERT_TRUE(ParseFranchise(SerializeFranchise(once), twice));
    // Comparing the saved texts catches a change in any saved field, not just in the picks.
    EXPECT_EQ(SerializeFranchise(twice), SerializeFranchise(once));
}
