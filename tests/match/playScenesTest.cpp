// Scripted scenes on the headless runner: a goal and a save with their
// skater and goalie lines, icing called and waived short-handed, and a
// two-line pass whistled.
#include <gtest/gtest.h>

#include "match/matchRunner.h"
#include "match/playFixture.h"
#include "match/teamTallies.h"
#include "match/rinkModelGoalies.h"
#include "match/puckRelease.h"
#include "match/rinkCelebration.h"

namespace {

// Plays short scripted scenes through the real match runner and reads the score, the statistics or
// the whistle afterwards. Each scene first lets the opening draw finish, parks and locks the
// skaters, and fixes the attack directions, then places the few it needs and releases the puck.
// Stepping goes on until play stops or a frame limit is reached, so a missing whistle ends in a
// plain false and not in an endless loop.
class PlayScenes : public playfixture::PlayTest {
protected:
    // Runs the opening draw, then clears the ice for the scene.
    static void Ready(rink::MatchRunner& runner) {
        RinkModel& m = runner.Model();
        for (int i = 0;
             i < 400 && (m.world.clock.faceoffTimer > 0.0f || m.world.officiating.boxWalkPhase != BoxWalkPhase::None);
             ++i)
            runner.Step();
        // Fails when 400 steps were not enough for the draw. The ASSERT only leaves Ready, which
        // is why each scene checks HasFatalFailure straight after calling it.
        ASSERT_LE(m.world.clock.faceoffTimer, 0.0f);
        m.control.homeCpu = false;
        m.world.officiating.offsideGraceTimer = 0.0f;
        Park(m);
        // The computer skaters stand stunned, so only the scene moves.
        for (const bool side : {true, false})
            for (int i = 0; i < 5; ++i) rink::SkatersOf(m.world, side)[i].controlLock = 1000.0f;
        // Home attacks towards small y, where nets[0] and the away goalie are. The coordinates and
        // the upward release directions in the scenes depend on this.
        m.world.clock.homeAttackDir = AttackDir::Top;
        m.world.clock.awayAttackDir = AttackDir::Bottom;
    }

    // Steps until play stops (a faceoff or a goal), at most n frames; true when it did.
    static bool StepsUntilWhistle(rink::MatchRunner& runner, int n) {
        RinkModel& m = runner.Model();
        for (int i = 0; i < n; ++i) {
            runner.Step();
            if (m.world.clock.faceoffTimer > 0.0f || m.celebration.celebrating) return true;
        }
        return false;
    }

    static void ShooterInSlot(RinkModel& m) {
        OnIceSkater& s = m.world.skaters.home[1];
        // Close to the top net and 10 units right of centre; the goalie scenes place the goalie
        // relative to this spot.
        s.pos = {m.centerX + 10.0f, 170.0f};
        s.component.dir = SkateDir::Up;
        Carry(m, true, 1);
        // Carry only sets the puck's own fields, so the carrier has to be noted separately before
        // the shot.
        rink::NoteCarrier(m, true, 1);
        m.world.clock.rules.shotAutoAim = false;
    }
};

TEST_F(PlayScenes, ShotPastAGoalieOutOfPositionScores) {
    rink::MatchRunner runner(CalmConfig());
    RinkModel& m = runner.Model();
    Ready(runner);
    if (HasFatalFailure()) return;
    ShooterInSlot(m);
    // The goalie starts at the left post without speed while the shot comes from right of centre,
    // leaving the net open in front of it.
    m.world.skaters.goalies[0].x = m.nets[0].leftPostX;
    m.world.skaters.goalies[0].speed = 0.0f;
    rink::ReleasePuck(m, 700.0f);
    ASSERT_TRUE(StepsUntilWhistle(runner, 120));
    EXPECT_EQ(m.world.clock.homeScore, 1);
    // One shot must be counted once for the team, once for the shooter and once against the
    // goalie, and shotsAgainst must equal saves plus goalsAgainst.
    EXPECT_EQ(m.world.stats.teamTallies[0][rink::kTallyShots], 1);
    const PlayerStatLine& shooter = m.world.stats.player(true, m.world.skaters.home[1].playerId, "");
    EXPECT_EQ(shooter.shots, 1);
    const Goalie& g = rink::Starter(m, false);
    const GoalieStatLine& line = m.world.stats.goalie(false, g.id, g.name);
    EXPECT_EQ(line.shotsAgainst, 1);
    EXPECT_EQ(line.goalsAgainst, 1);
    EXPECT_EQ(line.saves, 0);
}

TEST_F(PlayScenes, ShotAtAGoalieSquareToItIsSaved) {
    rink::MatchRunner runner(CalmConfig());
    RinkModel& m = runner.Model();
    Ready(runner);
    if (HasFatalFailure()) return;
    ShooterInSlot(m);
    GoalieRatings& r = m.setup.goalieStamps[1].ratings;  // the away goalie keeps the top net
    r.Positioning = 100;
    r.Angles = 100;
    // The goalie stands at the shooter's own x with top ratings, and the shot is slower than in
    // the scoring scene (500 against 700).
    m.world.skaters.goalies[0].x = m.centerX + 10.0f;
    rink::ReleasePuck(m, 500.0f);
    // A save need not stop play, so this waits for the shot to end and not for a whistle.
    for (int i = 0; i < 60 && m.world.puck.shotInFlight; ++i) runner.Step();
    EXPECT_FALSE(m.world.puck.shotInFlight);
    EXPECT_EQ(m.world.clock.homeScore, 0);
    EXPECT_EQ(m.world.stats.teamTallies[0][rink::kTallyShots], 1);
    EXPECT_EQ(m.world.stats.player(true, m.world.skaters.home[1].playerId, "").shots, 1);
    const Goalie& g = rink::Starter(m, false);
    const GoalieStatLine& line = m.world.stats.goalie(false, g.id, g.name);
    EXPECT_EQ(line.shotsAgainst, 1);
    EXPECT_EQ(line.saves, 1);
    EXPECT_EQ(line.goalsAgainst, 0);
}

TEST_F(PlayScenes, IcingCalledAtEvenStrengthAndWaivedShortHanded) {
    // Each pass builds a new runner, so the penalty and the whistle of one case cannot reach the
    // other.
    for (const bool shortHanded : {false, true}) {
        rink::MatchRunner runner(CalmConfig());
        RinkModel& m = runner.Model();
        Ready(runner);
        if (HasFatalFailure()) return;
        // One entry in the home box is all that differs between the cases: the same clearance is
        // whistled without it and played on with it.
        if (shortHanded) m.world.officiating.homeBox.entries.push_back(BoxedPenalty{4, 600.0f, false, false});
        // Deep in home's half, so the release straight up sends the puck the length of the ice.
        m.world.skaters.home[3].pos = {150.0f, 600.0f};
        Carry(m, true, 3);
        rink::ReleaseAiPuck(m, true, 3, 700.0f, {0.0f, -1.0f});
        EXPECT_EQ(StepsUntilWhistle(runner, 150), !shortHanded) << shortHanded;
    }
}

TEST_F(PlayScenes, TwoLinePassIsWhistledWhenTheRuleIsOn) {
    for (const bool allowed : {true, false}) {
        rink::MatchRunner runner(CalmConfig());
        RinkModel& m = runner.Model();
        Ready(runner);
        if (HasFatalFailure()) return;
        // The flag being true permits the pass, so the whistle is expected only when it is false.
        m.world.clock.rules.twoLinePass = allowed;
        m.world.clock.rules.passAssist = 0;
        // Passer and receiver share x = 200, and the pass runs 180 units up from y 520 to 340,
        // across the centre at about 379. At 300 units a second that is roughly 0.6 seconds before
        // any slowing.
        m.world.skaters.home[3].pos = {200.0f, 520.0f};
        m.world.skaters.home[1].pos = {200.0f, 340.0f};
        m.world.skaters.home[1].ratings.PuckControl = 100;
        Carry(m, true, 3);
        rink::ReleaseAiPuck(m, true, 3, 300.0f, {0.0f, -1.0f});
        // The puck was released with a bare direction, so the fields that name the passer, the
        // receiver and the origin are filled in by hand. Doing it after the release means the
        // release cannot overwrite them.
        m.world.puck.passAssistPending = true;
        m.world.puck.passSide = true;
        m.world.puck.passSource = 3;
        m.world.puck.passTarget = 1;
        m.world.puck.passOrigin = {200.0f, 520.0f};
        m.world.puck.passerVelocity = glm::vec2(0.0f);
        EXPECT_EQ(StepsUntilWhistle(runner, 120), !allowed) << allowed;
        if (allowed) {
            // No whistle alone would also fit a pass that nobody caught; home must have the puck.
            EXPECT_EQ(m.world.puck.possession, Possession::Home);
        }
    }
}

}  // namespace
