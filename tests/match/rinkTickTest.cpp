// The match tick: its time step, the clock step that ends periods, the way
// from a tied regulation through the skate-off and the intermission into
// overtime, the gates that freeze play, banners, the box walk, the
// celebration ring and hats, and the replay viewer's playback.
#include <gtest/gtest.h>

#include <cmath>

#include "matchPlay.h"
#include "match/goalieSaves.h"
#include "match/rinkPeriods.h"
#include "match/rinkUpdate.h"

namespace {

using matchplay::PlayTest;

// Drives whole matches through the tick and checks what time does to them: the length of a step,
// the end of a period, the break, overtime, and the states that hold play still. Most tests build
// a calm match between two computer sides, drop the puck so that play runs, write the state they
// need straight into the model and then advance frames, mostly of 50 ms. The clock and the sound
// sink belong to the fixture and are shared by all matches of one test, so sounds are counted as
// differences where several matches run. The closing tests cover the celebration, the replay
// viewer and the camera.
TEST_F(PlayTest, StepsAreCappedAtOneTwentiethOfASecondWhateverTheClockDoes) {
    struct Case {
        const char* what;
        // Signed, because one case moves the clock back.
        std::int64_t moveMicros;  // how the clock moves before the tick
        float step;
    };
    const Case cases[] = {
        {"a 200 ms frame", 200'000, 0.05f},
        {"a normal frame", 16'000, 0.016f},
        {"a stalled clock", 0, 0.0f},
        {"a jump of an hour", 3'600'000'000, 0.05f},
        {"a clock that ran backwards", -2'000'000, 0.05f},
    };
    // Each case gets a fresh match, so the step measured is the first one after the drop.
    for (const Case& c : cases) {
        auto m = Match(Cpu(CalmConfig()));
        DropPuck(*m);
        const float before = m->world.clock.seconds;
        // The sum is made in signed numbers so that a negative move can be added, then goes back
        // to the clock's unsigned type.
        clock_.nowMicros = static_cast<std::uint64_t>(static_cast<std::int64_t>(clock_.nowMicros) + c.moveMicros);
        m->Tick();
        EXPECT_FLOAT_EQ(m->tick.lastStep, c.step) << c.what;
        // The game clock runs four times real time.
        EXPECT_NEAR(before - m->world.clock.seconds, c.step * 4.0f, 1e-4f) << c.what;
        // The remembered time follows the clock even when it went backwards, so the next step is
        // measured from the new reading.
        EXPECT_EQ(m->tick.lastTicks, clock_.TicksMs()) << c.what;
    }
}

TEST_F(PlayTest, TheClockStepEndsThePeriodBeforeTheLastSecondShows) {
    struct Case {
        float clock;
        bool skateOff;
        int period;
        float after;
    };
    // One frame of 50 ms takes 0.2 s off the game clock. From 1.3 that leaves 1.1 and play goes
    // on; from 0.5 it leaves 0.3, and the early end no longer applies because the clock started
    // below a second. From 0.1 it runs out, and period 2 begins with a full 1200 s and no
    // skate-off.
    const Case cases[] = {
        {1.1f, true, 1, 0.0f},      // 1.1 - 0.2 would show 0.9: the period ends at 0
        {1.3f, false, 1, 1.1f},     // still a second and more
        {0.5f, false, 1, 0.3f},     // already under a second: it runs down
        {0.1f, false, 2, 1200.0f},  // and reaching 0 from there changes the period at once
    };
    for (const Case& c : cases) {
        auto m = Match(Cpu(CalmConfig()));
        DropPuck(*m);
        m->world.clock.seconds = c.clock;
        Frame(*m, 50);
        EXPECT_EQ(m->world.clock.skatingOff, c.skateOff) << c.clock;
        EXPECT_EQ(m->world.clock.period, c.period) << c.clock;
        EXPECT_NEAR(m->world.clock.seconds, c.after, 1e-4f) << c.clock;
        EXPECT_FALSE(m->world.clock.gameOver) << c.clock;
    }
}

TEST_F(PlayTest, TiedRegulationGoesToOvertimeAndATiedOvertimeEndsUnlessPlayoffRules) {
    for (bool playoff : {false, true}) {
        ExhibitionConfig cfg = Cpu(CalmConfig());
        cfg.playoffRules = playoff;
        auto m = Match(cfg);
        DropPuck(*m);
        m->world.clock.period = 3;
        m->world.clock.homeScore = 1;
        m->world.clock.awayScore = 1;
        m->world.clock.seconds = 1.1f;
        // Counted beforehand because the second round of the loop uses the same sink.
        const int horns = sink_.Count(rink::kSfxGoalHorn);
        Frame(*m, 50);
        ASSERT_TRUE(m->world.clock.skatingOff);
        // The ended period is kept apart from the current one, which moves on to 4 only when the
        // intermission is over.
        EXPECT_EQ(m->world.clock.endedPeriod, 3);
        EXPECT_EQ(sink_.Count(rink::kSfxGoalHorn), horns + 1);
        // At most 200 frames, or 10 s, so a skate-off that never ends fails the assertion below
        // instead of hanging the test.
        for (int i = 0; i < 200 && m->world.clock.skatingOff; ++i) Frame(*m, 50);  // the 5 s skate-off
        ASSERT_FALSE(m->world.clock.skatingOff);
        EXPECT_TRUE(m->world.clock.inIntermission);
        EXPECT_TRUE(m->pause.pauseMenuOpen);
        EXPECT_FLOAT_EQ(m->world.clock.intermissionTimer, 15.0f);
        const int organs = sink_.Count(rink::kSfxOrgan);
        // 300 frames of 50 ms are the 15 s on the intermission timer. With two computer sides
        // nobody has to press anything.
        for (int i = 0; i < 300 && m->world.clock.inIntermission; ++i) Frame(*m, 50);
        ASSERT_EQ(m->world.clock.period, 4);
        EXPECT_FLOAT_EQ(m->world.clock.seconds, 1200.0f);
        EXPECT_EQ(m->world.clock.homeAttackDir, AttackDir::Bottom);  // even periods swap the ends
        EXPECT_EQ(sink_.Count(rink::kSfxOrgan), organs + 1) << "overtime opens with the organ";
        EXPECT_FLOAT_EQ(m->world.clock.faceoffTimer, 0.7f);

        // Overtime opens with a faceoff waiting, so the puck is dropped again before the clock can
        // be run out.
        DropPuck(*m);
        m->world.clock.seconds = 1.1f;
        Frame(*m, 50);
        // With the score still level, the end of period 4 finishes an ordinary game as a tie,
        // while playoff rules lead into another skate-off and a fifth period.
        EXPECT_EQ(m->world.clock.gameOver, !playoff) << playoff;
        EXPECT_EQ(m->postGame.on, !playoff) << playoff;
        EXPECT_EQ(m->world.clock.skatingOff, playoff) << playoff;
        if (playoff) {
            // 25 s of frames leave room for the 5 s skate-off and the 15 s intermission.
            for (int i = 0; i < 500 && m->world.clock.period == 4; ++i) Frame(*m, 50);
            EXPECT_EQ(m->world.clock.period, 5);
            EXPECT_FLOAT_EQ(m->world.clock.seconds, 1200.0f);
        }
    }
}

TEST_F(PlayTest, DifferentScoresEndTheGameWithoutASkateOff) {
    auto m = Match(Cpu(CalmConfig()));
    DropPuck(*m);
    m->world.clock.period = 3;
    m->world.clock.homeScore = 2;
    m->world.clock.awayScore = 1;
    // The clock stands where the next frame ends the period, but 2-1 after the third decides the
    // game, so play goes straight to the post-game scene.
    m->world.clock.seconds = 1.1f;
    Frame(*m, 50);
    EXPECT_TRUE(m->world.clock.gameOver);
    EXPECT_TRUE(m->postGame.on);
    EXPECT_FALSE(m->world.clock.skatingOff);
    EXPECT_FLOAT_EQ(m->world.clock.seconds, 0.0f);
}

TEST_F(PlayTest, AGoalieChangeStillWaitingAtTheHornIsMadeThere) {
    // The goalie was hurt on the period's last tick: his change waits while
    // the clock runs out. Its wait runs only in play, so it must not reach
    // the break or the end of the game, where it would hold every key.
    struct Case {
        const char* what;
        int homeScore;
        bool gameOver;
    };
    // The away side has 1 in both cases. A home score of 1 sends the match to the skate-off, and 2
    // ends it, so both ways out of the third period are covered.
    const Case cases[] = {{"level: skate-off and the break", 1, false}, {"decided: the game's end", 2, true}};
    for (const Case& c : cases) {
        auto m = Match(Cpu(CalmConfig()));
        DropPuck(*m);
        m->world.clock.period = 3;
        m->world.clock.homeScore = c.homeScore;
        m->world.clock.awayScore = 1;
        m->world.clock.seconds = 1.1f;
        // Starting from index 0 lets the check for index 1 below prove that the change was really
        // made and not just dropped with its timer.
        m->goalies.homeStarterIndex = 0;
        rink::BeginGoalieSubstitution(*m, true);
        // The change must still be waiting when the horn goes, or the test would show nothing.
        ASSERT_GT(m->goalies.goalieSubTimer, 0.0f) << c.what;
        Frame(*m, 50);
        ASSERT_EQ(m->world.clock.gameOver, c.gameOver) << c.what;
        ASSERT_EQ(m->world.clock.skatingOff, !c.gameOver) << c.what;
        EXPECT_FLOAT_EQ(m->goalies.goalieSubTimer, 0.0f) << c.what;
        EXPECT_EQ(m->goalies.goalieSubSlot, -1) << c.what;
        EXPECT_EQ(m->goalies.homeStarterIndex, 1) << c.what << ": the backup is in net";
        if (c.gameOver) {
            // Two computer sides open the end menu by themselves.
            for (int i = 0; i < 400 && !m->pause.gameOverMenuOpen; ++i) {
                Frame(*m, 50);
                // The test applies these rules after each frame, and they open the menu when no
                // person is playing.
                rink::ApplyUnattendedRules(*m);
            }
            EXPECT_TRUE(m->pause.gameOverMenuOpen) << c.what;
        }
    }
}

TEST_F(PlayTest, ComputerIntermissionStartsAfterFifteenSecondsUnlessSomebodyTouchedIt) {
    struct Case {
        const char* what;
        bool touched;
        bool overlayFor5s;
        bool confirmFor5s;
        float startsAfter;  // seconds after the skate-off ended; 0 never
    };
    // The timer stands still while a panel or prompt is up, so 5 s of holding moves the start from
    // 15 to 20 s. Once touched, the intermission no longer starts the period by itself.
    const Case cases[] = {
        {"untouched", false, false, false, 15.0f},
        {"touched", true, false, false, 0.0f},
        {"a panel holds it", false, true, false, 20.0f},
        {"a prompt holds it", false, false, true, 20.0f},
    };
    for (const Case& c : cases) {
        auto m = Match(Cpu(CalmConfig()));
        DropPuck(*m);
        m->world.clock.seconds = 1.1f;
        Frame(*m, 50);
        for (int i = 0; i < 200 && m->world.clock.skatingOff; ++i) Frame(*m, 50);
        ASSERT_TRUE(m->world.clock.inIntermission) << c.what;
        m->world.clock.intermissionTouched = c.touched;
        float elapsed = 0.0f;
        // 600 frames are 30 s, well past the latest expected start, so the touched case has time
        // to go wrong.
        for (int i = 0; i < 600 && m->world.clock.period == 1; ++i) {
            // Set again before every frame, since the hold has to end once 5 s have passed.
            m->pause.screenHold.panelOpen = m->pause.screenHold.panelShown = c.overlayFor5s && elapsed < 5.0f;
            m->pause.screenHold.questionOpen = c.confirmFor5s && elapsed < 5.0f;
            Frame(*m, 50);
            elapsed += 0.05f;
        }
        if (c.startsAfter == 0.0f) {
            EXPECT_EQ(m->world.clock.period, 1) << c.what;
        } else {
            EXPECT_EQ(m->world.clock.period, 2) << c.what;
            // The tolerance is a little over one 50 ms frame, the finest step in which the start
            // can be seen.
            EXPECT_NEAR(elapsed, c.startsAfter, 0.06f) << c.what;
        }
    }
}

TEST_F(PlayTest, AHumanSideStartsTheNextPeriodItself) {
    ExhibitionConfig cfg = CalmConfig();
    cfg.homeControl = kControlHuman;
    cfg.awayControl = kControlCpu;
    auto m = Match(cfg);
    DropPuck(*m);
    m->world.clock.seconds = 1.1f;
    // 40 s cover the 5 s skate-off and the 15 s timer with time to spare. The timer stops at 0 and
    // the match still waits for the person.
    for (int i = 0; i < 800; ++i) Frame(*m, 50);
    EXPECT_TRUE(m->world.clock.inIntermission);
    EXPECT_FLOAT_EQ(m->world.clock.intermissionTimer, 0.0f);
    EXPECT_EQ(m->world.clock.period, 1);
    rink::StartNextPeriod(*m);
    EXPECT_EQ(m->world.clock.period, 2);
}

TEST_F(PlayTest, RepeatedPeriodStartsAndGameOversChangeNothing) {
    auto m = Match(Cpu(CalmConfig()));
    DropPuck(*m);
    rink::StartNextPeriod(*m);  // not between periods: ignored
    EXPECT_EQ(m->world.clock.period, 1);
    m->world.clock.seconds = 1.1f;
    Frame(*m, 50);
    for (int i = 0; i < 200 && m->world.clock.skatingOff; ++i) Frame(*m, 50);
    ASSERT_TRUE(m->world.clock.inIntermission);
    rink::StartNextPeriod(*m);
    // The first call has already left the intermission, so this one must be ignored; otherwise the
    // match would skip to period 3.
    rink::StartNextPeriod(*m);
    EXPECT_EQ(m->world.clock.period, 2);

    MatchResult result;
    ExhibitionConfig cfg = Cpu(CalmConfig());
    cfg.result = &result;
    auto done = Match(cfg);
    DropPuck(*done);
    for (int i = 0; i < 20; ++i) Frame(*done, 50);
    done->world.clock.gameOver = true;
    rink::EnterGameOver(*done);
    // Copies, not references, so they keep the state after the first call for comparison with the
    // second.
    const GameStats first = done->world.stats;
    const MatchResult firstResult = result;
    rink::EnterGameOver(*done);
    EXPECT_EQ(done->world.stats.goalies.size(), first.goalies.size());
    // Ties are compared line by line because a repeated call that credited decisions again would
    // raise the counters without adding lines.
    for (std::size_t i = 0; i < first.goalies.size(); ++i)
        EXPECT_EQ(done->world.stats.goalies[i].ties, first.goalies[i].ties) << i;
    EXPECT_EQ(result.goalies.size(), firstResult.goalies.size());
    EXPECT_EQ(sink_.loopTimes, 3);
}

TEST_F(PlayTest, FrozenMatchRunsOnlyItsServices) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*freeze)(RinkModel&);
    };
    const Case cases[] = {
        {"a peer's pause",
         [](RinkModel& m) {
             m.pause.paused = true;
             m.pause.pauseRequester = 3;
         }},
        {"the pause menu", [](RinkModel& m) { m.pause.pauseMenuOpen = true; }},
        {"an open panel", [](RinkModel& m) { m.pause.screenHold.panelShown = true; }},
        {"the pregame board", [](RinkModel& m) { m.intro.introOpen = true; }},
    };
    for (const Case& c : cases) {
        auto m = Match(Cpu(CalmConfig()));
        DropPuck(*m);
        c.freeze(*m);
        const float clockBefore = m->world.clock.seconds;
        for (int i = 0; i < 10; ++i) Frame(*m, 50);
        EXPECT_FLOAT_EQ(m->world.clock.seconds, clockBefore) << c.what;
        // Ten frames of 50 ms add up to 0.5 s of counted pause. Only the peer's pause is counted;
        // the other freezes leave it at 0.
        EXPECT_NEAR(m->pause.pausedSeconds, m->pause.pauseRequester == 3 ? 0.5f : 0.0f, 1e-4f) << c.what;
    }
}

TEST_F(PlayTest, ADrillStopsTheGameClockButNotTheRest) {
    ExhibitionConfig cfg = Cpu(CalmConfig());
    cfg.drill = 1;
    auto m = Match(cfg);
    EXPECT_FLOAT_EQ(m->world.clock.faceoffTimer, 0.0f) << "a drill sets itself up instead of a faceoff";
    for (int i = 0; i < 20; ++i) Frame(*m, 50);
    EXPECT_FLOAT_EQ(m->world.clock.seconds, 1200.0f);
    // Twenty frames of 50 ms make 1 s of shift time, so the tick goes on working while the game
    // clock stays at 1200.
    EXPECT_NEAR(m->world.skaters.homeForwardShift.shiftTime, 1.0f, 1e-4f);
}

TEST_F(PlayTest, ShortBannersRunOutTogetherInOneTick) {
    auto m = Match(Cpu(CalmConfig()));
    DropPuck(*m);
    // A and B run out in the same tick and stand next to each other, so removing one must not skip
    // the other. The frame takes 0.03 s off a banner, not its full 0.05, which leaves C at 4.97.
    m->banners.injuryFlashes = {{"A", 0, 0.01f}, {"B", 0, 0.01f}, {"C", 0, 5.0f}};
    Frame(*m, 50);
    ASSERT_EQ(m->banners.injuryFlashes.size(), 1u);
    EXPECT_EQ(m->banners.injuryFlashes[0].text, "C");
    EXPECT_NEAR(m->banners.injuryFlashes[0].secondsLeft, 4.97f, 1e-5f);
}

TEST_F(PlayTest, ABoxWalkWithNobodyToSeatEndsInAFaceoffAtThePuck) {
    auto m = Match(Cpu(CalmConfig()));
    DropPuck(*m);
    m->world.officiating.boxWalkPhase = BoxWalkPhase::Walk;
    // No walker to seat. The walk has to end at once, or play would stay stopped for good.
    m->world.officiating.boxWalkerIndex = -1;
    m->world.puck.pos = {300.0f, 200.0f};  // in the top end zone, right of centre
    Frame(*m, 50);
    EXPECT_EQ(m->world.officiating.boxWalkPhase, BoxWalkPhase::None);
    EXPECT_FLOAT_EQ(m->world.clock.faceoffTimer, 0.7f);
    EXPECT_EQ(m->world.puck.pos, m->endDots[1].pos);
}

TEST_F(PlayTest, ABoxWalkWaitsForAGoalieBeingReplaced) {
    auto m = Match(Cpu(CalmConfig()));
    DropPuck(*m);
    m->world.officiating.homeBox.entries.push_back({2, 120.0f, false, false});
    m->world.officiating.boxWalkPhase = BoxWalkPhase::Walk;
    m->world.officiating.boxWalkerSide = true;
    m->world.officiating.boxWalkerIndex = 2;
    // The goalie change comes first: while its timer runs, neither the walker nor any other skater
    // may move, and the walk stays pending.
    m->goalies.goalieSubTimer = 1.0f;
    const glm::vec2 walker = m->world.skaters.home[2].pos;
    const glm::vec2 other = m->world.skaters.away[0].pos;
    Frame(*m, 50);
    EXPECT_EQ(m->world.skaters.home[2].pos, walker);
    EXPECT_EQ(m->world.skaters.away[0].pos, other);
    EXPECT_EQ(m->world.officiating.boxWalkPhase, BoxWalkPhase::Walk);
}

TEST_F(PlayTest, AWalkerReachesHisSeatAndThePenaltyFaceoffFollows) {
    auto m = Match(Cpu(CalmConfig()));
    DropPuck(*m);
    m->world.officiating.homeBox.entries.push_back({2, 120.0f, false, false});
    m->world.officiating.boxWalkPhase = BoxWalkPhase::Walk;
    m->world.officiating.boxWalkerSide = true;
    m->world.officiating.boxWalkerIndex = 2;
    m->world.officiating.penaltySpotX = 100.0f;
    m->world.officiating.penaltyAttackDir = AttackDir::Top;  // the home side defends the bottom end
    // At most 20 s for the walk; the assertion after it catches a walker who never arrives.
    for (int i = 0; i < 400 && m->world.officiating.boxWalkPhase == BoxWalkPhase::Walk; ++i) Frame(*m, 50);
    ASSERT_EQ(m->world.officiating.boxWalkPhase, BoxWalkPhase::None);
    EXPECT_EQ(m->world.skaters.home[2].pos, glm::vec2(m->boxLineX + 8.0f, m->centerY - 24.0f));
    // The faceoff goes to the penalized side's end. Home defends the bottom, and a penalty spot at
    // x 100 picks end dot 2.
    EXPECT_EQ(m->world.puck.pos, m->endDots[2].pos);
    // Exactly two calls, in this order: the power play first, then the penalty kill. The assertion
    // also guards the two reads below.
    ASSERT_EQ(sink_.said_.size(), 2u);
    EXPECT_EQ(sink_.said_[0], rink::kSayPowerplayAway);
    EXPECT_EQ(sink_.said_[1], rink::kSayPenaltykillHome);
}

TEST_F(PlayTest, TheOnlyOtherSkaterOnTheIceHeadsForAngleZeroOfTheRing) {
    auto m = Match(Cpu(CalmConfig()));
    DropPuck(*m);
    // Slots 0, 2 and 3 are in the box and slot 1 scored, which leaves slot 4 alone to form the
    // ring.
    for (int slot : {0, 2, 3}) m->world.officiating.homeBox.entries.push_back({slot, 120.0f, false, false});
    m->celebration.celebrating = true;
    m->celebration.celebrationTimer = 5.0f;
    m->celebration.scorerSide = true;
    m->celebration.scorerIndex = 1;
    m->world.skaters.home[1].pos = {250.0f, 400.0f};
    m->world.skaters.home[4].pos = {100.0f, 500.0f};
    // Starting from rest, the velocity after one frame comes only from the steering under test.
    m->world.skaters.home[4].component.vel = glm::vec2(0.0f);
    Frame(*m, 20);
    // Angle zero lies 40 to the right of the scorer, at (290, 400). Seen from (100, 500) the
    // direction is (190, -100).
    const glm::vec2 want = glm::vec2(290.0f, 400.0f) - glm::vec2(100.0f, 500.0f);
    const glm::vec2 v = m->world.skaters.home[4].component.vel;
    // A cross product near 0 means the velocity lies along that line, and the positive dot product
    // below means it points towards the spot and not away from it.
    EXPECT_NEAR(v.x * want.y - v.y * want.x, 0.0f, 1e-2f);
    EXPECT_GT(v.x * want.x + v.y * want.y, 0.0f);
    EXPECT_EQ(m->world.skaters.home[1].pos, glm::vec2(250.0f, 400.0f)) << "the scorer is not moved";
}

TEST_F(PlayTest, AHatStaysAtTheBottomEdgeUntilItLands) {
    auto m = Match(Cpu(CalmConfig()));
    m->celebration.celebrating = true;
    m->celebration.celebrationTimer = 8.0f;
    // The hat starts 20 pixels above the bottom edge and gets there within one frame. It must be
    // held at 1080 while it is not yet landed.
    m->celebration.hats = {game::Hat{100.0f, 1060.0f, 0.0f, 600.0f, 3.0f, 0.0f, false}};
    Frame(*m, 50);
    EXPECT_FLOAT_EQ(m->celebration.hats[0].y, 1080.0f);  // the view is 1080 pixels high
    EXPECT_FALSE(m->celebration.hats[0].landed);
    // Two more seconds, well inside the 8 s celebration, so the hat lands while the scene is still
    // running.
    for (int i = 0; i < 40; ++i) Frame(*m, 50);
    EXPECT_TRUE(m->celebration.hats[0].landed);
    EXPECT_FLOAT_EQ(m->celebration.hats[0].vy, 0.0f);
    EXPECT_FLOAT_EQ(m->celebration.hats[0].y, 1080.0f);
}

TEST_F(PlayTest, TheReplayViewerStopsOnTheLastFrame) {
    auto m = Match(Cpu(CalmConfig()));
    MatchScreenModel& screen = ScreenOf(*m);
    // The screen plays the viewer by the tick's step.
    auto frame = [&] {
        clock_.Advance(50000);
        TickAsScreen(*m);
    };
    rink::Replay replay;
    // Frames at 0, 33 and 66 ms. After one 50 ms step the latest frame already reached is index 1.
    // The second step would make 100, so the time is held at 66, index 2 is shown and playback
    // stops.
    for (std::uint32_t t : {0u, 33u, 66u}) {
        rink::ReplayFrame f;
        f.timeMs = t;
        replay.frames.push_back(f);
    }
    screen.replayViewerMode = 2;
    screen.viewerReplays = {replay};
    screen.viewerReplayIndex = 0;
    screen.viewerFrameIndex = 0;
    screen.viewerTimeMs = 0;
    screen.viewerPlaying = true;
    frame();
    EXPECT_EQ(screen.viewerTimeMs, 50u);
    EXPECT_EQ(screen.viewerFrameIndex, 1u);
    frame();
    EXPECT_EQ(screen.viewerTimeMs, 66u);
    EXPECT_EQ(screen.viewerFrameIndex, 2u);
    EXPECT_FALSE(screen.viewerPlaying);
    // Playback has stopped, so a further frame leaves the time where it is.
    frame();
    EXPECT_EQ(screen.viewerTimeMs, 66u);
    screen.viewerReplayIndex = 5;  // no such replay: nothing moves
    screen.viewerPlaying = true;
    frame();
    EXPECT_EQ(screen.viewerTimeMs, 66u);
}

TEST_F(PlayTest, TheCameraFollowsThePuckWithinTheRinkImage) {
    auto m = Match(Cpu(CalmConfig()));
    struct Case {
        float y;
        float camera;
    };
    const float s = m->renderScale[1];
    const float maxScroll = m->rinkPixelHeight - 1080.0f;
    // The camera centres the puck by taking half the 1080 pixel view, 540, from its scaled
    // position. At y 0 that would be -540 and is held at 0; at y 718 it is held at the furthest
    // scroll.
    const Case cases[] = {{0.0f, 0.0f}, {378.7f, 378.7f * s - 540.0f}, {718.0f, maxScroll}};
    for (const Case& c : cases) {
        rink::UpdateCameraOn(*m, c.y);
        EXPECT_NEAR(m->cameraY, std::max(0.0f, c.camera), 1e-3f) << c.y;
    }
}

}  // namespace
