// The clock seam: the real clock moves on its own, an installed clock takes
// over until it is removed, and the fixed clock the environment asks for
// moves only with the waits made on it.
#include "engine/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace {

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override {
        unsetenv(norvik::kFixedClockVariable);
        norvik::SetActiveClock(nullptr);
    }
};

}  // namespace

TEST_F(ClockTest, TheRealClockSleepsAndMovesForward) {
    norvik::Clock& real = norvik::ActiveClock();
    const uint64_t before = real.NowMicros();
    const uint32_t ticks = real.TicksMs();
    real.DelayMs(5);
    EXPECT_GE(real.NowMicros() - before, 5000u);
    EXPECT_GE(real.TicksMs() - ticks, 5u);
}

TEST_F(ClockTest, AnInstalledClockTakesOverUntilRemoved) {
    norvik::ManualClock manual;
    manual.nowMicros = 42000;
    norvik::SetActiveClock(&manual);
    EXPECT_EQ(&norvik::ActiveClock(), &manual);
    EXPECT_EQ(norvik::ActiveClock().TicksMs(), 42u);
    norvik::SetActiveClock(nullptr);
    EXPECT_NE(&norvik::ActiveClock(), &manual);
}

TEST_F(ClockTest, TheEnvironmentFixesTheClockOnlyWhenItAsks) {
    struct Case {
        const char* value;  // nullptr: the variable is not set
        bool fixed;
    } cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"1", true}, {"yes", true}};
    for (const Case& c : cases) {
        norvik::SetActiveClock(nullptr);
        if (c.value == nullptr) {
            unsetenv(norvik::kFixedClockVariable);
        } else {
            setenv(norvik::kFixedClockVariable, c.value, 1);
        }
        EXPECT_EQ(norvik::InstallFixedClockFromEnvironment(), c.fixed) << (c.value ? c.value : "(unset)");
    }
}

TEST_F(ClockTest, TheFixedClockMovesOnlyByItsWaitsAndTakesNoRealTime) {
    setenv(norvik::kFixedClockVariable, "1", 1);
    ASSERT_TRUE(norvik::InstallFixedClockFromEnvironment());
    norvik::Clock& fixed = norvik::ActiveClock();
    const uint64_t before = fixed.NowMicros();
    EXPECT_EQ(fixed.NowMicros(), before);  // no time passes by itself

    const auto realStart = std::chrono::steady_clock::now();
    for (int i = 0; i < 188; ++i) fixed.DelayMs(16);  // a three-second splash
    const auto realSpent = std::chrono::steady_clock::now() - realStart;
    EXPECT_EQ(fixed.NowMicros() - before, 188u * 16000u);
    EXPECT_LT(realSpent, std::chrono::seconds(1));
}
