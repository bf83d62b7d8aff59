// The computer skater driver: the carrier passes only above 0.5, a stunned
// skater glides, boxed and changing skaters are left alone, the receiver of
// a pass heads for the meet point, a short-handed side uses its box only in
// its own end, a carrier who stands still is pressured at once, the
// separation steering, and the computer team-mates of a person playing
// their roles as a computer side's skaters do, and a pressed defenceman
// who never outlets across the front of his own net.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "match/ai/rinkAi.h"
#include "match/checking.h"
#include "match/passAim.h"
#include "match/plays/playMath.h"
#include "match/puckPasses.h"
#include "match/playFixture.h"
#include "match/ai/aiForward.h"
#include "match/ai/aiPenaltyKill.h"
#include "match/ai/aiShapes.h"
#include "match/rinkModelTactics.h"
#include "match/skating.h"

namespace {

class RinkAi : public playfixture::PlayTest {
protected:
    std::unique_ptr<RinkModel> CpuMatch() {
        auto m = Match();
        m->control.homeCpu = true;
        m->control.awayCpu = true;
        return m;
    }
    // The person at home drives skater 1, the computer the away side, the
    // home side attacking the top net, everybody else parked.
    std::unique_ptr<RinkModel> PersonOnSkaterOne() {
        auto m = Match();
        m->control.homeCpu = false;
        m->control.awayCpu = true;
        m->world.clock.homeAttackDir = AttackDir::Top;
        m->world.clock.awayAttackDir = AttackDir::Bottom;
        Park(*m);
        m->control.controlledIndex = 1;
        return m;
    }
};

TEST(AiSteering, DeadZoneRepulsionAndUnitVectors) {
    rink::AiSteer st;
    st.self = {100, 100};
    EXPECT_EQ(st.Toward({112, 100}), glm::vec2(0.0f));                // squared distance 144: inside
    EXPECT_NEAR(st.Toward({113, 100}).x, 1.0f, 1e-6f);                // just outside, nobody near
    st.others[st.count++] = {100, 85};                                // 15 above him: pushed down by 0.45
    const glm::vec2 d = st.Toward({200, 100});
    EXPECT_NEAR(d.x, 1.0f / std::sqrt(1.0f + 0.45f * 0.45f), 1e-5f);
    EXPECT_GT(d.y, 0.0f);
    st.others[0] = st.self;                                           // same point: pushed along +x
    EXPECT_NEAR(st.Toward({100, 200}).x, 0.9f / std::sqrt(1.0f + 0.81f), 1e-5f);
    EXPECT_EQ(rink::AiUnitTo({5, 5}, {5.00001f, 5}), glm::vec2(0.0f));
    EXPECT_NEAR(play::Len(rink::AiUnitTo({0, 0}, {3, 4})), 1.0f, 1e-6f);
}

TEST_F(RinkAi, CarrierOutOfShootingPositionPassesOnlyAboveHalf) {
    // A carrier in his own half; one team-mate moves across in front of him.
    int passes = 0, carries = 0;
    for (float y : {420.0f, 500.0f, 530.0f}) {
        for (float x = 90.0f; x <= 430.0f; x += 17.0f) {
            auto m = CpuMatch();
            m->world.clock.homeAttackDir = AttackDir::Top;
            for (int i = 0; i < 5; ++i) m->world.skaters.away[i].pos = {480.0f, 700.0f - 5.0f * static_cast<float>(i)};
            for (int i = 0; i < 5; ++i) m->world.skaters.home[i].pos = {40.0f, 700.0f - 5.0f * static_cast<float>(i)};
            OnIceSkater& k = m->world.skaters.home[3];
            k.pos = {250.0f, 520.0f};
            m->world.skaters.home[1].pos = {x, y};
            Carry(*m, true, 3);
            // The score the driver rates that pass with, among the other team-mates.
            PassCandidate c[4];
            int n = 0;
            for (int i = 0; i < 5; ++i)
                if (i != 3)
                    c[n++] = PassCandidate{m->world.skaters.home[i].pos, m->world.skaters.home[i].component.vel, i};
            glm::vec2 opp[5];
            for (int i = 0; i < 5; ++i) opp[i] = m->world.skaters.away[i].pos;
            PassParams p;
            p.passSpeed = k.passSpeed;
            p.ownBlueY = m->blueLineY[1];
            p.passing = k.ratings.Passing;
            const glm::vec2 goal{m->centerX, m->netY[0]};
            float best = -1e9f;
            for (int i = 0; i < n; ++i) {
                if (play::Len(c[i].pos - k.pos) > 260.0f) continue;
                if (play::Len(goal - c[i].pos) > play::Len(goal - k.pos) + 20.0f) continue;
                best = std::max(best, PassCandidateScore(k.pos, goal, c[i], opp, 5, p, m->blueLineY[0], -1.0f));
            }
            rink::UpdateAiSkater(*m, true, 3, 0.016f);
            const bool passed = m->world.puck.possession == Possession::Loose;
            EXPECT_EQ(passed, best > 0.5f) << "x=" << x << " y=" << y << " best=" << best;
            (passed ? passes : carries)++;
        }
    }
    EXPECT_GT(passes, 0);
    EXPECT_GT(carries, 0);
}

TEST_F(RinkAi, StunnedSkaterOnlyGlides) {
    auto m = CpuMatch();
    OnIceSkater& s = m->world.skaters.home[1];
    s.pos = {200, 300};
    s.component.vel = {50, 0};
    s.controlLock = 0.5f;
    m->world.puck.pos = {200, 250};  // loose, right next to him
    OnIceSkater copy = s;
    rink::StepSkater(*m, copy, glm::vec2(0.0f), 0.1f, 1.0f);
    rink::UpdateAiSkater(*m, true, 1, 0.1f);
    EXPECT_FLOAT_EQ(s.controlLock, 0.4f);
    EXPECT_EQ(s.pos, copy.pos);
    EXPECT_EQ(s.component.vel, copy.component.vel);
}

TEST_F(RinkAi, BoxedOrChangingSkaterIsNeverSteered) {
    for (const bool boxed : {true, false}) {
        auto m = CpuMatch();
        if (boxed) m->world.officiating.homeBox.entries.push_back(BoxedPenalty{2, 120.0f, false, false});
        else m->world.skaters.lineChanges[0][2].phase = LineChangePhase::ToBench;
        OnIceSkater& s = m->world.skaters.home[2];
        s.component.vel = {30, 10};
        const OnIceSkater before = s;
        rink::UpdateAiSkater(*m, true, 2, 0.05f);
        EXPECT_EQ(s.pos, before.pos) << boxed;
        EXPECT_EQ(s.component.vel, before.component.vel) << boxed;
    }
}

TEST_F(RinkAi, ReceiverHeadsForTheMeetPointThoughNotNearest) {
    auto m = CpuMatch();
    m->world.skaters.home[0].pos = {m->centerX, 390.0f};  // nearest the puck
    OnIceSkater& r = m->world.skaters.home[2];
    r.pos = {400.0f, 200.0f};
    m->world.puck.pos = {m->centerX, 378.7f};
    m->world.puck.vel = {120.0f, -120.0f};
    m->world.puck.passAssistPending = true;
    m->world.puck.passSide = true;
    m->world.puck.passTarget = 2;
    const glm::vec2 meet = rink::PassMeetPoint(m->world.puck, *m, rink::AttackDirOf(m->world, true),
                                               m->setup.homeStrategy.onsideMargin, r);
    rink::UpdateAiSkater(*m, true, 2, 0.05f);
    const glm::vec2 moved = play::Unit(r.component.vel);
    EXPECT_GT(glm::dot(moved, play::Unit(meet - glm::vec2(400.0f, 200.0f))), 0.95f);
}

TEST_F(RinkAi, ShortHandedSideBoxesOnlyInItsOwnEnd) {
    for (const bool ownEnd : {true, false}) {
        auto m = CpuMatch();
        m->world.clock.homeAttackDir = AttackDir::Top;  // home defends the bottom net
        m->world.clock.awayAttackDir = AttackDir::Bottom;
        m->world.officiating.homeBox.entries.push_back(BoxedPenalty{0, 120.0f, false, false});
        m->world.skaters.away[1].pos = {m->centerX + 150.0f, ownEnd ? 600.0f : 300.0f};
        Carry(*m, false, 1);
        OnIceSkater& s = m->world.skaters.home[3];
        s.pos = {m->centerX - 150.0f, 250.0f};
        const glm::vec2 spot = rink::PenaltyKillDiamondTarget(*m, true, 3);
        rink::UpdateAiSkater(*m, true, 3, 0.05f);
        const float toSpot = glm::dot(play::Unit(s.component.vel), play::Unit(spot - glm::vec2(m->centerX - 150.0f, 250.0f)));
        if (ownEnd) EXPECT_GT(toSpot, 0.9f);
        else EXPECT_LT(toSpot, 0.9f);
    }
}

TEST_F(RinkAi, CarrierWithAShotFromTheSlotShoots) {
    auto m = CpuMatch();
    m->world.clock.homeAttackDir = AttackDir::Top;
    OnIceSkater& k = m->world.skaters.home[1];
    k.ratings.ShotPower = 90;  // a shooter
    k.pos = {m->centerX + 20.0f, m->netY[0] + 60.0f};
    k.component.dir = SkateDir::Up;
    Carry(*m, true, 1);
    m->world.puck.pos = k.pos + glm::vec2(0.0f, -13.0f);
    rink::UpdateAiSkater(*m, true, 1, 0.016f);
    EXPECT_EQ(m->world.puck.possession, Possession::Loose);
    EXPECT_TRUE(m->world.puck.shotInFlight);
    EXPECT_LT(m->world.puck.vel.y, 0.0f);
    // From behind the goal line the same shooter, skating, carries instead;
    // pinned there (standing against the net) he plays the puck out, never
    // shooting at a net he cannot see.
    for (const float speed : {60.0f, 0.0f}) {
        auto b = CpuMatch();
        b->world.clock.homeAttackDir = AttackDir::Top;
        OnIceSkater& j = b->world.skaters.home[1];
        j.ratings.ShotPower = 90;
        j.pos = {b->centerX + 30.0f, b->netY[0] - 20.0f};
        j.component.vel = {speed, 0.0f};
        Carry(*b, true, 1);
        rink::UpdateAiSkater(*b, true, 1, 0.016f);
        EXPECT_EQ(b->world.puck.possession, speed > 0.0f ? Possession::Home : Possession::Loose) << speed;
        EXPECT_FALSE(b->world.puck.shotInFlight) << speed;
    }
}

// The shot leaves along the shooter's own line to the far post, not the
// puck's: from the puck, a line two inside the post passes within the post's
// frame and every such shot rang off the iron.
TEST_F(RinkAi, ComputerShotLeavesAlongTheShootersLineToTheFarPost) {
    struct Case {
        float dx, dy;
        float goalieX;
        bool farRight;
    };
    for (const Case c : {Case{40.0f, 110.0f, 245.0f, true}, Case{-50.0f, 100.0f, 272.0f, false}}) {
        auto m = CpuMatch();
        m->world.clock.homeAttackDir = AttackDir::Top;
        OnIceSkater& k = m->world.skaters.home[1];
        k.ratings.ShotPower = 90;
        k.pos = {m->centerX + c.dx, m->netY[0] + c.dy};
        k.component.dir = SkateDir::Left;
        k.component.vel = glm::vec2(0.0f);
        m->world.skaters.goalies[0].x = c.goalieX;
        Carry(*m, true, 1);
        m->world.puck.pos = k.pos + glm::vec2(-13.0f, 0.0f);
        rink::UpdateAiSkater(*m, true, 1, 0.016f);
        ASSERT_TRUE(m->world.puck.shotInFlight) << c.dx;
        const GoalNet& n = m->nets[0];
        const glm::vec2 aim{c.farRight ? n.rightPostX - 2.0f : n.leftPostX + 2.0f, m->netY[0]};
        const glm::vec2 want = rink::AiUnitTo(k.pos, aim);
        const glm::vec2 got = play::Unit(m->world.puck.vel);
        EXPECT_NEAR(got.x, want.x, 1e-4f) << c.dx;
        EXPECT_NEAR(got.y, want.y, 1e-4f) << c.dx;
    }
}

}  // namespace

namespace {

// A shooter whose puck an opponent already covers does not shoot into him:
// the block would hand the puck straight back for the same shot, tick
// after tick.
TEST_F(RinkAi, ShooterDoesNotShootIntoAnOpponentOnThePuck) {
    for (const bool covered : {false, true}) {
        auto m = CpuMatch();
        m->world.clock.homeAttackDir = AttackDir::Top;
        OnIceSkater& k = m->world.skaters.home[1];
        k.ratings.ShotPower = 90;
        k.pos = {m->centerX + 22.0f, m->netY[0] + 24.0f};
        k.component.dir = SkateDir::Left;
        k.component.vel = glm::vec2(0.0f);
        m->world.skaters.goalies[0].x = m->nets[0].rightPostX;
        Carry(*m, true, 1);
        m->world.puck.pos = k.pos + glm::vec2(-13.0f, 0.0f);
        if (covered) m->world.skaters.away[0].pos = m->world.puck.pos + glm::vec2(-11.0f, -5.0f);
        rink::UpdateAiSkater(*m, true, 1, 0.016f);
        EXPECT_EQ(m->world.puck.shotInFlight, !covered) << covered;
    }
}

}  // namespace

namespace {

TEST_F(RinkAi, AComputerTeamMateChasesTheLoosePuckBesideThePersonsSkater) {
    for (const bool person : {false, true}) {
        SCOPED_TRACE(person ? "a person on the puck" : "all computer");
        auto m = CpuMatch();
        m->control.homeCpu = !person;
        m->world.clock.homeAttackDir = AttackDir::Top;
        // The centre stands on the loose puck, the left wing a little way off
        // it, away from where the shape would send him.
        m->world.puck.pos = {m->centerX + 60.0f, m->centerY};
        m->world.skaters.home[1].pos = m->world.puck.pos + glm::vec2(4.0f, 0.0f);
        OnIceSkater& wing = m->world.skaters.home[0];
        wing.pos = m->world.puck.pos + glm::vec2(0.0f, 110.0f);
        m->control.humanDriven[0][1] = person;
        const glm::vec2 toPuck = rink::AiUnitTo(wing.pos, m->world.puck.pos);
        const glm::vec2 toShape = rink::AiUnitTo(wing.pos, rink::FormationSpot(*m, true, 0));
        ASSERT_LT(glm::dot(toPuck, toShape), 0.9f) << "the shape must lie elsewhere";
        rink::UpdateAiSkater(*m, true, 0, 0.05f);
        const glm::vec2 heading = rink::AiUnitTo(glm::vec2(0.0f), wing.component.vel);
        // Beside a person the wing goes for it; among computer skaters the
        // centre does and the wing keeps the shape.
        if (person) {
            EXPECT_GT(glm::dot(heading, toPuck), 0.95f);
        } else {
            EXPECT_GT(glm::dot(heading, toShape), glm::dot(heading, toPuck));
        }
    }
}

TEST_F(RinkAi, NoComputerSkaterBodyChecksFromBehindEvenBesideAPerson) {
    for (const bool person : {false, true}) {
        SCOPED_TRACE(person ? "beside a person" : "all computer");
        auto m = CpuMatch();
        m->control.homeCpu = !person;
        m->control.humanDriven[0][1] = person;
        // The away carrier skates away up the ice; the home skater closes on
        // his back within reach.
        OnIceSkater& carrier = m->world.skaters.away[2];
        carrier.pos = {m->centerX, m->centerY};
        carrier.component.vel = {0.0f, 100.0f};
        Carry(*m, false, 2);
        OnIceSkater& chaser = m->world.skaters.home[0];
        chaser.pos = carrier.pos - glm::vec2(0.0f, 20.0f);
        chaser.component.vel = {0.0f, 220.0f};
        ASSERT_TRUE(rink::WouldBeFromBehind(m->world.puck, m->world.skaters, true, 0, 12.0f));
        const std::int32_t hits = m->world.stats.teamTallies[0][1];
        rink::TryAiChecks(*m, true, 0, rink::AiPokeReach(m->world, chaser), false);
        EXPECT_EQ(m->world.stats.teamTallies[0][1], hits);
        EXPECT_FLOAT_EQ(m->control.checkCooldown, 0.0f);
    }
}

// In his own end a forward whose carrier has got by him on the way to the
// net reaches in from behind: a poke, or the hold-back that leaves the hook
// for later. Turning back up the ice, the carrier is left to the defence.
TEST_F(RinkAi, BeatenBackcheckerReachesInWhenTheCarrierHeadsForTheNet) {
    for (const bool toNet : {true, false}) {
        SCOPED_TRACE(toNet ? "to the net" : "back up the ice");
        auto m = CpuMatch();
        m->world.clock.homeAttackDir = AttackDir::Top;  // home's own net is the high-y one
        OnIceSkater& carrier = m->world.skaters.away[2];
        carrier.pos = {m->centerX + 40.0f, m->netY[1] - 110.0f};
        carrier.component.vel = toNet ? glm::vec2{0.0f, 200.0f} : glm::vec2{-120.0f, -160.0f};
        Carry(*m, false, 2);
        OnIceSkater& forward = m->world.skaters.home[0];
        forward.pos = carrier.pos - play::Unit(carrier.component.vel) * 20.0f;
        forward.component.vel = carrier.component.vel;
        ASSERT_TRUE(rink::StickFromBehind(m->world, true, 0));
        rink::AiSteer steer;
        steer.self = forward.pos;
        ASSERT_TRUE(rink::UpdateForward(*m, true, 0, 1.0f / 60.0f, steer));
        const bool reached = forward.pokeTimer > 0.0f || forward.actionTimer > 0.0f;
        EXPECT_EQ(reached, toNet);
    }
}

// A computer skater's role play finishes a body check only on a carrier
// along the boards; in the checker's attacking zone only when he is a checker
// and his hit would land on the carrier, not on a man beside him.
TEST_F(RinkAi, RolePlayBodyChecksOnTheBoardsAndDeepOnlyAsACheckerOnTheCarrier) {
    struct Case {
        const char* what;
        glm::vec2 carrier;
        int checking;       // the hitter's Checking rating
        bool manBeside;     // a team-mate of the carrier stands in the hitter's path
        bool fits;
    };
    auto m = CpuMatch();
    m->world.clock.homeAttackDir = AttackDir::Top;  // home attacks net 0; its own end is the high-y one
    const float left = m->boxLineX + 10.0f;
    const glm::vec2 deep{left, m->netY[0] + 60.0f};
    const Case cases[] = {
        {"boards in his own end", {left, m->netY[1] - 60.0f}, 40, false, true},
        {"boards at centre", {left, m->centerY}, 40, false, true},
        {"boards in their end, no checker", deep, 59, false, false},
        {"boards in their end, a checker", deep, 60, false, true},
        {"boards in their end, the man beside him first", deep, 90, true, false},
        {"open ice in his own end", {m->centerX, m->netY[1] - 60.0f}, 90, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m->world.skaters.away[2].pos = c.carrier;
        Carry(*m, false, 2);
        m->world.skaters.away[1].pos = c.manBeside ? c.carrier + glm::vec2(12.0f, 0.0f) : glm::vec2(460.0f, 250.0f);
        OnIceSkater& hitter = m->world.skaters.home[0];
        hitter.ratings.Checking = c.checking;
        hitter.pos = c.carrier + glm::vec2(24.0f, 0.0f);
        hitter.component.vel = {-150.0f, 0.0f};
        EXPECT_EQ(rink::BodyCheckFits(*m, true, 0), c.fits);
    }
}

}  // namespace

namespace {

// A person who holds the puck and stands still is pressured at once: within
// two seconds a computer skater has the puck within poke reach, or has
// poked him off it, at centre ice, in the neutral zone and on the boards in
// his own end, whatever the computer side's strategy, and also when the
// computer forward nearest him is on his way to the bench.
TEST_F(RinkAi, APersonAwayFromTheKeysLosesThePuckInsteadOfBeingPushedAlong) {
    // The person holds the puck and touches nothing; a computer forward
    // comes at him from his own side of the puck. Headed off like a skating
    // carrier, the forward only pushed him along the boards for half a
    // minute, the puck still on his stick.
    struct Case {
        const char* where;
        glm::vec2 at;
        glm::vec2 from;  // where the forward starts, from the carrier
    };
    const Case cases[] = {{"neutral zone boards", {60.0f, 330.0f}, {-30.0f, 20.0f}},
                          {"own-end boards", {470.0f, 600.0f}, {30.0f, -25.0f}},
                          {"centre ice", {260.0f, 378.7f}, {0.0f, -40.0f}},
                          {"their half-boards", {70.0f, 200.0f}, {-25.0f, 30.0f}}};
    for (const Case& c : cases) {
        auto m = PersonOnSkaterOne();
        m->control.singleHuman.keysIdle = 1.5f;  // gone from the keys, not yet from the game
        OnIceSkater& k = m->world.skaters.home[1];
        k.pos = c.at;
        k.component.vel = glm::vec2(0.0f);
        Carry(*m, true, 1);
        m->world.puck.beyondBlue[0] = m->world.puck.pos.y < m->blueLineY[0];
        m->world.puck.beyondBlue[1] = m->world.puck.pos.y > m->blueLineY[1];
        m->world.skaters.away[1].pos = c.at + c.from;
        const glm::vec2 start = k.pos;
        float held = 0.0f;
        float drift = 0.0f;
        while (held < 8.0f && m->world.puck.possession == Possession::Home && m->world.puck.carrierIndex == 1) {
            Tick(*m, 1.0f / 60.0f);
            held += 1.0f / 60.0f;
            drift = std::max(drift, play::Len(k.pos - start));
        }
        EXPECT_LT(held, 8.0f) << c.where << ": still on his stick";
        EXPECT_LT(drift, 120.0f) << c.where << ": pushed along";
    }
}

TEST_F(RinkAi, APersonWhoHasSteppedAwayHasHisSkaterPlayedByTheComputer) {
    // The person carries the puck in his own end with nobody near. Away from
    // the keys for a moment he stands where he is; gone for good, the
    // computer carries the puck up the ice for him.
    struct Case {
        float idle;
        bool skates;
    };
    for (const Case c : {Case{0.0f, false}, Case{2.0f, false}, Case{6.0f, true}}) {
        auto m = PersonOnSkaterOne();
        OnIceSkater& k = m->world.skaters.home[1];
        k.pos = {260.0f, 560.0f};
        k.component.vel = glm::vec2(0.0f);
        Carry(*m, true, 1);
        m->control.singleHuman.keysIdle = c.idle;
        for (int t = 0; t < 30; ++t) Tick(*m, 1.0f / 60.0f);
        const float moved = play::Len(k.pos - glm::vec2(260.0f, 560.0f));
        if (c.skates) EXPECT_GT(moved, 10.0f) << "idle " << c.idle << ": the computer should skate him";
        else EXPECT_LT(moved, 3.0f) << "idle " << c.idle << ": still the person's";
        EXPECT_EQ(m->control.humanDriven[0][1], !c.skates) << "idle " << c.idle;
    }
}

TEST_F(RinkAi, StationaryCarrierIsPressuredWithinTwoSeconds) {
    struct Case {
        const char* where;
        float dx;  // from the centre line x
        float y;
        bool nearestForwardChanging;
        float keepOff = 80.0f;  // the nearest the computer side stands to him
    };
    const Case cases[] = {{"centre ice", 0.0f, 378.7f, false},
                          {"neutral zone, near the boards", -200.0f, 330.0f, false},
                          {"neutral zone, his side of red", 100.0f, 430.0f, false},
                          {"own-end boards", -200.0f, 600.0f, false},
                          {"own-end far boards", 200.0f, 560.0f, false},
                          {"own-end boards, nearest forward changing", -200.0f, 600.0f, true},
                          {"centre ice, nearest forward changing", 0.0f, 378.7f, true},
                          // Deep in the computer side's own end, where its
                          // shape keeps everybody between him and the net.
                          {"their corner", -150.0f, 80.0f, false, 140.0f},
                          {"their far corner", 160.0f, 78.0f, false, 140.0f},
                          {"their half-boards", -190.0f, 200.0f, false, 140.0f},
                          {"their far half-boards", 195.0f, 215.0f, false, 140.0f},
                          {"behind their net", 20.0f, 68.0f, false, 140.0f},
                          {"their corner, nearest forward changing", -150.0f, 80.0f, true, 140.0f}};
    for (const Case& c : cases)
        for (const PlayStyle style : {PlayStyle::Balanced, PlayStyle::Forecheck, PlayStyle::Trap}) {
            auto m = Match();
            m->control.homeCpu = false;  // the person plays home and touches nothing
            m->control.awayCpu = true;
            m->world.clock.homeAttackDir = AttackDir::Top;  // home defends the high-y net
            m->world.clock.awayAttackDir = AttackDir::Bottom;
            rink::SetStrategy(m->setup, false, style);
            OnIceSkater& k = m->world.skaters.home[1];
            k.pos = {m->centerX + c.dx, c.y};
            k.component.dir = SkateDir::Down;
            m->control.controlledIndex = 1;
            Carry(*m, true, 1);
            // The puck is where play took it, not carried over a blue line now.
            m->world.puck.beyondBlue[0] = m->world.puck.pos.y < m->blueLineY[0];
            m->world.puck.beyondBlue[1] = m->world.puck.pos.y > m->blueLineY[1];
            // His team-mates spread behind him, away from his side of the ice;
            // the computer side in its shape, nobody nearer than the case's
            // distance, as when it has backed off and waits (deep in its own
            // end, collapsed on its net and the points).
            for (int i : {0, 2, 3, 4})
                m->world.skaters.home[i].pos = {m->centerX - 0.5f * c.dx - 150.0f + 60.0f * static_cast<float>(i),
                                                std::min(c.y + 60.0f, m->netY[1])};
            const glm::vec2 back = rink::AiUnitTo(m->world.puck.pos, {m->centerX, m->netY[0]});
            for (int i = 0; i < 5; ++i) {
                glm::vec2& p = m->world.skaters.away[i].pos;
                p = rink::FormationSpot(*m, false, i);
                if (play::Len(p - m->world.puck.pos) < c.keepOff)
                    p = m->world.puck.pos + back * c.keepOff + glm::vec2(8.0f * static_cast<float>(i), 0.0f);
            }
            if (c.nearestForwardChanging) {
                auto away = [&](int i) { return play::Len(m->world.skaters.away[i].pos - m->world.puck.pos); };
                int nearest = 0;
                for (int i = 1; i < 3; ++i)
                    if (away(i) < away(nearest)) nearest = i;
                m->world.skaters.lineChanges[1][nearest].phase = LineChangePhase::ToBench;
            }
            float closest = 1e9f;
            bool engaged = false;
            for (int t = 0; t < 120 && !engaged; ++t) {
                Tick(*m, 1.0f / 60.0f);
                ASSERT_LE(m->world.clock.faceoffTimer, 0.0f) << c.where;
                for (int i = 0; i < 5; ++i) {
                    const OnIceSkater& a = m->world.skaters.away[i];
                    if (rink::OutOfPlay(*m, false, i)) continue;
                    const float d = play::Len(m->world.puck.pos - a.pos);
                    closest = std::min(closest, d);
                    if (d <= rink::AiPokeReach(m->world, a) || a.pokeTimer > 0.0f) engaged = true;
                }
                if (m->world.puck.possession != Possession::Home) engaged = true;  // poked or checked off the puck
            }
            EXPECT_TRUE(engaged) << c.where << ", style " << static_cast<int>(style) << ", closest " << closest;
        }
}

}  // namespace

namespace {

TEST_F(RinkAi, PressedDefencemanNeverOutletsAcrossTheFrontOfHisNet) {
    // A defenceman by his own end dot with a forechecker on him and one
    // team-mate in reach: across the slot he keeps the puck, along the end
    // boards he plays it.
    struct Case {
        glm::vec2 mate;
        bool played;
    };
    for (const Case c : {Case{{258.0f + 111.0f, 613.0f}, false}, Case{{58.0f, 640.0f}, true}}) {
        auto m = CpuMatch();
        m->world.clock.homeAttackDir = AttackDir::Top;  // home defends the high-y net
        for (int i = 0; i < 3; ++i) m->world.skaters.home[i].pos = {60.0f, 150.0f + 50.0f * static_cast<float>(i)};
        OnIceSkater& k = m->world.skaters.home[3];
        k.pos = {m->centerX - 111.0f, m->netY[1] - 50.0f};
        k.component.vel = glm::vec2(0.0f);
        m->world.skaters.home[4].pos = c.mate;
        m->world.skaters.away[0].pos = k.pos + glm::vec2(0.0f, -40.0f);
        Carry(*m, true, 3);
        rink::UpdateAiSkater(*m, true, 3, 0.016f);
        EXPECT_EQ(m->world.puck.possession == Possession::Loose, c.played) << c.mate.x << "," << c.mate.y;
    }
}

}  // namespace
