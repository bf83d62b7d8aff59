// When the shell draws: a moving screen every frame; a still one after an
// event, a new screen on top, or a quarter second at the latest.
#include <gtest/gtest.h>

#include "engine/redrawGate.h"

namespace {

using norvik::RedrawGate;

TEST(RedrawGate, AStillScreenIsDrawnOnlyAfterSomethingHappened) {
    RedrawGate gate;
    int a = 0, b = 0;
    const uint64_t frame = 16667;
    uint64_t now = 1000000;
    EXPECT_TRUE(gate.Due(true, &a, 5, now)) << "its first frame";
    int drawn = 0;
    for (int i = 1; i <= 10; ++i) drawn += gate.Due(true, &a, 5, now + i * frame) ? 1 : 0;
    EXPECT_EQ(drawn, 0) << "nothing came in";
    now += 10 * frame;
    EXPECT_TRUE(gate.Due(true, &a, 6, now + frame)) << "a key went down";
    EXPECT_FALSE(gate.Due(true, &a, 6, now + 2 * frame));
    EXPECT_TRUE(gate.Due(true, &b, 6, now + 3 * frame)) << "another screen came on top";
    EXPECT_FALSE(gate.Due(true, &b, 6, now + 4 * frame));
    EXPECT_TRUE(gate.Due(true, &b, 6, now + 3 * frame + RedrawGate::kStillRedrawMicros)) << "the safety net";
    EXPECT_TRUE(gate.Due(true, &b, 6, now)) << "a clock that went back";
}

TEST(RedrawGate, AMovingScreenIsDrawnEveryFrame) {
    RedrawGate gate;
    int a = 0;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(gate.Due(false, &a, 0, 1000 + static_cast<uint64_t>(i))) << i;
    EXPECT_FALSE(gate.Due(true, &a, 0, 1006)) << "still from here on";
    EXPECT_TRUE(gate.Due(false, &a, 0, 1007)) << "moving again";
}

}  // namespace
