// The single franchise save of older versions moved once into slot 1.
#include "franchise/save/legacyFranchise.h"

#include <gtest/gtest.h>

#include <string>

#include "franchise/franchise.h"
#include "franchise/save/franchiseFile.h"
#include "franchise/save/franchiseSlots.h"
#include "franchise/save/saveSlots.h"
#include "franchiseTestWorld.h"
#include "support/tempBase.h"

namespace {

// Writes an old single save at one of two paths, calls MigrateLegacyFranchise and then looks at
// both the source and slot 1. A true result means that nothing went wrong, not that a file moved:
// it also covers no save at all and a slot already in use. Only a save that cannot be loaded gives
// false, and that file stays where it was.
class LegacyFranchise : public testsupport::TempBase {};

// An older game's text: version 18, no opening or closing line.
std::string OlderText(const std::string& club) {
    Franchise f = testworld::World(club);
    f.futurePicks.push_back(FuturePick{2030, 1, club, club, true});
    std::string text = SerializeFranchise(f);
    // Replaces only the text before the first line feed, so the line break and everything after it
    // stay.
    text.replace(0, text.find('\n'), "fversion=18");
    return text;
}

constexpr const char* kSingle = "data/saves/games/franchise.sav";
constexpr const char* kOlderSingle = "data/custom/franchise.sav";
constexpr const char* kSlot1 = "data/saves/games/franchise-1.sav";

}  // namespace

TEST_F(LegacyFranchise, NothingToMoveIsNoFailure) {
    EXPECT_TRUE(MigrateLegacyFranchise());
    EXPECT_FALSE(Exists(kSlot1));
}

TEST_F(LegacyFranchise, TheSingleSaveMovesIntoAnEmptySlotOneAsACurrentSave) {
    for (const char* where : {kSingle, kOlderSingle}) {
        WriteFile(where, OlderText("boston"));
        EXPECT_TRUE(MigrateLegacyFranchise()) << where;
        EXPECT_FALSE(Exists(where)) << where;
        const std::string moved = ReadFile(kSlot1);
        EXPECT_EQ(moved.rfind("closingline=fend\nfversion=24\n", 0), 0u) << where;
        Franchise f;
        ASSERT_TRUE(LoadFranchiseFile(f, FranchiseSlotPath(1))) << where;
        EXPECT_EQ(f.playerTeam, "boston");
        EXPECT_TRUE(MigrateLegacyFranchise()) << "a second call finds nothing to move";
        // Empties slot 1 again, since the second path would otherwise meet a used slot and its
        // save would stay put.
        ASSERT_TRUE(RemoveFranchiseSlotFiles(1));
    }
}

TEST_F(LegacyFranchise, AUsedSlotOneLeavesBothFilesAsTheyWere) {
    ASSERT_TRUE(SaveFranchiseFile(testworld::World("chicago"), 1));
    const std::string slot = ReadFile(kSlot1);
    WriteFile(kSingle, OlderText("boston"));
    EXPECT_TRUE(MigrateLegacyFranchise());
    EXPECT_EQ(ReadFile(kSingle), OlderText("boston"));
    EXPECT_EQ(ReadFile(kSlot1), slot);
}

TEST_F(LegacyFranchise, ASaveThatDoesNotLoadStaysAndIsReported) {
    std::string noVersion = OlderText("boston");
    // The + 1 removes the line feed as well, so the text starts directly with the line after the
    // version.
    noVersion.erase(0, noVersion.find('\n') + 1);
    WriteFile(kOlderSingle, noVersion);
    EXPECT_FALSE(MigrateLegacyFranchise());
    EXPECT_EQ(ReadFile(kOlderSingle), noVersion);
    EXPECT_FALSE(Exists(kSlot1));
}
