// The name tags over the ice: a person's own skater is tagged with his
// number, never as the computer's, whichever side he plays; the computer's
// carrier is tagged only while the home side has nobody; and a tag at the
// boards stays whole inside the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matchFixture.h"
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

TEST_F(MatchTest, APersonPlayingAwayIsTaggedAsHimselfAndTheComputersCarrierAsTheComputer) {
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

    const int mate = (own + 1) % 5;  // a team-mate the computer runs
    Carry(*m, false, mate);
    tags = rink::SkaterTags(*m);
    EXPECT_EQ(TagOf(tags, false, own), "P1 - " + name);
    EXPECT_EQ(TagOf(tags, false, mate), "CPU - " + rink::PlayerName(*m, false, mate));
    Carry(*m, true, 2);
    EXPECT_EQ(TagOf(rink::SkaterTags(*m), true, 2), "CPU - " + rink::PlayerName(*m, true, 2));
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

}  // namespace
