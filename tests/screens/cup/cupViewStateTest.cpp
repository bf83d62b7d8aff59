// The cup view over the hub: the table buttons, back, the board drawn from
// the hub's run, and a missing flag tried only once.
#include <gtest/gtest.h>

#include <string>

#include "engine/logger.h"
#include "franchise/cupRules.h"
#include "screens/cup/cupViewState.h"
#include "support/screenFixture.h"

namespace {

class CupView : public testsupport::ScreenTest {};

// The view with its flag look-up in reach.
class FlagProbe : public CupViewState {
public:
    using CupViewState::CupViewState;
    using CupBoardState::CupFlag;
    using CupBoardState::missingFlags;
};

season::CupRun TenNations() {
    std::vector<season::NationalSquad> squads;
    for (int i = 0; i < 10; ++i) {
        season::NationalSquad squad;
        squad.nation = static_cast<Nationality>(i);
        squads.push_back(squad);
    }
    return season::CupStart(squads, {}, 5);
}

TEST(CupTableView, LbThenRbInOneFrameShowsTheBracket) {
    EXPECT_EQ(CupTableViewAfter(0, true, true), 1);
    EXPECT_EQ(CupTableViewAfter(1, true, false), 0);
    EXPECT_EQ(CupTableViewAfter(0, false, true), 1);
    EXPECT_EQ(CupTableViewAfter(1, false, false), 1);
}

TEST_F(CupView, BothTableButtonsAtOnceShowTheBracketAndBackPopsToTheHub) {
    const season::CupRun run = TenNations();
    CupViewState* view = new CupViewState(Context(1920, 1080), run);
    machine_.pushState(view);
    EXPECT_EQ(view->getStateID(), "CUP");
    Press(view, {SDLK_q, SDLK_TAB});
    EXPECT_EQ(view->tableView(), 1);
    view->render();
    Press(view, {SDLK_q});
    EXPECT_EQ(view->tableView(), 0);
    view->render();
    const size_t depth = machine_.depth();
    Press(view, {SDLK_BACKSPACE});
    EXPECT_EQ(machine_.depth(), depth - 1);
}

TEST_F(CupView, AFlagThatCannotBeLoadedIsTriedOnceAndACodeOutsideTheNationsNever) {
    const season::CupRun run = TenNations();
    FlagProbe probe(Context(640, 360), run);
    norvik::Logger::messages.clear();
    EXPECT_EQ(probe.CupFlag("XYZ"), nullptr);
    EXPECT_EQ(probe.CupFlag("../x"), nullptr);
    EXPECT_TRUE(norvik::Logger::messages.empty()) << "no path is made of a code outside the 62";
    // The test's base holds no flag images: the first look tries the file
    // once, every later look (the next frames included) costs nothing.
    EXPECT_EQ(probe.CupFlag("SWE"), nullptr);
    EXPECT_EQ(norvik::Logger::messages.size(), 1u);
    EXPECT_EQ(probe.missingFlags.count("SWE"), 1u);
    EXPECT_EQ(probe.CupFlag("SWE"), nullptr);
    EXPECT_EQ(norvik::Logger::messages.size(), 1u);

    const auto flagLoads = [] {
        size_t n = 0;
        for (const auto& line : norvik::Logger::messages) n += line.message.find("gfx/flags/") != std::string::npos;
        return n;
    };
    probe.render();
    const size_t afterOne = flagLoads();
    EXPECT_EQ(afterOne, 10u) << "each of the ten nations tried once, Sweden among them";
    probe.render();
    probe.render();
    EXPECT_EQ(flagLoads(), afterOne);
}

}  // namespace
