// The bottom goalie's lean toward the puck.
#include <gtest/gtest.h>

#include "match/goaliePose.h"

namespace {

// Checks a signed, straight ramp: no lean up to 4 units, (47 - 4) / (90 - 4) * 7 = 3.5 degrees at
// 47, and 7 from 90 on.
TEST(GoaliePose, LeansAtMostSevenDegreesReachedAt90Units) {
    struct Case {
        float dx;
        double degrees;
    };
    for (const Case& c : {Case{0.0f, 0.0}, Case{4.0f, 0.0}, Case{-4.0f, 0.0}, Case{47.0f, 3.5}, Case{90.0f, 7.0},
                          Case{300.0f, 7.0}, Case{-90.0f, -7.0}, Case{-47.0f, -3.5}})
        EXPECT_NEAR(rink::GoalieLeanDegrees(c.dx), c.degrees, 1e-5) << c.dx;
}

}  // namespace
