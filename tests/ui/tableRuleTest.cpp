// The rule under a table's column heads on a software renderer: one pixel
// high, inset by 6 and cut 16 short of the right edge (scaled by the height,
// unscaled at a height of 0 or less), in the table-rule colour.
#include <gtest/gtest.h>

#include "support/canvasFixture.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

namespace {

class TableRuleTest : public testsupport::CanvasTest {
protected:
    void SetUp() override { MakeCanvas(400, 80); }
    bool Rule(int x, int y) const {
        const SDL_Color c = At(x, y);
        return c.r == ui::kTableRule.r && c.g == ui::kTableRule.g && c.b == ui::kTableRule.b &&
               c.a == ui::kTableRule.a;
    }
};

}  // namespace

TEST_F(TableRuleTest, SpansFromSixLeftToSixteenShortOfTheRight) {
    const struct {
        int height;
        int left;   // first pixel
        int right;  // last pixel
    } cases[] = {
        {0, 44, 277},     // 50 - 6 .. 50 - 6 + (300 - 50 - 16) - 1
        {-5, 44, 277},
        {1080, 44, 277},
        {540, 47, 288},   // 3 and 8 at half height
    };
    for (const auto& c : cases) {
        ClearCanvas(SDL_Color{0, 0, 0, 0});
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        DrawTableRule(renderer_, 50, 40, 300, c.height);
        const int y = 40 - (c.height == 540 ? 3 : 6);
        EXPECT_TRUE(Rule(c.left, y)) << c.height;
        EXPECT_TRUE(Rule(c.right, y)) << c.height;
        EXPECT_FALSE(Rule(c.left - 1, y)) << c.height;
        EXPECT_FALSE(Rule(c.right + 1, y)) << c.height;
        EXPECT_FALSE(Rule(c.left, y - 1)) << "one pixel high at " << c.height;
        EXPECT_FALSE(Rule(c.left, y + 1)) << "one pixel high at " << c.height;
    }
    DrawTableRule(nullptr, 0, 0, 10, 0);
}
