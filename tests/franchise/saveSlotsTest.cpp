// Franchise save slots on disk: paths, older locations, safe replace under
// failing writes, refused files and the jersey-number repair after a load.
#include "franchise/save/saveSlots.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include <sys/resource.h>
#include <unistd.h>

#include "engine/logger.h"
#include "franchise/save/franchiseFile.h"
#include "franchise/save/saveDisk.h"
#include "franchiseWorldFixture.h"
#include "saveRecordDiff.h"
#include "support/tempBase.h"

namespace fs = std::filesystem;

namespace {

// As a load leaves it, so that it reads back as it was saved.
const Franchise& SmallWorld() {
    // Built on the first call and shared by every test here that needs a world, so a test that
    // wants to change it takes a copy. Because the load's repairs have already run on it, a later
    // load finds nothing to repair and the saved and loaded texts can be compared directly.
    static const Franchise world = savediff::AsALoadGivesItBack(fixture::SmallWorld());
    return world;
}

// Looks for the text as a part of any message still in the list, whichever call logged it. A test
// that needs a message to be absent must therefore clear the list first.
bool LogSays(const std::string& text) {
    for (const auto& entry : norvik::Logger::messages) {
        if (entry.message.find(text) != std::string::npos) return true;
    }
    return false;
}

// Adds nothing to TempBase, which supplies base(), Exists, ReadFile and WriteFile; it gives these
// tests their own suite name.
class SaveSlots : public testsupport::TempBase {};

}  // namespace

TEST(SaveSlotPaths, NumbersWithoutPaddingAndTheUserSlots) {
    EXPECT_EQ(FranchiseSlotPath(5), "./data/saves/games/franchise-5.sav");
    EXPECT_EQ(FranchiseSlotPath(11), "./data/saves/games/franchise-11.sav");
    EXPECT_EQ(LegacyFranchiseSlotPath(3), "./data/custom/franchise-3.sav");
    // The path is made from the number alone, so a user slot with the online league's number would
    // share its file.
    for (int slot : kFranchiseSlotNumbers) EXPECT_NE(slot, kOnlineLeagueSlot);
    Franchise f;
    // A franchise whose slot was not set goes to the unnumbered path; setting the slot moves it to
    // the numbered one.
    EXPECT_EQ(FranchiseSavePathFor(f), kFranchiseSavePath);
    f.slot = 7;
    EXPECT_EQ(FranchiseSavePathFor(f), FranchiseSlotPath(7));
}

TEST_F(SaveSlots, SaveCreatesFoldersAndLoadsBackIdentically) {
    // Asked before the first save, so that the true below can only come from slot 2.
    EXPECT_FALSE(AnyUserSlotSaved());
    ASSERT_TRUE(SaveFranchiseFile(SmallWorld(), 2));
    EXPECT_TRUE(Exists("data/saves/games/franchise-2.sav"));
    EXPECT_FALSE(Exists("data/saves/games/franchise-2.sav.tmp"));
    EXPECT_TRUE(AnyUserSlotSaved());
    Franchise back;
    ASSERT_TRUE(LoadFranchiseFile(back, FranchiseSlotPath(2)));
    EXPECT_EQ(SerializeFranchise(back), SerializeFranchise(SmallWorld()));
}

TEST_F(SaveSlots, OlderLocationsAreReadButNeverWritten) {
    // The closing line without the first line that announces it, added by hand because the
    // serializer writes neither.
    const std::string text = SerializeFranchise(SmallWorld()) + "fend=1\n";
    WriteFile("data/custom/franchise-3.sav", text);
    EXPECT_TRUE(HasSavedFranchise(FranchiseSlotPath(3)));
    Franchise f;
    ASSERT_TRUE(LoadFranchiseFile(f, FranchiseSlotPath(3)));
    // The load above found only the older file. Saving to the same slot writes the current
    // location and leaves the older file in place.
    ASSERT_TRUE(SaveFranchiseFile(f, 3));
    EXPECT_TRUE(Exists("data/saves/games/franchise-3.sav"));
    EXPECT_TRUE(Exists("data/custom/franchise-3.sav"));

    WriteFile("data/custom/franchise-5.sav", text);
    EXPECT_FALSE(HasSavedFranchise(FranchiseSlotPath(5))) << "the online league has no older location";
    WriteFile("data/custom/franchise.sav", text);
    EXPECT_TRUE(HasSavedFranchise(kFranchiseSavePath));
    EXPECT_TRUE(LoadFranchiseFile(f, kFranchiseSavePath));
    // This path differs from FranchiseSlotPath(4) only in the missing "./", so the older location
    // is looked up by the text of the path and not by the file it names.
    WriteFile("data/custom/franchise-4.sav", text);
    EXPECT_FALSE(HasSavedFranchise("data/saves/games/franchise-4.sav")) << "another spelling, no fallback";
}

TEST_F(SaveSlots, WrittenFileSaysAClosingLineFollowsAndEndsWithIt) {
    ASSERT_TRUE(SaveFranchiseFile(SmallWorld(), 9));
    const std::string text = SerializeFranchise(SmallWorld());
    // The first line lets a reader tell a file that lost its end from one that never had a closing
    // line.
    EXPECT_EQ(ReadFile("data/saves/games/franchise-9.sav"), "closingline=fend\n" + text + "fend=1\n");
    EXPECT_EQ(text.find("closingline"), std::string::npos) << "the text a peer gets has no framing";
    EXPECT_EQ(text.find("fend=1"), std::string::npos);
}

TEST_F(SaveSlots, TruncatedGarbledEmptyAndOversizedFilesAreRefusedAndLeaveTheFranchise) {
    // As the game writes a slot: our first line, the text, the closing line.
    const std::string text = FramedSaveText(SerializeFranchise(SmallWorld()), "fend");
    Franchise kept = SmallWorld();
    // Taken before any load, so that a refused file which had already filled in part of the
    // franchise would show as a changed text.
    const std::string before = SerializeFranchise(kept);
    const std::string path = FranchiseSlotPath(1);
    struct Case {
        std::string content;
        const char* logged;
    };
    // Changes every seventh byte from the first on, so the first line breaks too:
    // "closingline=fend" becomes "9losing6ine=fe4d".
    std::string garbled = text;
    for (size_t i = 0; i < garbled.size(); i += 7) garbled[i] = static_cast<char>(garbled[i] ^ 0x5A);
    // Dropping one byte removes just the last newline, and the file still counts as cut short. The
    // case that starts with zero bytes gives its length, 3 + 12 + 7 = 22, because a string built
    // from the bare literal would end at the first zero. The last case has its version and closing
    // line, so it is refused for its content.
    const Case cases[] = {
        {"", "no format version"},
        {"fend=1\n", "no format version"},
        {"closingline=fend\n", "cut short"},
        {text.substr(0, 40), "cut short"},
        {text.substr(0, text.size() / 2), "cut short"},
        {text.substr(0, text.size() - 1), "cut short"},
        {garbled, "refused"},
        {std::string("\0\0\0fversion=24\nfend=1\n", 22), "no format version"},
        {"fversion=24\n" + std::string(3000, '=') + "\n\n\nx\nfend=1\n", "own season"},
    };
    for (const Case& c : cases) {
        WriteFile("data/saves/games/franchise-1.sav", c.content);
        EXPECT_FALSE(LoadFranchiseFile(kept, path));
        EXPECT_TRUE(LogSays(c.logged)) << c.logged;
        EXPECT_EQ(SerializeFranchise(kept), before);
    }
    // Stretches the last case's file to one byte past the limit, without building a text of that
    // size in memory.
    fs::resize_file(base() / "data/saves/games/franchise-1.sav", kMaxSaveFileBytes + 1);
    EXPECT_FALSE(LoadFranchiseFile(kept, path));
    EXPECT_TRUE(LogSays("more than the 67108864 it may hold"));
    EXPECT_EQ(SerializeFranchise(kept), before);
}

TEST_F(SaveSlots, FileWithoutOurFirstLineIsReadAsItStands) {
    const std::string text = SerializeFranchise(SmallWorld());
    struct Case {
        std::string content;
        bool unchecked;  // no closing line: read, and logged as not checked
    };
    const Case cases[] = {
        {text, true},                         // the bare text, no framing at all
        {text + "fend=1\n", false},           // an earlier version of ours
        {"fversion=24\nversion=1\n", true},   // short, but nothing says it was cut
    };
    for (const Case& c : cases) {
        WriteFile("data/saves/games/franchise-2.sav", c.content);
        // The second case expects no such message, and the one logged by the first case would
        // still be found.
        norvik::Logger::messages.clear();
        Franchise f;
        ASSERT_TRUE(LoadFranchiseFile(f, FranchiseSlotPath(2))) << c.content.substr(0, 40);
        EXPECT_EQ(LogSays("could not be checked for truncation"), c.unchecked) << c.content.substr(0, 40);
    }
    Franchise f;
    WriteFile("data/saves/games/franchise-2.sav", text);
    ASSERT_TRUE(LoadFranchiseFile(f, FranchiseSlotPath(2)));
    EXPECT_EQ(SerializeFranchise(f), text);
}

TEST_F(SaveSlots, UnwritableFolderLeavesThePreviousSave) {
    ASSERT_TRUE(SaveFranchiseFile(SmallWorld(), 4));
    const std::string before = ReadFile("data/saves/games/franchise-4.sav");
    Franchise changed = SmallWorld();
    changed.league = "CHANGED";
    // Root may write to a folder whatever its permission bits say, so the save would succeed
    // there.
    if (geteuid() != 0) {
        fs::permissions(base() / "data/saves/games", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(SaveFranchiseFile(changed, 4));
        // Given back before the checks, so that the folder can be used and removed again whatever
        // they find.
        fs::permissions(base() / "data/saves/games", fs::perms::owner_all);
        EXPECT_EQ(ReadFile("data/saves/games/franchise-4.sav"), before);
        EXPECT_FALSE(Exists("data/saves/games/franchise-4.sav.tmp"));
    }
    // A folder in the way that is a file: no temporary file can be made (this
    // holds for every user, root included).
    WriteFile("data/saves/blocked", "a file");
    EXPECT_FALSE(SaveFranchiseFile(changed, "./data/saves/blocked/franchise-1.sav"));
    EXPECT_TRUE(LogSays("not written"));
}

TEST_F(SaveSlots, FullDiskLeavesThePreviousSaveAndNoTemporary) {
    ASSERT_TRUE(SaveFranchiseFile(SmallWorld(), 6));
    const std::string before = ReadFile("data/saves/games/franchise-6.sav");
    Franchise changed = SmallWorld();
    changed.league = "CHANGED";
    // A file-size limit makes every write past it fail, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Lowers the soft limit alone, which a process may raise again up to the hard one. The limit
    // has to stay below the size of the save, or no write would fail.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = SaveFranchiseFile(changed, 6);
    // The limit holds for the whole process, so it is lifted before any check can report or write.
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadFile("data/saves/games/franchise-6.sav"), before);
    EXPECT_FALSE(Exists("data/saves/games/franchise-6.sav.tmp"));
}

TEST_F(SaveSlots, FailedRenameLeavesNoTemporary) {
    // A file cannot be renamed onto a folder, so the save gets as far as its last step and fails
    // there.
    fs::create_directories(base() / "data/saves/games/franchise-7.sav/inside");
    EXPECT_FALSE(SaveFranchiseFile(SmallWorld(), 7));
    EXPECT_FALSE(Exists("data/saves/games/franchise-7.sav.tmp"));
    EXPECT_TRUE(fs::is_directory(base() / "data/saves/games/franchise-7.sav/inside"));
}

TEST_F(SaveSlots, SharedJerseyNumbersAreRepairedAfterALoad) {
    Franchise f = SmallWorld();
    f.roster.mainSkaters[1].player.jersey = f.roster.mainSkaters[0].player.jersey;
    auto& other = f.clubRosters.begin()->second;
    // A goalie and a skater this time, in another club: numbers are shared out across positions,
    // and the repair reaches beyond the player's own roster.
    other.mainGoalies[0].player.jersey = other.mainSkaters[0].player.jersey;
    ASSERT_TRUE(SaveFranchiseFile(f, 8));
    Franchise back;
    ASSERT_TRUE(LoadFranchiseFile(back, FranchiseSlotPath(8)));
    EXPECT_NE(back.roster.mainSkaters[1].player.jersey, back.roster.mainSkaters[0].player.jersey);
    const auto& read = back.clubRosters.begin()->second;
    EXPECT_NE(read.mainGoalies[0].player.jersey, read.mainSkaters[0].player.jersey);
}
