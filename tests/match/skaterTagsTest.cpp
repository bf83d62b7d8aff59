// The name tags over the ice: a person's own skater is tagged with his
// number, whichever side he plays and wherever his seat moves; the
// computer's skaters carry none beside a person, only the carrier in a match
// nobody plays; a tag at the boards stays whole inside the window, off the
// heads-up panels, and never lies on the puck.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/hudTheme.h"
#include "matchFixture.h"
#include "match/overlays/hudLayout.h"
#include "match/overlays/playerSettings.h"
#include "match/overlays/skaterTags.h"
#include "match/rinkLifecycle.h"

namespace {

using matchfixture::MatchTest;

std::string TagOf(const std::vector<rink::SkaterTag>& tags, bool side, int index) {
    for (const rink::SkaterTag& t : tags)
        if (t.side == side && t.index == index) return t.text;
    return {};
}

void Carry(RinkModel& m, bool side, int index) {
    m.world.puck.possession = side ? Possession::Home : Possession::Away;
    m.world.puck.carrierIndex = index;
}

TEST_F(MatchTest, APersonPlayingAwayIsTaggedAsHimselfAndTheComputersSkatersNotAtAll) {
    ExhibitionConfig cfg = Config();
    cfg.homeControl = kControlCpu;
    cfg.awayControl = "Keyboard";
    cfg.slots = {PlayerSlot{0, false, -1, 1, -1}};
    const auto m = Build(cfg);
    const int own = m->control.slotStates[0].skater;
    ASSERT_GE(own, 0);
    const std::string name = rink::PlayerName(*m, false, own);

    Carry(*m, false, own);
    std::vector<rink::SkaterTag> tags = rink::SkaterTags(*m);
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(TagOf(tags, false, own), "P1 - " + name);

    // Neither his own team-mate with the puck nor the other side's carrier
    // reads as a seat of the computer's.
    const int mate = (own + 1) % 5;
    for (const auto& [side, carrier] : {std::pair{false, mate}, std::pair{true, 2}}) {
        Carry(*m, side, carrier);
        tags = rink::SkaterTags(*m);
        ASSERT_EQ(tags.size(), 1u) << "carrier " << side << " " << carrier;
        EXPECT_EQ(TagOf(tags, false, own), "P1 - " + name);
    }
}

TEST_F(MatchTest, AMatchNobodyPlaysTagsTheCarrierAsTheComputers) {
    const auto m = Build(CpuConfig());
    Carry(*m, false, 3);
    const std::vector<rink::SkaterTag> tags = rink::SkaterTags(*m);
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(TagOf(tags, false, 3), "CPU - " + rink::PlayerName(*m, false, 3));
}

TEST_F(MatchTest, APersonsTagFollowsHisSeatToTheOtherClub) {
    // He sits at home, then takes the other bench in the player settings.
    ExhibitionConfig cfg = Config();
    cfg.homeControl = "Keyboard";
    cfg.awayControl = kControlCpu;
    cfg.slots = {PlayerSlot{0, true, -1, 1, -1}};
    const auto m = Build(cfg);
    MatchScreenModel& screen = ScreenOf(*m);
    rink::OpenPlayerSettings(screen, *m);
    screen.psetColumn = 1;  // TEAM
    rink::PsetEditColumn(screen, *m, 1);
    rink::ClosePlayerSettings(screen, *m);
    ASSERT_FALSE(m->control.slots[0].home);
    const int own = m->control.slotStates[0].skater;
    for (const auto& [side, carrier] : {std::pair{true, 1}, std::pair{false, (own + 2) % 5}, std::pair{false, own}}) {
        Carry(*m, side, carrier);
        const std::vector<rink::SkaterTag> tags = rink::SkaterTags(*m);
        ASSERT_EQ(tags.size(), 1u) << "carrier " << side << " " << carrier;
        EXPECT_FALSE(tags[0].side);
        EXPECT_EQ(tags[0].index, own);
        EXPECT_EQ(tags[0].text, "P1 - " + rink::PlayerName(*m, false, own));
    }
}

TEST(SkaterTags, ATagNeverLiesOnThePuck) {
    // A faceoff dot at (960, 540): two centres face each other over it, the
    // puck between them.
    const hud::Box puck{950, 530, 20, 24};
    const hud::Box underUpper{860, 548, 200, 30};  // the upper centre's place under his feet: on the dot
    const hud::Box overUpper{860, 450, 200, 30};
    const hud::Box underLower{860, 610, 200, 30};
    const hud::Box overLower{860, 520, 200, 30};  // over the lower centre's head: on the dot too
    struct Case {
        const char* what;
        hud::Box below, above;
        std::vector<hud::Box> placed;
        hud::Box expected;
    };
    const Case cases[] = {
        {"clear under his feet", underLower, overLower, {}, underLower},
        {"on the puck under his feet: over his head", underUpper, overUpper, {}, overUpper},
        {"on a tag placed before: over his head", underLower, overUpper, {underLower}, overUpper},
        {"both places taken by tags: under his feet, tags may share", underLower, overUpper,
         {underLower, overUpper}, underLower},
        {"both places on the puck: beside it", underUpper, overLower, {}, {970, 548, 200, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const hud::Box at = rink::TagPlacement(c.below, c.above, puck, c.placed, 1920);
        EXPECT_EQ(at, c.expected);
        EXPECT_FALSE(hud::Overlaps(at, puck));
    }
    // At the right boards the plate steps to the puck's left.
    const hud::Box edgePuck{1840, 530, 20, 24};
    const hud::Box at = rink::TagPlacement({1760, 548, 160, 30}, {1760, 520, 160, 30}, edgePuck, {}, 1920);
    EXPECT_EQ(at.x + at.w, edgePuck.x);
    EXPECT_FALSE(hud::Overlaps(at, edgePuck));
}

TEST_F(MatchTest, WithAPersonAtHomeOnlyHisSkaterIsTagged) {
    ExhibitionConfig cfg = Config();
    cfg.homeControl = "Keyboard";
    cfg.awayControl = kControlCpu;
    const auto m = Build(cfg);
    Carry(*m, false, 1);
    const std::vector<rink::SkaterTag> tags = rink::SkaterTags(*m);
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_TRUE(tags[0].side);
    EXPECT_EQ(tags[0].index, m->control.controlledIndex);
    EXPECT_EQ(tags[0].text.rfind("P1 - ", 0), 0u);
}

TEST(SkaterTags, ATagAtTheBoardsLiesWholeInsideTheWindow) {
    struct Case {
        int centreX, top;
        hud::Box box;
    } cases[] = {
        {960, 500, {960 - 110, 500, 220, 30}},  // in the middle: centred
        {40, 500, {0, 500, 220, 30}},           // at the left boards
        {1900, 500, {1920 - 220, 500, 220, 30}},
        {960, 1070, {960 - 110, 1080 - 30, 220, 30}},  // under the bottom edge
        {960, -20, {960 - 110, -20, 220, 30}},  // a skater out of view above: the tag with him
    };
    for (const Case& c : cases)
        EXPECT_EQ(rink::TagBox(c.centreX, c.top, 200, 30, 10, 1920, 1080), c.box) << c.centreX << "," << c.top;
}

TEST(SkaterTags, ATagKeepsOffTheHeadsUpPanels) {
    // A 1920 x 1080 window whose layer covers the top 179 rows, with the
    // away side's penalty chip in the bottom-left corner.
    const hud::Box band{0, 0, 1920, 179};
    const hud::Box chip{14, 998, 420, 45};
    const std::vector<hud::Box> covers{band, chip};
    struct Case {
        const char* what;
        hud::Box tag;
        hud::Box placed;
    };
    const Case cases[] = {
        {"clear of both", {800, 500, 220, 30}, {800, 500, 220, 30}},
        {"on the chip at the bottom edge", {0, 1050 - 20, 220, 30}, {0, 998 - 30, 220, 30}},
        {"touching the chip's top", {300, 970, 220, 30}, {300, 968, 220, 30}},
        {"beside the chip", {600, 1050, 220, 30}, {600, 1050, 220, 30}},
        {"under the scoreboard's rows", {900, 100, 220, 30}, {900, 179, 220, 30}},
        {"over the top edge, under the layer", {900, -20, 220, 30}, {900, -30, 220, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const hud::Box placed = rink::TagClearOf(c.tag, covers, 1080);
        EXPECT_EQ(placed, c.placed);
        if (placed.y >= 0) {
            for (const hud::Box& cover : covers) EXPECT_FALSE(hud::Overlaps(placed, cover));
        }
    }
    // Over the top edge with nothing there it leaves with its skater as before.
    EXPECT_EQ(rink::TagClearOf(hud::Box{900, -20, 220, 30}, {chip}, 1080), (hud::Box{900, -20, 220, 30}));
    // Panels stacked under each other: the tag ends below the lowest it met.
    const std::vector<hud::Box> stacked{{0, 0, 1920, 128}, {480, 128, 300, 50}};
    EXPECT_EQ(rink::TagClearOf(hud::Box{500, 100, 220, 30}, stacked, 1080), (hud::Box{500, 178, 220, 30}));
}

TEST(SkaterTags, ATagAtTheWindowsEdgeNeverLiesOnAPenaltyChip) {
    // A person's skater at either bottom corner, in view or out of it below,
    // on every window size the game opens, with the longest chip a penalty
    // fits in.
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1600, 900}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const HudTheme t = DefaultHudTheme();
        const hud::Box bar = hud::Resolve(t.bar.rect, w, h);
        const int font = 28 * h / 1080 * 6 / 5;
        const int longest = w / 2 - hud::Scale(40, h) - hud::Scale(24, h);
        const std::vector<hud::Box> chips{hud::ChipBox(t.penaltyAway, bar, longest, font, h, w),
                                          hud::ChipBox(t.penaltyHome, bar, longest, font, h, w)};
        for (const int centre : {0, w / 4, w - w / 4, w}) {
            for (int top = h - h / 6; top <= h + 40; top += 5) {
                SCOPED_TRACE(std::to_string(centre) + "," + std::to_string(top));
                const hud::Box edge = rink::TagBox(centre, top, 240, font, 6, w, h);
                const hud::Box placed = rink::TagClearOf(edge, chips, h);
                for (const hud::Box& c : chips) EXPECT_FALSE(hud::Overlaps(placed, c));
                EXPECT_GE(placed.y, 0);
                EXPECT_LE(placed.y + placed.h, h);
                EXPECT_GE(placed.x, 0);
                EXPECT_LE(placed.x + placed.w, w);
            }
        }
    }
}

}  // namespace
