// The controls page of the main menu: rebinding with swap, capture, reset.
#include "ui/menuFixture.h"

#include "engine/controlsConfig.h"
#include "ui/controlsPage.h"

namespace fs = std::filesystem;
using menutest::MenuFixture;

TEST_F(MenuFixture, BindingShootToASwapsWithPass) {
    MenuState* menu = Open();
    OpenSettingsRow(menu, 0);
    Press(menu, SDLK_RETURN);
    ASSERT_TRUE(menu->controlsOpen());
    Press(menu, SDLK_UP);
    EXPECT_EQ(menu->controlsRow(), 7);  // wraps to BACK
    Press(menu, SDLK_DOWN);
    Press(menu, SDLK_DOWN);
    EXPECT_EQ(menu->controlsRow(), 1);
    Press(menu, SDLK_RETURN);
    ASSERT_TRUE(menu->capturing());
    menu->render();
    Press(menu, SDLK_RETURN);  // A
    EXPECT_FALSE(menu->capturing());
    EXPECT_EQ(ControlsConfig().m[0], 1);
    EXPECT_EQ(ControlsConfig().m[1], 0);
    EXPECT_EQ(ReadFile("data/controls.cfg"), "PASS=B\nSHOOT=A\nBURST=X\nUTILITY=Y\nLINEPREV=L\nLINENEXT=R\n");

    // The same button again changes nothing but still writes.
    fs::remove(base() / "data/controls.cfg");
    Press(menu, SDLK_RETURN);
    Press(menu, SDLK_RETURN);
    EXPECT_EQ(ControlsConfig().m[1], 0);
    EXPECT_TRUE(Exists("data/controls.cfg"));
}

TEST_F(MenuFixture, CaptureTakesBAndStartCancels) {
    MenuState* menu = Open();
    OpenSettingsRow(menu, 0);
    Press(menu, SDLK_RETURN);
    Press(menu, SDLK_RETURN);  // capture on PASS
    Press(menu, SDLK_ESCAPE);  // Start cancels
    EXPECT_FALSE(menu->capturing());
    EXPECT_TRUE(menu->controlsOpen());
    EXPECT_EQ(ControlsConfig().m[0], 0);
    Press(menu, SDLK_RETURN);
    Press(menu, SDLK_BACKSPACE);  // B binds B, it does not go back
    EXPECT_TRUE(menu->controlsOpen());
    EXPECT_EQ(ControlsConfig().m[0], 1);
    EXPECT_EQ(ControlsConfig().m[1], 0);

    // Reset writes the six default lines.
    while (menu->controlsRow() != 6) Press(menu, SDLK_DOWN);
    Press(menu, SDLK_RETURN);
    EXPECT_EQ(ControlsConfig().m, (std::array<int32_t, 6>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(ReadFile("data/controls.cfg"), "PASS=A\nSHOOT=B\nBURST=X\nUTILITY=Y\nLINEPREV=L\nLINENEXT=R\n");

    // Back returns to the settings page on the row it had.
    Press(menu, SDLK_BACKSPACE);
    EXPECT_FALSE(menu->controlsOpen());
    EXPECT_TRUE(menu->settingsOpen());
    EXPECT_EQ(menu->settingsRow(), 0);
}

TEST_F(MenuFixture, WithoutAPadThePageNamesTheKeysThatPerformEachAction) {
    using ui::PadBrand;
    ControlsConfig().m = {1, 0, 2, 3, 4, 5};  // PASS and SHOOT swapped
    const ui::ControlsPageState page{true, 0, false};
    const std::string keys[] = {"BKSP", "ENTER", "SHIFT", "E", "Q", "TAB"};
    const std::string pad[] = {"B", "A", "X", "Y", "L", "R"};
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(ui::ControlsValueShown(page, row, PadBrand::Keyboard), keys[row]) << row;
        EXPECT_EQ(ui::ControlsValueShown(page, row, PadBrand::Lettered), pad[row]) << row;
    }
    EXPECT_EQ(ui::ControlsValueShown(page, 6, PadBrand::Keyboard), "");
    // The capture prompt is a sentence, not a button; on the keyboard a key is pressed.
    EXPECT_EQ(ui::ControlsValueShown({true, 2, true}, 2, PadBrand::Keyboard), "PRESS A KEY...");
    EXPECT_EQ(ui::ControlsValueShown({true, 2, true}, 2, PadBrand::Lettered), "PRESS A BUTTON...");
    EXPECT_EQ(ui::ControlsMenuButtonsLine(PadBrand::Keyboard), "MENUS ALWAYS USE ENTER / BKSP");
    EXPECT_EQ(ui::ControlsMenuButtonsLine(PadBrand::Lettered), "MENUS ALWAYS USE A / B");
}
