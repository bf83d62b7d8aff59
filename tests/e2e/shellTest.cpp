// Runs the real binary: once per case, in a fresh working folder, under the
// virtual display the test command provides (dummy video where there is none).
// The binary runs on its fixed clock, so the splash takes no real time, and a
// case that lets it start asks it to quit as soon as its first screen is up.
#include "engine/folderLock.h"
#include "support/backgroundChild.h"
#include "support/childProcess.h"
#include "support/tempBase.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class ShellTest : public testsupport::TempBase {
protected:
    testsupport::ChildOptions Options() const {
        testsupport::ChildOptions o;
        o.workDir = base().string();
        o.setEnv = testsupport::QuickGameEnv();
        o.setEnv.push_back("SDL_AUDIODRIVER=dummy");
        if (std::getenv("DISPLAY") != nullptr) {
            o.unsetEnv = {"SDL_VIDEODRIVER", "SDL_RENDER_DRIVER"};
        } else {
            o.setEnv.push_back("SDL_VIDEODRIVER=dummy");
        }
        return o;
    }

    // The binary in a folder of its own (so no pack lies beside it unless the
    // test puts one there), with assets optionally copied beside it.
    std::string InstallBinary(bool withAssets) const {
        const fs::path bin = base() / "bin";
        fs::create_directories(bin);
        fs::copy_file(VELMORA_BINARY, bin / "velmora", fs::copy_options::overwrite_existing);
        if (withAssets) {
            fs::copy(fs::path(VELMORA_BUILD_DIR) / "assets", base() / "assets", fs::copy_options::recursive);
        }
        return (bin / "velmora").string();
    }
};

// SIGTERM once the first screen is up: the shell logs and flushes this line.
void QuitOnceRunning(testsupport::ChildOptions& o) {
    o.sigtermAfterOutput = testsupport::kFirstScreenLine;
    o.sigtermAfterMs = 0;
}

bool Contains(const std::string& haystack, const std::string& needle) {
    return haystack.find(needle) != std::string::npos;
}

// Error lines other than the store's reports of a missing image and the
// menu's report of a missing font, which are expected when the game runs
// without any assets.
bool HasUnexpectedError(const std::string& out) {
    size_t at = 0;
    while ((at = out.find("ERR [", at)) != std::string::npos) {
        const size_t end = out.find('\n', at);
        const std::string line = out.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!Contains(line, "]: AssetStore: failed to load '") && !Contains(line, "]: MenuState: failed to load font - "))
            return true;
        at = end == std::string::npos ? out.size() : end;
    }
    return false;
}

}  // namespace

TEST_F(ShellTest, VersionPrintsTheLineAndOpensNothing) {
    const std::string bin = InstallBinary(false);
    auto o = Options();
    o.setEnv.push_back("SDL_VIDEODRIVER=no-such-driver");  // would fail if SDL were started
    auto r = testsupport::RunChild(bin, {"--host", "--version"}, o);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(Contains(r.out, "VELMORA V1.6.0\n"));
    EXPECT_FALSE(Contains(r.out, "Error initializing SDL"));
    EXPECT_TRUE(Contains(r.out, "Velmora starting up"));
    EXPECT_TRUE(Contains(r.out, "Velmora shutting down"));
}

TEST_F(ShellTest, FailedStartUpExitsOneAndBuildsNothing) {
    const std::string bin = InstallBinary(false);
    auto o = Options();
    o.unsetEnv.clear();
    o.setEnv.push_back("SDL_VIDEODRIVER=no-such-driver");
    auto r = testsupport::RunChild(bin, {"--host"}, o);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(Contains(r.out, "Error initializing SDL: ")) << r.out;
    EXPECT_FALSE(Contains(r.out, "LAN match"));
    EXPECT_TRUE(Contains(r.out, "Velmora shutting down"));
}

TEST_F(ShellTest, StartsWithoutAssetsAndQuitsCleanlyOnSigterm) {
    const std::string bin = InstallBinary(false);
    auto o = Options();
    QuitOnceRunning(o);
    auto r = testsupport::RunChild(bin, {}, o);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_FALSE(r.timedOut);
    EXPECT_TRUE(Contains(r.out, "Velmora starting up"));
    EXPECT_TRUE(Contains(r.out, "Fixed clock (VELMORA_FIXED_CLOCK): time moves only with the game's own waits"));
    EXPECT_TRUE(Contains(r.out, "Running: first screen MENU"));
    EXPECT_TRUE(Contains(r.out, "Assets resolve from the working dir (no pack beside the executable at '"));
    EXPECT_TRUE(Contains(r.out, "gamecontrollerdb.txt not loaded; using SDL built-in mappings"));
    EXPECT_TRUE(Contains(r.out, "icon.png not loaded; window keeps default icon"));
    EXPECT_TRUE(Contains(r.out, "Velmora shutting down"));
    EXPECT_FALSE(HasUnexpectedError(r.out)) << r.out;
}

TEST_F(ShellTest, StartsWithGeneratedAssetsAndLoadsTheIcon) {
    const std::string bin = InstallBinary(true);
    auto o = Options();
    QuitOnceRunning(o);
    auto r = testsupport::RunChild(bin, {"--debug"}, o);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_FALSE(Contains(r.out, "icon.png not loaded"));
    EXPECT_TRUE(Contains(r.out, "Velmora shutting down"));
    EXPECT_FALSE(Contains(r.out, "ERR ["));
}

TEST_F(ShellTest, NoUsableSoundDeviceStillStartsSilently) {
    const std::string bin = InstallBinary(false);
    auto o = Options();
    o.setEnv = testsupport::QuickGameEnv();
    o.setEnv.push_back("SDL_AUDIODRIVER=disk");
    o.setEnv.push_back("SDL_DISKAUDIOFILE=/nonexistent-folder/out.raw");
    if (std::getenv("DISPLAY") == nullptr) o.setEnv.push_back("SDL_VIDEODRIVER=dummy");
    QuitOnceRunning(o);
    auto r = testsupport::RunChild(bin, {}, o);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_TRUE(Contains(r.out, "Error initializing SDL_mixer: "));
    EXPECT_TRUE(Contains(r.out, "No sound device could be opened; the game runs without sound"));
    EXPECT_TRUE(Contains(r.out, "Velmora shutting down"));
}

namespace {

// The number of files the pack tool packed: every regular file of assets/.
size_t GeneratedAssetCount() {
    size_t n = 0;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(VELMORA_BUILD_DIR) / "assets")) {
        if (e.is_regular_file()) ++n;
    }
    return n;
}

}  // namespace

TEST_F(ShellTest, PackBesideTheBinaryIsLoadedWithItsEntryCount) {
    const std::string bin = InstallBinary(false);
    const fs::path folder = fs::path(bin).parent_path();
    fs::copy_file(fs::path(VELMORA_BUILD_DIR) / "assets.pak", folder / "assets.pak");
    auto o = Options();
    QuitOnceRunning(o);
    auto r = testsupport::RunChild(bin, {}, o);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::string base = folder.string() + "/";
    EXPECT_TRUE(Contains(r.out, "Asset base: " + base)) << r.out;
    const std::string loaded = "AssetStore: asset pack loaded from '" + base + "assets.pak' (" +
                               std::to_string(GeneratedAssetCount()) + " entries)";
    EXPECT_TRUE(Contains(r.out, loaded)) << loaded << "\n" << r.out;
    // Everything the shell reads came out of the pack.
    EXPECT_FALSE(Contains(r.out, "icon.png not loaded"));
    EXPECT_FALSE(Contains(r.out, "gamecontrollerdb.txt not loaded"));
    EXPECT_FALSE(Contains(r.out, "ERR [")) << r.out;
}

TEST_F(ShellTest, DamagedPackIsRefusedAndTheGameRunsFromTheLooseFolder) {
    const std::string bin = InstallBinary(false);
    const fs::path folder = fs::path(bin).parent_path();
    fs::copy(fs::path(VELMORA_BUILD_DIR) / "assets", folder / "assets", fs::copy_options::recursive);
    // The real pack cut in half: its directory now points past the end.
    const fs::path pack = fs::path(VELMORA_BUILD_DIR) / "assets.pak";
    fs::copy_file(pack, folder / "assets.pak");
    fs::resize_file(folder / "assets.pak", fs::file_size(pack) / 2);
    auto o = Options();
    o.workDir = folder.string();
    QuitOnceRunning(o);
    auto r = testsupport::RunChild(bin, {}, o);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_TRUE(Contains(r.out, "AssetStore: no usable pack at '" + folder.string() +
                                    "/assets.pak' - the loose-file contract stands"))
        << r.out;
    EXPECT_FALSE(Contains(r.out, "icon.png not loaded")) << r.out;
    EXPECT_FALSE(Contains(r.out, "gamecontrollerdb.txt not loaded")) << r.out;
    EXPECT_FALSE(Contains(r.out, "AssetStore: failed to load")) << r.out;
    EXPECT_TRUE(Contains(r.out, "Velmora shutting down"));
}

TEST_F(ShellTest, SettingsAndControlsAreReadAtStartAndLeftAsTheyWere) {
    const std::string bin = InstallBinary(false);
    WriteFile("data/settings.cfg", "musicVolume=12\nbogus\n");
    WriteFile("data/controls.cfg", "PASS=B\n");
    auto o = Options();
    QuitOnceRunning(o);
    auto r = testsupport::RunChild(bin, {}, o);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    // Reading never rewrites either file.
    EXPECT_EQ(ReadFile("data/settings.cfg"), "musicVolume=12\nbogus\n");
    EXPECT_EQ(ReadFile("data/controls.cfg"), "PASS=B\n");
}

TEST_F(ShellTest, HostAndJoinMakeALanMatchTheFirstScreen) {
    const std::string bin = InstallBinary(false);
    auto o = Options();
    QuitOnceRunning(o);
    // A port free now: another test program may be hosting on a fixed one.
    const std::string port = std::to_string(testsupport::FreeLoopbackPort());
    const struct {
        std::vector<std::string> args;
        const char* firstScreen;
    } cases[] = {
        {{"--host", port}, "Running: first screen RINK"},
        {{"--join", "127.0.0.1:" + port}, "Running: first screen RINK"},
        {{"--join"}, "Running: first screen MENU"},  // no address: the usage line, then the menu
    };
    for (const auto& c : cases) {
        auto r = testsupport::RunChild(bin, c.args, o);
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_TRUE(Contains(r.out, c.firstScreen)) << c.args[0] << "\n" << r.out;
        EXPECT_FALSE(Contains(r.out, "not available in this build")) << r.out;
    }
}

TEST_F(ShellTest, AFreshFolderGetsItsLeagueDatabaseAtTheFirstStartAndLogsNoError) {
    const std::string bin = InstallBinary(false);
    // A lock file left by a copy that was killed keeps nobody out.
    WriteFile("data/velmora.lock", "");
    auto o = Options();
    QuitOnceRunning(o);
    auto r = testsupport::RunChild(bin, {}, o);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_TRUE(Contains(r.out, "Running: first screen MENU")) << r.out;
    EXPECT_TRUE(Exists("data/db/qel.db"));
    EXPECT_FALSE(HasUnexpectedError(r.out)) << r.out;
}

TEST_F(ShellTest, ASecondCopyInAFolderInUseSaysSoAndChangesNoFile) {
    const std::string bin = InstallBinary(false);
    WriteFile("data/settings.cfg", "fighting=0\n");
    // This test holds the folder as a first running copy would.
    norvik::FolderLock first;
    ASSERT_EQ(first.Acquire((base() / "data/velmora.lock").string()), norvik::FolderLock::State::Held);
    auto o = Options();
    QuitOnceRunning(o);
    auto r = testsupport::RunChild(bin, {}, o);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_TRUE(Contains(r.out, "Folder in use: another copy of Velmora is running from this folder")) << r.out;
    EXPECT_TRUE(Contains(r.out, "Running: first screen FOLDER_IN_USE")) << r.out;
    EXPECT_EQ(ReadFile("data/settings.cfg"), "fighting=0\n");
    EXPECT_FALSE(Exists("data/db"));
    // Once the first copy is gone the folder is free again.
    first.Release();
    auto later = testsupport::RunChild(bin, {}, o);
    EXPECT_TRUE(Contains(later.out, "Running: first screen MENU")) << later.out;
}
