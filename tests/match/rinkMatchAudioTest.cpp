// Entering and leaving the match, closing the pregame board, the names the
// match labels players with, and the music and crowd that follow the game.
#include <gtest/gtest.h>

#include <cmath>

#include "matchPlay.h"
#include "match/rinkCelebration.h"
#include "match/rinkLifecycle.h"
#include "match/rinkMatchAudio.h"

namespace {

using matchplay::PlayTest;

// Each row builds its own match, enters it, and closes the board by hand, so the sounds of the two
// steps can be told apart. The organ may not sound before CloseIntro.
TEST_F(PlayTest, TheBoardOpensWithChantAndOrganAndHotPlayersRaiseTheCrowd) {
    struct Case {
        const char* what;
        int homeGrade;
        int awayGrade;
        int winStreak;
        int bursts;  // crowd roars on the loop channel
        // One-shot plays are counted apart from the loop channel: the row with grade 3 expects two
        // roars there and still 0 here.
        int crowdSfx;
    };
    const Case cases[] = {
        {"nobody hot", 1, 1, 0, 0, 0},
        {"a hottest grade of 3 roars twice", 3, 0, 0, 2, 0},
        {"a cold -3 roars once", -3, 2, 0, 1, 0},
        {"a club on a three-game streak", 0, 0, 3, 0, 1},
    };
    for (const Case& c : cases) {
        ExhibitionConfig cfg = Cpu(CalmConfig());
        cfg.homeStreak.winStreak = c.winStreak;
        auto m = Build(cfg);
        m->SetSoundSink(&sink_);
        // With -1 no hot player is named, yet grade 3 must still bring its roars, so the grade
        // alone decides and not the id.
        m->setup.homeStreaks.hotPlayerId = -1;
        m->setup.homeStreaks.hotForm.grade = c.homeGrade;
        m->setup.awayStreaks.hotPlayerId = -1;
        m->setup.awayStreaks.hotForm.grade = c.awayGrade;
        // The match keeps the pointer to sink_, so assigning a fresh sink into the same object
        // clears the counts of the previous row without attaching it again.
        sink_ = matchplay::RecordingSink{};
        m->EnterMatch();
        EXPECT_EQ(sink_.Count(rink::kSfxOrgan), 0) << "the organ waits for the board to close";
        rink::CloseIntro(*m);
        EXPECT_FALSE(m->intro.introOpen);
        EXPECT_EQ(sink_.Count(rink::kSfxChant), 1) << c.what;
        EXPECT_EQ(sink_.Count(rink::kSfxOrgan), 1) << c.what;
        EXPECT_EQ(sink_.Count(rink::kSfxCrowd), c.crowdSfx) << c.what;
        EXPECT_EQ(sink_.loop, c.bursts > 0 ? rink::kSfxCrowd : -1) << c.what;
        if (c.bursts > 0) {
            EXPECT_EQ(sink_.loopTimes, c.bursts) << c.what;
        }
        rink::CloseIntro(*m);  // already closed: nothing more
        EXPECT_EQ(sink_.Count(rink::kSfxChant), 1) << c.what;
    }
}

TEST_F(PlayTest, ADrillEntersWithTheOrganAtItsOpeningFaceoff) {
    ExhibitionConfig cfg = Cpu(CalmConfig());
    // Drill 0 is a real game, whose board the build leaves open. Closing it by hand before
    // EnterMatch puts the organ in EnterMatch itself, as no CloseIntro will follow to play it.
    cfg.drill = 0;
    auto m = Build(cfg);
    m->SetSoundSink(&sink_);
    m->intro.introOpen = false;  // as a drill or the replay viewer opens
    m->EnterMatch();
    EXPECT_EQ(sink_.Count(rink::kSfxOrgan), 1);
    EXPECT_FALSE(m->celebration.stingPending);
    EXPECT_FLOAT_EQ(m->world.clock.faceoffTimer, 0.7f);
}

TEST_F(PlayTest, NamesComeFromTheRosterAndAreEmptyForNobody) {
    auto m = Match(Cpu(CalmConfig()));
    EXPECT_EQ(rink::PlayerName(*m, true, 1), "Skater 2");
    EXPECT_EQ(rink::PlayerName(*m, false, 4), "Skater 1013");
    EXPECT_EQ(rink::PlayerName(*m, true, 5), "");
    EXPECT_EQ(rink::PlayerName(*m, true, -1), "");
    // The name is looked up by player id on the side's roster, so an id the roster lacks gives an
    // empty name even though slot 0 is a valid slot.
    m->world.skaters.home[0].playerId = 7777;
    EXPECT_EQ(rink::PlayerName(*m, true, 0), "");
    EXPECT_EQ(rink::GoalieName(*m, true), m->setup.homeRoster.goalies[0].name);
    m->goalies.homeStarterIndex = 2;
    EXPECT_EQ(rink::GoalieName(*m, true), "");
    EXPECT_EQ(rink::ReplayShooterName(*m, false), "");
    // The carrier is remembered for each side: noting away slot 3 names an away shooter and leaves
    // the home answer empty.
    rink::NoteCarrier(*m, false, 3);
    EXPECT_EQ(rink::ReplayShooterName(*m, false), rink::PlayerName(*m, false, 3));
    EXPECT_EQ(rink::ReplayShooterName(*m, true), "");
}

TEST_F(PlayTest, MusicFollowsTheMoment) {
    auto m = Match(Cpu(CalmConfig()));
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*set)(RinkModel&);
        std::int32_t track;  // 0: halted
    };
    const Case cases[] = {
        {"play has none", [](RinkModel&) {}, 0},
        {"the pause menu", [](RinkModel& r) { r.pause.pauseMenuOpen = true; }, rink::kTrackPauseMenu},
        {"a person's pause", [](RinkModel& r) { r.pause.paused = true; }, rink::kTrackPauseMenu},
        {"an open panel", [](RinkModel& r) { r.pause.screenHold.panelShown = true; }, rink::kTrackPauseMenu},
        {"the skate-off", [](RinkModel& r) { r.world.clock.skatingOff = true; }, rink::kTrackIntermission},
        {"the intermission menu",
         [](RinkModel& r) {
             // Both flags are set on purpose. The open menu alone would give the pause track, so
             // this row shows that the intermission outranks it.
             r.pause.pauseMenuOpen = true;
             r.world.clock.inIntermission = true;
         },
         rink::kTrackIntermission},
        {"after the post-game celebration", [](RinkModel& r) { r.postGame.on = true; }, rink::kTrackStartOfGame},
    };
    for (const Case& c : cases) {
        // 99 is none of the expected tracks, so a call that did nothing would fail in each row,
        // including the one that expects 0.
        sink_.current = 99;
        // The rows share one match, so flags left by the row before must go first; a leftover
        // pause would decide the next row's track.
        m->pause.pauseMenuOpen = m->world.clock.inIntermission = m->world.clock.skatingOff = m->postGame.on =
            m->pause.paused = false;
        m->pause.screenHold = {};
        c.set(*m);
        rink::ReconcileMusic(*m);
        EXPECT_EQ(sink_.current, c.track) << c.what;
    }
    // During a celebration, a sting or the post-game celebration nothing changes.
    m->postGame.on = false;
    // The unary plus turns each lambda into an ordinary function pointer. Without it the three
    // have different types and the braced list would not compile.
    for (auto hold : {+[](RinkModel& r) { r.celebration.celebrating = true; },
                      +[](RinkModel& r) { r.celebration.stingTimer = 3.0f; },
                      +[](RinkModel& r) {
                          // The flag alone chooses the start-of-game track, as the last table row
                          // shows; the running timer is what holds the music back.
                          r.postGame.on = true;
                          r.postGame.celebrationTimer = 4.0f;
                      }}) {
        m->celebration.celebrating = false;
        m->celebration.stingTimer = 0.0f;
        hold(*m);
        sink_.current = 99;
        rink::ReconcileMusic(*m);
        EXPECT_EQ(sink_.current, 99);
    }
}

TEST_F(PlayTest, AHomeCheerHoldsThenFadesAndTheAmbienceReturnsAtFullLevel) {
    auto m = Match(Cpu(CalmConfig()));
    DropPuck(*m);
    m->crowd.crowdGain = 0.5f;
    m->crowd.goalCheerTimer = 10.0f;
    sink_.loop = rink::kSfxCrowd;
    // Ten seconds of play without a goal: a goal would start a cheer of its
    // own. Nobody may pick up the puck, which lies still at centre ice.
    const auto Frame = [this](RinkModel& r, std::uint32_t ms) {
        r.world.puck.possession = Possession::Loose;
        r.world.puck.carrierIndex = -1;
        r.world.puck.pos = {r.centerX, r.centerY};
        r.world.puck.vel = glm::vec2(0.0f);
        // Renewed before each frame, since a lockout set once would run down during the ten
        // seconds and let a skater take the puck.
        r.world.puck.pickupLockout = 1.0f;
        PlayTest::Frame(r, ms);
    };
    float elapsed = 0.0f;
    while (elapsed < 7.9f) {
        Frame(*m, 50);
        elapsed += 0.05f;
    }
    EXPECT_FLOAT_EQ(sink_.gain, 1.0f) << "full while two seconds or more remain";
    // The small margin absorbs the rounding of repeated 0.05 steps, which could otherwise add a
    // frame and leave less than one second on the cheer.
    while (elapsed < 9.0f - 1e-3f) {
        Frame(*m, 50);
        elapsed += 0.05f;
    }
    // With one second left the gain is 0.32 + 0.34 = 0.66. The same line gives 0.32 + 0.68 = 1.0
    // at two seconds, so the fade joins the full level without a jump.
    EXPECT_NEAR(sink_.gain, 0.32f + 0.34f * 1.0f, 1e-3f);
    const int halts = sink_.halts;
    // The bound on elapsed ends the loop even if the timer never runs out, so a failure shows in
    // the checks below and not as a hang.
    while (m->crowd.goalCheerTimer > 0.0f && elapsed < 11.0f) {
        Frame(*m, 50);
        elapsed += 0.05f;
    }
    EXPECT_NEAR(elapsed, 10.0f, 0.06f);
    EXPECT_EQ(sink_.halts, halts + 1) << "the cheer has been stopped";
    EXPECT_EQ(sink_.loop, rink::kSfxAmbience) << "and the ambience took the channel";
    EXPECT_NEAR(m->crowd.crowdGain, 1.0f, 0.05f) << "the level jumped up when the cheer ran out";
    EXPECT_NEAR(sink_.gain, std::pow(10.0f, -18.0f * (1.0f - m->crowd.crowdGain) / 20.0f), 1e-5f);
}

TEST_F(PlayTest, ThePauseMenuCutsACheerWithoutRaisingTheLevel) {
    auto m = Match(Cpu(CalmConfig()));
    DropPuck(*m);
    m->crowd.crowdGain = 0.4f;
    m->crowd.goalCheerTimer = 6.0f;
    sink_.loop = rink::kSfxCrowd;
    m->pause.pauseMenuOpen = true;
    Frame(*m, 50);
    EXPECT_FLOAT_EQ(m->crowd.goalCheerTimer, 0.0f);
    EXPECT_EQ(sink_.loop, -1);
    // The level began at 0.4, and 0.45 leaves room for one frame of ordinary drift. A cheer that
    // runs out by itself brings the level near 1 instead.
    EXPECT_LT(m->crowd.crowdGain, 0.45f);
}

TEST_F(PlayTest, TheAmbienceGainIsEighteenDecibelsFromSilentToFull) {
    auto m = Match(Cpu(CalmConfig()));
    DropPuck(*m);
    for (const float level : {0.0f, 0.5f, 1.0f}) {
        // With the ambience already on the channel, the call has just the gain to adjust. Level 0
        // gives 10^-0.9, about 0.126; 0.5 is -9 dB, about 0.355; level 1 gives 1.
        sink_.loop = rink::kSfxAmbience;
        m->crowd.crowdGain = level;
        rink::ReconcileAmbience(*m, 0.0f);  // no time passes: the level stays
        EXPECT_NEAR(sink_.gain, std::pow(10.0f, -18.0f * (1.0f - level) / 20.0f), 1e-5f) << level;
    }
    // The loop starts on an idle channel and stops while play is quiet.
    sink_.loop = -1;
    rink::ReconcileAmbience(*m, 0.0f);
    EXPECT_EQ(sink_.loop, rink::kSfxAmbience);
    // -1 marks a loop without a set number of plays, unlike the counted roars at the opening.
    EXPECT_EQ(sink_.loopTimes, -1);
    m->pause.pauseMenuOpen = true;
    rink::ReconcileAmbience(*m, 0.0f);
    EXPECT_EQ(sink_.loop, -1);
}

TEST_F(PlayTest, TheCrowdRisesFastWithThePuckDeepAndFallsSlowly) {
    auto m = Match(Cpu(CalmConfig()));
    DropPuck(*m);
    // Deep in the end home attacks in period 1 (the top net): depth 1.
    m->world.puck.pos = {258.0f, m->netY[0]};
    m->crowd.crowdGain = 0.0f;
    rink::ReconcileAmbience(*m, 0.6f);
    // The target is 0.35 plus 0.45 times the depth, here 0.8, and 0.6 seconds are enough to climb
    // there from 0.
    EXPECT_NEAR(m->crowd.crowdGain, 0.35f + 0.45f + 0.25f * 0.0f, 1e-4f);
    m->world.puck.pos = {258.0f, (m->netY[0] + m->netY[1]) / 2.0f};
    rink::ReconcileAmbience(*m, 0.1f);
    // Midway between the nets the target drops to 0.35. In 0.1 seconds the level covers 0.1 / 2.5
    // = 4% of the gap of 0.45, so it ends at 0.782.
    EXPECT_NEAR(m->crowd.crowdGain, 0.8f + (0.35f - 0.8f) * (0.1f / 2.5f), 1e-4f);
}

TEST_F(PlayTest, LeavingTwiceIsHarmless) {
    auto m = Match(Cpu(CalmConfig()));
    // A running cheer gives the first exit something to stop. The second finds timer and channel
    // already cleared and must leave them so.
    m->crowd.goalCheerTimer = 4.0f;
    sink_.loop = rink::kSfxCrowd;
    m->ExitMatch();
    m->ExitMatch();
    EXPECT_FLOAT_EQ(m->crowd.goalCheerTimer, 0.0f);
    EXPECT_EQ(sink_.loop, -1);
    EXPECT_EQ(sink_.halts, 2);
}

}  // namespace
