// Faceoffs: the dot each stoppage uses, the formation, the whistle's line
// rotation, and the draw with its odds, statistics and puck.
#include <gtest/gtest.h>

#include <algorithm>

#include "matchPlay.h"
#include "match/teamTallies.h"
#include "match/officiating/rinkFaceoff.h"

namespace {

using matchplay::PlayTest;
using matchplay::StateForRoll;

// Each row gives a stoppage, the spot where play stopped and the attack direction of the side
// concerned, and compares the chosen dot exactly. The rows show three rules: the opening and a
// period start ignore the spot, icing goes by the side's own end and the left or right half, and
// offside or a freeze goes by the spot itself.
TEST(FaceoffDot, EachStoppageTakesItsDot) {
    RinkGeometry g;
    LayOutRink(g, 1920, 1080);
    // Dots 0 and 1 lie at the top and 2 and 3 at the bottom, the even ones on the left, so a
    // bottom-right spot means index 3.
    const auto& end = g.endDots;
    const auto& mid = g.neutralDots;
    struct Case {
        const char* what;
        Stoppage stoppage;
        float x;
        float y;
        AttackDir dir;
        glm::vec2 dot;
    };
    // Several rows sit exactly on a boundary to fix which side it belongs to: the centre x counts
    // as right, the red line as the bottom half, and both blue lines as part of their end zone.
    // The penalty row stops at y 400, between the blue lines, and still goes to an end dot.
    const Case cases[] = {
        {"opening", Stoppage::Opening, 50.0f, 700.0f, AttackDir::Bottom, g.centerDot.pos},
        {"period start", Stoppage::PeriodStart, 400.0f, 100.0f, AttackDir::Top, g.centerDot.pos},
        {"icing by a side attacking down: top end", Stoppage::Icing, 100.0f, 650.0f, AttackDir::Bottom, end[0].pos},
        {"icing by a side attacking up: bottom end", Stoppage::Icing, 300.0f, 100.0f, AttackDir::Top, end[3].pos},
        {"x on the centre takes the right dot", Stoppage::Penalty, g.centerX, 400.0f, AttackDir::Top, end[3].pos},
        {"offside above the red line", Stoppage::Offside, 100.0f, 300.0f, AttackDir::Top, mid[0].pos},
        {"offside on the red line takes the bottom pair", Stoppage::Offside, 100.0f, g.centerY, AttackDir::Top,
         mid[2].pos},
        {"freeze on the top blue line", Stoppage::Freeze, 100.0f, g.blueLineY[0], AttackDir::Top, end[0].pos},
        {"freeze on the bottom blue line", Stoppage::Freeze, 400.0f, g.blueLineY[1], AttackDir::Top, end[3].pos},
        {"freeze between the blue lines", Stoppage::Freeze, 400.0f, 300.0f, AttackDir::Top, mid[1].pos},
        {"box walk end deep in the bottom end", Stoppage::BoxWalkEnd, 100.0f, 700.0f, AttackDir::Bottom, end[2].pos},
        {"an unknown stoppage takes the zone rule", static_cast<Stoppage>(42), 100.0f, 200.0f, AttackDir::Top,
         end[0].pos},
        {"a negative stoppage too", static_cast<Stoppage>(-3), 400.0f, 400.0f, AttackDir::Top, mid[3].pos},
    };
    for (const Case& c : cases) EXPECT_EQ(FaceoffDotFor(g, c.stoppage, c.x, c.y, c.dir).pos, c.dot) << c.what;
}

// The first draw faces up at the centre dot with room on every side, so it shows the plain
// offsets. The second faces down from a dot near the top-left corner, so it shows the mirrored
// depth and the clamping.
TEST(FaceoffFormation, SpotsLieBehindThePointTowardTheOwnNetAndInsideTheRink) {
    // In order: the centre's depth 16, the wings' width 62 and depth 10, the defence's width 44
    // and depth 36. Facing up from (258, 378.7), the left wing stands at 258 - 62 = 196 and 378.7
    // + 10 = 388.7.
    const FormationShape shape{16.0f, 62.0f, 10.0f, 44.0f, 36.0f};
    const auto up = FaceoffFormation(AttackDir::Top, {258.0f, 378.7f}, 23.0f, 493.0f, 42.9f, 718.0f, shape);
    EXPECT_EQ(up[0], glm::vec2(196.0f, 388.7f));
    EXPECT_EQ(up[1], glm::vec2(258.0f, 394.7f));
    EXPECT_EQ(up[2], glm::vec2(320.0f, 388.7f));
    EXPECT_EQ(up[3], glm::vec2(214.0f, 414.7f));
    EXPECT_EQ(up[4], glm::vec2(302.0f, 414.7f));
    // Facing down subtracts the depths, while index 0 stays on the left of the screen. The left
    // defenceman comes out at 40 - 44 = -4 and 60 - 36 = 24, outside both limits, and is moved to
    // (23, 42.9).
    const auto down = FaceoffFormation(AttackDir::Bottom, {40.0f, 60.0f}, 23.0f, 493.0f, 42.9f, 718.0f, shape);
    EXPECT_EQ(down[0], glm::vec2(23.0f, 50.0f));   // clamped to the left boards
    EXPECT_EQ(down[3], glm::vec2(23.0f, 42.9f));   // and the end boards
    // 60 - 16 = 44 is still inside the limit of 42.9, so the centre is not moved.
    EXPECT_EQ(down[1], glm::vec2(40.0f, 44.0f));
}

class DrawTest : public PlayTest {
protected:
    // Slot 1 of a line is its centre. Every line's centre gets the ratings, so the result does not
    // depend on which line is out for the draw. Call it before the match is built from the roster.
    void Rate(Roster& r, int strength, int stick, int agility) {
        for (auto& line : r.lines) {
            line[1].ratings.Strength = strength;
            line[1].ratings.StickChecking = stick;
            line[1].ratings.Agility = agility;
        }
    }
};

// The home side wins when the roll is strictly below its chance. Equal centres give it 0.53, and
// the chance is held between 0.15 and 0.85 however far apart the ratings are.
TEST_F(DrawTest, HomeWinsTheDrawWhenItsChanceBeatsTheRoll) {
    struct Case {
        const char* what;
        int home;  // the three draw ratings of each centre
        int away;
        std::uint32_t roll;  // ten-thousandths
        bool homeWins;
    };
    // The rows come in pairs one ten-thousandth apart, one on each side of a limit: 5299 gives
    // 0.5299 and wins against 0.53, while 5300 ties it and loses. A change of the base chance, the
    // clamp or the comparison breaks at least one row.
    const Case cases[] = {
        {"equal centres: 0.53 beats 0.5299", 60, 60, 5299, true},
        {"equal centres: 0.53 does not beat 0.53", 60, 60, 5300, false},
        {"the strongest home centre is held to 0.85", 99, 1, 8499, true},
        {"and loses at 0.85", 99, 1, 8500, false},
        {"the weakest keeps 0.15", 1, 99, 1499, true},
        {"but no more", 1, 99, 1500, false},
    };
    for (const Case& c : cases) {
        Rate(home_, c.home, c.home, c.home);
        Rate(away_, c.away, c.away, c.away);
        auto m = Match(Cpu(CalmConfig()));
        // Set after the match is built, so that random numbers used during setup cannot shift the
        // roll the draw gets.
        m->world.rng = StateForRoll(c.roll);
        m->control.drawAim = {1.0f, 0.0f};  // nobody human: ignored
        rink::ResolveFaceoffDraw(*m);
        const int homeWon = m->world.stats.teamTallies[0][rink::kTallyFaceoffsWon];
        EXPECT_EQ(homeWon == 1, c.homeWins) << c.what;
        EXPECT_EQ(m->world.stats.teamTallies[1][rink::kTallyFaceoffsWon], c.homeWins ? 0 : 1) << c.what;
        // Slot 1 takes the draw on both sides, so the statistics are looked up by the ids of the
        // players standing there.
        const PlayerStatLine& h = m->world.stats.player(true, m->world.skaters.home[1].playerId, "");
        const PlayerStatLine& a = m->world.stats.player(false, m->world.skaters.away[1].playerId, "");
        EXPECT_EQ(h.faceoffsTaken, 1) << c.what;
        EXPECT_EQ(a.faceoffsTaken, 1) << c.what;
        // Both centres are charged with a draw taken, but the win goes to just one of them.
        EXPECT_EQ(h.faceoffsWon + a.faceoffsWon, 1) << c.what;
        // Period 1: home attacks the top net, so its won draw goes back down.
        EXPECT_FLOAT_EQ(m->world.puck.vel.y, c.homeWins ? 140.0f : -140.0f) << c.what;
        // Only the speed along the rink is fixed at 140; sideways the puck may go anywhere in this
        // band.
        EXPECT_GE(m->world.puck.vel.x, -50.0f);
        EXPECT_LE(m->world.puck.vel.x, 49.0f);
        // The draw uses up the aim even when no person took part, so an old aim cannot steer the
        // next one.
        EXPECT_EQ(m->control.drawAim, glm::vec2(0.0f)) << c.what;
        EXPECT_FLOAT_EQ(m->world.puck.pickupLockout, 0.15f);
        EXPECT_FLOAT_EQ(m->world.officiating.drawTimer, 0.0f);
        EXPECT_FLOAT_EQ((c.homeWins ? m->world.skaters.home : m->world.skaters.away)[1].hitFlash, 0.3f);
    }
}

TEST_F(DrawTest, AHumanWinnerAimsTheDraw) {
    ExhibitionConfig cfg = CalmConfig();
    cfg.homeControl = kControlHuman;
    cfg.awayControl = kControlCpu;
    auto m = Match(cfg);
    // A roll of 0 is below even the smallest chance of 0.15, so the home side wins whatever the
    // ratings.
    m->world.rng = StateForRoll(0);
    // The aim gives only a direction. Its length of 5 is divided out to (0.6, 0.8), and at a speed
    // of 160 that makes (96, 128).
    m->control.drawAim = {3.0f, 4.0f};
    rink::ResolveFaceoffDraw(*m);
    EXPECT_NEAR(m->world.puck.vel.x, 96.0f, 1e-3f);
    EXPECT_NEAR(m->world.puck.vel.y, 128.0f, 1e-3f);
}

TEST_F(DrawTest, WithTheDebugFlagTheDrawIsLogged) {
    // Built directly because the last argument switches the debug flag on; EnterMatch then has to
    // be called by hand.
    auto m = Build(Cpu(CalmConfig()), RinkType::NorthAmerican, {}, true);
    m->EnterMatch();
    m->world.rng = StateForRoll(0);
    rink::ResolveFaceoffDraw(*m);
    // The centre dot's y of 378.7 is cut to 378, not rounded to 379. The roll of 0 gives the home
    // side the win, and the centre dot lies in the neutral zone.
    EXPECT_EQ(Logged("DROP y=378 winner=H zone=N"), 1);
}

TEST_F(PlayTest, TheWhistleRotatesLinesByRequestOrByShiftLength) {
    auto m = Match(Cpu(CalmConfig()));
    m->world.skaters.homeForwardShift.requested = 5;  // of 4 lines: line 1
    // Ten seconds is far too short a shift to bring a change by length, so the new line can only
    // come from the request.
    m->world.skaters.homeForwardShift.shiftTime = 10.0f;
    rink::Faceoff(*m, Stoppage::Offside, 100.0f, 300.0f, AttackDir::Top);
    EXPECT_EQ(m->world.skaters.homeForwardShift.current, 1);
    // The request is used up by the whistle; left standing, it would force the same line again at
    // the next one.
    EXPECT_EQ(m->world.skaters.homeForwardShift.requested, -1);
    EXPECT_FLOAT_EQ(m->world.skaters.homeForwardShift.shiftTime, 0.0f);
    EXPECT_EQ(m->world.skaters.home[0].playerId, m->setup.homeRoster.lines[1][0].id);

    // In period 3 the first line stays 1.2 x 45 s with all-round endurance 100.
    for (auto& line : home_.lines)
        for (Player& p : line) p.ratings.Endurance = 100;
    // The limit is 1.2 x 45 = 54 s, and the two shifts lie just below and just above it. The
    // endurance is set on the roster first because each match is built from it inside the loop.
    for (const float shift : {53.9f, 54.01f}) {
        auto late = Match(Cpu(CalmConfig()));
        late->world.clock.period = 3;
        late->world.skaters.homeForwardShift.shiftTime = shift;
        rink::Faceoff(*late, Stoppage::Offside, 100.0f, 300.0f, AttackDir::Top);
        EXPECT_EQ(late->world.skaters.homeForwardShift.current, shift < 54.0f ? 0 : 1) << shift;
    }
}

TEST_F(PlayTest, AFaceoffDuringAFightOnlyClearsTheFlashesAndTheSecondWalker) {
    auto m = Match(Cpu(CalmConfig()));
    // Gets the opening draw out of the way, so that a faceoff timer above zero at the end could
    // only come from the whistle under test.
    DropPuck(*m);
    m->world.officiating.fightPhase = FightPhase::Fighting;
    m->banners.flashTexts = {"PENALTY"};
    m->world.officiating.nextWalkerPending = true;
    const glm::vec2 puck = m->world.puck.pos;
    rink::Faceoff(*m, Stoppage::Offside, 100.0f, 300.0f, AttackDir::Top);
    EXPECT_TRUE(m->banners.flashTexts.empty());
    EXPECT_FALSE(m->world.officiating.nextWalkerPending);
    EXPECT_LE(m->world.clock.faceoffTimer, 0.0f);
    EXPECT_EQ(m->world.puck.pos, puck);
}

TEST_F(PlayTest, TheResetClearsThePlayOnTheDot) {
    auto m = Match(Cpu(CalmConfig()));
    // Leaves a home carrier, a shot, a special unit and a delayed offside standing, so that each
    // check below sees a value change and not just a default.
    m->world.puck.possession = Possession::Home;
    m->world.puck.carrierIndex = 2;
    m->world.puck.shotInFlight = true;
    m->setup.specialUnit[0] = 1;
    m->world.officiating.delayedOffside = 1;
    rink::ResetForFaceoff(*m, m->endDots[0]);
    EXPECT_EQ(m->world.puck.pos, m->endDots[0].pos);
    EXPECT_EQ(m->world.puck.possession, Possession::Loose);
    EXPECT_EQ(m->world.puck.carrierIndex, -1);
    EXPECT_FALSE(m->world.puck.shotInFlight);
    // The blue line flags are set again from the dot: this one lies in the top end, so only entry
    // 0 is on.
    EXPECT_TRUE(m->world.puck.beyondBlue[0]);
    EXPECT_FALSE(m->world.puck.beyondBlue[1]);
    EXPECT_FLOAT_EQ(m->world.officiating.offsideGraceTimer, 1.8f);
    EXPECT_EQ(m->world.officiating.delayedOffside, -1);
    EXPECT_EQ(m->setup.specialUnit[0], -1) << "even strength: no special unit";
    m->world.officiating.awayBox.entries.push_back({1, 100.0f, false, false});
    // The first reset cleared the unit, so it is set again; with an away skater now in the box,
    // the second reset must leave it alone.
    m->setup.specialUnit[0] = 1;
    rink::ResetForFaceoff(*m, m->centerDot);
    EXPECT_EQ(m->setup.specialUnit[0], 1) << "the power play keeps its unit";
}

// A person's flip is iced with his one-timer armed for it: the whistle ends
// both, so whoever takes the draw carries the puck instead of shooting it at
// the net at his first touch.
TEST_F(PlayTest, AWhistleEndsThePassInFlightAndItsOneTimer) {
    // Tried for a pass by either side, since the whistle has to end it whichever team made it.
    for (const bool passSide : {true, false}) {
        SCOPED_TRACE(passSide ? "the home side's flip" : "the away side's flip");
        auto m = Match(Cpu(CalmConfig()));
        m->world.puck.passInFlight = true;
        m->world.puck.passSide = passSide;
        m->world.puck.timerA = 0.6f;
        rink::Faceoff(*m, Stoppage::Icing, m->centerX - 60.0f, m->netY[0], AttackDir::Top);
        DropPuck(*m);
        // The loop below would prove nothing while the puck is still waiting to be dropped, so the
        // test stops here in that case.
        ASSERT_LE(m->world.clock.faceoffTimer, 0.0f);
        // Ends at the first possession or the first shot. A shot has to be watched for as well,
        // since a puck shot at first touch could stay loose.
        for (int i = 0; i < 300 && m->world.puck.possession == Possession::Loose && !m->world.puck.shotInFlight; ++i)
            Frame(*m, 10);
        EXPECT_FALSE(m->world.puck.shotInFlight);
        EXPECT_NE(m->world.puck.possession, Possession::Loose) << "the first touch keeps the puck";
    }
}

TEST_F(PlayTest, TheFaceoffEventCarriesItsCoordinatesTimes256) {
    auto m = Match(Cpu(CalmConfig()));
    m->lan.netRole = NetRole::Host;
    // Events queued while the match was built are dropped, so the count below covers this whistle
    // only.
    m->lan.queuedEvents.clear();
    // Both coordinates are exact in binary: 100.5 x 256 = 25728, and -2.001953125 x 256 is exactly
    // -512.5, which makes the second one a true test of rounding a half.
    rink::Faceoff(*m, Stoppage::Freeze, 100.5f, -2.001953125f, AttackDir::Bottom);
    // The line changes of the lineups travel beside it.
    const auto found = std::find_if(m->lan.queuedEvents.begin(), m->lan.queuedEvents.end(),
                                    [](const rink::NetEvent& e) { return e.kind == rink::MatchEvent::Faceoff; });
    // Must stop the test on failure, because the iterator is dereferenced further down.
    ASSERT_NE(found, m->lan.queuedEvents.end());
    EXPECT_EQ(std::count_if(m->lan.queuedEvents.begin(), m->lan.queuedEvents.end(),
                            [](const rink::NetEvent& e) { return e.kind == rink::MatchEvent::Faceoff; }),
              1);
    const auto& e = *found;
    // The four values are, in order, the stoppage as a number, x, y and the attack direction.
    EXPECT_EQ(e.values[0], 4);
    EXPECT_EQ(e.values[1], 25728);
    EXPECT_EQ(e.values[2], -513);  // -512.5, half away from zero
    EXPECT_EQ(e.values[3], 1);
}

}  // namespace
