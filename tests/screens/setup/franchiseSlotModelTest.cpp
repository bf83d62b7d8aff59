// The slot screen's rules without a window: cursor wrap, the delete question
// and its answers (a failed delete included), activation by mode, and the
// order in which buttons of one frame count.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "screens/setup/franchiseSlotModel.h"
#include "ui/legendText.h"

namespace {

// Ten rows like the disk gives them: slots 1 and 7 used (run ids 31 and 0).
struct FakeDisk {
    // Holds slot numbers, not rows: slot 7 is row 5. The tests see a deletion through this set,
    // because Rows builds its list from it on each call.
    std::set<int> used = {1, 7};
    bool failRemoval = false;
    std::vector<int> removed;
    std::vector<int> purged;

    std::vector<FranchiseSlotRow> Rows() const {
        std::vector<FranchiseSlotRow> rows;
        // There is no slot 5, so from row 4 on the slot number is two above the row. Labels count
        // rows instead: slot 6 reads "SLOT 5".
        const int slots[10] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11};
        for (int i = 0; i < 10; ++i) {
            FranchiseSlotRow row;
            row.slot = slots[i];
            row.used = used.count(slots[i]) != 0;
            row.label = "SLOT " + std::to_string(i + 1) + (row.used ? " - USED" : "");
            // Set whether or not the slot is used, so a row's run id alone does not mean there is
            // a save.
            row.franchise.runId = slots[i] == 1 ? 31 : 0;
            rows.push_back(row);
        }
        return rows;
    }

    // The callbacks capture this, so the disk has to stay in place for as long as the model lives;
    // the tests declare it first.
    FranchiseSlotModel Model(bool continueMode) {
        return FranchiseSlotModel(
            continueMode, [this] { return Rows(); },
            [this](int slot) {
                removed.push_back(slot);
                if (failRemoval) return false;
                used.erase(slot);
                return true;
            },
            [this](int runId) { purged.push_back(runId); });
    }
};

FrameButtons Up() { FrameButtons i; i.up = true; return i; }
FrameButtons Down() { FrameButtons i; i.down = true; return i; }
FrameButtons A() { FrameButtons i; i.confirm = true; return i; }
FrameButtons B() { FrameButtons i; i.back = true; return i; }
FrameButtons Y() { FrameButtons i; i.y = true; return i; }

// Ends only if the row exists. Each press moves the cursor, which also closes an open delete
// question.
void MoveTo(FranchiseSlotModel& m, int row) {
    while (m.cursor() != row) m.Handle(Down());
}

}  // namespace

TEST(FranchiseSlotModel, CursorWrapsBothWays) {
    FakeDisk disk;
    FranchiseSlotModel m = disk.Model(true);
    ASSERT_EQ(m.slotCount(), 10);
    EXPECT_EQ(m.cursor(), 0);
    m.Handle(Up());
    EXPECT_EQ(m.cursor(), 9);
    m.Handle(Down());
    EXPECT_EQ(m.cursor(), 0);
    m.Handle(Down());
    EXPECT_EQ(m.cursor(), 1);
}

TEST(FranchiseSlotModel, NoRowsLeaveTheCursorAtZeroAndActivationDoesNothing) {
    // With no rows neither removal nor purge can be reached, which is why null callbacks will do
    // here.
    FranchiseSlotModel m(true, [] { return std::vector<FranchiseSlotRow>{}; }, nullptr, nullptr);
    m.Handle(Down());
    m.Handle(Up());
    EXPECT_EQ(m.cursor(), 0);
    EXPECT_EQ(m.Handle(A()).open, SlotOutcome::Open::Nothing);
    m.Handle(Y());
    EXPECT_EQ(m.message(), "NO SAVE IN THIS SLOT");
}

TEST(FranchiseSlotModel, YOnAnEmptyRowOpensNoQuestionAndTwiceOnAUsedRowOpensThenCancels) {
    FakeDisk disk;
    FranchiseSlotModel m = disk.Model(true);
    m.Handle(Down());  // slot 2, empty
    m.Handle(Y());
    EXPECT_EQ(m.message(), "NO SAVE IN THIS SLOT");
    EXPECT_FALSE(m.confirmDelete());

    m.Handle(Up());  // slot 1, used
    EXPECT_EQ(m.message(), "");
    m.Handle(Y());
    EXPECT_TRUE(m.confirmDelete());
    // The slot number, not the row, and 0 while no question is open.
    EXPECT_EQ(m.pendingDeleteSlot(), 1);
    EXPECT_EQ(m.message(), "DELETE THIS FRANCHISE?  A YES  B/Y NO");
    m.Handle(Y());
    EXPECT_FALSE(m.confirmDelete());
    EXPECT_EQ(m.pendingDeleteSlot(), 0);
    EXPECT_EQ(m.message(), "");
    EXPECT_TRUE(disk.removed.empty());
}

TEST(FranchiseSlotModel, DownAndYTogetherAskAboutTheNewRow) {
    FakeDisk disk;
    FranchiseSlotModel m = disk.Model(false);
    MoveTo(m, 4);  // slot 6
    FrameButtons both = Down();
    both.y = true;
    // The move is handled before Y, so the question is about slot 7. The other order would have
    // asked about slot 6, which is empty, and opened nothing.
    m.Handle(both);  // onto slot 7
    EXPECT_EQ(m.cursor(), 5);
    EXPECT_TRUE(m.confirmDelete());
    EXPECT_EQ(m.pendingDeleteSlot(), 7);
}

TEST(FranchiseSlotModel, AnOpenQuestionIsAnsweredByAOrBAndClosedByMoving) {
    FakeDisk disk;
    FranchiseSlotModel m = disk.Model(true);
    m.Handle(Y());
    m.Handle(B());
    EXPECT_FALSE(m.confirmDelete());
    EXPECT_EQ(m.message(), "");

    m.Handle(Y());
    m.Handle(Down());
    EXPECT_FALSE(m.confirmDelete());
    EXPECT_EQ(m.cursor(), 1);
    m.Handle(Up());
    m.Handle(Y());
    EXPECT_EQ(m.Handle(B()).backToMenu, false);  // B answers the question, it does not leave

    m.Handle(Y());
    m.Handle(A());
    EXPECT_EQ(disk.removed, (std::vector<int>{1}));
    EXPECT_EQ(disk.purged, (std::vector<int>{31}));
    EXPECT_EQ(m.message(), "FRANCHISE DELETED");
    EXPECT_FALSE(m.confirmDelete());
    // The row is free again because the model reads the rows afresh after a deletion. The purge
    // above got run id 31, not slot number 1.
    EXPECT_FALSE(m.slots()[0].used);
    EXPECT_EQ(m.slots()[0].label, "SLOT 1");
}

TEST(FranchiseSlotModel, FailedDeleteKeepsTheQuestionOpenAndAtRetries) {
    FakeDisk disk;
    disk.failRemoval = true;
    FranchiseSlotModel m = disk.Model(true);
    MoveTo(m, 5);  // slot 7, run id 0
    m.Handle(Y());
    m.Handle(A());
    EXPECT_EQ(m.message(), "DELETE FAILED");
    EXPECT_TRUE(m.confirmDelete());
    EXPECT_EQ(m.pendingDeleteSlot(), 7);
    EXPECT_TRUE(disk.purged.empty());
    EXPECT_TRUE(m.slots()[5].used);

    disk.failRemoval = false;
    // The question is still open after the failure, so A alone tries again without another Y. The
    // purge runs only once the removal has worked, and it runs even for run id 0.
    m.Handle(A());
    EXPECT_EQ(disk.removed, (std::vector<int>{7, 7}));
    EXPECT_EQ(disk.purged, (std::vector<int>{0}));
    EXPECT_EQ(m.message(), "FRANCHISE DELETED");
    EXPECT_FALSE(m.slots()[5].used);
    EXPECT_EQ(m.cursor(), 5);
}

TEST(FranchiseSlotModel, ActivationByModeAndRow) {
    struct Case {
        bool continueMode;
        int row;
        SlotOutcome::Open open;
        const char* message;
    } cases[] = {
        {true, 0, SlotOutcome::Open::SeasonHub, ""},
        {true, 1, SlotOutcome::Open::Nothing, "NO SAVE IN THIS SLOT"},
        {false, 0, SlotOutcome::Open::Nothing, "SLOT IN USE - Y DELETE"},
        {false, 1, SlotOutcome::Open::TeamPicker, ""},
    };
    for (const Case& c : cases) {
        FakeDisk disk;
        FranchiseSlotModel m = disk.Model(c.continueMode);
        MoveTo(m, c.row);
        const SlotOutcome out = m.Handle(A());
        EXPECT_EQ(out.open, c.open) << c.continueMode << " row " << c.row;
        // An outcome that opens nothing carries row -1, so the row is usable only together with
        // open.
        EXPECT_EQ(out.row, c.open == SlotOutcome::Open::Nothing ? -1 : c.row);
        EXPECT_EQ(m.message(), c.message);
        EXPECT_FALSE(out.backToMenu);
    }
}

TEST(FranchiseSlotModel, AAndBInOneFrameActivateThenGoBack) {
    FakeDisk disk;
    FranchiseSlotModel m = disk.Model(true);
    FrameButtons both = A();
    both.back = true;
    // Both results come back in one outcome: A is handled and back is reported beside it. With a
    // question open it is different, as B is then just an answer.
    const SlotOutcome out = m.Handle(both);
    EXPECT_EQ(out.open, SlotOutcome::Open::SeasonHub);
    EXPECT_TRUE(out.backToMenu);
}

TEST(FranchiseSlotModel, QuitWinsOverEverythingElse) {
    FakeDisk disk;
    FranchiseSlotModel m = disk.Model(true);
    FrameButtons all = A();
    // The cursor is on a used slot, so confirm, down and y would each show in the checks below if
    // they were handled; quit drops them.
    all.quit = all.down = all.y = all.back = true;
    const SlotOutcome out = m.Handle(all);
    EXPECT_TRUE(out.quit);
    EXPECT_EQ(out.open, SlotOutcome::Open::Nothing);
    EXPECT_EQ(m.cursor(), 0);
    EXPECT_FALSE(m.confirmDelete());
}

TEST(FranchiseSlotModel, RunIdForSlotReadsOnlyUsedRows) {
    FakeDisk disk;
    FranchiseSlotModel m = disk.Model(true);
    EXPECT_EQ(m.RunIdForSlot(1), 31);
    // 0 has three sources here: a used slot whose run id is 0, an unused slot, and a number that
    // is in no row.
    EXPECT_EQ(m.RunIdForSlot(7), 0);
    EXPECT_EQ(m.RunIdForSlot(2), 0);
    EXPECT_EQ(m.RunIdForSlot(5), 0);
}

TEST(FranchiseSlotModel, NewFranchiseInAnUnreadableSlotFirstKeepsTheFileAside) {
    FakeDisk disk;
    std::vector<int> setAside;
    bool failSetAside = true;
    // Marks slot 2 unreadable on each read, even after the file was set aside. The model must
    // therefore remember for itself that the move is done.
    auto rows = [&disk] {
        std::vector<FranchiseSlotRow> list = disk.Rows();
        list[1].unreadable = true;  // slot 2: a file that does not read
        return list;
    };
    FranchiseSlotModel m(
        false, rows, [](int) { return true; }, [](int) {},
        [&](int slot, std::string& keptAs) {
            setAside.push_back(slot);
            if (failSetAside) return false;
            keptAs = "franchise-2.sav.unreadable";
            return true;
        });
    MoveTo(m, 1);
    SlotOutcome out = m.Handle(A());
    EXPECT_EQ(out.open, SlotOutcome::Open::Nothing) << "a file that cannot be moved aside is not written over";
    EXPECT_EQ(m.message(), kSlotSetAsideFailed);

    failSetAside = false;
    // Three presses in all: the first fails and opens nothing, the second moves the file and shows
    // where it went, the third opens the team picker without another move.
    out = m.Handle(A());
    EXPECT_EQ(out.open, SlotOutcome::Open::Nothing) << "the note is shown before anything starts";
    EXPECT_EQ(m.message(), "UNREADABLE SAVE KEPT AS franchise-2.sav.unreadable - A STARTS");
    EXPECT_EQ(setAside, (std::vector<int>{2, 2}));

    out = m.Handle(A());
    EXPECT_EQ(out.open, SlotOutcome::Open::TeamPicker);
    EXPECT_EQ(out.row, 1);
    EXPECT_EQ(setAside.size(), 2u) << "the file is moved once";

    // Continue mode never touches the file.
    FranchiseSlotModel resume(
        true, rows, [](int) { return true; }, [](int) {},
        [&](int slot, std::string&) {
            setAside.push_back(slot);
            return true;
        });
    MoveTo(resume, 1);
    EXPECT_EQ(resume.Handle(A()).open, SlotOutcome::Open::Nothing);
    EXPECT_EQ(resume.message(), kSlotNoSave);
    EXPECT_EQ(setAside.size(), 2u);
}

TEST(FranchiseSlotModel, MessagesAndFooterNameTheKeysWithoutAPad) {
    using ui::PadBrand;
    const struct {
        std::string message;
        PadBrand brand;
        const char* shown;
    } cases[] = {
        {kSlotDeleteQuestion, PadBrand::Keyboard, "DELETE THIS FRANCHISE?  ENTER YES  BKSP/E NO"},
        {kSlotDeleteQuestion, PadBrand::Lettered, "DELETE THIS FRANCHISE?  A YES  B/Y NO"},
        {kSlotInUse, PadBrand::Keyboard, "SLOT IN USE - E DELETE"},
        {std::string(kSlotKeptAside) + "franchise-2.sav.unreadable" + kSlotKeptAsideStart, PadBrand::Keyboard,
         "UNREADABLE SAVE KEPT AS franchise-2.sav.unreadable - ENTER STARTS"},
        {kSlotNoSave, PadBrand::Keyboard, "NO SAVE IN THIS SLOT"},
    };
    // Messages are stored with the pad's letters and translated when shown. With the keyboard A
    // becomes ENTER, B becomes BKSP and Y becomes E, while the file name in the middle stays as it
    // is.
    for (const auto& c : cases) EXPECT_EQ(SlotMessageShown(c.message, c.brand), c.shown) << c.message;
    std::string footer;
    // Each hint is translated by itself; the bars mark where one ends, so a missing or merged hint
    // shows up.
    for (const std::string& hint : SlotFooterHints(true)) footer += ui::LegendText(hint, PadBrand::Keyboard) + "|";
    EXPECT_EQ(footer, "ARROWS  MOVE|ENTER  LOAD|E  DELETE|BKSP  BACK|");
}
