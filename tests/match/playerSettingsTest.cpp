// The player settings panel on a match without a window: rows made for one
// human and taken away again when nothing changed, the switch to the slot
// table, removing everyone, positions that wait for the whistle and can be
// cancelled, the five refusals, rows on devices beyond the count, LAN seats
// left out, never a thirteenth row, the season's copy, the keys, the layout
// and the line select.
#include <gtest/gtest.h>

#include "franchise/save/lineSessionFile.h"
#include "matchFixture.h"
#include "match/overlays/lineSelect.h"
#include "match/overlays/playerSettings.h"
#include "match/slotTable.h"
#include "match/rinkLifecycle.h"

namespace {

using rink::PlayerSettingsKeys;

// Drives the player settings panel and the line select through their key handlers and reads back
// the slot table, the screen state and the view that would be drawn. Rows are what the user edits;
// beside each row a slot state holds the skater and a position change that waits for the whistle.
// Opening the panel in a match without slots makes a row for the human, and closing either takes
// it away again or switches the match to the table, depending on whether something changed. Tests
// must therefore open the panel before sending keys and close it before reading the final control
// mode.
PlayerSlot Local(int device, bool home, int position) { return PlayerSlot{device, home, position, 1, -1}; }
// A LAN row has no local device, so its device is -1; it is told apart from a local row by the 2
// in the fourth field and carries its seat number last.
PlayerSlot Seat(bool home, int seat) { return PlayerSlot{-1, home, -1, 2, seat}; }

// Lambdas that capture nothing convert to this plain function pointer. Each constant below thus
// starts from default keys and sets exactly one of them.
PlayerSettingsKeys Keys(void (*set)(PlayerSettingsKeys&)) {
    PlayerSettingsKeys k;
    set(k);
    return k;
}
const PlayerSettingsKeys kNone{};
const PlayerSettingsKeys kUp = Keys([](PlayerSettingsKeys& k) { k.up = true; });
const PlayerSettingsKeys kDown = Keys([](PlayerSettingsKeys& k) { k.down = true; });
const PlayerSettingsKeys kLeft = Keys([](PlayerSettingsKeys& k) { k.left = true; });
const PlayerSettingsKeys kRight = Keys([](PlayerSettingsKeys& k) { k.right = true; });
const PlayerSettingsKeys kConfirm = Keys([](PlayerSettingsKeys& k) { k.confirm = true; });
const PlayerSettingsKeys kBack = Keys([](PlayerSettingsKeys& k) { k.back = true; });
const PlayerSettingsKeys kUtility = Keys([](PlayerSettingsKeys& k) { k.utility = true; });
// This key is reported as held and not as pressed, so sending it twice in a row is one long press;
// see Remove.
const PlayerSettingsKeys kBurst = Keys([](PlayerSettingsKeys& k) { k.burstHeld = true; });

class PlayerSettings : public matchfixture::MatchTest {
protected:
    // One human at home, the computer away; optional slot rows and devices.
    std::unique_ptr<RinkModel> Match(std::vector<PlayerSlot> rows = {}, int devices = 2) {
        ExhibitionConfig c = CalmConfig();
        c.homeControl = "Keyboard";
        c.awayControl = kControlCpu;
        c.slots = std::move(rows);
        // The pointer is copied into the config here, so a test that wants a season table has to
        // set sink_ before it calls Match.
        c.slotSink = sink_;
        auto m = Build(std::move(c));
        rink::CloseIntro(*m);
        // The tests set the device count themselves; device 0 is the keyboard and the pads follow
        // from 1. With 2 there is one pad, with 1 only the keyboard.
        m->control.polledDeviceCount = devices;
        return m;
    }
    // The overlay is opened first and the panel set up after it, which is also when the rows for a
    // lone human are made.
    void Open(RinkModel& m) {
        ScreenOf(m).OpenOverlay(Overlay::PlayerSettings);
        rink::OpenPlayerSettings(ScreenOf(m), m);
    }
    // A BURST press after a frame without it.
    void Remove(RinkModel& m) {
        // The frame without the key comes first because a removal needs the key to go from up to
        // held. Two calls in a row therefore remove two players.
        rink::ApplyPlayerSettingsKeys(ScreenOf(m), m, kNone);
        rink::ApplyPlayerSettingsKeys(ScreenOf(m), m, kBurst);
    }
    std::vector<PlayerSlot>* sink_ = nullptr;
};

TEST_F(PlayerSettings, OpeningAndClosingWithoutAChangeLeavesOneHumanAsHeWas) {
    auto m = Match();
    // A skater other than the first, so the test can see that the new row takes over the one being
    // controlled and that closing gives him back.
    m->control.controlledIndex = 3;
    ASSERT_FALSE(m->control.usesSlots);
    Open(*m);
    // A row for the home human, on the first pad before the keyboard.
    ASSERT_EQ(m->control.slots.size(), 1u);
    EXPECT_EQ(m->control.slots[0], (PlayerSlot{1, true, -2, 1, -1}));
    EXPECT_EQ(m->control.slotStates[0].skater, 3);
    EXPECT_TRUE(ScreenOf(*m).psetAutoCreated);
    // The made row alone does not move the match to the slot table; that waits for a change and
    // for the panel to close.
    EXPECT_FALSE(m->control.usesSlots);
    // Closing without a change must undo all of the opening: the row goes, the table stays off,
    // and the human keeps his side and his skater.
    rink::ApplyPlayerSettingsKeys(ScreenOf(*m), *m, kBack);
    EXPECT_FALSE(ScreenOf(*m).overlayOpen);
    EXPECT_TRUE(m->control.slots.empty());
    EXPECT_FALSE(m->control.usesSlots);
    EXPECT_FALSE(m->control.homeCpu);
    EXPECT_TRUE(m->control.awayCpu);
    EXPECT_EQ(m->control.controlledIndex, 3);
}

TEST_F(PlayerSettings, AutomaticSwitchingGivesNewRowsAnyAndTheKeyboardServesWithoutPads) {
    GameSettings().autoSwitch = true;
    auto m = Match({}, 1);
    m->world.clock.rules.autoSwitch = true;
    Open(*m);
    ASSERT_EQ(m->control.slots.size(), 1u);
    // Position -1 (any) stands here where the row was -2 with automatic switching off, and the
    // device is 0 because there is no pad to prefer.
    EXPECT_EQ(m->control.slots[0], (PlayerSlot{0, true, -1, 1, -1}));
}

TEST_F(PlayerSettings, AChangeToTheMadeRowsSwitchesTheMatchToTheSlotTable) {
    auto m = Match({}, 3);
    Open(*m);
    rink::ApplyPlayerSettingsKeys(ScreenOf(*m), *m, kRight);  // device column: pad 1 -> pad 2
    EXPECT_EQ(m->control.slots[0].device, 2);
    rink::ApplyPlayerSettingsKeys(ScreenOf(*m), *m, kBack);
    // The row was made by the panel, but the edit makes it the user's own, so it is kept and now
    // controls the match.
    EXPECT_TRUE(m->control.usesSlots);
    ASSERT_EQ(m->control.slots.size(), 1u);
    EXPECT_EQ(m->control.slots[0].device, 2);
    EXPECT_FALSE(m->control.homeCpu);
    EXPECT_TRUE(m->control.awayCpu);
}

TEST_F(PlayerSettings, RemovingEveryPlayerAndClosingMakesBothSidesCpu) {
    auto m = Match({Local(0, true, -1), Local(1, false, 2)});
    ASSERT_TRUE(m->control.usesSlots);
    Open(*m);
    // A BURST held when the panel opens removes nobody.
    rink::ApplyPlayerSettingsKeys(ScreenOf(*m), *m, kBurst);
    EXPECT_EQ(rink::PsetRows(*m).size(), 2u);
    Remove(*m);
    Remove(*m);
    EXPECT_TRUE(rink::PsetRows(*m).empty());
    // The cursor must not stay on a row that no longer exists.
    EXPECT_EQ(ScreenOf(*m).psetRow, 0);
    rink::ApplyPlayerSettingsKeys(ScreenOf(*m), *m, kBack);
    // An empty table is not kept as the control mode: the match leaves it and both sides go to the
    // computer.
    EXPECT_FALSE(m->control.usesSlots);
    EXPECT_TRUE(m->control.homeCpu);
    EXPECT_TRUE(m->control.awayCpu);
}

TEST_F(PlayerSettings, CyclingThePositionBackToTheCurrentOneCancelsTheChange) {
    auto m = Match({Local(0, true, 1)});
    Open(*m);
    ScreenOf(*m).psetColumn = 2;
    rink::ApplyPlayerSettingsKeys(ScreenOf(*m), *m, kRight);  // C -> RW, waiting for the whistle
    // The row itself keeps C until the whistle; the wanted RW lives in the slot state and is only
    // shown, marked with a star.
    EXPECT_EQ(m->control.slots[0].position, 1);
    EXPECT_TRUE(m->control.slotStates[0].hasPending);
    rink::PlayerSettingsView v = rink::BuildPlayerSettingsView(ScreenOf(*m), *m);
    ASSERT_EQ(v.rows.size(), 1u);
    EXPECT_EQ(v.rows[0].position, "< RW * >");
    EXPECT_TRUE(v.rows[0].pending);
    ASSERT_EQ(v.notes.size(), 1u);
    EXPECT_EQ(v.notes[0].text, "* POSITION CHANGE APPLIES AT THE NEXT WHISTLE");
    // Stepping back to C clears the waiting change instead of storing a change from C to C, so the
    // star and the note both go.
    rink::ApplyPlayerSettingsKeys(ScreenOf(*m), *m, kLeft);
    EXPECT_FALSE(m->control.slotStates[0].hasPending);
    v = rink::BuildPlayerSettingsView(ScreenOf(*m), *m);
    EXPECT_EQ(v.rows[0].position, "< C >");
    EXPECT_TRUE(v.notes.empty());
}

TEST_F(PlayerSettings, PositionsCycleThroughManAnyAndTheSixPlaces) {
    auto m = Match({Local(0, true, -2)});
    Open(*m);
    ScreenOf(*m).psetColumn = 2;
    // The codes run from -2 (man) and -1 (any) through 0 LW, 1 C, 2 RW, 3 LD and 4 RD to 5, then
    // wrap to -2. Eight steps from -2 thus visit each value once and return to the start.
    const int expected[] = {-1, 0, 1, 2, 3, 4, 5, -2};
    for (int want : expected) {
        rink::PsetEditColumn(ScreenOf(*m), *m, 1);
        // The shown lock is the waiting position if there is one, otherwise the row's own; reading
        // the row would miss changes that wait for the whistle.
        EXPECT_EQ(rink::PsetShownLock(m->control, 0), want);
    }
    rink::PsetEditColumn(ScreenOf(*m), *m, -1);
    EXPECT_EQ(rink::PsetShownLock(m->control, 0), 5);
}

TEST_F(PlayerSettings, EachRefusalShowsItsMessage) {
    struct Case {
        const char* name;
        std::vector<PlayerSlot> rows;
        int devices;
        int column;
        bool add;  // PsetAddPlayer instead of an edit
        const char* message;
    };
    // Column 0 is the device, 1 the bench and 2 the position, and the edit always steps row 0
    // forward. A bench takes six players: the full-bench move fails against six away rows. In the
    // last case devices 6 and 7 are still free, yet adding fails because the user's bench has six,
    // and the message is the same one as for having no device left.
    const Case cases[] = {
        {"one device", {Local(0, true, -1)}, 1, 0, false, rink::kPsetNoOtherDevice},
        {"every other device taken", {Local(0, true, -1), Local(1, false, -1)}, 2, 0, false, rink::kPsetDeviceInUse},
        {"the other bench holds the position", {Local(0, true, 2), Local(1, false, 2)}, 2, 1, false,
         rink::kPsetNoRoomOnBench},
        {"the other bench is full",
         {Local(0, true, -1), Local(1, false, -1), Local(2, false, -1), Local(3, false, -1), Local(4, false, -1),
          Local(5, false, -1), Local(6, false, -1)},
         8, 1, false, rink::kPsetNoRoomOnBench},
        {"a bench mate holds the position", {Local(0, true, 1), Local(1, true, 2)}, 2, 2, false,
         rink::kPsetPositionClaimed},
        {"the added player's bench is full",
         {Local(0, true, -1), Local(1, true, -1), Local(2, true, -1), Local(3, true, -1), Local(4, true, -1),
          Local(5, true, -1)},
         8, 0, true, rink::kPsetNoDevicesLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Match(c.rows, c.devices);
        Open(*m);
        const std::vector<PlayerSlot> before = m->control.slots;
        ScreenOf(*m).psetColumn = c.column;
        if (c.add) rink::PsetAddPlayer(ScreenOf(*m), *m);
        else rink::PsetEditColumn(ScreenOf(*m), *m, 1);
        EXPECT_EQ(ScreenOf(*m).psetMessage, c.message);
        // A refusal must change nothing at all, neither the rows nor a position waiting for the
        // whistle.
        EXPECT_EQ(m->control.slots, before);
        EXPECT_FALSE(rink::HasPendingLocks(m->control));
        const rink::PlayerSettingsView v = rink::BuildPlayerSettingsView(ScreenOf(*m), *m);
        ASSERT_FALSE(v.notes.empty());
        // The message is the last of the notes, whatever others stand before it.
        EXPECT_EQ(v.notes.back().text, c.message);
        EXPECT_EQ(v.notes.back().tone, rink::PsetTone::Error);
        // The column key clears it.
        rink::ApplyPlayerSettingsKeys(ScreenOf(*m), *m, kUtility);
        EXPECT_TRUE(ScreenOf(*m).psetMessage.empty());
    }
}

TEST_F(PlayerSettings, ABenchMoveKeepsThePositionAndAnyWaitingChange) {
    auto m = Match({Local(0, true, 3), Local(1, false, 2)});
    Open(*m);
    ScreenOf(*m).psetColumn = 2;
    rink::PsetEditColumn(ScreenOf(*m), *m, 1);  // LD -> RD, waiting
    ScreenOf(*m).psetColumn = 1;
    // The away bench holds only RW, so neither the current LD nor the waiting RD clashes there and
    // the move goes through.
    rink::PsetEditColumn(ScreenOf(*m), *m, 1);
    EXPECT_TRUE(ScreenOf(*m).psetMessage.empty());
    EXPECT_FALSE(m->control.slots[0].home);
    // The current position, the skater and the waiting change all travel with the player: the row
    // still says LD (3) while the panel shows RD (4).
    EXPECT_EQ(m->control.slots[0].position, 3);
    EXPECT_EQ(m->control.slotStates[0].skater, 3);
    EXPECT_EQ(rink::PsetShownLock(m->control, 0), 4);
}

TEST_F(PlayerSettings, ARowOnADeviceBeyondTheCountMovesIntoRangeAndTheAddRowCountsOnlyPolledDevices) {
    auto m = Match({Local(5, true, -1), Local(1, false, -1)}, 2);
    Open(*m);
    rink::PlayerSettingsView v = rink::BuildPlayerSettingsView(ScreenOf(*m), *m);
    // A device that is no longer polled is still shown under its own number; opening the panel
    // does not change it.
    EXPECT_EQ(v.rows[0].device, "< PAD 5 >");
    // Devices 0 and 1 are polled; 0 is free, so a player can be added.
    EXPECT_EQ(rink::PsetAddRow(*m), 2);
    rink::PsetEditColumn(ScreenOf(*m), *m, 1);  // 5 + 1 wraps to 0 of 2
    EXPECT_EQ(m->control.slots[0].device, 0);
    // Row 0 has now taken the keyboard and row 1 has the pad, so neither of the two polled devices
    // is free.
    EXPECT_EQ(rink::PsetAddRow(*m), -1);
    EXPECT_EQ(rink::PsetRowCount(*m), 2);
    ScreenOf(*m).psetRow = 0;
    rink::PsetEditColumn(ScreenOf(*m), *m, 1);  // the only other device is row 1's
    EXPECT_EQ(ScreenOf(*m).psetMessage, rink::kPsetDeviceInUse);
}

TEST_F(PlayerSettings, LanSeatsAreNotListedAndNoThirteenthRowIsMade) {
    std::vector<PlayerSlot> rows;
    // Even numbers go home, in both loops. Home gets 4 local players and 2 seats, away 3 and 2,
    // and the free row brings the table to its limit of 12.
    for (int d = 0; d < 7; ++d) rows.push_back(Local(d, d % 2 == 0, -1));
    for (int s = 0; s < 4; ++s) rows.push_back(Seat(s % 2 == 0, s));
    rows.push_back(PlayerSlot{});  // a free row
    auto m = Match(rows, 8);
    ASSERT_EQ(m->control.slots.size(), 12u);
    Open(*m);
    const rink::PlayerSettingsView v = rink::BuildPlayerSettingsView(ScreenOf(*m), *m);
    // Only the 7 local rows are listed; the 4 LAN seats and the free row still take up places in
    // the table.
    EXPECT_EQ(v.rows.size(), 7u);
    // Twelve rows: no ADD PLAYER row, though pad 7 is free.
    EXPECT_FALSE(v.addRow);
    EXPECT_EQ(rink::PsetRowCount(*m), 7);
    // New players join the user's bench. Home is full at six, away has five, so the user is moved
    // to the away side to leave room for one more.
    m->setup.config.userIsHome = false;
    rink::PsetAddPlayer(ScreenOf(*m), *m);  // into the free row
    ASSERT_EQ(m->control.slots.size(), 12u);
    // The free row at index 11 is filled instead of a row being appended, and the new player gets
    // pad 7, the last free device.
    EXPECT_EQ(m->control.slots[11], (PlayerSlot{7, false, -2, 1, -1}));
    rink::PsetAddPlayer(ScreenOf(*m), *m);
    // All eight devices are in use now, and the table must still not grow.
    EXPECT_EQ(ScreenOf(*m).psetMessage, rink::kPsetNoDevicesLeft);
    EXPECT_EQ(m->control.slots.size(), 12u);
}

TEST_F(PlayerSettings, TheKeysMoveTheCursorOverTheRowsAndAddOnTheAddRow) {
    auto m = Match({Local(0, true, -1)}, 3);
    Open(*m);
    ASSERT_EQ(rink::PsetRowCount(*m), 2);  // one player, ADD PLAYER
    rink::ApplyPlayerSettingsKeys(ScreenOf(*m), *m, kUp);  // wraps to ADD PLAYER
    EXPECT_EQ(ScreenOf(*m).psetRow, 1);
    rink::ApplyPlayerSettingsKeys(ScreenOf(*m), *m, kUtility);  // no column on the ADD PLAYER row
    EXPECT_EQ(ScreenOf(*m).psetColumn, 0);
    rink::ApplyPlayerSettingsKeys(ScreenOf(*m), *m, kConfirm);
    ASSERT_EQ(rink::PsetRows(*m).size(), 2u);
    // A row is appended with the lowest free device, on the user's bench.
    EXPECT_EQ(m->control.slots[1], (PlayerSlot{1, true, -2, 1, -1}));
    EXPECT_EQ(m->control.slotStates[1].skater, 1);
    // The cursor is on the new player at row 1; one step down reaches ADD PLAYER, which has moved
    // to row 2.
    rink::ApplyPlayerSettingsKeys(ScreenOf(*m), *m, kDown);
    rink::ApplyPlayerSettingsKeys(ScreenOf(*m), *m, kConfirm);  // pad 2
    EXPECT_EQ(m->control.slots[2].device, 2);
    // Every device used: the ADD PLAYER row is gone and the cursor wraps over three players.
    EXPECT_EQ(rink::PsetRowCount(*m), 3);
    ScreenOf(*m).psetRow = 2;
    rink::ApplyPlayerSettingsKeys(ScreenOf(*m), *m, kDown);
    EXPECT_EQ(ScreenOf(*m).psetRow, 0);
    // On a player's row the column key goes from device to bench to position and back to device.
    for (int want : {1, 2, 0}) {
        rink::ApplyPlayerSettingsKeys(ScreenOf(*m), *m, kUtility);
        EXPECT_EQ(ScreenOf(*m).psetColumn, want);
    }
    ScreenOf(*m).psetRow = 9;  // out of range: back to the top
    rink::ApplyPlayerSettingsKeys(ScreenOf(*m), *m, kNone);
    EXPECT_EQ(ScreenOf(*m).psetRow, 0);
}

TEST_F(PlayerSettings, ClosingHandsTheTableToASeasonThatAskedForIt) {
    // Declared before the match so that it outlives it: the match keeps a pointer to this vector
    // and writes the table through it when the panel closes.
    std::vector<PlayerSlot> season{Local(0, true, -1)};
    sink_ = &season;
    auto m = Match({Local(0, true, -1)}, 2);
    Open(*m);
    // With one player listed, row 1 is ADD PLAYER.
    ScreenOf(*m).psetRow = 1;
    rink::ApplyPlayerSettingsKeys(ScreenOf(*m), *m, kConfirm);  // pad 1 joins the user's bench
    rink::ApplyPlayerSettingsKeys(ScreenOf(*m), *m, kBack);
    EXPECT_EQ(season, rink::SlotsForSeason(m->control));
    ASSERT_EQ(season.size(), 2u);
    EXPECT_EQ(season[1].device, 1);
}

TEST_F(PlayerSettings, AnExhibitionRemembersTheSeatThePersonLastChoseHere) {
    // The set-up seated the keyboard at home, seat 2 of its grid, on "Man".
    const KeyboardSeat setUp{true, "carolina", true, 2, -2};
    ASSERT_TRUE(SaveLineSessionFile({}, setUp));
    ExhibitionConfig c = CalmConfig();
    c.homeControl = "Keyboard";
    c.awayControl = kControlCpu;
    c.homeId = "carolina";
    c.awayId = "vegas";
    c.slots = {Local(0, true, -2)};
    c.remembersKeyboardSeat = true;
    c.keyboardGridSlot = 2;
    auto m = Build(std::move(c));
    rink::CloseIntro(*m);
    KeyboardSeat kept;
    // Opening and closing without a change writes nothing over it.
    Open(*m);
    rink::ApplyPlayerSettingsKeys(ScreenOf(*m), *m, kBack);
    LoadLineSessionFile(&kept);
    // The row came from the set-up and not from the panel, but without an edit the stored seat
    // must still match exactly.
    EXPECT_EQ(kept, setUp);
    // He takes the other bench, then "C" for the next whistle.
    Open(*m);
    ScreenOf(*m).psetColumn = 1;
    // The bench column moves the keyboard's row from home to away, which also changes the team the
    // seat belongs to.
    rink::ApplyPlayerSettingsKeys(ScreenOf(*m), *m, kRight);
    ScreenOf(*m).psetColumn = 2;
    for (int i = 0; i < 3; ++i) rink::ApplyPlayerSettingsKeys(ScreenOf(*m), *m, kRight);  // Man -> Any -> LW -> C
    rink::ApplyPlayerSettingsKeys(ScreenOf(*m), *m, kBack);
    LoadLineSessionFile(&kept);
    // The team follows the bench and the grid seat stays 2. The position saved is C (1) although
    // it is still waiting for the whistle, since it is what the person chose last.
    EXPECT_EQ(kept, (KeyboardSeat{true, "vegas", false, 2, 1}));
}

TEST_F(PlayerSettings, ThePauseMenuOpensThePanelAtItsTop) {
    auto m = Match();
    m->pause.paused = true;
    // A leftover cursor from an earlier visit; opening the panel from the menu has to bring it
    // back to the top.
    ScreenOf(*m).psetRow = 4;
    const std::vector<rink::PauseItem> items = rink::PauseItems(*m);
    // The item is looked up in the list, so the test does not depend on where the menu places it.
    const auto at = std::find(items.begin(), items.end(), rink::PauseItem::PlayerSettings);
    ASSERT_NE(at, items.end());
    ScreenOf(*m).pauseMenuCursor = static_cast<std::int32_t>(at - items.begin());
    FrameButtons confirm;
    confirm.confirm = true;
    rink::ApplyPauseKeys(ScreenOf(*m), *m, confirm);
    EXPECT_TRUE(ScreenOf(*m).overlayOpen);
    EXPECT_EQ(ScreenOf(*m).overlay, Overlay::PlayerSettings);
    EXPECT_EQ(ScreenOf(*m).psetRow, 0);
    // The match has one human and no slots, so opening from the menu makes his row just as the
    // direct opening does.
    EXPECT_TRUE(ScreenOf(*m).psetAutoCreated);
}

TEST(PlayerSettingsLayout, RowsFollowTheWindowHeight) {
    struct Case {
        int w, h;
        int row, first, notes;
    };
    // A row is a 24th of the height but at least 26: 1080 gives 45, while 600 would give 25 and is
    // raised to 26. The notes start three rows above the bottom, so 600 - 3 * 26 = 522 and 1080 -
    // 3 * 45 = 945.
    const Case cases[] = {
        {1920, 1080, 45, 360, 945},  // first row at height / 3
        {1280, 720, 30, 240, 630},
        {800, 600, 26, 200, 522},    // 26 at 647 pixels and below
        {800, 648, 27, 216, 567},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        const rink::PlayerSettingsLayout l = rink::PlayerSettingsLayoutFor(c.w, c.h);
        EXPECT_EQ(l.rowHeight, c.row);
        EXPECT_EQ(l.firstRowY, c.first);
        EXPECT_EQ(l.headerY, c.first - c.row);
        EXPECT_EQ(l.notesY, c.notes);
        EXPECT_EQ(l.columnX[0], c.w / 8);
        EXPECT_EQ(l.columnX[3], c.w * 3 / 4);
    }
}

TEST_F(PlayerSettings, WithoutLocalRowsThePanelSaysBothTeamsAreCpu) {
    auto m = Build(CpuConfig());
    // One device is polled and nobody uses it, so ADD PLAYER is offered; as the only row it also
    // has the cursor.
    m->control.polledDeviceCount = 1;
    Open(*m);
    // There is no human in this match, so opening the panel makes no row.
    EXPECT_TRUE(m->control.slots.empty());
    const rink::PlayerSettingsView v = rink::BuildPlayerSettingsView(ScreenOf(*m), *m);
    ASSERT_EQ(v.notes.size(), 1u);
    EXPECT_EQ(v.notes[0].text, "NO HUMAN PLAYERS - BOTH TEAMS ARE CPU");
    EXPECT_TRUE(v.addCursor);
    EXPECT_EQ(v.addText, "> ADD PLAYER");
}

TEST_F(PlayerSettings, TheLineSelectSendsTheChosenLineAndBackOnlyCloses) {
    auto m = Match();
    ScreenOf(*m).OpenOverlay(Overlay::LineSelect);
    FrameButtons k;
    k.up = true;
    rink::ApplyLineSelectKeys(ScreenOf(*m), *m, k);  // wraps to the fourth line
    EXPECT_EQ(ScreenOf(*m).lineSelectCursor, 3);
    rink::LineSelectView v = rink::BuildLineSelectView(ScreenOf(*m), *m);
    ASSERT_EQ(v.rows.size(), 4u);
    EXPECT_TRUE(v.rows[3].cursor);
    EXPECT_TRUE(v.rows[0].onIce);
    EXPECT_NE(v.rows[0].text.find("ON ICE"), std::string::npos);
    // The buttons are cleared first, otherwise the earlier up press would be sent again together
    // with back.
    k = {};
    k.back = true;
    rink::ApplyLineSelectKeys(ScreenOf(*m), *m, k);
    EXPECT_FALSE(ScreenOf(*m).overlayOpen);
    // Moving the cursor to the fourth line sent nothing out; the first line is still on the ice.
    EXPECT_EQ(m->world.skaters.homeForwardShift.current, 0);
    ScreenOf(*m).OpenOverlay(Overlay::LineSelect);
    k = {};
    k.confirm = true;
    // The cursor was not moved after reopening, so this confirms the fourth line, index 3, which
    // the cursor kept while the overlay was closed.
    rink::ApplyLineSelectKeys(ScreenOf(*m), *m, k);
    EXPECT_FALSE(ScreenOf(*m).overlayOpen);
    // Sent out now in open play, or called for the next whistle.
    EXPECT_TRUE(m->world.skaters.homeForwardShift.current == 3 || m->world.skaters.homeForwardShift.requested == 3);
}

}  // namespace
