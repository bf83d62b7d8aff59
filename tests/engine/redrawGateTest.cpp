// When the shell draws: a moving screen every frame and once more when it
// stops; a still one after an event, a held key, a new screen on top, or a
// quarter second at the latest.
#include <gtest/gtest.h>

#include "engine/redrawGate.h"

namespace {

using norvik::RedrawGate;

RedrawGate::Frame FrameOf(bool still, const void* top, uint64_t events, uint64_t now, bool held = false) {
    RedrawGate::Frame f;
    f.still = still;
    f.inputHeld = held;
    f.top = top;
    f.events = events;
    f.nowMicros = now;
    return f;
}

TEST(RedrawGate, AStillScreenIsDrawnOnlyAfterSomethingHappened) {
    RedrawGate gate;
    int a = 0, b = 0;
    const uint64_t frame = 16667;
    uint64_t now = 1000000;
    EXPECT_TRUE(gate.Due(FrameOf(true, &a, 5, now))) << "its first frame";
    int drawn = 0;
    for (int i = 1; i <= 10; ++i) drawn += gate.Due(FrameOf(true, &a, 5, now + i * frame)) ? 1 : 0;
    EXPECT_EQ(drawn, 0) << "nothing came in";
    now += 10 * frame;
    EXPECT_TRUE(gate.Due(FrameOf(true, &a, 6, now + frame))) << "a key went down";
    EXPECT_FALSE(gate.Due(FrameOf(true, &a, 6, now + 2 * frame)));
    EXPECT_TRUE(gate.Due(FrameOf(true, &b, 6, now + 3 * frame))) << "another screen came on top";
    EXPECT_FALSE(gate.Due(FrameOf(true, &b, 6, now + 4 * frame)));
    EXPECT_TRUE(gate.Due(FrameOf(true, &b, 6, now + 3 * frame + RedrawGate::kStillRedrawMicros))) << "the safety net";
    EXPECT_TRUE(gate.Due(FrameOf(true, &b, 6, now))) << "a clock that went back";
}

TEST(RedrawGate, AMovingScreenIsDrawnEveryFrameAndOnceMoreWhenItStops) {
    RedrawGate gate;
    int a = 0;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(gate.Due(FrameOf(false, &a, 0, 1000 + static_cast<uint64_t>(i)))) << i;
    // The frame it stops on may differ from the last one drawn (a notice
    // that has just gone, a clock on its last step).
    EXPECT_TRUE(gate.Due(FrameOf(true, &a, 0, 1006))) << "where it stopped";
    EXPECT_FALSE(gate.Due(FrameOf(true, &a, 0, 1007))) << "still from here on";
    EXPECT_TRUE(gate.Due(FrameOf(false, &a, 0, 1008))) << "moving again";
}

TEST(RedrawGate, AHeldKeyKeepsAStillScreenDrawn) {
    // A held direction steps a list without new events (a pad sends none).
    RedrawGate gate;
    int a = 0;
    EXPECT_TRUE(gate.Due(FrameOf(true, &a, 1, 1000)));
    EXPECT_FALSE(gate.Due(FrameOf(true, &a, 1, 1001)));
    for (uint64_t t = 1002; t < 1006; ++t) EXPECT_TRUE(gate.Due(FrameOf(true, &a, 1, t, true))) << t;
    EXPECT_TRUE(gate.Due(FrameOf(true, &a, 1, 1006))) << "the frame it was let go";
    EXPECT_FALSE(gate.Due(FrameOf(true, &a, 1, 1007)));
}

}  // namespace
