// The recruiting screen's model: the open slots, the pick limit, the keys
// handed back in table order, the needs line, the watermark club and the
// keys of an empty table.
#include <gtest/gtest.h>

#include "franchise/franchise.h"
#include "franchise/franchiseTestWorld.h"
#include "franchise/leagueClubs.h"
#include "league/teamRepository.h"
#include "screens/draft/recruitModel.h"
#include "support/frameButtonsSupport.h"

using testworld::ClubIn;
using testworld::Skater;

namespace {

using testsupport::Pressed;

// Every recruit is 19 and a centre, so the rating is the only thing that separates their rows
// apart from key and name.
FranchisePlayer Young(uint64_t key, int rating) {
    FranchisePlayer p = Skater(key, LineupRole::Center, rating);
    p.player.age = 19;
    p.player.name = "Young " + std::to_string(key);
    return p;
}

// A college club counting `counted` players, four pool recruits of falling
// ratings and one at a junior club.
Franchise College(int counted) {
    // A club of the college tier is used, and the league is set to match, because the model opens
    // slots only in a college league.
    Franchise f = testworld::World(ClubIn("COLLEGE_TIER_1"));
    f.league = "COLLEGE_TIER_1";
    for (int i = 0; i < counted; ++i) {
        // Every third player is a defenceman. For ten players these are the indices 0, 3, 6 and 9,
        // which gives four defencemen and six forwards. Keys from 100 up stay clear of the
        // recruits and the goalie.
        FranchisePlayer p = Skater(100 + static_cast<uint64_t>(i), i % 3 == 0 ? LineupRole::LeftDefence : LineupRole::Center);
        p.player.age = 20;
        f.roster.mainSkaters.push_back(p);
    }
    // The goalie counts towards the roster limit as well, so College(23) holds 24 players.
    f.roster.mainGoalies = {testworld::Goaltender(99)};
    // Ratings fall as keys rise, and the junior recruit is the weakest. The table therefore lists
    // keys 1 to 5 in order, and the tests can name rows by key.
    f.freeAgentPool.mainSkaters = {Young(1, 70), Young(2, 65), Young(3, 60), Young(4, 55)};
    f.clubRosters[ClubIn("JUNIOR_TIER_1")].mainSkaters = {Young(5, 50)};
    return f;
}

// Takes a pointer to one button member, so each call is a single frame with just that button
// pressed.
void Press(RecruitModel& m, bool FrameButtons::*button) { m.Handle(Pressed(button)); }

}  // namespace

// With 24 players counted and two slots open, the limit works out at 26. The third pick is refused
// without disturbing the first two, and it goes in once one of them is given up.
TEST(RecruitModel, TwoOpenSlotsRefuseAThirdPick) {
    const Franchise f = College(23);  // and a goalie: 24 counted
    RecruitModel m(f, 100);
    EXPECT_EQ(m.openSlots(), 2);
    ASSERT_EQ(m.rows().size(), 5u);
    Press(m, &FrameButtons::confirm);
    Press(m, &FrameButtons::down);
    Press(m, &FrameButtons::confirm);
    Press(m, &FrameButtons::down);
    Press(m, &FrameButtons::confirm);
    EXPECT_EQ(m.PickCount(), 2);
    EXPECT_FALSE(m.picks()[2]);
    EXPECT_NE(m.Subtitle().find("2 OF 2 SLOTS CHOSEN"), std::string::npos);
    Press(m, &FrameButtons::up);
    Press(m, &FrameButtons::confirm);  // unpicked
    Press(m, &FrameButtons::down);
    Press(m, &FrameButtons::confirm);  // now the third goes in
    EXPECT_TRUE(m.picks()[2]);
}

// A second A on the same row takes the pick back. Ten skaters and a goalie make 11, and 26 less 11
// leaves the 15 slots shown.
TEST(RecruitModel, PickingAndUnpickingGivesBackNothing) {
    const Franchise f = College(10);
    RecruitModel m(f, 100);
    Press(m, &FrameButtons::confirm);
    Press(m, &FrameButtons::confirm);
    EXPECT_EQ(m.PickCount(), 0);
    EXPECT_EQ(m.Subtitle(), "5 PROSPECTS   -   PRESTIGE 100   -   0 OF 15 SLOTS CHOSEN");
    EXPECT_TRUE(m.PickedKeys().empty());
}

// The picks are made from the bottom up, as 5, 3 and 1, and must come back as 1, 3, 5. UP on the
// first row wraps to the last, which is how the first press reaches key 5.
TEST(RecruitModel, KeysComeBackInTableOrder) {
    const Franchise f = College(10);
    RecruitModel m(f, 100);
    Press(m, &FrameButtons::up);  // the last row
    Press(m, &FrameButtons::confirm);
    Press(m, &FrameButtons::up);
    Press(m, &FrameButtons::up);
    Press(m, &FrameButtons::confirm);
    Press(m, &FrameButtons::up);
    Press(m, &FrameButtons::up);
    Press(m, &FrameButtons::confirm);
    EXPECT_EQ(m.PickedKeys(), (std::vector<uint64_t>{1, 3, 5}));
    EXPECT_TRUE(m.Handle(Pressed(&FrameButtons::back)).apply);
}

// Two different reasons for no slots: outside college there is not even a table, while a full club
// still lists the recruits but accepts no pick.
TEST(RecruitModel, NoSlotsOutsideCollegeOrInAFullOrganisation) {
    Franchise junior = College(10);
    junior.league = "JUNIOR_TIER_1";
    RecruitModel outside(junior, 100);
    EXPECT_EQ(outside.openSlots(), 0);
    EXPECT_TRUE(outside.rows().empty());
    // 26 skaters and a goalie make 27, one over the limit, so the count of open slots must stop at
    // zero and not go negative.
    const Franchise full = College(26);
    RecruitModel m(full, 100);
    EXPECT_EQ(m.openSlots(), 0);
    EXPECT_FALSE(m.rows().empty());
    Press(m, &FrameButtons::confirm);
    EXPECT_EQ(m.PickCount(), 0);
}

// Each need is a target less what the club has: 6 forwards short of 12, 4 defencemen short of 6
// and 1 goalie short of 2. The single goalie also checks the singular.
TEST(RecruitModel, NeedsLineFromTheWholeOrganisation) {
    const Franchise f = College(10);  // 6 forwards, 4 defencemen and a goalie
    RecruitModel m(f, 100);
    EXPECT_EQ(m.needsLine(), "YOUR ROSTER NEEDS: 6 FORWARDS, 2 DEFENSE, 1 GOALIE");
    EXPECT_TRUE(m.namesNeed());
}

// The cursor starts on a pool recruit, who has no club to show. UP wraps to the last row, the
// junior club's player, and his club becomes the watermark.
TEST(RecruitModel, TheWatermarkFollowsAClubRecruitOnly) {
    const Franchise f = College(10);
    RecruitModel m(f, 100);
    EXPECT_FALSE(m.CursorClub().has_value());  // a pool recruit
    Press(m, &FrameButtons::up);
    ASSERT_TRUE(m.CursorClub().has_value());
    EXPECT_EQ(*m.CursorClub(), ClubIn("JUNIOR_TIER_1"));
    EXPECT_EQ(m.rows().back().fromLabel, ClubAbbrFor(ClubIn("JUNIOR_TIER_1")));
}

// Emptying both the pool and the club rosters removes every source of recruits. Y and A must cope
// with a cursor that has no row, and B still confirms, with no keys.
TEST(RecruitModel, AnEmptyTableOnlyConfirms) {
    Franchise f = College(10);
    f.freeAgentPool.mainSkaters.clear();
    f.clubRosters.clear();
    RecruitModel m(f, 100);
    ASSERT_TRUE(m.rows().empty());
    EXPECT_FALSE(m.Handle(Pressed(&FrameButtons::y)).openCard);
    Press(m, &FrameButtons::confirm);
    EXPECT_EQ(m.PickCount(), 0);
    EXPECT_FALSE(m.CursorClub().has_value());
    EXPECT_TRUE(m.Handle(Pressed(&FrameButtons::back)).apply);
    EXPECT_TRUE(m.PickedKeys().empty());
}
