// The franchise slots on disk as the slot screen lists, deletes and reuses
// them: leftover temporary files go with a deleted slot, and an unreadable
// save is renamed aside instead of being written over.
#include "franchise/save/franchiseSlots.h"

#include <gtest/gtest.h>

#include "franchise/save/saveSlots.h"
#include "support/tempBase.h"

namespace {

class FranchiseSlots : public testsupport::TempBase {
protected:
    static Franchise Small(const std::string& club) {
        Franchise f;
        f.league = "TOP_LEAGUE";
        f.playerTeam = club;
        f.startYear = 2030;
        return f;
    }
};

}  // namespace

TEST_F(FranchiseSlots, DeletingASlotRemovesItsLeftoverTemporaryFile) {
    ASSERT_TRUE(SaveFranchiseFile(Small("boston"), 3));
    WriteFile("data/saves/games/franchise-3.sav.tmp", "half a save");
    EXPECT_TRUE(RemoveFranchiseSlotFiles(3));
    EXPECT_FALSE(Exists("data/saves/games/franchise-3.sav"));
    EXPECT_FALSE(Exists("data/saves/games/franchise-3.sav.tmp"));

    // A write cut off before its first save leaves only the temporary file.
    WriteFile("data/saves/games/franchise-4.sav.tmp", "half a save");
    EXPECT_TRUE(RemoveFranchiseSlotFiles(4));
    EXPECT_FALSE(Exists("data/saves/games/franchise-4.sav.tmp"));
    EXPECT_TRUE(RemoveFranchiseSlotFiles(6)) << "nothing there is nothing to fail";
}

TEST_F(FranchiseSlots, UnreadableSaveIsListedEmptyAndMarkedUnreadable) {
    ASSERT_TRUE(SaveFranchiseFile(Small("boston"), 1));
    WriteFile("data/saves/games/franchise-2.sav", "not a save");
    const std::vector<FranchiseSlotRow> rows = ReadFranchiseSlots();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_TRUE(rows[0].used);
    EXPECT_FALSE(rows[0].unreadable);
    EXPECT_FALSE(rows[1].used);
    EXPECT_TRUE(rows[1].unreadable);
    EXPECT_EQ(rows[1].label, "SLOT 2");
    EXPECT_FALSE(rows[2].unreadable) << "an empty slot is not unreadable";
}

TEST_F(FranchiseSlots, UnreadableSaveIsRenamedAsideAndNeverWrittenOver) {
    WriteFile("data/saves/games/franchise-2.sav", "first damaged save");
    std::string keptAs;
    ASSERT_TRUE(SetAsideSlotFile(2, keptAs));
    EXPECT_EQ(keptAs, "franchise-2.sav.unreadable");
    EXPECT_FALSE(HasSavedFranchise(FranchiseSlotPath(2)));
    EXPECT_EQ(ReadFile("data/saves/games/franchise-2.sav.unreadable"), "first damaged save");

    // The new franchise of the slot leaves the kept file alone, and a second
    // damaged save gets a name of its own.
    ASSERT_TRUE(SaveFranchiseFile(Small("boston"), 2));
    EXPECT_EQ(ReadFile("data/saves/games/franchise-2.sav.unreadable"), "first damaged save");
    WriteFile("data/saves/games/franchise-2.sav", "second damaged save");
    ASSERT_TRUE(SetAsideSlotFile(2, keptAs));
    EXPECT_EQ(keptAs, "franchise-2.sav.unreadable-2");
    EXPECT_EQ(ReadFile("data/saves/games/franchise-2.sav.unreadable"), "first damaged save");
    EXPECT_EQ(ReadFile("data/saves/games/franchise-2.sav.unreadable-2"), "second damaged save");
}

TEST_F(FranchiseSlots, SetAsideTakesTheFileALoadWouldRead) {
    // Only at the older location: that file is the one kept aside.
    WriteFile("data/custom/franchise-7.sav", "damaged");
    std::string keptAs;
    ASSERT_TRUE(SetAsideSlotFile(7, keptAs));
    EXPECT_EQ(keptAs, "franchise-7.sav.unreadable");
    EXPECT_EQ(ReadFile("data/custom/franchise-7.sav.unreadable"), "damaged");
    EXPECT_FALSE(HasSavedFranchise(FranchiseSlotPath(7)));

    keptAs = "stale";
    EXPECT_TRUE(SetAsideSlotFile(8, keptAs)) << "a slot without a file has nothing to keep";
    EXPECT_TRUE(keptAs.empty());
}
