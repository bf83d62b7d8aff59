// Practice drills: the skaters each drill fields, the rows they line up in,
// who starts with the puck, the box entries of the special-teams drills, a
// restart that leaves nothing of the last run behind, and the shots, goals
// and saves the drill box counts.
#include <gtest/gtest.h>

#include <memory>

#include "matchFixture.h"
#include "matchPlay.h"
#include "match/matchRunner.h"
#include "match/practiceDrills.h"
#include "match/rinkModel.h"
#include "match/puckShots.h"
#include "match/rinkUpdate.h"

namespace {

using matchfixture::MatchTest;

// Shared set-up for the drill tests. Most of them work on a model from Drill and inspect or change
// its state directly, while the headless test passes DrillConfig to a MatchRunner and lets the
// simulation step. Both routes start from the same computer-played configuration.
class PracticeDrills : public MatchTest {
protected:
    ExhibitionConfig DrillConfig(int kind) const {
        ExhibitionConfig c = CpuConfig();
        c.drill = kind;
        c.practice = true;
        return c;
    }
    // The caller owns the model. EnterMatch has already run, so a test sees the drill's line-up
    // and not the opening faceoff.
    std::unique_ptr<RinkModel> Drill(int kind) {
        auto m = Build(DrillConfig(kind));
        m->EnterMatch();  // the opening faceoff hands over to the drill
        return m;
    }
    // Counts the slots of one side, true for home, that IsBoxed does not rule out. It loops over
    // all five slots on purpose: in SHOOTING the four unused home slots must report as boxed
    // although the home box holds no entries.
    static int OnIce(const RinkModel& m, bool side) {
        int n = 0;
        for (int i = 0; i < 5; ++i) n += rink::IsBoxed(m, side, i) ? 0 : 1;
        return n;
    }
};

TEST_F(PracticeDrills, EveryKindFieldsItsSkatersAndHandsThePuckToSlotZero) {
    struct Case {
        int kind;
        const char* label;
        int home;
        int away;
        bool puckHome;
    };
    // The home and away figures count skaters without goalies. The last value names the side whose
    // slot 0 starts with the puck.
    const Case cases[] = {
        {1, "SHOOTING", 1, 0, true},       {2, "2-ON-1 DEFENSE", 1, 2, false}, {3, "BREAKOUT", 3, 2, true},
        {4, "1-ON-1", 1, 1, false},        {5, "FREE SKATE", 1, 0, true},      {6, "PASSING", 3, 2, true},
        {7, "POWER PLAY", 5, 4, true},     {8, "PENALTY KILL", 4, 5, false},   {9, "GOALIE", 1, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_STREQ(rink::DrillSpecFor(c.kind).label, c.label);
        auto m = Drill(c.kind);
        EXPECT_EQ(m->world.skaters.homeSkaterCount, c.home);
        EXPECT_EQ(m->world.skaters.awaySkaterCount, c.away);
        // The stored counts and the slot-by-slot answer are separate state, so both are checked. A
        // drill that set one without the other would field a different number of skaters depending
        // on which was asked.
        EXPECT_EQ(OnIce(*m, true), c.home);
        EXPECT_EQ(OnIce(*m, false), c.away);
        EXPECT_EQ(m->world.puck.possession, PossessionOf(c.puckHome));
        EXPECT_EQ(m->world.puck.carrierIndex, 0);
        const OnIceSkater& holder = rink::SkatersOf(m->world, c.puckHome)[0];
        // The puck must lie exactly on its carrier and be at rest, so the drill does not open with
        // a puck sliding away from the skater who is said to hold it.
        EXPECT_FLOAT_EQ(m->world.puck.pos.x, holder.pos.x);
        EXPECT_FLOAT_EQ(m->world.puck.pos.y, holder.pos.y);
        EXPECT_FLOAT_EQ(m->world.puck.vel.x, 0.0f);
        EXPECT_FLOAT_EQ(m->world.puck.vel.y, 0.0f);
        EXPECT_FALSE(m->intro.introOpen);
        // The goalie drill is the one kind that sets this value; the other eight leave it at -1.
        EXPECT_FLOAT_EQ(m->setup.goalieDrillValue, c.kind == 9 ? 0.35f : -1.0f);
        // Only the special-teams drills leave anybody in the box.
        if (c.kind != 7 && c.kind != 8) {
            EXPECT_TRUE(m->world.officiating.homeBox.entries.empty());
            EXPECT_TRUE(m->world.officiating.awayBox.entries.empty());
        }
    }
    // The kinds just outside 1 to 9 still return a spec with a readable label, so a caller may
    // look one up before checking the range.
    EXPECT_STREQ(rink::DrillSpecFor(0).label, "");
    EXPECT_STREQ(rink::DrillSpecFor(10).label, "");
}

TEST_F(PracticeDrills, TheShortSideSitsOneTwoMinuteEntryPerEmptySlot) {
    struct Case {
        int kind;
        bool shortSide;
    };
    // Five against four leaves slot 4 of the short side empty, and that slot gets the entry. In
    // POWER PLAY the away side is short, in PENALTY KILL the home side.
    for (const Case c : {Case{7, false}, Case{8, true}}) {
        SCOPED_TRACE(c.kind);
        auto m = Drill(c.kind);
        const PenaltyBox& box = rink::BoxOf(m->world, c.shortSide);
        ASSERT_EQ(box.entries.size(), 1u);
        EXPECT_EQ(box.entries[0].skater, 4);
        EXPECT_FLOAT_EQ(box.entries[0].remaining, 120.0f);
        EXPECT_FALSE(box.entries[0].fullStrength);
        EXPECT_TRUE(rink::BoxOf(m->world, !c.shortSide).entries.empty());
        // ShortHanded works from the officiating state, which also holds both boxes. The two sides
        // must give opposite answers.
        EXPECT_TRUE(rink::ShortHanded(m->world.officiating, c.shortSide));
        EXPECT_FALSE(rink::ShortHanded(m->world.officiating, !c.shortSide));
    }
}

TEST_F(PracticeDrills, RowsSpreadAcrossTheRinkAtTheirDistancesFromTheGoalLine) {
    // The arguments are the place in the row and the size of the row; the result is the sideways
    // distance from the centre line. Rows are symmetric: two skaters stand at -70 and 70, and
    // three at -90, 0 and 90.
    EXPECT_FLOAT_EQ(rink::DrillRowOffset(0, 1), 0.0f);
    EXPECT_FLOAT_EQ(rink::DrillRowOffset(0, 2), -70.0f);
    EXPECT_FLOAT_EQ(rink::DrillRowOffset(1, 2), 70.0f);
    EXPECT_FLOAT_EQ(rink::DrillRowOffset(0, 3), -90.0f);
    EXPECT_FLOAT_EQ(rink::DrillRowOffset(1, 3), 0.0f);
    EXPECT_FLOAT_EQ(rink::DrillRowOffset(2, 3), 90.0f);
    EXPECT_FLOAT_EQ(rink::DrillRowOffset(0, 5), -130.0f);
    EXPECT_FLOAT_EQ(rink::DrillRowOffset(4, 5), 130.0f);

    // PASSING is laid out by the home attack: three home skaters far, two
    // away skaters near the attacked goal line.
    auto passing = Drill(6);
    // The expected places follow the model's own attack direction, so the test holds at either
    // end. Attacking the top, the goal line is netY[0] and v is -1, so 200 out is g + 200.
    // Attacking the bottom, it is netY[1] and v is 1, which gives g - 200.
    const bool homeUp = passing->world.clock.homeAttackDir == AttackDir::Top;
    const float g = passing->netY[homeUp ? 0 : 1];
    const float v = homeUp ? -1.0f : 1.0f;
    const float cx = passing->centerX;
    const float homeX[3] = {-90.0f, 0.0f, 90.0f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(passing->world.skaters.home[i].pos.x, cx + homeX[i]) << i;
        EXPECT_FLOAT_EQ(passing->world.skaters.home[i].pos.y, g - 200.0f * v) << i;
        // The attackers face the goal line that the row is measured from, and the defenders face
        // back up the ice at them.
        EXPECT_EQ(passing->world.skaters.home[i].facing, homeUp ? SkateDir::Up : SkateDir::Down);
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(passing->world.skaters.away[i].pos.x, cx + (i == 0 ? -70.0f : 70.0f)) << i;
        EXPECT_FLOAT_EQ(passing->world.skaters.away[i].pos.y, g - 80.0f * v) << i;
        EXPECT_EQ(passing->world.skaters.away[i].facing, homeUp ? SkateDir::Down : SkateDir::Up);
    }

    // SHOOTING: the lone skater on the centre line of the rink, 120 out.
    auto shooting = Drill(1);
    EXPECT_FLOAT_EQ(shooting->world.skaters.home[0].pos.x, shooting->centerX);
    // The g and v of the PASSING model are reused here, which relies on both models giving home
    // the same attack direction.
    EXPECT_FLOAT_EQ(shooting->world.skaters.home[0].pos.y, g - 120.0f * v);

    // BREAKOUT is laid out by the away attack: the first home skater deep
    // at 18, the others up ice at 210, the away forecheckers at 95.
    auto breakout = Drill(3);
    const bool awayUp = breakout->world.clock.awayAttackDir == AttackDir::Top;
    // The goal that away attacks is the one home defends, so the first home skater, 18 out, starts
    // in front of his own net with the forecheckers between him and his two teammates.
    const float ga = breakout->netY[awayUp ? 0 : 1];
    const float va = awayUp ? -1.0f : 1.0f;
    EXPECT_FLOAT_EQ(breakout->world.skaters.home[0].pos.y, ga - 18.0f * va);
    EXPECT_FLOAT_EQ(breakout->world.skaters.home[1].pos.y, ga - 210.0f * va);
    EXPECT_FLOAT_EQ(breakout->world.skaters.home[2].pos.y, ga - 210.0f * va);
    EXPECT_FLOAT_EQ(breakout->world.skaters.away[0].pos.y, ga - 95.0f * va);
    EXPECT_FLOAT_EQ(breakout->world.skaters.away[1].pos.x, breakout->centerX + 70.0f);
}

TEST_F(PracticeDrills, TheBestRatedSkatersTakeTheIceEqualsInRosterOrder) {
    // A defenceman rated above everybody, then a fourth-line forward.
    for (int r = 0; r < SkaterRatings::kCount; ++r) {
        // The rosters are changed before Drill builds the model from them. Place 16 gets 90
        // throughout and place 11 gets 80, so position and line number must play no part in the
        // ranking.
        SkaterAtPlace(home_, 16).ratings[r] = 90;
        SkaterAtPlace(home_, 11).ratings[r] = 80;
    }
    // One point in a single rating is enough to pass places 0 and 1, which come earlier in the
    // roster. The ranking therefore has to notice differences this small.
    SkaterAtPlace(home_, 2).ratings[0] = 61;  // one point above the rest
    auto m = Drill(6);
    EXPECT_EQ(m->world.skaters.home[0].playerId, SkaterAtPlace(home_, 16).id);
    EXPECT_EQ(m->world.skaters.home[1].playerId, SkaterAtPlace(home_, 11).id);
    EXPECT_EQ(m->world.skaters.home[2].playerId, SkaterAtPlace(home_, 2).id);
    // All equal: the roster's own order.
    EXPECT_EQ(m->world.skaters.away[0].playerId, SkaterAtPlace(away_, 0).id);
    // Equal skaters must keep their order, which an unstable sort would not promise.
    EXPECT_EQ(m->world.skaters.away[1].playerId, SkaterAtPlace(away_, 1).id);
}

TEST_F(PracticeDrills, ARestartStartsTheDrillAfresh) {
    // POWER PLAY is used because it puts a penalty in the box, which a careless second set-up
    // would add again.
    auto m = Drill(7);
    m->world.puck.pos = {10.0f, 10.0f};
    m->world.puck.possession = Possession::Loose;
    m->celebration.celebrating = true;
    m->celebration.celebrationTimer = 3.0f;
    m->world.clock.faceoffTimer = 1.0f;
    // A half-finished line change and the id of a leaving skater are easy to overlook, as neither
    // shows in positions or possession. Both must return to their resting values, Idle and 0.
    m->world.skaters.lineChanges[0][2].phase = LineChangePhase::ToBench;
    m->world.skaters.leavingIds[1][3] = 77;
    m->world.skaters.home[2].pos = {0.0f, 0.0f};
    // The drill is set up again on the same model with no rebuild, so whatever the last run
    // changed has to be reset by this call.
    rink::SetupPractice(*m);
    EXPECT_EQ(m->world.officiating.awayBox.entries.size(), 1u) << "a restart does not pile up entries";
    EXPECT_FALSE(m->celebration.celebrating);
    EXPECT_FLOAT_EQ(m->world.clock.faceoffTimer, 0.0f);
    EXPECT_FALSE(rink::InStoppage(m->world));
    EXPECT_EQ(m->world.skaters.lineChanges[0][2].phase, LineChangePhase::Idle);
    EXPECT_EQ(m->world.skaters.leavingIds[1][3], 0);
    EXPECT_EQ(m->world.puck.possession, Possession::Home);
    // Slot 2 is the middle of a row of five, so its sideways offset is 0 and it stands on the
    // centre line.
    EXPECT_FLOAT_EQ(m->world.skaters.home[2].pos.x, m->centerX);
}

TEST_F(PracticeDrills, APowerPlayDrillRunHeadlessKeepsItsShape) {
    rink::MatchRunner runner(DrillConfig(7));
    // ASSERT stops at the first step that reports false, so the checks below look at a match that
    // ran all 120 steps.
    for (int i = 0; i < 120; ++i) ASSERT_TRUE(runner.Step());
    const RinkModel& m = runner.Model();
    EXPECT_EQ(m.setup.practiceDrill, 7);
    EXPECT_EQ(OnIce(m, true), 5);
    EXPECT_EQ(OnIce(m, false), 4);
    ASSERT_EQ(m.world.officiating.awayBox.entries.size(), 1u);
    EXPECT_FLOAT_EQ(m.world.officiating.awayBox.entries[0].remaining, 120.0f)
        << "the drill's penalty clock stands still";
    EXPECT_TRUE(m.world.officiating.homeBox.entries.empty());
    // The match clock stands still as well, so the period cannot run out during a drill.
    EXPECT_FLOAT_EQ(m.world.clock.seconds, m.world.clock.periodLength);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(m.world.skaters.lineChanges[0][i].phase, LineChangePhase::Idle) << "no line changes in a drill";
}

TEST_F(PracticeDrills, TheDrillBoxCountsTheShotsItsDrillTrains) {
    struct Case {
        const char* what;
        int kind;
        bool shooter;         // the side whose shot reaches the goal line
        bool goal;
        float releaseDepth;   // from the goal line, along the rink
        // The last three split the goalie drill's shots by release distance: here 30 counts as
        // close, 90 as mid and 170 as far. Goals and saves both fall into these bands, while the
        // shooting drill leaves them at zero.
        int shots, goals, saves, close, mid, far;
    };
    const Case cases[] = {
        {"shooting drill, a goal", 1, true, true, 70.0f, 1, 1, 0, 0, 0, 0},
        {"shooting drill, a save", 1, true, false, 70.0f, 1, 0, 1, 0, 0, 0},
        {"goalie drill, a save from close in", 9, false, false, 30.0f, 1, 0, 1, 1, 0, 0},
        {"goalie drill, a goal from the slot", 9, false, true, 90.0f, 1, 1, 0, 0, 1, 0},
        {"goalie drill, a save from the point", 9, false, false, 170.0f, 1, 0, 1, 0, 0, 1},
        {"goalie drill, the person's own shot", 9, true, true, 70.0f, 0, 0, 0, 0, 0, 0},
        {"free skate counts nothing", 5, true, true, 70.0f, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto m = Drill(c.kind);
        // Net 1 is the bottom goal and net 0 the top one, the same numbering that netY and the
        // goalies use.
        const int net = rink::AttackDirOf(m->world, c.shooter) == AttackDir::Bottom ? 1 : 0;
        const float toward = net == 1 ? 1.0f : -1.0f;
        // A shot belongs to nobody, so the carrier is cleared along with possession; Drill had
        // left the puck with slot 0.
        m->world.puck.possession = Possession::Loose;
        m->world.puck.carrierIndex = -1;
        m->world.puck.shotInFlight = true;
        // The release point holds the position along the rink first and across it second, the
        // reverse of pos, which is x and then y. For the bottom net, a depth of 70 gives netY[1] -
        // 70.
        m->world.puck.releasePoint[0] = m->netY[net] - toward * c.releaseDepth;
        m->world.puck.releasePoint[1] = m->centerX;
        m->world.puck.pos = {m->centerX, m->netY[net]};
        // A goalie across the crease cannot reach it; one on the puck with
        // the smallest roll to come always does.
        m->world.skaters.goalies[net].x = c.goal ? m->centerX - 400.0f : m->centerX;
        m->world.skaters.goalies[net].y = m->netY[net];
        // The generator is set after Drill and immediately before the call, because any draw in
        // between would use up the prepared roll.
        m->world.rng = matchplay::StateBefore(0u);
        rink::ResolveGoalLine(*m, net);
        // In the goalie drill a shot by home, the person's own side, must leave all six counters
        // at zero even though it goes in.
        EXPECT_EQ(m->drill.shots, c.shots);
        EXPECT_EQ(m->drill.goals, c.goals);
        EXPECT_EQ(m->drill.saves, c.saves);
        EXPECT_EQ(m->drill.close, c.close);
        EXPECT_EQ(m->drill.mid, c.mid);
        EXPECT_EQ(m->drill.far, c.far);
    }
}

}  // namespace
