// Fatigue and line changes: drain and recovery rates, queued lines, the
// period-3 shift lengths, and the change choreography (two at a time, never
// near the puck, never the carrier).
#include <gtest/gtest.h>

#include "match/lineChanges.h"
#include "match/playFixture.h"
#include "match/officiating/rinkBoxQueries.h"
#include "match/fatigue.h"

namespace {

class LineChanges : public playfixture::PlayTest {
protected:
    std::unique_ptr<RinkModel> CpuMatch() {
        auto m = Match();
        m->control.homeCpu = true;
        m->control.awayCpu = true;
        return m;
    }
    // Seconds of fatigue ticks of 0.05 until the skater's energy reaches the level.
    static float SecondsUntil(RinkModel& m, const OnIceSkater& s, bool (*done)(float)) {
        float t = 0.0f;
        while (!done(s.energy) && t < 1000.0f) {
            rink::TickFatigue(m, 0.05f);
            t += 0.05f;
        }
        return t;
    }
};

TEST_F(LineChanges, DrainAndRecoveryRates) {
    auto m = CpuMatch();
    OnIceSkater& s = m->world.skaters.away[1];
    s.ratings.Endurance = 50;
    m->world.skaters.energyMemory[s.playerId] = 1.0f;
    EXPECT_NEAR(SecondsUntil(*m, s, [](float e) { return e <= 0.0f; }), 72.5f, 0.06f);
    // The home skater a person drives, holding burst.
    m->control.homeCpu = false;
    m->control.controlledIndex = 1;
    m->control.singleHuman.burst = true;
    OnIceSkater& b = m->world.skaters.home[1];
    b.ratings.Endurance = 50;
    m->world.skaters.energyMemory[b.playerId] = 1.0f;
    EXPECT_NEAR(SecondsUntil(*m, b, [](float e) { return e <= 0.0f; }), 29.0f, 0.06f);
    EXPECT_TRUE(b.bursting);
    // In the box he recovers at the bench rate and never passes 1.
    m->world.officiating.awayBox.entries.push_back(BoxedPenalty{1, 500.0f, false, false});
    s.ratings.Endurance = 50;
    EXPECT_NEAR(SecondsUntil(*m, s, [](float e) { return e >= 1.0f; }), 90.0f, 0.06f);
    rink::TickFatigue(*m, 10.0f);
    EXPECT_FLOAT_EQ(s.energy, 1.0f);
}

TEST_F(LineChanges, RestingPlayersRecoverByTheirOwnEndurance) {
    auto m = CpuMatch();
    const Player& rested = m->setup.homeRoster.lines[3][0];
    m->world.skaters.energyMemory[rested.id] = 0.0f;
    m->setup.homeRoster.lines[3][0].ratings.Endurance = 0;
    rink::TickFatigue(*m, 1.0f);
    EXPECT_NEAR(m->world.skaters.energyMemory[rested.id], 0.01f, 1e-6f);
    // A player seen for the first time starts full.
    const Player& fresh = m->setup.homeRoster.pairs[2][1];
    m->world.skaters.energyMemory.erase(fresh.id);
    rink::TickFatigue(*m, 0.5f);
    EXPECT_FLOAT_EQ(m->world.skaters.energyMemory[fresh.id], 1.0f);
}

TEST_F(LineChanges, QueueStepsBackFromLineZeroToThree) {
    auto m = CpuMatch();
    m->world.clock.faceoffTimer = 1.0f;  // a stoppage: the queued line waits
    rink::QueueLineCycle(*m, true, -1);
    EXPECT_EQ(m->world.skaters.homeForwardShift.requested, 3);
    rink::QueueLineCycle(*m, true, -1);
    EXPECT_EQ(m->world.skaters.homeForwardShift.requested, 2);
    // In play it is taken at once, even with automatic changes off.
    m->world.clock.faceoffTimer = 0.0f;
    m->world.skaters.homeForwardShift.autoChange = false;
    rink::QueueLineCycle(*m, true, +1);
    EXPECT_EQ(m->world.skaters.homeForwardShift.current, 3);
    EXPECT_EQ(m->world.skaters.homeForwardShift.requested, -1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(m->world.skaters.lineChanges[0][i].armed);
    EXPECT_FALSE(m->world.skaters.lineChanges[0][3].armed);
}

TEST_F(LineChanges, PeriodThreeShiftLengths) {
    struct Row {
        int line;
        float seconds;
    } rows[] = {{0, 54.0f}, {3, 31.5f}, {1, 45.0f}};
    for (const Row& r : rows) {
        auto m = CpuMatch();
        m->world.clock.period = 3;
        for (int i = 0; i < 3; ++i) m->world.skaters.home[i].ratings.Endurance = 100;
        m->world.skaters.homeForwardShift.current = r.line;
        m->world.skaters.homeDefenceShift.shiftTime = 0.0f;
        m->world.skaters.homeForwardShift.shiftTime = r.seconds - 0.01f;
        rink::TryOtfChange(*m, true);
        EXPECT_EQ(m->world.skaters.homeForwardShift.current, r.line) << r.line;
        m->world.skaters.homeForwardShift.shiftTime = r.seconds + 0.01f;  // 1.2f x 45 lies a hair above 54
        rink::TryOtfChange(*m, true);
        EXPECT_EQ(m->world.skaters.homeForwardShift.current, (r.line + 1) % 4) << r.line;
        EXPECT_FLOAT_EQ(m->world.skaters.homeForwardShift.shiftTime, 0.0f);
    }
}

TEST_F(LineChanges, TwoAtATimeFarthestFirstNeverNearThePuckOrTheCarrier) {
    auto m = CpuMatch();
    m->world.puck.pos = {100.0f, 400.0f};
    m->world.skaters.home[0].pos = {100.0f, 400.0f + 164.0f};  // within 165 of the puck
    m->world.skaters.home[1].pos = {300.0f, 650.0f};
    m->world.skaters.home[2].pos = {420.0f, 100.0f};  // farthest
    rink::ArmLineChange(m->world.skaters, true, true, rink::BoxedSlots(*m)[0]);
    rink::UpdateLineChangeChoreo(*m, 0.016f);
    EXPECT_EQ(m->world.skaters.lineChanges[0][0].phase, LineChangePhase::Idle);
    EXPECT_EQ(m->world.skaters.lineChanges[0][1].phase, LineChangePhase::ToBench);
    EXPECT_EQ(m->world.skaters.lineChanges[0][2].phase, LineChangePhase::ToBench);
    // The third starts once one of them is through, and only away from the puck.
    m->world.skaters.home[0].pos = {100.0f, 400.0f + 166.0f};
    m->world.skaters.lineChanges[0][2] = LineChangeSlot{};
    rink::UpdateLineChangeChoreo(*m, 0.016f);
    EXPECT_EQ(m->world.skaters.lineChanges[0][0].phase, LineChangePhase::ToBench);
    // The carrier never starts a change.
    auto c = CpuMatch();
    c->world.skaters.home[2].pos = {420.0f, 100.0f};
    Carry(*c, true, 2);
    c->world.puck.pos = {100.0f, 700.0f};
    rink::ArmLineChange(c->world.skaters, true, true, rink::BoxedSlots(*c)[0]);
    rink::UpdateLineChangeChoreo(*c, 0.016f);
    EXPECT_EQ(c->world.skaters.lineChanges[0][2].phase, LineChangePhase::Idle);
    EXPECT_TRUE(c->world.skaters.lineChanges[0][2].armed);
}

TEST_F(LineChanges, TiredSkaterReachesHisDoorAndTheFreshOneComesOn) {
    auto m = CpuMatch();
    m->world.puck.pos = {60.0f, 100.0f};
    const glm::vec2 door = rink::BenchDoor(*m, true, 1);
    EXPECT_FLOAT_EQ(door.x, m->benchLineX - 8.0f);
    EXPECT_FLOAT_EQ(door.y, m->centerY - 47.0f);
    m->world.skaters.home[1].pos = door + glm::vec2(-5.0f, 0.0f);
    const std::int32_t before = m->world.skaters.home[1].playerId;
    m->world.skaters.homeForwardShift.current = 1;
    rink::ArmLineChange(m->world.skaters, true, true, rink::BoxedSlots(*m)[0]);
    m->world.skaters.lineChanges[0][0].armed = m->world.skaters.lineChanges[0][2].armed = false;
    rink::UpdateLineChangeChoreo(*m, 0.016f);
    EXPECT_EQ(m->world.skaters.lineChanges[0][1].phase, LineChangePhase::Out);
    EXPECT_FALSE(m->world.skaters.lineChanges[0][1].armed);
    EXPECT_NE(m->world.skaters.home[1].playerId, before);
    EXPECT_FLOAT_EQ(m->world.skaters.home[1].changeGrace, 0.3f);
    // A boxed slot is never armed.
    m->world.officiating.homeBox.entries.push_back(BoxedPenalty{3, 100.0f, false, false});
    rink::ArmLineChange(m->world.skaters, true, false, rink::BoxedSlots(*m)[0]);
    EXPECT_FALSE(m->world.skaters.lineChanges[0][3].armed);
    EXPECT_TRUE(m->world.skaters.lineChanges[0][4].armed);
}

TEST(LineShifts, UnitRotatesWhenItsShiftForItsEnduranceIsUp) {
    struct Case {
        bool forwards;
        std::int32_t current;
        std::int32_t period;
        float endurance;
        float shiftTime;
        bool autoChange;
        bool rotates;
    };
    // Forwards play 45 s at full endurance, 22.5 s at none; defence 60 s. In
    // the third period the first unit plays longer and the last one less.
    const Case cases[] = {
        {true, 1, 1, 100.0f, 44.9f, true, false},
        {true, 1, 1, 100.0f, 45.0f, true, true},
        {true, 1, 1, 0.0f, 22.5f, true, true},
        {true, 0, 3, 100.0f, 53.9f, true, false},
        {true, 3, 3, 100.0f, 31.6f, true, true},
        {false, 0, 3, 100.0f, 89.9f, true, false},
        {false, 2, 3, 100.0f, 42.1f, true, true},
        {false, 2, 2, 100.0f, 42.1f, true, false},
        {true, 1, 1, 100.0f, 1000.0f, false, false},
    };
    for (const Case& c : cases) {
        UnitShift u{c.current, c.forwards ? 4 : 3, c.shiftTime, c.forwards ? 45.0f : 60.0f, -1, c.autoChange};
        EXPECT_EQ(rink::RotateShift(u, c.endurance, c.period, c.forwards), c.rotates)
            << c.forwards << " " << c.current << " " << c.period << " " << c.shiftTime;
        EXPECT_EQ(u.current, c.rotates ? (c.current + 1) % u.count : c.current);
        EXPECT_FLOAT_EQ(u.shiftTime, c.rotates ? 0.0f : c.shiftTime);
    }
    // A unit asked for comes on at once, even one that does not change by itself.
    UnitShift asked{1, 4, 0.0f, 45.0f, 3, false};
    EXPECT_TRUE(rink::RotateShift(asked, 100.0f, 1, true));
    EXPECT_EQ(asked.current, 3);
    EXPECT_EQ(asked.requested, -1);
}

}  // namespace
