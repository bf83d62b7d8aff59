// Stamping roster players into the on-ice slots of a built match: form, the
// hot group, the late-game boost, star tiers by league, skin tones, bodies,
// energy and the computer tuning.
#include <gtest/gtest.h>

#include "league/skinTones.h"
#include "matchFixture.h"
#include "match/rinkModelSkaters.h"

namespace {

using matchfixture::MatchTest;

// Makes a centre with an id of the test's choosing, so the id in the slot shows who was stamped
// there.
Player Rated(int id, int rating) { return simfixture::MakeSkater(id, LineupRole::Center, rating); }

// Slots 0 to 2 hold the first line and slots 3 and 4 the first pair, on both sides. In a calm
// match the ratings arrive exactly as the roster has them.
TEST_F(MatchTest, LineupsPutTheFirstLineAndPairOnTheIce) {
    const auto m = Build(CalmConfig());
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(m->world.skaters.home[k].playerId, home_.lines[0][static_cast<std::size_t>(k)].id);
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(m->world.skaters.away[3 + k].playerId, away_.pairs[0][static_cast<std::size_t>(k)].id);
    EXPECT_EQ(m->world.skaters.home[4].position, static_cast<int>(LineupRole::RightDefence));
    EXPECT_EQ(m->world.skaters.home[0].ratings, home_.lines[0][0].ratings);
}

TEST_F(MatchTest, FormAndHotGroupReachTheStampedRatings) {
    ExhibitionConfig cfg = CalmConfig();
    const auto m = Build(cfg);
    // The streaks are replaced after Build, so they count only for players stamped from here on.
    // Player 77 has good form and is in the hot group, which takes his Offense from 50 to 56 and
    // his Speed to 54; player 78 has poor form, and his Speed of 5 drops to 1.
    m->setup.homeStreaks.players = {PlayerForm{77, FormLine{1, 1, 5, 6, 2, 4, 2}},
                                    PlayerForm{78, FormLine{-2, 0, 5, 0, -5, 0, 0}}};
    m->setup.homeStreaks.hotGroup = {77};
    rink::StampSkater(*m, true, 2, Rated(77, 50));
    EXPECT_EQ(m->world.skaters.home[2].ratings.Offense, 56);
    EXPECT_EQ(m->world.skaters.home[2].ratings.Speed, 54);
    EXPECT_EQ(m->world.skaters.home[2].playerId, 77);
    rink::StampSkater(*m, true, 3, Rated(78, 5));
    EXPECT_EQ(m->world.skaters.home[3].ratings.Speed, 1);
    // The away side's form is its own.
    rink::StampSkater(*m, false, 2, Rated(77, 50));
    // The same player id without a form entry on the away side keeps his plain 50, so form is
    // looked up by side and not by id alone.
    EXPECT_EQ(m->world.skaters.away[2].ratings.Offense, 50);
}

// The tier depends on the league as well as the rating: 81 earns tier 1 with carolina but tier 2
// with athens. In the top league 82 is enough for tier 2 and 77 earns none. A club that cannot be
// found still gets a tier, 1 for a rating of 80.
TEST_F(MatchTest, StarTierByTheLeagueOfTheSidesClub) {
    struct Case {
        const char* homeId;
        int rating;
        int tier;
    };
    // carolina plays the top league; athens a fourth-tier farm league.
    const Case cases[] = {{"carolina", 77, 0}, {"carolina", 81, 1}, {"carolina", 82, 2},
                          {"athens", 81, 2},   {"athens", 48, 1},   {"no_such_club", 80, 1}};
    for (const Case& c : cases) {
        ExhibitionConfig cfg = CalmConfig();
        cfg.homeId = c.homeId;
        const auto m = Build(cfg);
        rink::StampSkater(*m, true, 1, Rated(500, c.rating));
        EXPECT_EQ(m->world.skaters.home[1].starTier, c.tier) << c.homeId << " " << c.rating;
    }
    // Without a configured id the roster's club decides.
    Roster athens = away_;
    // The copy differs from the away roster only in its club. The config keeps a pointer to it, so
    // it has to stay alive while the match is built. Tier 2 at 81 shows that athens was used, as
    // the top league would give 1.
    athens.teamId = "athens";
    ExhibitionConfig cfg = CalmConfig();
    cfg.suppliedAwayRoster = &athens;
    const auto m = Build(cfg);
    rink::StampSkater(*m, false, 1, Rated(500, 81));
    EXPECT_EQ(m->world.skaters.away[1].starTier, 2);
}

TEST_F(MatchTest, ClutchBoostLateInTheGameOnly) {
    ExhibitionConfig cfg = CalmConfig();
    cfg.league = "TOP_LEAGUE";
    const auto m = Build(cfg);
    rink::StampSkater(*m, true, 1, Rated(600, 80));
    EXPECT_EQ(m->world.skaters.home[1].ratings.Speed, 80);  // first period
    // The clock is changed by hand, and the boost shows only after the player is stamped again.
    // With home ahead 3-1 in the third period his Speed goes from 80 to 84, while Endurance is
    // left out of the boost.
    m->world.clock.period = 3;
    m->world.clock.homeScore = 3;
    m->world.clock.awayScore = 1;
    rink::StampSkater(*m, true, 1, Rated(600, 80));
    EXPECT_EQ(m->world.skaters.home[1].ratings.Speed, 84);
    EXPECT_EQ(m->world.skaters.home[1].ratings.Endurance, 80);
    // The mean before the boost sets the star tier.
    EXPECT_EQ(m->world.skaters.home[1].starTier, 1);
    rink::StampSkater(*m, false, 1, Rated(601, 80));
    EXPECT_EQ(m->world.skaters.away[1].ratings.Speed, 80);  // trailing side
    // The score is still 3-1, so the away side is behind as before, yet in the fourth period it is
    // boosted too. A rating of 82 gains 7 points, where 80 gained 4 in the third period.
    m->world.clock.period = 4;
    rink::StampSkater(*m, false, 1, Rated(601, 82));
    EXPECT_EQ(m->world.skaters.away[1].ratings.Speed, 89);  // overtime, above the high mark
}

TEST_F(MatchTest, SkinToneBodyAndEnergyOfAStampedSkater) {
    const auto m = Build(CalmConfig());
    Player p = Rated(700, 60);
    p.skinTone = 3;
    p.height = 70;
    p.weight = 210;
    rink::StampSkater(*m, true, 0, p);
    EXPECT_EQ(m->world.skaters.home[0].skinTone, 3);
    EXPECT_EQ(m->world.skaters.home[0].bodyType, 5);
    EXPECT_FLOAT_EQ(m->world.skaters.home[0].energy, 1.0f);
    EXPECT_TRUE(m->world.skaters.energyMemory.empty());  // nothing is inserted

    // A tone of -1 means that none is set, and the tone then comes from the nationality and the
    // key. An explicit value, such as the 3 above, is used as it is.
    p.skinTone = -1;
    p.nationality = Nationality::FIN;
    p.key = 0x1234567890ull;
    // Energy is remembered by player id, so player 700 returns with the 0.4 he left with, while a
    // player with no entry starts at 1.0. The bursting flag belongs to the slot's earlier state
    // and must be cleared by the stamp.
    m->world.skaters.energyMemory[700] = 0.4f;
    m->world.skaters.home[0].bursting = true;
    rink::StampSkater(*m, true, 0, p);
    EXPECT_EQ(m->world.skaters.home[0].skinTone, ToneFromNationality(Nationality::FIN, 0x1234567890ull));
    EXPECT_FLOAT_EQ(m->world.skaters.home[0].energy, 0.4f);
    EXPECT_FALSE(m->world.skaters.home[0].bursting);
    rink::StampSkater(*m, false, 0, p);
    // The tone depends on the player and not on the side or slot, so he looks the same wherever he
    // is stamped.
    EXPECT_EQ(m->world.skaters.away[0].skinTone, m->world.skaters.home[0].skinTone);
}

TEST_F(MatchTest, ComputerSidesUseTheDifficultyBases) {
    GameSettings().difficulty = 0;
    ExhibitionConfig cfg = CalmConfig();
    cfg.awayControl = "CPU";
    const auto m = Build(cfg);
    rink::StampSkater(*m, false, 1, Rated(800, 50));
    rink::StampSkater(*m, true, 1, Rated(801, 50));
    // A rating of 50 makes each factor exactly 1, since 0.85 + 0.15 and 1.1 - 0.1 both give it.
    // The results are therefore the plain bases: 110 and 16 for the computer's side at difficulty
    // 0, and 150 and 70 for the other side.
    EXPECT_FLOAT_EQ(m->world.skaters.away[1].shotReach, 110.0f * (0.85f + 0.3f * 0.5f));
    EXPECT_FLOAT_EQ(m->world.skaters.away[1].pokeReach, 16.0f * (0.85f + 0.3f * 0.5f));
    EXPECT_FLOAT_EQ(m->world.skaters.home[1].shotReach, 150.0f * (0.85f + 0.3f * 0.5f));
    EXPECT_FLOAT_EQ(m->world.skaters.home[1].reactionTime, 70.0f * (1.1f - 0.2f * 0.5f));
}

TEST_F(MatchTest, DebugStampingLogsTheIdentityLine) {
    const auto m = Build(CalmConfig(), RinkType::NorthAmerican, {}, true);
    // The fractions show that the log cuts positions to whole numbers: 123.9 is written as 123,
    // not 124.
    m->world.skaters.home[4].pos = {123.9f, 456.2f};
    // Building the match stamps the lineups and logs them under the debug flag, so the log is
    // emptied to leave only the stamp that follows.
    captured_.clear();
    rink::StampSkater(*m, true, 4, Rated(900, 60));
    EXPECT_EQ(Logged("IDENT slot=4 home old=" + std::to_string(home_.pairs[0][1].id) +
                     " new=900 pos=123,456 carrier=-1 poss=0"),
              1);
    // This build stamps its lineups as well, so finding no line proves that a match without the
    // flag stays silent.
    const auto quiet = Build(CalmConfig());
    EXPECT_EQ(Logged("IDENT"), 0);
}

// The values 5 and -1 lie just outside the valid slots 0 to 4. Each is logged and refused, since
// writing there would go past the array.
TEST_F(MatchTest, StampingOutsideTheFiveSlotsIsRefused) {
    const auto m = Build(CalmConfig());
    captured_.clear();
    rink::StampSkater(*m, true, 5, Rated(901, 60));
    rink::StampSkater(*m, false, -1, Rated(902, 60));
    EXPECT_EQ(Logged("no on-ice slot"), 2);
}

}  // namespace
