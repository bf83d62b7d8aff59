// The franchise slot screen on a hidden window under the dummy drivers, with
// keys injected and saves written by the game's own save writer: the labels
// of the ten slots (older locations and unreadable saves included), cursor
// wrap, deleting on disk (a failed delete included), going back, the session
// a continued slot hands on, and the main menu's franchise rows opening the
// screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/logger.h"
#include "franchise/save/saveSlots.h"
#include "history/historyRepository.h"
#include "league/teamRepository.h"
#include "screens/setup/franchiseSlotState.h"
#include "screens/hub/seasonHubState.h"
#include "support/screenFixture.h"
#include "ui/menuState.h"
#include "ui/screenRoutes.h"

namespace {

namespace fs = std::filesystem;

// Fixture shared by the slot screen tests. Saves go to disk through the game's writer, Open then
// builds the screen by its route as the program does, and keys pressed on it are checked through
// its model and the files left under base().
class SlotScreenTest : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The message list is static, so entries from an earlier test in the same process would
        // still be there.
        norvik::Logger::messages.clear();
    }

    static int Logged(const std::string& text) {
        int n = 0;
        for (const norvik::LogEntry& e : norvik::Logger::messages) n += e.message.find(text) != std::string::npos;
        return n;
    }

    // A small franchise written by the game's own writer into a slot.
    static Franchise Fixture(const std::string& club, int seasonIndex, int runId) {
        // A run id of 0 means the save has no run in the history archive. The season index counts
        // from 0, so index 2 is shown as SEASON 3.
        Franchise f;
        f.league = "TOP_LEAGUE";
        f.playerTeam = club;
        f.startYear = 2030;
        f.seasonIndex = seasonIndex;
        f.runId = runId;
        return f;
    }
    // ASSERT_TRUE needs a void function, and a failure returns from this helper only, not from the
    // test that called it.
    void SaveSlot(int slot, const std::string& club, int seasonIndex, int runId = 0) {
        ASSERT_TRUE(SaveFranchiseFile(Fixture(club, seasonIndex, runId), slot));
    }
    // The same save, but only at the slot's older location.
    void SaveLegacyOnly(int slot, const std::string& club, int seasonIndex) {
        // Written by the normal writer first and then moved, so the bytes are those of a real save
        // and nothing stays at the current location.
        SaveSlot(slot, club, seasonIndex);
        // The rename does not create folders, so the target's folder has to exist first.
        fs::create_directories(base() / "data/custom");
        fs::rename(base() / FranchiseSlotPath(slot), base() / LegacyFranchiseSlotPath(slot));
    }

    // The route alone decides the mode. The cast is unchecked, so both routes have to build a
    // FranchiseSlotState.
    FranchiseSlotState* Open(bool continueMode) {
        return Show(static_cast<FranchiseSlotState*>(
            BuildScreen(continueMode ? ScreenRoute::FranchiseContinue : ScreenRoute::FranchiseNew, Context())));
    }

    static std::vector<std::string> Labels(const FranchiseSlotState* screen) {
        std::vector<std::string> out;
        for (const FranchiseSlotRow& row : screen->model().slots()) out.push_back(row.label);
        return out;
    }

    // Changes ASCII letters only, 'a' (97) to 'A' (65). Other bytes, such as those of accented
    // UTF-8 letters, stay as they are.
    static std::string Upper(std::string s) {
        for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        return s;
    }
};

// The keyboard keys that act as the A, B and Y buttons on these screens. If the keyboard bindings
// change, these have to follow.
constexpr SDL_Keycode kA = SDLK_RETURN;
constexpr SDL_Keycode kB = SDLK_BACKSPACE;
constexpr SDL_Keycode kY = SDLK_e;

}  // namespace

TEST_F(SlotScreenTest, TenSlotsWithTheLabelsOfTheSavesOnDisk) {
    SaveSlot(1, "boston", 0, 12);
    SaveSlot(7, "carolina", 2);
    SaveLegacyOnly(11, "vegas", 4);
    // A file that cannot be read as a franchise leaves its row looking empty: plain "SLOT 3", not
    // used.
    WriteFile("data/saves/games/franchise-3.sav", "not a franchise\n");
    SaveSlot(5, "anaheim", 1);  // the online league's slot is never listed

    FranchiseSlotState* screen = Open(true);
    EXPECT_EQ(screen->getStateID(), "FRANCHISE_SLOT");
    const std::string boston = Upper(ClubNameFor("boston"));
    const std::string carolina = Upper(ClubNameFor("carolina"));
    const std::string vegas = Upper(ClubNameFor("vegas"));
    // Rows are numbered 1 to 10 without a gap although file slot 5 is left out, so from the fifth
    // row on the label is one below the file slot: slot 7 shows as SLOT 6, slot 11 as SLOT 10.
    EXPECT_EQ(Labels(screen), (std::vector<std::string>{
                                  "SLOT 1 - " + boston + " (SEASON 1)", "SLOT 2", "SLOT 3", "SLOT 4", "SLOT 5",
                                  "SLOT 6 - " + carolina + " (SEASON 3)", "SLOT 7", "SLOT 8", "SLOT 9",
                                  "SLOT 10 - " + vegas + " (SEASON 5)"}));
    EXPECT_FALSE(screen->model().slots()[2].used);
    EXPECT_EQ(screen->model().slots()[4].slot, 6);
    // The loaded franchise carries the file slot, 11, not the row's label, 10. Saving under the
    // label would hit another slot.
    EXPECT_EQ(screen->model().slots()[9].franchise.slot, 11);
    // Takes the file slot, not the row index.
    EXPECT_EQ(screen->RunIdForSlot(1), 12);
    screen->render();
}

TEST_F(SlotScreenTest, KeysMoveWithWrapAndYAsksOnlyAboutASave) {
    SaveSlot(2, "boston", 0);
    FranchiseSlotState* screen = Open(false);
    // The cursor starts on row 0, so one step up wraps to the last row, 9.
    Press(screen, {SDLK_UP});
    EXPECT_EQ(screen->model().cursor(), 9);
    Press(screen, {SDLK_DOWN});
    EXPECT_EQ(screen->model().cursor(), 0);
    Press(screen, {kY});
    EXPECT_EQ(screen->model().message(), "NO SAVE IN THIS SLOT");
    Press(screen, {SDLK_DOWN, kY});  // moves, then asks about slot 2
    EXPECT_TRUE(screen->model().confirmDelete());
    EXPECT_EQ(screen->model().pendingDeleteSlot(), 2);
    screen->render();
    // A second Y withdraws the question. The save is still there, as the refusal below shows.
    Press(screen, {kY});
    EXPECT_FALSE(screen->model().confirmDelete());
    Press(screen, {kA});  // new mode on a used row
    EXPECT_EQ(screen->model().message(), "SLOT IN USE - Y DELETE");
}

TEST_F(SlotScreenTest, DeleteRemovesBothLocationsAndRebuildsTheList) {
    SaveSlot(7, "carolina", 2);
    WriteFile("data/custom/franchise-7.sav", "an older copy\n");
    FranchiseSlotState* screen = Open(true);
    while (screen->model().cursor() != 5) Press(screen, {SDLK_DOWN});
    Press(screen, {kY});
    // While the question is open, A answers it. Without the question, A on a used row in continue
    // mode would open the hub.
    Press(screen, {kA});
    EXPECT_EQ(screen->model().message(), "FRANCHISE DELETED");
    EXPECT_FALSE(Exists("data/saves/games/franchise-7.sav"));
    EXPECT_FALSE(Exists("data/custom/franchise-7.sav"));
    // Row index 5 is file slot 7, so the emptied row keeps its label SLOT 6.
    EXPECT_EQ(Labels(screen)[5], "SLOT 6");
    EXPECT_FALSE(screen->model().confirmDelete());
    // Run id 0: the history archive is not touched.
    EXPECT_FALSE(Exists("data/custom/history.db"));
}

TEST_F(SlotScreenTest, FailedDeleteSaysSoKeepsTheQuestionAndARetries) {
    SaveSlot(1, "boston", 0, 8);
    // A folder where the older copy would be cannot be removed as a file.
    fs::create_directories(base() / "data/custom/franchise-1.sav/in-the-way");
    // The nested folder matters: an empty folder could be removed like a file, one with something
    // in it cannot.
    FranchiseSlotState* screen = Open(true);
    ASSERT_TRUE(screen->model().slots()[0].used);
    Press(screen, {kY});
    Press(screen, {kA});
    EXPECT_EQ(screen->model().message(), "DELETE FAILED");
    EXPECT_TRUE(screen->model().confirmDelete());
    EXPECT_EQ(screen->model().pendingDeleteSlot(), 1);
    screen->render();

    fs::remove_all(base() / "data/custom/franchise-1.sav");
    // No second Y is needed, because the failed attempt left the question open.
    Press(screen, {kA});
    EXPECT_EQ(screen->model().message(), "FRANCHISE DELETED");
    EXPECT_FALSE(screen->model().slots()[0].used);
    EXPECT_FALSE(HasSavedFranchise(FranchiseSlotPath(1)));
}

TEST_F(SlotScreenTest, DeleteAlsoRemovesTheSlotsRunFromTheHistoryArchive) {
    {
        // The block closes this handle before the screen works on the same archive.
        Database archive;
        ASSERT_TRUE(OpenHistoryArchive(archive));
        ASSERT_EQ(HistoryRepository::CreateRun(archive, "franchise", "TOP_LEAGUE", "boston", 2030), 1);
        ASSERT_EQ(HistoryRepository::CreateRun(archive, "franchise", "TOP_LEAGUE", "vegas", 2030), 2);
        SeasonStatTable lines;
        lines.goalies.resize(1);
        ASSERT_TRUE(HistoryRepository::RecordGame(archive, 2, 2030, 1, false, "vegas", "boston", 1, 0, false, lines));
    }
    // Slot 1 holds run 2 on purpose: a delete that took the slot number for the run id would
    // remove run 1 and fail the check below.
    SaveSlot(1, "vegas", 0, 2);
    FranchiseSlotState* screen = Open(true);
    Press(screen, {kY});
    Press(screen, {kA});
    EXPECT_EQ(screen->model().message(), "FRANCHISE DELETED");
    Database archive;
    ASSERT_TRUE(OpenHistoryArchive(archive));
    EXPECT_EQ(HistoryRepository::ListRunIds(archive), (std::vector<int32_t>{1}));
    EXPECT_FALSE(HistoryRepository::HasGame(archive, 2, 2030, 1, false));
}

TEST_F(SlotScreenTest, ContinueOpensTheHubOnTheSlotsSessionAndItsQuitBringsBackTheMenu) {
    SaveSlot(4, "vegas", 3, 21);
    FranchiseSlotState* screen = Open(true);
    // Three steps down from row 0 reach row 3, file slot 4. Rows before the skipped slot 5 have
    // matching numbers.
    Press(screen, {SDLK_DOWN});
    Press(screen, {SDLK_DOWN});
    Press(screen, {SDLK_DOWN});
    Press(screen, {kA});
    auto* hub = dynamic_cast<SeasonHubState*>(machine_.top());
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->model().session(), nullptr);
    EXPECT_EQ(hub->model().session()->slot, 4);
    EXPECT_EQ(hub->model().franchise()->runId, 21);
    EXPECT_EQ(hub->model().franchise()->playerTeam, "vegas");

    hub->processInput();  // the slot screen polled last
    // B asks about leaving and A confirms, which puts the main menu on top.
    Press(hub, {kB});
    Press(hub, {kA});
    ASSERT_NE(machine_.top(), nullptr);
    EXPECT_EQ(machine_.top()->getStateID(), "MENU");
}

TEST_F(SlotScreenTest, ClosingTheWindowStopsTheGame) {
    FranchiseSlotState* screen = Open(false);
    CloseWindow(screen);
    EXPECT_FALSE(running_);
}

TEST_F(SlotScreenTest, MenuFranchiseRowsOpenTheScreenInTheirMode) {
    // Builds a new main menu for each call, since its franchise rows depend on the saves on disk.
    // Returns the mode the slot screen opened in, or a text saying which step failed, so a failed
    // comparison explains itself.
    auto pick = [&](const std::string& label) -> std::string {
        auto* menu = Show(static_cast<MenuState*>(BuildScreen(ScreenRoute::MainMenu, Context())));
        auto select = [&](const std::string& wanted) {
            // The guard ends the search after 40 steps if the label is missing, as the cursor
            // might otherwise circle forever. The caller therefore checks the selected label
            // again.
            for (int guard = 0; guard < 40 && menu->rows()[static_cast<size_t>(menu->selected())].label != wanted;
                 ++guard)
                Press(menu, {SDLK_DOWN});
        };
        select("PLAY");
        Press(menu, {kA});
        select(label);
        if (menu->rows()[static_cast<size_t>(menu->selected())].label != label) return "no row " + label;
        Press(menu, {kA});
        auto* slots = dynamic_cast<FranchiseSlotState*>(machine_.top());
        if (slots == nullptr) return "not opened";
        return slots->model().continueMode() ? "continue" : "new";
    };
    EXPECT_EQ(pick("Franchise"), "new");
    // With no save there is a single "Franchise" row. One save replaces it with "Continue
    // Franchise" and "New Franchise".
    SaveSlot(9, "boston", 0);
    EXPECT_EQ(pick("Continue Franchise"), "continue");
    EXPECT_EQ(pick("New Franchise"), "new");
}
