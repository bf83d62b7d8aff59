// Path rules: joining under a base, the override tree and folder creation.
#include "engine/basePaths.h"
#include "engine/paths.h"
#include "support/tempBase.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct JoinCase {
    const char* base;
    const char* path;
    const char* expected;
};

// The tests mix relative paths with base(): a folder made for "./data/..." is looked for under
// base(), so the two must name the same place.
class Paths : public testsupport::TempBase {};

}  // namespace

// An empty base or an absolute path, with a drive or a leading slash of either kind, leaves the
// path as it is. Otherwise trailing separators of the base and one leading "./" of the path go,
// and a single slash joins them. The base "/" is kept whole, hence "//x".
TEST(PathRules, JoinUnderBaseFollowsEveryRule) {
    const JoinCase cases[] = {
        {"C:/game/", "./data/x.cfg", "C:/game/data/x.cfg"},
        {"C:/game//", "data/x.cfg", "C:/game/data/x.cfg"},
        {"", "./data/x.cfg", "./data/x.cfg"},
        {"C:/game", "D:/other/x", "D:/other/x"},
        {"C:/game", "/x", "/x"},
        {"C:/game", "\\x", "\\x"},
        {"base", "././x", "base/./x"},
        {"base\\\\", "x", "base/x"},
        {"/", "x", "//x"},
        {"/", "./x", "//x"},
        {"base", "", "base/"},
        {"/opt/velmora/", "assets.pak", "/opt/velmora/assets.pak"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JoinUnderBase(c.base, c.path), c.expected) << c.base << " + " << c.path;
    }
}

// An empty result means the path has no override. Music leaves the sfx folder on the way, so
// "assets/sfx/music/" has to be matched ahead of the general "assets/" rule. Backslashes are not
// converted here, unlike in AssetPath.
TEST(PathRules, OverridePathMapsTheAssetTreeAndMusic) {
    const std::pair<const char*, const char*> cases[] = {
        {"./assets/gfx/flags/swe.png", "data/custom/gfx/flags/swe.png"},
        {"assets/sfx/music/menu.ogg", "data/custom/music/menu.ogg"},
        {"assets/sfx/music/a.mp3", "data/custom/music/a.mp3"},
        {"./assets/sfx/crowd.wav", "data/custom/sfx/crowd.wav"},
        {"./data/settings.cfg", ""},
        {"assets", ""},
        {"gfx/a.png", ""},
        {"././assets/x.png", ""},  // only one "./" is removed
        {"assets\\gfx\\a.png", ""},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(AssetOverridePath(path), expected) << path;
}

TEST_F(Paths, ReadablePathPrefersTheFileUnderTheWritableBase) {
    EXPECT_EQ(ReadablePath("./data/settings.cfg"), "./data/settings.cfg");  // empty base: always unchanged
    WriteFile("data/settings.cfg", "x");
    EXPECT_EQ(ReadablePath("./data/settings.cfg"), "./data/settings.cfg");

    // From here a writable base is set, but the file exists only outside it, so the path comes
    // back unchanged. Once the file is under the base, the joined path is returned.
    WritableBaseRef() = (base() / "wb").string();
    EXPECT_EQ(ReadablePath("./data/settings.cfg"), "./data/settings.cfg");  // not under the base yet
    WriteFile("wb/data/settings.cfg", "y");
    EXPECT_EQ(ReadablePath("./data/settings.cfg"), (base() / "wb").string() + "/data/settings.cfg");
}

// The path is returned unchanged in each case. Folders are made only for the one that leads into
// data; "out/deep" is not created, so writing there would still need its folder.
TEST_F(Paths, PrepareWritablePathWithoutBaseMakesFoldersOnlyIntoData) {
    EXPECT_EQ(PrepareWritablePath("./data/saves/games/season.sav"), "./data/saves/games/season.sav");
    EXPECT_TRUE(std::filesystem::is_directory(base() / "data/saves/games"));

    EXPECT_EQ(PrepareWritablePath("out/deep/x.txt"), "out/deep/x.txt");
    EXPECT_FALSE(std::filesystem::exists(base() / "out"));
    EXPECT_EQ(PrepareWritablePath("out.txt"), "out.txt");
}

TEST_F(Paths, PrepareWritablePathUnderABaseMakesEveryLevel) {
    // The folder "game" does not exist yet and has to be created along with the levels below it.
    // The trailing slash must not be doubled in the joined path.
    WritableBaseRef() = (base() / "game").string() + "/";
    const std::string joined = PrepareWritablePath("./data/custom/plays/a.cfg");
    EXPECT_EQ(joined, (base() / "game").string() + "/data/custom/plays/a.cfg");
    EXPECT_TRUE(std::filesystem::is_directory(base() / "game/data/custom/plays"));
    // Just the folders are made; creating the file is left to the caller.
    EXPECT_FALSE(std::filesystem::exists(base() / "game/data/custom/plays/a.cfg"));
}

TEST_F(Paths, OverrideExistsOnlyWhenTheFileOpens) {
    EXPECT_FALSE(HasAssetOverride("./assets/sfx/goal.wav"));
    EXPECT_EQ(ReadableAssetPath("./assets/sfx/goal.wav"), "./assets/sfx/goal.wav");
    WriteFile("data/custom/sfx/goal.wav", "x");
    EXPECT_TRUE(HasAssetOverride("./assets/sfx/goal.wav"));
    EXPECT_EQ(ReadableAssetPath("./assets/sfx/goal.wav"), "data/custom/sfx/goal.wav");

    WriteFile("data/custom/music/menu.ogg", "x");
    EXPECT_TRUE(HasAssetOverride("assets/sfx/music/menu.ogg"));
    EXPECT_FALSE(HasAssetOverride("assets/sfx/menu.ogg"));  // music files live apart
    // This lies where a plain mapping of the path would point. It must not be picked up, since
    // music overrides are looked for in data/custom/music.
    WriteFile("data/custom/sfx/music/menu.ogg", "x");
    EXPECT_EQ(ReadableAssetPath("assets/sfx/music/menu.ogg"), "data/custom/music/menu.ogg");

    // A folder of the override's name is not a readable file.
    std::filesystem::create_directories(base() / "data/custom/gfx/icon.png");
    EXPECT_FALSE(HasAssetOverride("./assets/gfx/icon.png"));

    // With a base set, the goal.wav written earlier outside it no longer counts.
    WritableBaseRef() = (base() / "wb").string();
    EXPECT_FALSE(HasAssetOverride("./assets/sfx/goal.wav"));  // the override lives under the base
    WriteFile("wb/data/custom/sfx/goal.wav", "x");
    EXPECT_EQ(ReadableAssetPath("./assets/sfx/goal.wav"), (base() / "wb").string() + "/data/custom/sfx/goal.wav");
}

TEST_F(Paths, LooseAssetPathIsTheOverrideElseTheFileUnderTheAssetBase) {
    // The two bases differ, so the returned path shows which one was used: the asset base while no
    // override exists, the writable base once the file is written there.
    AssetBaseRef() = (base() / "ab").string();
    WritableBaseRef() = (base() / "wb").string();
    EXPECT_EQ(LooseAssetPath("./assets/gamecontrollerdb.txt"), (base() / "ab").string() + "/assets/gamecontrollerdb.txt");
    WriteFile("wb/data/custom/gamecontrollerdb.txt", "x");
    EXPECT_EQ(LooseAssetPath("./assets/gamecontrollerdb.txt"),
              (base() / "wb").string() + "/data/custom/gamecontrollerdb.txt");
    // A path outside the asset tree has no override.
    EXPECT_EQ(LooseAssetPath("./assets.pak"), (base() / "ab").string() + "/assets.pak");
}
