// Body checks, poke checks, the foul tables and hit tension.
#include <gtest/gtest.h>

#include "match/checking.h"
#include "match/playFixture.h"
#include "match/replay/replayRecorder.h"
#include "match/rinkLifecycle.h"

using playfixture::NextPerTenThousand;
using playfixture::StateBefore;

namespace {

class Checking : public playfixture::PlayTest {};

TEST(CheckFoulTable, BandsFollowTheWeightsInOrder) {
    struct Row {
        CheckKind kind;
        float roll;
        Infraction want;
    };
    // Each kind cuts the range 0 to 1 into consecutive bands. Stick changes at 0.40, 0.70 and
    // 0.90, and a roll exactly on a boundary already belongs to the next band: 0.395 is still
    // Hooking, 0.40 is Holding. Rolls just under a boundary and on it catch both a shifted weight
    // and a swapped comparison.
    const Row rows[] = {
        {CheckKind::Stick, 0.0f, Infraction::Hooking},        {CheckKind::Stick, 0.395f, Infraction::Hooking},
        {CheckKind::Stick, 0.40f, Infraction::Holding},       {CheckKind::Stick, 0.695f, Infraction::Holding},
        {CheckKind::Stick, 0.70f, Infraction::Slashing},      {CheckKind::Stick, 0.895f, Infraction::Slashing},
        {CheckKind::Stick, 0.90f, Infraction::HighSticking},  {CheckKind::Stick, 0.9999f, Infraction::HighSticking},
        {CheckKind::OffPuck, 0.545f, Infraction::Interference}, {CheckKind::OffPuck, 0.55f, Infraction::Roughing},
        {CheckKind::OffPuck, 0.80f, Infraction::Holding},     {CheckKind::FromBehind, 0.445f, Infraction::Tripping},
        {CheckKind::FromBehind, 0.45f, Infraction::CrossChecking}, {CheckKind::FromBehind, 0.70f, Infraction::Roughing},
        {CheckKind::FromBehind, 0.90f, Infraction::Boarding},
    };
    for (const Row& r : rows) EXPECT_EQ(ClassifyCheck({r.kind}, r.roll), r.want) << r.roll;
}

TEST(CheckFoulTable, StickFoulOnlyFromBehindAFastCarrier) {
    // Carrier skating right at 60; a stick man directly behind him draws a foul.
    EXPECT_EQ(StickFoulFor({100, 100}, {60, 0}, {90, 100}, 0.5f), Infraction::Holding);
    EXPECT_EQ(StickFoulFor({100, 100}, {59.9f, 0}, {90, 100}, 0.5f), Infraction::NoInfraction);
    EXPECT_EQ(StickFoulFor({100, 100}, {60, 0}, {110, 100}, 0.5f), Infraction::NoInfraction);  // in front
    // With both men on one point there is no direction between them, so "from behind" cannot be
    // decided and no foul is drawn.
    EXPECT_EQ(StickFoulFor({100, 100}, {60, 0}, {100, 100}, 0.5f), Infraction::NoInfraction);  // same point
}

TEST_F(Checking, ClosingSpeedNinetyCountsAndJustBelowDoesNot) {
    // The target lies straight along x and is given no velocity, so the hitter's own speed is the
    // closing speed. The limit of 90 is inclusive.
    for (const float speed : {90.0f, 89.9f}) {
        auto m = Match();
        m->world.skaters.home[0].pos = {200, 300};
        m->world.skaters.home[0].component.vel = {speed, 0};
        m->world.skaters.away[0].pos = {220, 300};
        EXPECT_EQ(rink::TryBodyCheck(*m, true, 0), speed >= 90.0f) << speed;
    }
}

TEST_F(Checking, StrengthRunsFromPointTwelveToHalf) {
    struct Row {
        float closing;
        float stun;
        bool big;
    };
    // Strength grows linearly between closing speeds 90 and 210 and stays at 0.5 above that. For
    // 150 it is 0.12 + (150 - 90) / 120 x 0.38 = 0.31. The same number becomes the victim's
    // controlLock in seconds, and only the capped hits here count as big.
    for (const Row r : {Row{90, 0.12f, false}, Row{210, 0.5f, true}, Row{400, 0.5f, true}, Row{150, 0.31f, false}}) {
        auto m = Match();
        m->world.skaters.home[0].pos = {200, 300};
        m->world.skaters.home[0].component.vel = {r.closing, 0};
        m->world.skaters.away[0].pos = {220, 300};
        ASSERT_TRUE(rink::TryBodyCheck(*m, true, 0));
        EXPECT_NEAR(m->world.skaters.away[0].controlLock, r.stun, 1e-5f);
        EXPECT_EQ(m->playtestTally.home.bigHits, r.big ? 1 : 0);
        EXPECT_FLOAT_EQ(m->control.checkCooldown, 0.6f);
        EXPECT_FALSE(rink::TryBodyCheck(*m, true, 0));  // the shared cooldown
    }
}

TEST_F(Checking, EqualDistancesHitTheLowerIndex) {
    auto m = Match();
    m->world.skaters.home[0].pos = {200, 300};
    m->world.skaters.home[0].component.vel = {0, 120};
    // Both targets are offset by 10 across and 20 down, so distance and closing speed match (120 x
    // 20 / 22.4, about 107, above the 90 needed). Only the slot index can decide between them,
    // whichever was placed first.
    m->world.skaters.away[3].pos = {210, 320};
    m->world.skaters.away[1].pos = {190, 320};
    ASSERT_TRUE(rink::TryBodyCheck(*m, true, 0));
    EXPECT_GT(m->world.skaters.away[1].controlLock, 0.0f);
    EXPECT_EQ(m->world.skaters.away[3].controlLock, 0.0f);
}

TEST_F(Checking, StandingCarrierLosesThePuckHalfTheTime) {
    // Rolls: the foul roll first, then the dislodge roll.
    for (const auto& [roll, loose] : {std::pair{4999u, true}, std::pair{5000u, false}}) {
        auto m = Match();
        m->world.clock.rules.injuries = false;
        m->world.skaters.home[0].pos = {200, 300};
        m->world.skaters.home[0].component.vel = {120, 0};
        m->world.skaters.away[2].pos = {220, 300};
        Carry(*m, false, 2);
        // A roll is read from the state above its low eight bits, hence the shift. Stepping back
        // twice makes the second draw land on this state; a further random draw before the
        // dislodge roll would shift the sequence and break the test.
        m->world.rng = StateBefore(StateBefore(roll << 8));
        ASSERT_TRUE(rink::TryBodyCheck(*m, true, 0));
        EXPECT_EQ(m->world.puck.possession == Possession::Loose, loose) << roll;
        if (loose) {
            EXPECT_FLOAT_EQ(m->world.puck.pickupLockout, 0.3f);
        }
    }
}

TEST_F(Checking, PokeStealChanceSixAndThirtySixPercent) {
    struct Row {
        int puckControl;
        glm::vec2 carrierVel;
        std::uint32_t roll;
        bool stolen;
    };
    // A carrier rated 100 and skating at 60 is robbed on 6 percent of pokes, a standing one rated
    // -1 on 36 percent. The rolls lie beside the edges 600 and 3600 and not on them, so float
    // rounding of the chance cannot flip a row.
    const Row rows[] = {{100, {0, -60}, 599, true}, {100, {0, -60}, 601, false},
                        {-1, {0, 0}, 3590, true},   {-1, {0, 0}, 3610, false}};
    for (const Row& r : rows) {
        auto m = Match();
        OnIceSkater& k = m->world.skaters.away[1];
        k.pos = {200, 300};
        k.component.vel = r.carrierVel;
        k.ratings.PuckControl = r.puckControl;
        Carry(*m, false, 1);
        m->world.skaters.home[1].pos = {200, 285};  // in front of him: no foul, no hold-back roll
        m->world.rng = StateBefore(StateBefore(r.roll << 8));
        ASSERT_TRUE(rink::TryPokeCheck(*m, true, 1, 40.0f));
        EXPECT_EQ(m->world.puck.possession == Possession::Loose, r.stolen) << r.roll;
        // The cooldown starts whether or not the puck came loose, since this is checked for the
        // failed rows too.
        EXPECT_FLOAT_EQ(m->control.pokeCooldown, m->setup.aiTuning[4]);
    }
}

TEST_F(Checking, OnlyAPokeThatTakesThePuckGoesIntoTheReplays) {
    // A swing that misses is neither a hit nor a takeaway: listed as a HIT
    // it filled the replays with hits the statistics never counted.
    for (const bool steal : {true, false}) {
        auto m = Match();
        // A marker is attached to a recorded frame, so one has to exist before the poke; otherwise
        // the steal would have nothing to mark.
        rink::RecordReplayFrame(*m, 0.034f);
        ASSERT_TRUE(m->capture.recorder.hasFrame);
        OnIceSkater& k = m->world.skaters.away[1];
        k.pos = {200, 300};
        k.component.vel = glm::vec2(0.0f);
        k.ratings.PuckControl = -1;
        Carry(*m, false, 1);
        m->world.skaters.home[1].pos = {200, 285};
        // Against the 36 percent chance of a standing carrier rated -1, roll 100 steals and 9000
        // misses.
        m->world.rng = StateBefore(StateBefore((steal ? 100u : 9000u) << 8));
        ASSERT_TRUE(rink::TryPokeCheck(*m, true, 1, 40.0f));
        ASSERT_EQ(m->world.puck.possession == Possession::Loose, steal);
        ASSERT_EQ(m->capture.recorder.pendingActive, steal);
        // After a miss no clip is pending, so there is no last frame to read a marker from.
        if (!steal) continue;
        const rink::ReplayMarker& mark = m->capture.recorder.pending.frames.back().markers.at(0);
        EXPECT_EQ(mark.kind, static_cast<std::uint8_t>(rink::ReplayEvent::Hit));
        EXPECT_EQ(mark.participantA, rink::PlayerName(*m, true, 1));
        EXPECT_EQ(mark.participantB, rink::PlayerName(*m, false, 1)) << "the carrier robbed";
        EXPECT_FALSE(mark.participantB.empty());
    }
}

TEST_F(Checking, PokeFromBehindHeldBackStartsNoCooldown) {
    auto m = Match();
    OnIceSkater& k = m->world.skaters.away[1];
    k.pos = {200, 300};
    // He skates toward smaller y, so the checker at y 312 is behind him, and 80 is above the 60
    // from which a stick foul threatens.
    k.component.vel = {0, -80};
    Carry(*m, false, 1);
    m->world.skaters.home[1].pos = {200, 312};
    m->world.skaters.home[1].actionTimer = 1.0f;
    EXPECT_FALSE(rink::TryPokeCheck(*m, true, 1, 40.0f));
    // A refused swing costs nothing: with the cooldown still at 0, he may poke as soon as the
    // situation allows.
    EXPECT_FLOAT_EQ(m->control.pokeCooldown, 0.0f);
}

TEST_F(Checking, TensionOfAHalfHitByPenaltyLevel) {
    // At level 1 a hit adds 40 times its strength, so 0.5 gives 20; level 0 halves that and level
    // 2 doubles it.
    for (const auto& [level, want] : {std::pair{0, 10.0f}, std::pair{1, 20.0f}, std::pair{2, 40.0f}}) {
        auto m = Match();
        m->world.clock.rules.penaltyLevel = level;
        rink::AddHitTension(m->world, 0.5f);
        EXPECT_FLOAT_EQ(m->world.officiating.tension, want);
    }
    auto m = Match();
    // 0.11 lies below 0.12, the strength of the weakest counted hit, and adds nothing at all.
    rink::AddHitTension(m->world, 0.11f);
    EXPECT_FLOAT_EQ(m->world.officiating.tension, 0.0f);
}

TEST_F(Checking, HitLineCarriesStrengthAndFlags) {
    auto m = Match(true);
    m->world.skaters.home[0].pos = {200, 300};
    m->world.skaters.home[0].component.vel = {90, 0};
    m->world.skaters.away[0].pos = {220, 300};
    ASSERT_TRUE(rink::TryBodyCheck(*m, true, 0));
    // The text stops at "t=" because the match time is not part of the check; Logged accepts a
    // partial line.
    EXPECT_EQ(Logged("HIT stun=0.12 big=0 foul=1 enfv=0 t="), 1);
}

TEST_F(Checking, FromBehindNeedsAFastCarrierApproachedFromBehind) {
    auto m = Match();
    m->world.skaters.away[1].pos = {200, 300};
    m->world.skaters.away[1].component.vel = {0, -70};
    Carry(*m, false, 1);
    m->world.skaters.home[1].pos = {200, 320};
    m->world.skaters.home[1].component.vel = {0, -100};
    // The carrier moves toward smaller y at 70 and the checker comes from y 320 in the same
    // direction. Slowing the carrier to 50 is enough to turn the answer, with both positions
    // unchanged.
    EXPECT_TRUE(rink::WouldBeFromBehind(m->world.puck, m->world.skaters, true, 1, 12.0f));
    m->world.skaters.away[1].component.vel = {0, -50};
    EXPECT_FALSE(rink::WouldBeFromBehind(m->world.puck, m->world.skaters, true, 1, 12.0f));
    EXPECT_FALSE(rink::WouldBeFromBehind(m->world.puck, m->world.skaters, false, 2, 12.0f));  // the carrier's own side
}

TEST(CheckTarget, NearestOpponentOnTheIceWithinReachThatHeClosesOn) {
    struct Case {
        glm::vec2 first;   // where opponent 0 stands
        bool firstOff;
        int index;
    };
    // The hitter at (200, 300) skates right at 100; reach 30. Opponent 1
    // stands 25 ahead, so he is the choice whenever 0 is not better.
    const Case cases[] = {
        {{220.0f, 300.0f}, false, 0},  // nearer and ahead
        {{220.0f, 300.0f}, true, 1},   // nearer but in the box
        {{180.0f, 300.0f}, false, 1},  // nearer but behind him
        {{200.0f, 320.0f}, false, 1},  // beside him: no closing speed
        {{240.0f, 300.0f}, false, 1},  // beyond reach
    };
    for (const Case& c : cases) {
        OnIceSkater hitter;
        hitter.pos = {200.0f, 300.0f};
        hitter.component.vel = {100.0f, 0.0f};
        OnIceSkater opp[5];
        // Everyone else is parked far beyond the reach of 30, so only opponents 0 and 1 compete.
        for (OnIceSkater& o : opp) o.pos = {400.0f, 600.0f};
        opp[0].pos = c.first;
        opp[1].pos = {225.0f, 300.0f};
        rink::SlotFlags off{};
        off[0] = c.firstOff;
        const rink::CheckTarget t = rink::FindCheckTarget(hitter, opp, off, 30.0f);
        EXPECT_EQ(t.index, c.index) << c.first.x << " " << c.first.y;
        // Whoever is chosen stands straight ahead, so the whole speed of 100 counts as closing. A
        // man beside the hitter would give 0, as his direction is at right angles to the velocity.
        EXPECT_FLOAT_EQ(t.closing, 100.0f);
    }
    // These match the stun times of the full body check, so the helper and the check have to
    // change together.
    EXPECT_FLOAT_EQ(rink::HitStrength(90.0f), 0.12f);
    EXPECT_FLOAT_EQ(rink::HitStrength(150.0f), 0.31f);
    EXPECT_FLOAT_EQ(rink::HitStrength(400.0f), 0.5f);
}

}  // namespace
