// The form a season game hands the match: graded entries kept, a neutral
// one for every other dressed player.
#include <gtest/gtest.h>

#include "franchise/season/teamForm.h"
#include "league/roster.h"
#include "league/rosterGenerator.h"
#include "match/seasonForm.h"

namespace {

Roster DressedRoster() { return GenerateRoster("boston", TeamTemplate("boston"), 1, nullptr); }

}  // namespace

// A season game hands the match a neutral entry for every dressed player the
// season has not graded yet, so the match synthesises no streak for him: on
// the first day nobody arrives hot or cold; a graded streak stays.
TEST(SeasonGameForm, TheUngradedArriveNeutralAndTheMatchGivesThemNoStreak) {
    const Roster roster = DressedRoster();
    const std::vector<SeasonFormEntry> none = SeasonGameForm({}, roster);
    EXPECT_EQ(none.size(), 12u + 6u + 2u);
    for (uint32_t seed : {1u, 77u, 0xDEADBEEFu}) {
        const RosterStreaks first = BlendStreaks(roster, none, seed);
        EXPECT_TRUE(first.players.empty()) << seed;
        EXPECT_EQ(first.hotPlayerId, -1);
        EXPECT_EQ(first.coldPlayerId, -1);
        EXPECT_FALSE(BlendStreaks(roster, {}, seed).players.empty()) << "an exhibition still synthesises";
    }

    const Player& centre = roster.lines[0][1];
    SeasonFormEntry hot;
    hot.number = centre.jersey;
    hot.name = centre.name;
    hot.form.grade = 2;
    hot.form.games = 5;
    hot.form.points = 8;
    const std::vector<SeasonFormEntry> graded = SeasonGameForm({hot}, roster);
    ASSERT_EQ(graded.size(), none.size()) << "no second entry for the graded player";
    EXPECT_EQ(graded.front(), hot);
    const RosterStreaks streaks = BlendStreaks(roster, graded, 5u);
    ASSERT_EQ(streaks.players.size(), 1u);
    EXPECT_EQ(streaks.players[0].playerId, centre.id);
    EXPECT_EQ(streaks.hotPlayerId, centre.id);
}
