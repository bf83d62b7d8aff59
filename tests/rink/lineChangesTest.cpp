// Fatigue and line changes: drain and recovery rates, queued lines, the
// period-3 shift lengths, and the change choreography (two at a time, never
// near the puck, never the carrier).
#include <gtest/gtest.h>

#include "rink/playFixture.h"

namespace {

class LineChanges : public playfixture::PlayTest {
protected:
    std::unique_ptr<RinkModel> CpuMatch() {
        auto m = Match();
        m->homeCpu = true;
        m->awayCpu = true;
        return m;
    }
    // Seconds of fatigue ticks of 0.05 until the skater's energy reaches the level.
    static float SecondsUntil(RinkModel& m, const OnIceSkater& s, bool (*done)(float)) {
        float t = 0.0f;
        while (!done(s.energy) && t < 1000.0f) {
            m.TickFatigue(0.05f);
            t += 0.05f;
        }
        return t;
    }
};

TEST_F(LineChanges, DrainAndRecoveryRates) {
    auto m = CpuMatch();
    OnIceSkater& s = m->awaySkaters[1];
    s.ratings.Endurance = 50;
    m->energyMemory[s.playerId] = 1.0f;
    EXPECT_NEAR(SecondsUntil(*m, s, [](float e) { return e <= 0.0f; }), 72.5f, 0.06f);
    // The home skater a person drives, holding burst.
    m->homeCpu = false;
    m->controlledIndex = 1;
    m->singleHuman.burst = true;
    OnIceSkater& b = m->homeSkaters[1];
    b.ratings.Endurance = 50;
    m->energyMemory[b.playerId] = 1.0f;
    EXPECT_NEAR(SecondsUntil(*m, b, [](float e) { return e <= 0.0f; }), 29.0f, 0.06f);
    EXPECT_TRUE(b.bursting);
    // In the box he recovers at the bench rate and never passes 1.
    m->awayBox.entries.push_back(BoxedPenalty{1, 500.0f, false, false});
    s.ratings.Endurance = 50;
    EXPECT_NEAR(SecondsUntil(*m, s, [](float e) { return e >= 1.0f; }), 90.0f, 0.06f);
    m->TickFatigue(10.0f);
    EXPECT_FLOAT_EQ(s.energy, 1.0f);
}

TEST_F(LineChanges, RestingPlayersRecoverByTheirOwnEndurance) {
    auto m = CpuMatch();
    const Player& rested = m->homeRoster.lines[3][0];
    m->energyMemory[rested.id] = 0.0f;
    m->homeRoster.lines[3][0].ratings.Endurance = 0;
    m->TickFatigue(1.0f);
    EXPECT_NEAR(m->energyMemory[rested.id], 0.01f, 1e-6f);
    // A player seen for the first time starts full.
    const Player& fresh = m->homeRoster.pairs[2][1];
    m->energyMemory.erase(fresh.id);
    m->TickFatigue(0.5f);
    EXPECT_FLOAT_EQ(m->energyMemory[fresh.id], 1.0f);
}

TEST_F(LineChanges, QueueStepsBackFromLineZeroToThree) {
    auto m = CpuMatch();
    m->faceoffTimer = 1.0f;  // a stoppage: the queued line waits
    m->QueueLineCycle(true, -1);
    EXPECT_EQ(m->homeForwardShift.requested, 3);
    m->QueueLineCycle(true, -1);
    EXPECT_EQ(m->homeForwardShift.requested, 2);
    // In play it is taken at once, even with automatic changes off.
    m->faceoffTimer = 0.0f;
    m->homeForwardShift.autoChange = false;
    m->QueueLineCycle(true, +1);
    EXPECT_EQ(m->homeForwardShift.current, 3);
    EXPECT_EQ(m->homeForwardShift.requested, -1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(m->lineChanges[0][i].armed);
    EXPECT_FALSE(m->lineChanges[0][3].armed);
}

TEST_F(LineChanges, PeriodThreeShiftLengths) {
    struct Row {
        int line;
        float seconds;
    } rows[] = {{0, 54.0f}, {3, 31.5f}, {1, 45.0f}};
    for (const Row& r : rows) {
        auto m = CpuMatch();
        m->period = 3;
        for (int i = 0; i < 3; ++i) m->homeSkaters[i].ratings.Endurance = 100;
        m->homeForwardShift.current = r.line;
        m->homeDefenceShift.shiftTime = 0.0f;
        m->homeForwardShift.shiftTime = r.seconds - 0.01f;
        m->TryOtfChange(true);
        EXPECT_EQ(m->homeForwardShift.current, r.line) << r.line;
        m->homeForwardShift.shiftTime = r.seconds + 0.01f;  // 1.2f x 45 lies a hair above 54
        m->TryOtfChange(true);
        EXPECT_EQ(m->homeForwardShift.current, (r.line + 1) % 4) << r.line;
        EXPECT_FLOAT_EQ(m->homeForwardShift.shiftTime, 0.0f);
    }
}

TEST_F(LineChanges, TwoAtATimeFarthestFirstNeverNearThePuckOrTheCarrier) {
    auto m = CpuMatch();
    m->puckPos = {100.0f, 400.0f};
    m->homeSkaters[0].pos = {100.0f, 400.0f + 164.0f};  // within 165 of the puck
    m->homeSkaters[1].pos = {300.0f, 650.0f};
    m->homeSkaters[2].pos = {420.0f, 100.0f};           // farthest
    m->ArmLineChange(true, true);
    m->UpdateLineChangeChoreo(0.016f);
    EXPECT_EQ(m->lineChanges[0][0].phase, LineChangePhase::Idle);
    EXPECT_EQ(m->lineChanges[0][1].phase, LineChangePhase::ToBench);
    EXPECT_EQ(m->lineChanges[0][2].phase, LineChangePhase::ToBench);
    // The third starts once one of them is through, and only away from the puck.
    m->homeSkaters[0].pos = {100.0f, 400.0f + 166.0f};
    m->lineChanges[0][2] = LineChangeSlot{};
    m->UpdateLineChangeChoreo(0.016f);
    EXPECT_EQ(m->lineChanges[0][0].phase, LineChangePhase::ToBench);
    // The carrier never starts a change.
    auto c = CpuMatch();
    c->homeSkaters[2].pos = {420.0f, 100.0f};
    Carry(*c, true, 2);
    c->puckPos = {100.0f, 700.0f};
    c->ArmLineChange(true, true);
    c->UpdateLineChangeChoreo(0.016f);
    EXPECT_EQ(c->lineChanges[0][2].phase, LineChangePhase::Idle);
    EXPECT_TRUE(c->lineChanges[0][2].armed);
}

TEST_F(LineChanges, TiredSkaterReachesHisDoorAndTheFreshOneComesOn) {
    auto m = CpuMatch();
    m->puckPos = {60.0f, 100.0f};
    const glm::vec2 door = m->BenchDoor(true, 1);
    EXPECT_FLOAT_EQ(door.x, m->benchLineX - 8.0f);
    EXPECT_FLOAT_EQ(door.y, m->centerY - 47.0f);
    m->homeSkaters[1].pos = door + glm::vec2(-5.0f, 0.0f);
    const std::int32_t before = m->homeSkaters[1].playerId;
    m->homeForwardShift.current = 1;
    m->ArmLineChange(true, true);
    m->lineChanges[0][0].armed = m->lineChanges[0][2].armed = false;
    m->UpdateLineChangeChoreo(0.016f);
    EXPECT_EQ(m->lineChanges[0][1].phase, LineChangePhase::Out);
    EXPECT_FALSE(m->lineChanges[0][1].armed);
    EXPECT_NE(m->homeSkaters[1].playerId, before);
    EXPECT_FLOAT_EQ(m->homeSkaters[1].changeGrace, 0.3f);
    // A boxed slot is never armed.
    m->homeBox.entries.push_back(BoxedPenalty{3, 100.0f, false, false});
    m->ArmLineChange(true, false);
    EXPECT_FALSE(m->lineChanges[0][3].armed);
    EXPECT_TRUE(m->lineChanges[0][4].armed);
}

}  // namespace
