// The main menu's saved replays: the REPLAYS row lists the replay folder, a
// picked file plays in a match screen, a file that went away shows the
// loader's text, leaving the replay comes back to the open list, and leaving
// the list comes back to the main menu on REPLAYS.
#include "ui/menuFixture.h"

#include "match/replay/replayFile.h"
#include "rink/screen/rinkState.h"
#include "../match/replayFixture.h"

using menutest::MenuFixture;

namespace {

class MenuReplays : public MenuFixture {
protected:
    void SaveReplay(const std::string& name, std::uint32_t captureTime) {
        rink::Replay r = replayfixture::GoalReplay(30, 20);
        r.captureTime = captureTime;
        std::string error;
        ASSERT_EQ(replay::Save(r, std::string("./data/saves/replays/") + name, error), replay::ReplayStatus::Ok);
    }
};

TEST_F(MenuReplays, ListsTheFolderPlaysAPickedFileAndComesBackToTheList) {
    SaveReplay("old.rpl", 1000);
    SaveReplay("new.rpl", 2000);
    WriteFile("data/saves/replays/broken.rpl", "QELRPLY");
    MenuState* menu = Open();
    SelectRow(menu, "REPLAYS");
    Press(menu, SDLK_RETURN);
    ASSERT_EQ(menu->subMenuDepth(), 1u);
    ASSERT_EQ(menu->rows().size(), 3u);
    EXPECT_NE(menu->rows()[0].payload.find("new.rpl"), std::string::npos);
    EXPECT_NE(menu->rows()[2].payload.find("broken.rpl"), std::string::npos);
    EXPECT_EQ(menu->flashMessage(), "SOME REPLAYS COULD NOT BE READ");
    menu->render();

    Press(menu, SDLK_UP);  // the unreadable one: its error, and the menu stays
    Press(menu, SDLK_RETURN);
    EXPECT_EQ(machine_.top(), menu);
    EXPECT_EQ(menu->flashMessage(), "REPLAY MAGIC INVALID");

    Press(menu, SDLK_DOWN);  // the newest
    Press(menu, SDLK_RETURN);
    auto* match = dynamic_cast<RinkState*>(machine_.top());
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->Screen().replayViewerMode, 2);
    EXPECT_EQ(match->Model().setup.config.homeId, "intl_swe");
    match->update();
    match->render();
    match->processInput();  // the menu polled last in the frame that opened the match
    ScreenTest::Press(match, {SDLK_BACKSPACE});
    EXPECT_EQ(match->Screen().replayViewerMode, 0);
    EXPECT_EQ(machine_.top()->getStateID(), "MENU");
    auto* back = dynamic_cast<MenuState*>(machine_.top());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->subMenuDepth(), 1u);
    EXPECT_EQ(back->rows().size(), 3u);
    back->processInput();  // another reader polled last: this first poll reports no edges
    Press(back, SDLK_BACKSPACE);
    EXPECT_EQ(back->subMenuDepth(), 0u);
    ASSERT_LT(back->selected(), static_cast<int>(back->rows().size()));
    EXPECT_EQ(back->rows()[static_cast<size_t>(back->selected())].label, "REPLAYS") << "leaving the list";
}

TEST_F(MenuReplays, AFileGoneSinceTheListingShowsTheLoadersText) {
    SaveReplay("gone.rpl", 1000);
    MenuState* menu = Open();
    SelectRow(menu, "REPLAYS");
    Press(menu, SDLK_RETURN);
    ASSERT_EQ(menu->rows().size(), 1u);
    std::filesystem::remove(menu->rows()[0].payload);
    Press(menu, SDLK_RETURN);
    EXPECT_EQ(machine_.top(), menu);
    EXPECT_EQ(menu->flashMessage(), "REPLAY FILE NOT FOUND");
}

}  // namespace
