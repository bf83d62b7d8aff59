// Which strip, cell and mirroring a skater is drawn with.
#include <gtest/gtest.h>

#include "match/art/skaterPose.h"

namespace {

TEST(SkaterPose, IdleDownLeftWithTheLineupPoseShowsDownRightMirrored) {
    SkaterComponent c;
    c.downIdlePose = true;
    // DownLeft is drawn from the DownRight strip mirrored. Applying the left-hander's mirroring on
    // top would swap strip and flip once more, so the hand is ignored in this pose.
    const rink::SkaterPose p = rink::ChooseSkaterPose(c, SkateDir::DownLeft, 'L', 0.0f, true);
    EXPECT_EQ(p.dir, SkateDir::DownRight);
    EXPECT_TRUE(p.flip);  // the hand does not mirror it again
    EXPECT_FALSE(p.moving);
    const rink::SkaterPose q = rink::ChooseSkaterPose(c, SkateDir::DownRight, 'L', 0.0f, true);
    EXPECT_EQ(q.dir, SkateDir::DownRight);
    EXPECT_FALSE(q.flip);
}

TEST(SkaterPose, LeftHandersMirrorTheOppositeStrip) {
    SkaterComponent c;
    c.dir = SkateDir::Right;
    c.frame = 3;
    // The Left strip mirrored still faces right, but with the stick on the other side. A
    // right-hander uses the Right strip as it is.
    const rink::SkaterPose p = rink::ChooseSkaterPose(c, SkateDir::Right, 'L', 0.0f, true);
    EXPECT_EQ(p.dir, SkateDir::Left);
    EXPECT_TRUE(p.flip);
    EXPECT_TRUE(p.moving);
    EXPECT_EQ(p.frame, 3);
    const rink::SkaterPose r = rink::ChooseSkaterPose(c, SkateDir::Right, 'R', 0.0f, true);
    EXPECT_EQ(r.dir, SkateDir::Right);
    EXPECT_FALSE(r.flip);
}

TEST(SkaterPose, AFallUsesTheFallStripOnlyWhenItExists) {
    SkaterComponent c;
    c.dir = SkateDir::Up;
    // The two calls differ only in the last argument. Without a fall strip the skater keeps his
    // ordinary direction instead of an empty picture.
    EXPECT_TRUE(rink::ChooseSkaterPose(c, SkateDir::Up, 'R', 0.5f, true).fallen);
    const rink::SkaterPose p = rink::ChooseSkaterPose(c, SkateDir::Up, 'R', 0.5f, false);
    EXPECT_FALSE(p.fallen);
    EXPECT_EQ(p.dir, SkateDir::Up);
}

TEST(SkaterPose, PlayOrderCellsWrapBothWays) {
    // The order for right has nine entries: index 8 is the last, 9 starts again at the first, and
    // -1 goes back to the last.
    EXPECT_EQ(rink::PlayOrderCell("right", 0), 1);
    EXPECT_EQ(rink::PlayOrderCell("right", 8), 10);  // "a"
    EXPECT_EQ(rink::PlayOrderCell("right", 9), 1);
    EXPECT_EQ(rink::PlayOrderCell("right", -1), 10);
    EXPECT_EQ(rink::PlayOrderCell("stick_up", 1), 1);
    // An unknown strip name gives cell 0 rather than an error.
    EXPECT_EQ(rink::PlayOrderCell("nothing", 5), 0);
}

}  // namespace
