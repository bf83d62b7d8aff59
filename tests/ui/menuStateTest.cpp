// The main menu driven through the injected input source under the dummy
// drivers: rows and submenus, the quit question, the settings and credits
// pages, and what each writes.
#include "ui/menuFixture.h"

#include "engine/audio.h"
#include "engine/hudThemeFile.h"
#include "league/leagueRules.h"
#include "league/teamRepository.h"
#include "rink/screen/rinkState.h"
#include "screens/cup/internationalCupState.h"

namespace fs = std::filesystem;
using menutest::MenuFixture;


// Each Back goes up one level and puts the cursor on the row that opened the level left behind:
// International Teams first, PLAY at the end.
TEST_F(MenuFixture, WalksRowsAndSubmenusWithWrapAndBack) {
    MenuState* menu = Open();
    EXPECT_EQ(menu->getStateID(), "MENU");
    EXPECT_EQ(Labels(menu).front(), "PLAY");
    Press(menu, SDLK_UP);  // wraps to the last row
    EXPECT_EQ(menu->rows()[static_cast<size_t>(menu->selected())].label, "Quit");
    Press(menu, SDLK_DOWN);
    EXPECT_EQ(menu->selected(), 0);

    Press(menu, SDLK_RETURN);
    EXPECT_EQ(Labels(menu), (std::vector<std::string>{"Exhibition", "Network Play", "Season", "Franchise",
                                                       "Playoffs", "Best of Seven", "Practice",
                                                       "International Teams", "International Cup"}));
    SelectRow(menu, "International Teams");
    Press(menu, SDLK_RETURN);
    EXPECT_EQ(Labels(menu), (std::vector<std::string>{"MEN", "WOMEN"}));
    EXPECT_EQ(menu->subMenuDepth(), 2u);
    // Submenus wrap like the main rows: Up from row 0 of two lands on row 1.
    Press(menu, SDLK_UP);
    EXPECT_EQ(menu->selected(), 1);

    Press(menu, SDLK_BACKSPACE);
    EXPECT_EQ(menu->rows()[static_cast<size_t>(menu->selected())].label, "International Teams");
    SelectRow(menu, "International Cup");
    Press(menu, SDLK_RETURN);
    // Both international submenus are labelled MEN and WOMEN, so the action number is what tells
    // the cup's rows from the team rows.
    EXPECT_EQ(menu->rows()[0].action, 14);
    Press(menu, SDLK_BACKSPACE);
    Press(menu, SDLK_BACKSPACE);
    EXPECT_EQ(menu->subMenuDepth(), 0u);
    EXPECT_EQ(menu->rows()[static_cast<size_t>(menu->selected())].label, "PLAY");
    Press(menu, SDLK_BACKSPACE);  // nothing on the main rows
    EXPECT_EQ(Labels(menu).size(), 10u);
    EXPECT_TRUE(running_);
}

TEST_F(MenuFixture, TheInternationalCupRowsReplaceTheMenuWithThePickerOfTheirGender) {
    // Each pass opens a menu of its own, since choosing a cup row takes the previous one off the
    // stack.
    for (const bool women : {false, true}) {
        MenuState* menu = Open();
        SelectRow(menu, "PLAY");
        Press(menu, SDLK_RETURN);
        SelectRow(menu, "International Cup");
        Press(menu, SDLK_RETURN);
        SelectRow(menu, women ? "WOMEN" : "MEN");
        Press(menu, SDLK_RETURN);
        auto* cup = dynamic_cast<InternationalCupState*>(machine_.top());
        ASSERT_NE(cup, nullptr);
        EXPECT_EQ(cup->getStateID(), "INTL_CUP");
        EXPECT_EQ(machine_.depth(), 1u) << "the menu is replaced, not covered";
        EXPECT_EQ(cup->model().women(), women);
        EXPECT_TRUE(cup->model().boardReady()) << cup->model().statusMessage();
        EXPECT_EQ(cup->model().fieldSize(), 10);
        cup->render();
        // The menu polled the input last, so the picker's first poll reports no key edges. Without
        // this extra poll the Backspace below would be lost.
        cup->processInput();
        ScreenTest::Press(cup, {SDLK_BACKSPACE});
        EXPECT_NE(dynamic_cast<MenuState*>(machine_.top()), nullptr) << "back opens a new main menu";
    }
}

// No replay is saved here, so REPLAYS has nothing to list and the main rows stay. With files in
// the folder the same key opens a submenu of depth 1.
TEST_F(MenuFixture, RowsWhoseScreensAreNotInTheGameYetStayAndDoNothing) {
    MenuState* menu = Open();
    SelectRow(menu, "REPLAYS");
    Press(menu, SDLK_RETURN);
    EXPECT_EQ(machine_.top(), menu);
    EXPECT_EQ(menu->subMenuDepth(), 0u);
}

TEST_F(MenuFixture, NetworkPlayOpensTheNetworkLobby) {
    MenuState* menu = Open();
    // SelectRow searches the rows on show and fails on a missing label, so PLAY has to be opened
    // before Network Play can be found.
    SelectRow(menu, "PLAY");
    Press(menu, SDLK_RETURN);
    SelectRow(menu, "Network Play");
    Press(menu, SDLK_RETURN);
    machine_.sweepDefunct();
    ASSERT_NE(machine_.top(), nullptr);
    EXPECT_EQ(machine_.top()->getStateID(), "NET_LOBBY");
}

TEST_F(MenuFixture, CreateAPlayerOpensTheCreateAPlayerScreen) {
    MenuState* menu = Open();
    // "Create-a-Play" stands earlier in the list, but labels are compared whole, so the cursor
    // does not stop there.
    SelectRow(menu, "Create-a-Player");
    Press(menu, SDLK_RETURN);
    machine_.sweepDefunct();
    ASSERT_NE(machine_.top(), nullptr);
    EXPECT_EQ(machine_.top()->getStateID(), "CREATE_PLAYER");
}

TEST_F(MenuFixture, TeamRatingsOpensTheBoardInPlaceOfTheMenu) {
    MenuState* menu = Open();
    SelectRow(menu, "Team Ratings");
    Press(menu, SDLK_RETURN);
    machine_.sweepDefunct();
    ASSERT_NE(machine_.top(), nullptr);
    EXPECT_EQ(machine_.top()->getStateID(), "TEAM_RATINGS");
}

TEST_F(MenuFixture, ExhibitionOpensTheTeamPicker) {
    MenuState* menu = Open();
    SelectRow(menu, "PLAY");
    Press(menu, SDLK_RETURN);
    SelectRow(menu, "Exhibition");
    Press(menu, SDLK_RETURN);
    machine_.sweepDefunct();
    ASSERT_NE(machine_.top(), nullptr);
    EXPECT_EQ(machine_.top()->getStateID(), "TEAM_PICKER");
}

TEST_F(MenuFixture, QuitQuestionBackClosesConfirmQuits) {
    MenuState* menu = Open();
    SelectRow(menu, "Quit");
    Press(menu, SDLK_RETURN);
    ASSERT_TRUE(menu->quitOpen());
    EXPECT_EQ(menu->quitQuestion(), "QUIT THE GAME?");
    menu->render();
    // The cursor has to stay on Quit, because the later Return reopens the question without
    // selecting the row again.
    Press(menu, SDLK_DOWN);  // nothing else acts while it is open
    EXPECT_EQ(IndexOf(menu, "Quit"), menu->selected());
    Press(menu, SDLK_BACKSPACE);
    EXPECT_FALSE(menu->quitOpen());
    EXPECT_TRUE(running_);
    Press(menu, SDLK_RETURN);
    ASSERT_TRUE(menu->quitOpen());
    // The first Return asked and this one confirms, which closes the question and clears running_.
    Press(menu, SDLK_RETURN);
    EXPECT_FALSE(menu->quitOpen());
    EXPECT_FALSE(running_);
}

TEST_F(MenuFixture, WindowCloseQuitsAtOnceWithoutAsking) {
    MenuState* menu = Open();
    // The event is pushed and polled directly because Press sends keys; a single poll must be
    // enough to stop the game.
    input_.Push(SDL_QUIT);
    menu->processInput();
    EXPECT_FALSE(running_);
    EXPECT_FALSE(menu->quitOpen());
}

TEST_F(MenuFixture, WindowCloseQuitsFromAPageToo) {
    MenuState* menu = Open();
    OpenSettingsRow(menu, 0);
    Press(menu, SDLK_RETURN);  // the controls page, capturing nothing yet
    ASSERT_TRUE(menu->controlsOpen());
    // Two pages lie over the main rows here, settings and controls, and neither may swallow the
    // close event.
    input_.Push(SDL_QUIT);
    menu->processInput();
    EXPECT_FALSE(running_);
}

TEST_F(MenuFixture, SettingsRowsWrapAndEveryChangeIsWritten) {
    MenuState* menu = Open();
    OpenSettingsRow(menu, 0);
    Press(menu, SDLK_UP);
    // The rows run from 0 to 19, with Controls first and Back last, so Up from 0 lands on 19 and
    // Down returns to 0.
    EXPECT_EQ(menu->settingsRow(), 19);
    Press(menu, SDLK_DOWN);
    EXPECT_EQ(menu->settingsRow(), 0);

    // Every row with a value, one change each: the file is rewritten each time.
    for (int row = 1; row <= 18; ++row) {
        if (row == 15) continue;  // the HUD skin row has a test of its own
        while (menu->settingsRow() != row) Press(menu, SDLK_DOWN);
        // Removing the file first proves that this row's change wrote it; otherwise the file left
        // by the previous row would pass the check.
        fs::remove(base() / "data/settings.cfg");
        // This is a copy, not a reference, so it keeps the old values while the key press changes
        // the live settings.
        const RuleSettings before = GameSettings();
        Press(menu, SDLK_RIGHT);
        if (row == 12) {
            // Injuries were just switched off: the frequency is frozen and
            // nothing changed, so nothing is written.
            EXPECT_EQ(menu->SettingsValueText(12), "--");
            EXPECT_TRUE(GameSettings() == before);
            EXPECT_FALSE(Exists("data/settings.cfg"));
            // The frozen row is done here, as the checks below expect a change and a written file.
            // It depends on the loop going upwards, with injuries switched off by an earlier row.
            continue;
        }
        EXPECT_FALSE(GameSettings() == before) << "row " << row;
        ASSERT_TRUE(Exists("data/settings.cfg")) << "row " << row;
        EXPECT_EQ(ReadFile("data/settings.cfg"), SerializeSettings(GameSettings())) << "row " << row;
        // Sound settings must also reach the running audio system at once, not just the file; the
        // same goes for the announcer in row 18.
        if (row == 17) {
            EXPECT_EQ(AudioSystem().settings().soundLevel, GameSettings().soundLevel);
        }
        if (row == 18) {
            EXPECT_EQ(AudioSystem().settings().announcerVoice, GameSettings().announcerVoice);
        }
    }
    // Confirm steps forward too.
    while (menu->settingsRow() != 17) Press(menu, SDLK_UP);
    const int level = GameSettings().soundLevel;
    Press(menu, SDLK_RETURN);
    // The level has eleven steps, 0 to 10, and wraps: from 4 it goes to 5, from 10 to (10 + 1) %
    // 11 = 0.
    EXPECT_EQ(GameSettings().soundLevel, (level + 1) % 11);
    menu->render();
    // Back closes the page and saves once more.
    fs::remove(base() / "data/settings.cfg");
    Press(menu, SDLK_BACKSPACE);
    EXPECT_FALSE(menu->settingsOpen());
    EXPECT_TRUE(Exists("data/settings.cfg"));
}

TEST_F(MenuFixture, LeftAndRightDoNothingOnControlsAndBack) {
    MenuState* menu = Open();
    OpenSettingsRow(menu, 0);
    Press(menu, SDLK_RIGHT);
    EXPECT_FALSE(menu->controlsOpen());
    // Up from Controls wraps to Back, where Left must not close the page but Return does.
    Press(menu, SDLK_UP);
    Press(menu, SDLK_LEFT);
    EXPECT_TRUE(menu->settingsOpen());
    Press(menu, SDLK_RETURN);
    EXPECT_FALSE(menu->settingsOpen());
}

TEST_F(MenuFixture, ChoosingTheCustomHudSkinWritesTheStarterFileOnce) {
    MenuState* menu = Open();
    // Skin 2 is set directly, one step before the custom skin, so a single Right reaches 3.
    GameSettings().hudSkin = 2;
    OpenSettingsRow(menu, 15);
    // Opening the page must not write the starter file; choosing the custom skin does.
    ASSERT_FALSE(Exists("data/custom/hud/theme.cfg"));
    Press(menu, SDLK_RIGHT);
    EXPECT_EQ(GameSettings().hudSkin, 3);
    ASSERT_TRUE(Exists("data/custom/hud/theme.cfg"));
    EXPECT_EQ(ReadFile("data/custom/hud/theme.cfg"),
              hudio::StarterHeader() + "\n" + hudio::SerializeHudTheme(DefaultHudTheme()));
    // The row shows the name held in the theme file, here the one from the default theme.
    EXPECT_EQ(menu->SettingsValueText(15), "Broadcast");

    // A file of the user's is never replaced, even one that reads as nothing.
    WriteFile("data/custom/hud/theme.cfg", "# my skin, not finished\n");
    // Leaving the custom skin and coming back makes the menu read the file again, so each edit in
    // this test is followed by this pair of keys.
    Press(menu, SDLK_LEFT);
    Press(menu, SDLK_RIGHT);
    EXPECT_EQ(ReadFile("data/custom/hud/theme.cfg"), "# my skin, not finished\n");
    EXPECT_EQ(menu->SettingsValueText(15), "Custom  (UNREADABLE)");

    // This file has no formatVersion line, so it is marked as old, yet its name is still shown.
    WriteFile("data/custom/hud/theme.cfg", "name=Old\nlineAway.y=3\n");
    Press(menu, SDLK_LEFT);
    Press(menu, SDLK_RIGHT);
    EXPECT_EQ(menu->SettingsValueText(15), "Old  (OLD FORMAT)");
    // The version is current but the name is empty, so the row falls back to plain "Custom".
    WriteFile("data/custom/hud/theme.cfg", "formatVersion=2\nbar.w=700\nname=\n");
    Press(menu, SDLK_LEFT);
    Press(menu, SDLK_RIGHT);
    EXPECT_EQ(menu->SettingsValueText(15), "Custom");
}

TEST_F(MenuFixture, ReopeningSettingsReadsTheEditedSkinFileAgain) {
    MenuState* menu = Open();
    // Setting the skin directly leaves the file to be read when the page opens, with no step on
    // row 15 involved.
    GameSettings().hudSkin = 3;
    WriteFile("data/custom/hud/theme.cfg", "formatVersion=2\nname=First\n");
    // Row 19 is Back, so the next Return closes the page.
    OpenSettingsRow(menu, 19);
    EXPECT_EQ(menu->SettingsValueText(15), "First");
    Press(menu, SDLK_RETURN);  // Back
    ASSERT_FALSE(menu->settingsOpen());
    // The user edits the skin while the game runs.
    WriteFile("data/custom/hud/theme.cfg", "formatVersion=2\nname=Second\n");
    OpenSettingsRow(menu, 0);
    EXPECT_EQ(menu->SettingsValueText(15), "Second");
}

TEST_F(MenuFixture, SettingsOnlyModeReturnsToTheScreenBelow) {
    // In this mode the settings page is open from the start and the parked screen lies underneath.
    // Start closes the page, saves, and uncovers that screen.
    MenuState* menu = Open(true);
    EXPECT_TRUE(menu->settingsOpen());
    Press(menu, SDLK_ESCAPE);
    EXPECT_EQ(machine_.top()->getStateID(), "PARKED");
    EXPECT_TRUE(Exists("data/settings.cfg"));
}

TEST_F(MenuFixture, CreditsScrollStaysInRangeAndCloses) {
    MenuState* menu = Open();
    SelectRow(menu, "Credits");
    Press(menu, SDLK_RETURN);
    ASSERT_TRUE(menu->creditsOpen());
    menu->render();
    Press(menu, SDLK_UP);
    EXPECT_EQ(menu->creditsScroll(), 0);
    // The limit depends on the screen height, so it is asked of the menu instead of being written
    // here as a number.
    const int maxScroll = menu->CreditsModal().maxScroll;
    // The presses are meant to run well past the end, so that the offset has to stop at the limit.
    for (int i = 0; i < 100; ++i) Press(menu, SDLK_DOWN);
    EXPECT_EQ(menu->creditsScroll(), maxScroll);
    // Return closes the credits as well as opening them, and the cursor stays on the row, so the
    // next Return opens them again.
    Press(menu, SDLK_RETURN);
    EXPECT_FALSE(menu->creditsOpen());
    // Reopening keeps the offset.
    Press(menu, SDLK_RETURN);
    EXPECT_EQ(menu->creditsScroll(), maxScroll);
}

// No pixels are compared; the test passes when all the drawing calls return. The last one calls
// DrawMenu directly, outside render.
TEST_F(MenuFixture, DrawsEveryPageWithoutTheOptionalImages) {
    MenuState* menu = Open();
    menu->render();
    menu->render();  // the missing emblem is not tried again
    SelectRow(menu, "PLAY");
    Press(menu, SDLK_RETURN);
    menu->render();
    menu->DrawMenu();
    SUCCEED();
}
