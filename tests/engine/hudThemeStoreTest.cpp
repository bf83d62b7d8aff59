// The custom HUD skin file on disk and the skin a match picks.
#include "engine/hudThemeFile.h"
#include "support/tempBase.h"

#include <gtest/gtest.h>

#include <filesystem>

class HudThemeStore : public testsupport::TempBase {};

TEST_F(HudThemeStore, MissingFileLeavesTheSkinAlone) {
    HudTheme t = MinimalHudTheme();
    // The sevens are markers: applied still being 7 afterwards shows that a missing file leaves
    // the caller's record unwritten.
    hudio::HudThemeLoad load{7, 7, 7};
    EXPECT_FALSE(LoadCustomHudTheme(t, &load));
    EXPECT_EQ(t, MinimalHudTheme());
    EXPECT_EQ(load.applied, 7);
    EXPECT_FALSE(CustomHudThemeFileExists());
    // Choice 3 is the custom skin; without a file it falls back to Broadcast.
    EXPECT_EQ(SelectHudTheme(3), DefaultHudTheme());
}

TEST_F(HudThemeStore, StarterFileIsHeaderBlankLineThenTheSkin) {
    ASSERT_TRUE(WriteStarterHudTheme(DefaultHudTheme()));
    const std::string text = ReadFile("data/custom/hud/theme.cfg");
    EXPECT_EQ(text, hudio::StarterHeader() + "\n" + hudio::SerializeHudTheme(DefaultHudTheme()));
    EXPECT_EQ(text.rfind("# Velmora - custom HUD skin\n#\n", 0), 0u);
    EXPECT_FALSE(Exists("data/custom/hud/theme.cfg.tmp"));
    // Starts from Classic, whose bar differs in places, so an equal bar below must have come from
    // the file.
    HudTheme t = ClassicHudTheme();
    hudio::HudThemeLoad load;
    EXPECT_TRUE(LoadCustomHudTheme(t, &load));
    EXPECT_EQ(load.kept, 0);
    EXPECT_EQ(load.version, 2);
    EXPECT_EQ(t.bar, DefaultHudTheme().bar);
    EXPECT_EQ(SelectHudTheme(3), DefaultHudTheme());
}

TEST_F(HudThemeStore, CustomSkinReadsOverBroadcast) {
    // The file names just two values. The bar height of 120 checked below is Broadcast's, which
    // shows what the file is laid over.
    WriteFile("data/custom/hud/theme.cfg", "formatVersion=2\nname=Mine\nbar.w=700\n");
    const HudTheme t = SelectHudTheme(3);
    EXPECT_EQ(t.name, "Mine");
    EXPECT_EQ(t.bar.rect.w, 700);
    EXPECT_EQ(t.bar.rect.h, 120);
    EXPECT_EQ(SelectHudTheme(1).name, "Minimal");
    EXPECT_EQ(SelectHudTheme(2).name, "Classic");
    // A number outside the known choices also gives Broadcast.
    EXPECT_EQ(SelectHudTheme(7).name, "Broadcast");
}

TEST_F(HudThemeStore, UselessFileStillCountsAsPresent) {
    // An empty name is not counted as an applied key, so this file applies nothing and the load
    // reports false although the file exists.
    WriteFile("data/custom/hud/theme.cfg", "name=\n# nothing here\n");
    HudTheme t = DefaultHudTheme();
    EXPECT_FALSE(LoadCustomHudTheme(t, nullptr));
    EXPECT_TRUE(CustomHudThemeFileExists());
    // Nothing applied, so the match keeps plain Broadcast, name included.
    EXPECT_EQ(SelectHudTheme(3).name, "Broadcast");
}

TEST_F(HudThemeStore, FailedWriteKeepsTheOldFile) {
    WriteFile("data/custom/hud/theme.cfg", "name=Old\n");
    // A folder where the temporary file must go makes the write fail.
    std::filesystem::create_directories(base() / "data/custom/hud/theme.cfg.tmp");
    // The text goes to the .tmp path first, so a failure there happens before the real file is
    // touched.
    EXPECT_FALSE(WriteStarterHudTheme(DefaultHudTheme()));
    EXPECT_EQ(ReadFile("data/custom/hud/theme.cfg"), "name=Old\n");
}
