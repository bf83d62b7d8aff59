// Fights: who may fight, the whistle gate by tension and enforcers, hit
// retaliation, the invitation's acceptance, the winner, the momentum drift,
// the presentation, and the resolution with its majors, servers,
// misconducts and stamina.
#include <gtest/gtest.h>

#include <algorithm>

#include "officiatingFixture.h"
#include "match/overlays/flashTexts.h"
#include "match/officiating/fightResolution.h"
#include "match/officiating/fights.h"
#include "match/rinkLifecycle.h"

namespace {

using officiating::Next;
using officiating::RollOf;
using officiating::SetRollAfter;

class Fights : public officiating::OfficiatingTest {
protected:
    // The archetype is stored in the club's roster and not on the skater on the ice, so the player
    // is looked up there by the id of the man now in the slot. If the slot changes hands later,
    // the mark stays with the player.
    static void MakeEnforcer(RinkModel& m, bool side, int slot) {
        Roster& r = side ? m.setup.homeRoster : m.setup.awayRoster;
        const int id = rink::SkatersOf(m.world, side)[slot].playerId;
        for (int i = 0; i < kRosterSkaters; ++i)
            if (SkaterAtPlace(r, i).id == id) SkaterAtPlace(r, i).archetype = Archetype::Enforcer;
    }
    // Leaves only this slot of the side eligible to fight.
    static void OnlyEligible(RinkModel& m, bool side, int slot) {
        // An injured player may not fight, so listing the other four leaves the pick a single
        // candidate. The choice is then fixed, whatever the pick's roll turns out to be.
        for (int i = 0; i < 5; ++i)
            if (i != slot)
                (side ? m.world.officiating.homeInjured : m.world.officiating.awayInjured)
                    .push_back({rink::SkatersOf(m.world, side)[i].playerId, 2, -1});
    }
};

TEST_F(Fights, HomeClubOfWomensOrCollegeLeagueNeverFights) {
    auto m = Match();
    EXPECT_TRUE(rink::FightingAllowed(*m));
    for (const char* club : {"wtl_boston", "coloradosprings"}) {
        m->setup.homeClubId = club;
        EXPECT_FALSE(rink::FightingAllowed(*m)) << club;
    }
    m->setup.homeClubId = "carolina";
    m->setup.awayClubId = "wtl_boston";  // only the home club counts
    EXPECT_TRUE(rink::FightingAllowed(*m));
    m->world.clock.rules.fighting = false;
    EXPECT_FALSE(rink::FightingAllowed(*m));
    // With the rule switched off, a direct start is refused as well, not only the question whether
    // fights are allowed.
    rink::TryStartFight(*m, 1, 1);
    EXPECT_EQ(m->world.officiating.fightPhase, FightPhase::None);
}

TEST_F(Fights, WhistleGateByTensionAndEnforcers) {
    struct Case {
        float tension;
        int enforcers;        // 0 none, 1 home only, 2 both
        int rollAt;           // which roll is set: 0 the first gate, 1 the second
        std::uint32_t roll;   // out of 10000
        const char* line;
    };
    // From tension 50 the first gate opens with a chance of 0.15, or 0.30 if one club has an
    // enforcer. Enforcers on both sides add a second gate from 60, with 0.05. Rolls such as 1499
    // and 1500 stand on either side of a chance. The logged tension is cut, not rounded: 59.9
    // reads 59.
    const Case cases[] = {
        {49.9f, 0, 0, 0, "TENSION t=49 gate=50 enforcers=0 opp=0 hot=0"},
        {50.0f, 0, 0, 1499, "TENSION t=50 gate=50 enforcers=0 opp=1 hot=1"},
        {50.0f, 0, 0, 1500, "TENSION t=50 gate=50 enforcers=0 opp=0 hot=1"},
        {50.0f, 1, 0, 2999, "TENSION t=50 gate=50 enforcers=0 opp=1 hot=1"},
        {50.0f, 1, 0, 3000, "TENSION t=50 gate=50 enforcers=0 opp=0 hot=1"},
        {60.0f, 2, 1, 499, "TENSION t=60 gate=50 enforcers=1 opp=1 hot=1"},
        {60.0f, 2, 1, 500, "TENSION t=60 gate=50 enforcers=1 opp=0 hot=1"},
        {59.9f, 2, 1, 0, "TENSION t=59 gate=50 enforcers=1 opp=0 hot=1"},
    };
    for (const Case& c : cases) {
        auto m = Match(true);
        if (c.enforcers >= 1) MakeEnforcer(*m, true, 1);
        if (c.enforcers == 2) MakeEnforcer(*m, false, 1);
        m->world.officiating.tension = c.tension;
        if (c.rollAt == 1) {
            // The first gate roll fails (0.9999) and the second is the case's.
            bool found = false;
            // A state's roll is its value above the low eight bits, modulo 10000. Each candidate
            // therefore rolls 9999 by construction, and k and b vary only what the roll does not
            // show. The bound on k keeps the upper part within 24 bits: 1676 x 10000 + 9999 =
            // 16769999, below 16777216, so the shift loses nothing.
            for (std::uint32_t k = 0; k < (1u << 24) / 10000u && !found; ++k) {
                for (std::uint32_t b = 0; b < 256u && !found; ++b) {
                    const std::uint32_t first = ((k * 10000u + 9999u) << 8) | b;
                    // The second roll follows from the first state and cannot be set
                    // independently, so candidates are tried until the successor gives the case's
                    // roll.
                    if (RollOf(Next(first)) != c.roll) continue;
                    // Storing the predecessor makes the next draw produce the state found, so the
                    // gates see exactly these two rolls.
                    m->world.rng = officiating::StepBack(first);
                    found = true;
                }
            }
            ASSERT_TRUE(found);
        } else {
            // Zero rolls are skipped, so the case's value is the very next roll.
            SetRollAfter(*m, 0, c.roll);
        }
        const std::uint32_t before = m->world.rng;
        rink::MaybePostWhistleFight(*m, m->centerX, AttackDir::Top);
        EXPECT_EQ(Logged(c.line), 1) << c.line;
        if (c.tension < 50.0f && c.enforcers == 0) {
            // Both gate rolls are taken and nothing else happens.
            EXPECT_EQ(m->world.rng, Next(Next(before)));
            EXPECT_EQ(m->world.officiating.fightPhase, FightPhase::None);
            EXPECT_TRUE(m->world.officiating.homeBox.entries.empty());
        }
    }
}

TEST_F(Fights, NoRetaliationAtTheWeakestHitAndFullBaseFromPointThreeFive) {
    auto m = Match(true);
    const std::uint32_t before = m->world.rng;
    rink::MaybeRetaliationFight(*m, true, 0.12f);
    // A hit of strength 0.12 ends the call before a roll is taken, so the random sequence stays
    // where it was and no line is logged.
    EXPECT_EQ(m->world.rng, before);
    EXPECT_EQ(Logged("RETAL"), 0);
    // Ratings of 60: will = 0.08 + 0.12 - 85 / 600, and chance = 0.5 x will.
    rink::MaybeRetaliationFight(*m, true, 0.35f);
    rink::MaybeRetaliationFight(*m, true, 0.5f);
    EXPECT_EQ(Logged("RETAL enf=0 chance=0.02 roll="), 2);
    MakeEnforcer(*m, true, 2);
    rink::MaybeRetaliationFight(*m, true, 0.5f);  // will = 0.43 + 0.12 - 85 / 600 = 0.408
    EXPECT_EQ(Logged("RETAL enf=1 chance=0.20 roll="), 1);
}

TEST_F(Fights, AcceptanceOfTheExample) {
    // The acceptance chance works out at 0.71. Rolls 7099 and 7101 leave out 7100 itself, where
    // float rounding could decide.
    for (const auto& [roll, fights] : {std::pair<std::uint32_t, bool>{7099, true}, {7101, false}}) {
        auto m = Match();
        OnlyEligible(*m, true, 2);  // slot 1 is the human's
        OnlyEligible(*m, false, 1);
        MakeEnforcer(*m, false, 1);
        m->world.skaters.away[1].ratings.Aggression = 90;
        m->world.skaters.away[1].ratings.Defense = 40;
        // A pick consumes a roll even with one candidate, so the acceptance is the third roll. A
        // change in the number of picks would have to change the 2 here.
        SetRollAfter(*m, 2, roll);  // two picks, then the acceptance
        rink::StageFight(*m, true);
        EXPECT_EQ(m->world.officiating.fightPhase, fights ? FightPhase::Fighting : FightPhase::None) << roll;
        // A declined invitation adds 5 points to the tension of 0. An accepted one adds none at
        // this moment.
        EXPECT_FLOAT_EQ(m->world.officiating.tension, fights ? 0.0f : 5.0f) << roll;
        if (fights) {
            EXPECT_EQ(m->world.officiating.fightHome, 2);
            EXPECT_EQ(m->world.officiating.fightAway, 1);
        }
    }
}

TEST_F(Fights, EqualStrengthsAndRollsGoToHome) {
    auto m = Match();
    m->world.skaters.away[1].ratings = m->world.skaters.home[1].ratings;
    m->world.skaters.away[1].energy = m->world.skaters.home[1].energy;
    std::uint32_t x = 1;
    while (RollOf(Next(Next(x))) != RollOf(Next(Next(Next(x))))) ++x;
    m->world.rng = x;
    rink::TryStartFight(*m, 1, 1);
    ASSERT_EQ(m->world.officiating.fightPhase, FightPhase::Fighting);
    EXPECT_TRUE(m->world.officiating.fightHomeWins);
    // The duration is random, so only its range is checked: at least 3 seconds and less than 8.
    EXPECT_GE(m->world.officiating.fightTimer, 3.0f);
    EXPECT_LT(m->world.officiating.fightTimer, 8.0f);
    EXPECT_TRUE(m->world.officiating.fightActive);
    EXPECT_EQ(sink_.Count(0), 1);
}

TEST_F(Fights, MomentumDriftsBackToOne) {
    auto m = Match();
    m->world.officiating.homeMomentum = 1.05f;
    m->world.officiating.awayMomentum = 0.9f;
    // Momentum moves by 0.0025 a second toward 1 from either side. In 20 seconds that is 0.05,
    // which brings 1.05 down to 1 and 0.9 only up to 0.95.
    for (int i = 0; i < 400; ++i) rink::TickFightEcosystem(*m, 0.05f);  // 20 s
    EXPECT_NEAR(m->world.officiating.homeMomentum, 1.0f, 1e-5f);
    EXPECT_NEAR(m->world.officiating.awayMomentum, 0.95f, 1e-4f);
    // These 20.2 seconds would carry 0.95 to 1.0005. Exact equality shows that the drift stops at
    // 1 instead of stepping over it and swinging about it.
    for (int i = 0; i < 404; ++i) rink::TickFightEcosystem(*m, 0.05f);  // a little past 40 s
    EXPECT_EQ(m->world.officiating.homeMomentum, 1.0f);
    EXPECT_EQ(m->world.officiating.awayMomentum, 1.0f);
}

TEST_F(Fights, TensionFallsWithTimeAndDeclinesRaiseIt) {
    auto m = Match();
    m->world.officiating.tension = 0.1f;
    rink::TickFightEcosystem(*m, 1.0f);
    // The fall ends at exactly 0 and does not turn negative.
    EXPECT_EQ(m->world.officiating.tension, 0.0f);
    // Level 1 adds 5 points, level 0 half and level 2 double. A level beyond the known ones, here
    // 9, counts like the highest.
    for (const auto& [level, points] : {std::pair<int, float>{0, 2.5f}, {1, 5.0f}, {2, 10.0f}, {9, 10.0f}}) {
        m->world.clock.rules.penaltyLevel = level;
        m->world.officiating.tension = 50.0f;
        rink::BookDeclinedTension(m->world);
        EXPECT_FLOAT_EQ(m->world.officiating.tension, 50.0f + points) << level;
    }
    // The level is still 9 from the last pass of the loop, so 10 points would give 108; the cap
    // holds tension at 100.
    m->world.officiating.tension = 98.0f;
    rink::BookDeclinedTension(m->world);
    EXPECT_EQ(m->world.officiating.tension, 100.0f);
}

TEST_F(Fights, MatchingRoughingRefusedByAFullBoxStillRaisesTension) {
    auto m = Match();
    m->world.officiating.tension = 40.0f;
    // Two entries fill the box. Matching minors are booked for both clubs or for neither, so a
    // full away box also keeps the home player out of his.
    m->world.officiating.awayBox.entries = {{0, 100.0f, false, false}, {1, 100.0f, false, false}};
    EXPECT_FALSE(rink::BookMatchingRoughing(*m, 2, 2, 100.0f, AttackDir::Bottom));
    EXPECT_FLOAT_EQ(m->world.officiating.tension, 45.0f);
    EXPECT_TRUE(m->world.officiating.homeBox.entries.empty());

    auto ok = Match();
    ok->world.officiating.tension = 40.0f;
    EXPECT_TRUE(rink::BookMatchingRoughing(*ok, 2, 3, 100.0f, AttackDir::Bottom));
    // Booked penalties bring the tension down, from 40 to 22.5, whereas the refused pair above
    // left it higher than before.
    EXPECT_FLOAT_EQ(ok->world.officiating.tension, 22.5f);
    EXPECT_EQ(ok->world.officiating.homeScrumMinors, 1);
    EXPECT_EQ(ok->world.officiating.awayScrumMinors, 1);
    EXPECT_TRUE(ok->world.officiating.roughingJustBooked);
    // One walker is on the move at a time. The home player goes first and the away player waits as
    // the next walker, so both indices have to be kept until the walks are done.
    EXPECT_EQ(ok->world.officiating.boxWalkPhase, BoxWalkPhase::Glide);
    EXPECT_EQ(ok->world.officiating.boxWalkerIndex, 2);
    EXPECT_TRUE(ok->world.officiating.nextWalkerPending);
    EXPECT_EQ(ok->world.officiating.nextWalkerIndex, 3);
    EXPECT_EQ(ok->world.officiating.penaltyAttackDir, AttackDir::Bottom);
    EXPECT_EQ(sink_.lines_, std::vector<std::int32_t>{13});
    EXPECT_EQ(sink_.Count(0), 0);
    EXPECT_EQ(ok->banners.flashTexts.size(), 2u);
}

TEST_F(Fights, FightersCloseInThenShoveAndFaceEachOther) {
    auto m = Match();
    // The last two arguments are slots, home first and then away; the positions below are set for
    // exactly these two men.
    rink::TryStartFight(*m, 1, 3);
    ASSERT_EQ(m->world.officiating.fightPhase, FightPhase::Fighting);
    m->world.skaters.home[1].pos = {100.0f, 300.0f};
    m->world.skaters.away[3].pos = {110.0f, 300.0f};
    rink::PresentFightLock(*m, 0.01f);
    // Within reach of each other the positions themselves are moved, by 1 per fighter in 0.01
    // seconds. At the start of the fight the shove goes toward the opponent.
    EXPECT_FLOAT_EQ(m->world.skaters.home[1].pos.x, 101.0f);
    EXPECT_FLOAT_EQ(m->world.skaters.away[3].pos.x, 109.0f);
    EXPECT_EQ(m->world.skaters.home[1].facing, SkateDir::Right);
    EXPECT_EQ(m->world.skaters.away[3].facing, SkateDir::Left);
    // Shoving never leaves the ice.
    m->world.skaters.home[1].pos = {m->boxLineX + 8.0f, 300.0f};
    m->world.skaters.away[3].pos = {m->boxLineX + 8.0f, 310.0f};
    m->world.officiating.fightElapsed = 0.12f;  // an odd phase: the push is reversed
    rink::PresentFightLock(*m, 0.01f);
    // In the reversed phase he is pushed away from the man at y 310, so y falls from 300 to 299.
    EXPECT_FLOAT_EQ(m->world.skaters.home[1].pos.y, 299.0f);
    EXPECT_FLOAT_EQ(m->world.skaters.home[1].pos.x, m->boxLineX + 8.0f);
    m->world.skaters.home[1].pos = {m->boxLineX + 8.0f, m->iceTopY + 8.0f};
    m->world.skaters.away[3].pos = {m->boxLineX + 8.0f, m->iceTopY + 18.0f};
    // The same push now points out over the top edge. He already stands at the limit of 8 inside
    // the line, so he stays where he is.
    rink::PresentFightLock(*m, 0.01f);
    EXPECT_FLOAT_EQ(m->world.skaters.home[1].pos.y, m->iceTopY + 8.0f);  // clamped at the boards
    // Far apart they skate toward each other.
    m->world.skaters.home[1].pos = {100.0f, 300.0f};
    m->world.skaters.away[3].pos = {300.0f, 300.0f};
    m->world.skaters.home[1].component.vel = glm::vec2(0.0f);
    rink::PresentFightLock(*m, 0.05f);
    // At a distance of 200 the fighters get a velocity instead of a direct shift, and the normal
    // skating brings them together.
    EXPECT_GT(m->world.skaters.home[1].component.vel.x, 0.0f);
}

TEST_F(Fights, FightWithPenaltiesOffIsCountedButBooksNothing) {
    auto m = Match();
    m->world.clock.rules.penalties = false;
    m->world.clock.rules.injuries = false;
    const int hid = m->world.skaters.home[1].playerId;
    const int aid = m->world.skaters.away[2].playerId;
    // The energy is noted before the fight because resolving it lowers this very value.
    const float he = m->world.skaters.home[1].energy;
    rink::TryStartFight(*m, 1, 2);
    // The random state is not fixed here, so either man may win. The winner is read before the
    // resolution, and the momentum checks below choose their side by it.
    const bool homeWon = m->world.officiating.fightHomeWins;
    m->world.officiating.tension = 30.0f;
    rink::ResolveCurrentFight(*m);
    EXPECT_EQ(m->world.officiating.fightPhase, FightPhase::None);
    EXPECT_FALSE(m->world.officiating.fightActive);
    // Fights are counted per player id as well as per club. The count by id is what later decides
    // on a misconduct, so it has to grow even when no penalty is given.
    EXPECT_EQ(m->world.officiating.fightsThisGame[hid], 1);
    EXPECT_EQ(m->world.officiating.fightsThisGame[aid], 1);
    EXPECT_EQ(m->playtestTally.home.fights, 1);
    EXPECT_EQ(m->playtestTally.away.fights, 1);
    EXPECT_EQ(m->world.stats.player(true, hid, "").fights, 1);
    EXPECT_FLOAT_EQ(m->world.skaters.home[1].energy, std::max(0.1f, he - 0.15f));
    // The winner's club rises to 1.05 and the loser's falls to 0.9, from which both drift back to
    // 1. The tension is halved, 30 to 15.
    EXPECT_FLOAT_EQ(homeWon ? m->world.officiating.homeMomentum : m->world.officiating.awayMomentum, 1.05f);
    EXPECT_FLOAT_EQ(homeWon ? m->world.officiating.awayMomentum : m->world.officiating.homeMomentum, 0.9f);
    EXPECT_FLOAT_EQ(m->world.officiating.tension, 15.0f);
    EXPECT_TRUE(m->world.officiating.homeBox.entries.empty());
    EXPECT_TRUE(m->world.officiating.awayBox.entries.empty());
    EXPECT_TRUE(m->world.stats.penalties.empty());
    EXPECT_TRUE(m->world.officiating.homeEjected.empty());
    // With nobody to send to the box there is no walk to wait for.
    EXPECT_EQ(m->world.officiating.boxWalkPhase, BoxWalkPhase::None);
    EXPECT_GT(m->world.clock.faceoffTimer, 0.0f);  // the penalty faceoff follows at once
    EXPECT_TRUE(m->banners.flashTexts.empty());
}

TEST_F(Fights, SecondFightBringsTheMisconductAndATeammateServes) {
    auto m = Match();
    m->world.clock.rules.injuries = false;
    m->lan.netRole = NetRole::Host;
    const int hid = m->world.skaters.home[1].playerId;
    // One fight is already on his record, so the coming one is his second and brings the
    // misconduct. The away fighter has none and stays in the game.
    m->world.officiating.fightsThisGame[hid] = 1;
    rink::TryStartFight(*m, 1, 4);
    rink::ResolveCurrentFight(*m);

    EXPECT_EQ(m->world.officiating.homeEjected, std::vector<std::int32_t>{hid});
    EXPECT_TRUE(m->world.officiating.awayEjected.empty());
    const auto misconducts = std::count_if(
        m->world.stats.penalties.begin(), m->world.stats.penalties.end(),
        [](const PenaltyEvent& e) { return e.infraction == "GAME MISCONDUCT" && e.minutes == 10 && e.home; });
    EXPECT_EQ(misconducts, 1);
    // The home club is charged 5 minutes for the major and 10 for the misconduct, the away club
    // only its major. The player's own record shows the same 15 although a teammate serves.
    EXPECT_EQ(m->world.stats.teamTallies[0][3], 15);
    EXPECT_EQ(m->world.stats.teamTallies[1][3], 5);
    EXPECT_EQ(m->world.stats.player(true, hid, "").penaltyMinutes, 15);
    // A forward of the same group serves: the first of the equally fresh wingers.
    ASSERT_EQ(m->world.officiating.homeBox.entries.size(), 1u);
    EXPECT_EQ(m->world.officiating.homeBox.entries[0].skater, 0);
    EXPECT_TRUE(m->world.officiating.homeBox.entries[0].fullStrength);
    // Only the major is served in the box, 5 minutes or 300 seconds; the misconduct creates no
    // entry of its own. That is why one entry is expected.
    EXPECT_FLOAT_EQ(m->world.officiating.homeBox.entries[0].remaining, 300.0f);
    ASSERT_EQ(m->world.officiating.awayBox.entries.size(), 1u);
    // The away fighter was not ejected, so he serves his own major from slot 4.
    EXPECT_EQ(m->world.officiating.awayBox.entries[0].skater, 4);
    // The served-by text names the man who sits, a left wing in slot 0, while the misconduct text
    // names the centre who fought.
    const std::string servedBy = ui::PenaltyServedByText("LW", rink::PlayerName(*m, true, 0));
    const std::vector<std::string>& texts = m->banners.flashTexts;
    EXPECT_NE(std::find(texts.begin(), texts.end(), servedBy), texts.end());
    EXPECT_NE(std::find(m->banners.flashTexts.begin(), m->banners.flashTexts.end(),
                        ui::PenaltyFlashText("C", rink::PlayerName(*m, true, 1), "GAME MISCONDUCT")),
              m->banners.flashTexts.end());
    // Both servers walk: home first, away queued.
    EXPECT_EQ(m->world.officiating.boxWalkPhase, BoxWalkPhase::Glide);
    EXPECT_TRUE(m->world.officiating.boxWalkerSide);
    EXPECT_EQ(m->world.officiating.boxWalkerIndex, 0);
    EXPECT_TRUE(m->world.officiating.nextWalkerPending);
    EXPECT_EQ(m->world.officiating.nextWalkerIndex, 4);
    EXPECT_TRUE(m->world.officiating.fightJustResolved);
    // Events: two majors, then the result with the home fighter ejected.
    ASSERT_GE(m->lan.queuedEvents.size(), 3u);
    const auto& result = m->lan.queuedEvents.back();
    EXPECT_EQ(result.kind, rink::MatchEvent::FightResult);
    // Values 0 and 1 are the home and away slots of the fighters, values 3 and 4 whether each was
    // ejected. A client rebuilds the outcome from them, so their order has to stay the same on
    // both ends.
    EXPECT_EQ(result.values[0], 1);
    EXPECT_EQ(result.values[1], 4);
    EXPECT_EQ(result.values[3], 1);
    EXPECT_EQ(result.values[4], 0);
    EXPECT_EQ(m->lan.queuedEvents[0].values[2], 10);
    // Server and offender travel separately, so the receiver can seat one man and book the penalty
    // on the other.
    EXPECT_EQ(m->lan.queuedEvents[0].values[1], 0);  // served by slot 0
    EXPECT_EQ(m->lan.queuedEvents[0].values[5], 1);  // for slot 1
}

TEST_F(Fights, StaminaNeverBelowTheFloor) {
    auto m = Match();
    const int id = m->world.skaters.home[2].playerId;
    // The remembered energy belongs to the player id and is taken in preference to the slot's
    // value. Here 0.2 - 0.15 would be 0.05, so the floor of 0.1 applies, and both places receive
    // the result.
    m->world.skaters.energyMemory[id] = 0.2f;
    rink::PayFightStamina(m->world, true, 2, 0.15f);
    EXPECT_FLOAT_EQ(m->world.skaters.energyMemory[id], 0.1f);
    EXPECT_FLOAT_EQ(m->world.skaters.home[2].energy, 0.1f);
    m->world.skaters.away[0].energy = 0.5f;
    rink::PayFightStamina(m->world, false, 0, 0.15f);
    EXPECT_FLOAT_EQ(m->world.skaters.away[0].energy, 0.35f);
    // With only the slot's energy set, 0.5 - 0.15 = 0.35 is also entered in the memory, so the
    // cost follows the player when he leaves the ice.
    EXPECT_FLOAT_EQ(m->world.skaters.energyMemory[m->world.skaters.away[0].playerId], 0.35f);
    // An empty slot with id -1 and a slot number beyond the five are both ignored; the energy of
    // the empty slot remains 1.
    m->world.skaters.away[1].playerId = -1;
    rink::PayFightStamina(m->world, false, 1, 0.15f);
    rink::PayFightStamina(m->world, false, 7, 0.15f);
    EXPECT_FLOAT_EQ(m->world.skaters.away[1].energy, 1.0f);
}

TEST_F(Fights, ServerSearchWidensAndSkipsTheSpokenFor) {
    auto m = Match();
    // Both other forwards are unavailable: a defenceman serves.
    m->world.officiating.homeInjured.push_back({m->world.skaters.home[0].playerId, 2, -1});
    // Slot 0 is injured, slot 2 already sits in the box and slot 1 is the fighter himself. The
    // search then turns to the defence and takes the fresher man, 0.9 against 0.7.
    m->world.officiating.homeBox.entries = {{2, 100.0f, false, false}};
    m->world.skaters.home[4].energy = 0.9f;
    m->world.skaters.home[3].energy = 0.7f;
    EXPECT_EQ(rink::PickFightServer(*m, true, 1), 4);
    m->world.officiating.homeEjected = {m->world.skaters.home[3].playerId, m->world.skaters.home[4].playerId};
    // Nobody is left, which is reported as -1. A caller has to test for it before using the result
    // as a slot.
    EXPECT_EQ(rink::PickFightServer(*m, true, 1), -1);
}

TEST_F(Fights, ClientAppliesTheResultAndIgnoresBadOnes) {
    auto m = Match();
    // The values are the home slot, the away slot, whether home won, and the ejections of home and
    // away. Here the away man wins and is ejected.
    const std::int32_t good[5] = {1, 2, 0, 0, 1};
    rink::ApplyMatchEvent(*m, rink::MatchEvent::FightResult, good);
    EXPECT_EQ(m->playtestTally.home.fights, 1);
    EXPECT_FLOAT_EQ(m->world.officiating.awayMomentum, 1.05f);
    EXPECT_FLOAT_EQ(m->world.officiating.homeMomentum, 0.9f);
    // The event carries a slot, but the ejection is stored under the player id found in that slot.
    EXPECT_EQ(m->world.officiating.awayEjected, std::vector<std::int32_t>{m->world.skaters.away[2].playerId});
    // Slot 5 lies beyond the last slot, 4, and the call after it delivers only two of the five
    // values. Both are turned down before anything is counted, so the tally stays at 1, and each
    // leaves a line in the log.
    const std::int32_t bad[5] = {1, 5, 0, 0, 1};
    rink::ApplyMatchEvent(*m, rink::MatchEvent::FightResult, bad);
    rink::ApplyMatchEvent(*m, rink::MatchEvent::FightResult, std::span(good, 2));
    EXPECT_EQ(m->playtestTally.home.fights, 1);
    EXPECT_EQ(Logged("(fight result)"), 2);
}

}  // namespace
