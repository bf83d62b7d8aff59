#include "engine/framePacer.h"

#include <gtest/gtest.h>

TEST(FramePacer, StepsRepeat16666Then16667Twice) {
    norvik::FramePacer pacer(0);
    std::vector<uint32_t> steps;
    uint64_t now = 0;
    for (int i = 0; i < 9; ++i) {
        pacer.AfterFrame(now);
        steps.push_back(pacer.lastStep());
        now = pacer.deadline();  // a frame that takes exactly its step
    }
    EXPECT_EQ(steps, (std::vector<uint32_t>{16666, 16667, 16667, 16666, 16667, 16667, 16666, 16667, 16667}));
    EXPECT_EQ(pacer.deadline(), 150000u);  // no drift: 50,000 every three frames
}

TEST(FramePacer, SleepIsRoundedUpToWholeMilliseconds) {
    struct Case {
        uint64_t frameEnd;
        uint32_t sleepMs;
    } cases[] = {
        {0, 17},      // 16666 us left -> 17 ms
        {6666, 10},   // exactly 10 ms left
        {6667, 10},   // 9999 us left -> 10 ms
        {16666, 0},   // on the deadline: no sleep
        {20000, 0},   // late but within two steps: no sleep, no resync
    };
    for (const auto& c : cases) {
        norvik::FramePacer pacer(0);
        EXPECT_EQ(pacer.AfterFrame(c.frameEnd), c.sleepMs) << c.frameEnd;
        EXPECT_FALSE(pacer.lastResynced());
        EXPECT_EQ(pacer.deadline(), 16666u);
    }
}

TEST(FramePacer, MoreThanTwoStepsLateResynchronises) {
    norvik::FramePacer pacer(1000);
    // Exactly two steps late is still paced normally.
    EXPECT_EQ(pacer.AfterFrame(1000 + 2 * 16666), 0u);
    EXPECT_FALSE(pacer.lastResynced());
    EXPECT_EQ(pacer.deadline(), 1000u + 16666u);

    norvik::FramePacer late(1000);
    EXPECT_EQ(late.AfterFrame(1000 + 2 * 16666 + 1), 0u);
    EXPECT_TRUE(late.lastResynced());
    EXPECT_EQ(late.deadline(), 1000u + 2 * 16666 + 1);
    // The next frame is paced from the new deadline.
    EXPECT_EQ(late.AfterFrame(late.deadline()), 17u);
}
