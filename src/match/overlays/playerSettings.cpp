// The player settings panel: the table of the people at this machine, in
// which each one's device, bench and position can be changed and people
// added or removed. Devices and benches change at once; a position waits for
// the next whistle, so a line of play is never broken mid-rush. Closing hands
// the match to the slot table (or back to its one human) and the table to a
// season that asked for it.
#include "match/overlays/playerSettings.h"

#include <algorithm>

#include "franchise/save/lineSessionFile.h"
#include "match/overlays/matchScreenModel.h"
#include "match/rinkModel.h"
#include "match/seatGrid.h"
#include "match/slotTable.h"
#include "match/overlays/pauseMenu.h"
#include "match/rinkModelSlots.h"
#include "match/skaterUpdate.h"

namespace {

// Counts any nonzero value as active, while PsetRows lists a row only when the value is exactly 1.
bool Active(const PlayerSlot& s) { return s.active != 0; }

// Added rows start on automatic switching when the setting says so, else manual.
int NewRowPosition(const RuleSettings& rules) { return rules.autoSwitch ? -1 : -2; }

// (v mod n) in 0..n-1 for any sign of v.
int Wrap(int v, int n) { return ((v % n) + n) % n; }

}  // namespace

// Stores the table in its shown form as the baseline that PsetChanged compares against.
// OpenPlayerSettings calls it last, after placing its own rows, so those rows alone do not count
// as a change.
void rink::PsetSeedSnapshot(MatchScreenModel& screen, const RinkModel& m) {
    screen.psetSnapshot = rink::PsetShownSlots(m.control);
}

void rink::OpenPlayerSettings(MatchScreenModel& screen, RinkModel& m) {
    screen.psetRow = 0;
    screen.psetColumn = 0;
    screen.psetMessage.clear();
    screen.psetAutoCreated = false;
    // A BURST still held from the menu removes nobody.
    screen.psetBurstHeld = true;
    screen.psetOpen = true;
    // With the slot table in use the existing rows are edited as they are, so none are created and
    // psetAutoCreated stays false.
    if (m.control.usesSlots) {
        rink::SyncSlotStates(m.control);
        rink::PsetSeedSnapshot(screen, m);
        return;
    }
    // Without the slot table the humans still get rows to edit: the first pad
    // before the keyboard, as a person with a pad in hand expects.
    const int count = rink::PsetDeviceCount(m.control);
    // Device numbers in order of preference: three devices give 1, 0, 2, and a lone device gives
    // just 0.
    std::vector<int> order;
    if (count > 1) order.push_back(1);
    order.push_back(0);
    for (int d = 2; d < count; ++d) order.push_back(d);
    // Home picks first. With both sides human and two devices free, home gets pad 1 and away the
    // keyboard, because the row just placed marks its device as in use.
    for (const bool side : {true, false}) {
        if (rink::IsCpu(m.control, side)) continue;
        if (rink::ActiveRowsOn(m.control.slots, side) >= kMaxSlotsPerSide) continue;
        const auto free =
            std::find_if(order.begin(), order.end(), [&](int d) { return !rink::DeviceInUse(m.control.slots, d); });
        // More human sides than free devices: this side simply gets no row.
        if (free == order.end()) continue;
        const int at =
            rink::PlaceRow(m.control.slots, PlayerSlot{*free, side, NewRowPosition(m.world.clock.rules), 1, -1});
        if (at < 0) continue;
        // The states are synced to the slots before slotStates is indexed with the new row's
        // place.
        rink::SyncSlotStates(m.control);
        rink::SlotState& st = m.control.slotStates[static_cast<std::size_t>(at)];
        st = rink::SlotState{};
        // The new row takes over where play stands: the home side keeps the skater already
        // controlled, the away side gets the one nearest the puck. An index outside 0..4 falls
        // back to 1.
        const int nearest = side ? m.control.controlledIndex : rink::NearestSkaterTo(m, false, m.world.puck.pos);
        st.skater = nearest >= 0 && nearest <= 4 ? nearest : 1;
        st.hasPending = false;
        // Lets ClosePlayerSettings tell rows made here from rows that were there before, and drop
        // them again if nothing was edited.
        screen.psetAutoCreated = true;
    }
    rink::SyncSlotStates(m.control);
    rink::PsetSeedSnapshot(screen, m);
}

// Maps shown rows to slot indices: with slots 0 and 2 active and slot 1 free the result is {0, 2},
// so shown row 1 is slot 2. Code that edits a row must go through this mapping.
std::vector<int> rink::PsetRows(const RinkModel& m) {
    std::vector<int> out;
    for (std::size_t i = 0; i < m.control.slots.size(); ++i)
        if (m.control.slots[i].active == 1) out.push_back(static_cast<int>(i));
    return out;
}

// The add row sits just below the last player, so its index equals the number of shown rows: 2
// when two players are listed. It is -1 when the table has reached kMaxPlayerSlots, counting
// inactive slots too, or when no device is free.
int rink::PsetAddRow(const RinkModel& m) {
    if (m.control.slots.size() >= kMaxPlayerSlots) return -1;
    const int count = rink::PsetDeviceCount(m.control);
    for (int d = 0; d < count; ++d)
        if (!rink::DeviceInUse(m.control.slots, d)) return static_cast<int>(rink::PsetRows(m).size());
    return -1;
}

int rink::PsetRowCount(const RinkModel& m) {
    return static_cast<int>(rink::PsetRows(m).size()) + (rink::PsetAddRow(m) >= 0 ? 1 : 0);
}

// Turns the cursor into a slot index. On the add row, or with the cursor outside the list, it
// gives -1, which callers take as nothing to edit.
int rink::PsetFocusedSlot(const MatchScreenModel& screen, const RinkModel& m) {
    const std::vector<int> rows = rink::PsetRows(m);
    if (screen.psetRow < 0 || screen.psetRow >= static_cast<int>(rows.size())) return -1;
    return rows[static_cast<std::size_t>(screen.psetRow)];
}

// The new player goes to the bench named by userIsHome. A full bench leaves device at -1, so it
// ends at the same message as having no free device.
void rink::PsetAddPlayer(MatchScreenModel& screen, RinkModel& m) {
    const int count = rink::PsetDeviceCount(m.control);
    const bool bench = m.setup.config.userIsHome;
    int device = -1;
    if (rink::ActiveRowsOn(m.control.slots, bench) < kMaxSlotsPerSide) {
        // Pads first: the keyboard is usually the first person's already.
        for (int k = 1; k <= count && device < 0; ++k) {
            // With three devices k = 1, 2, 3 tries 1, 2, 0. With one device, 1 % 1 gives 0
            // straight away.
            const int d = k % count;
            if (!rink::DeviceInUse(m.control.slots, d)) device = d;
        }
    }
    const int at = device < 0 ? -1
                              : rink::PlaceRow(m.control.slots,
                                               PlayerSlot{device, bench, NewRowPosition(m.world.clock.rules), 1, -1});
    if (at < 0) {
        screen.psetMessage = rink::kPsetNoDevicesLeft;
        return;
    }
    // Clears what an earlier player may have left in a state at this index. A row beyond the end
    // of slotStates has nothing to clear yet.
    if (static_cast<std::size_t>(at) < m.control.slotStates.size())
        m.control.slotStates[static_cast<std::size_t>(at)] = rink::SlotState{};
    rink::SyncSlotStates(m.control);
    rink::SeedSlotSkater(m.control, at);
    screen.psetMessage.clear();
}

// Erases the slot and its state at the same index, so that the rows behind it keep their own
// pending positions and skaters.
void rink::PsetRemoveFocused(MatchScreenModel& screen, RinkModel& m) {
    const int row = rink::PsetFocusedSlot(screen, m);
    if (row < 0) return;
    m.control.slots.erase(m.control.slots.begin() + row);
    if (static_cast<std::size_t>(row) < m.control.slotStates.size())
        m.control.slotStates.erase(m.control.slotStates.begin() + row);
    rink::SyncSlotStates(m.control);
    const int rows = static_cast<int>(rink::PsetRows(m).size());
    // Removing the last of three rows moves the cursor from 2 to 1. The inner max keeps the upper
    // bound at 0 for an empty table, since std::clamp needs its bounds in order.
    screen.psetRow = std::clamp(screen.psetRow, 0, std::max(rows - 1, 0));
    screen.psetMessage.clear();
}

// Changes the cell under the cursor by one step. Device and bench are written to the slot itself,
// a position only to the row's state. A refused edit leaves the row alone and sets a message.
void rink::PsetEditColumn(MatchScreenModel& screen, RinkModel& m, int delta) {
    const int row = rink::PsetFocusedSlot(screen, m);
    if (row < 0 || delta == 0) return;
    const std::size_t r = static_cast<std::size_t>(row);
    rink::SyncSlotStates(m.control);
    PlayerSlot& slot = m.control.slots[r];
    if (screen.psetColumn == 0) {
        const int count = rink::PsetDeviceCount(m.control);
        if (count < 2) {
            screen.psetMessage = rink::kPsetNoOtherDevice;
            return;
        }
        if (slot.active == 1) {
            // Tries each other device once in the direction pressed, skipping those taken. From
            // device 2 of three, a step right tries 0 and then 1.
            for (int k = 1; k < count; ++k) {
                const int candidate = Wrap(slot.device + k * delta, count);
                bool taken = false;
                for (std::size_t i = 0; i < m.control.slots.size(); ++i)
                    taken = taken || (i != r && Active(m.control.slots[i]) && m.control.slots[i].device == candidate);
                if (taken) continue;
                slot.device = candidate;
                screen.psetMessage.clear();
                return;
            }
        }
        screen.psetMessage = rink::kPsetDeviceInUse;
        return;
    }
    if (screen.psetColumn == 1) {
        const bool other = !slot.home;
        // The move is refused if someone on the other bench holds the same position or that bench
        // is full. The row's own index is passed along with the position check.
        if (rink::PositionHeld(m.control.slots, other, slot.position, r) ||
            rink::ActiveRowsOn(m.control.slots, other) >= kMaxSlotsPerSide) {
            screen.psetMessage = rink::kPsetNoRoomOnBench;
            return;
        }
        slot.home = other;
        // The skater index belonged to the old bench, so it is chosen again for the new one.
        rink::SeedSlotSkater(m.control, row);
        screen.psetMessage.clear();
        return;
    }
    // Positions cycle -2, -1, 0 .. 5 from the one shown.
    const int shown = rink::PsetShownLock(m.control, row);
    // Adding 2 shifts -2..5 to 0..7 for the wrap. From 5 a step right gives Wrap(8, 8) - 2 = -2,
    // and from -2 a step left gives 7 - 2 = 5. A lock outside the range starts again at -1 or 5.
    const int next = shown >= -2 && shown <= 5 ? Wrap(shown + 2 + delta, 8) - 2 : Wrap(delta, 8) - 2;
    rink::SlotState& st = m.control.slotStates[r];
    // Cycling back to the position already in force withdraws the waiting change instead of
    // queuing one that does nothing.
    if (next == slot.position) {
        st.hasPending = false;
        screen.psetMessage.clear();
        return;
    }
    if (rink::PositionHeld(m.control.slots, slot.home, next, r)) {
        screen.psetMessage = rink::kPsetPositionClaimed;
        return;
    }
    // slot.position keeps its old value here, and the difference between the two is what the view
    // marks as pending.
    st.pendingPosition = next;
    st.hasPending = true;
    screen.psetMessage.clear();
}

// Compares the shown form row by row, so a position still waiting for the whistle already counts
// as a change.
bool rink::PsetChanged(const MatchScreenModel& screen, const RinkModel& m) {
    const std::vector<PlayerSlot> now = rink::PsetShownSlots(m.control);
    if (now.size() != screen.psetSnapshot.size()) return true;
    for (std::size_t i = 0; i < now.size(); ++i) {
        const PlayerSlot& a = screen.psetSnapshot[i];
        const PlayerSlot& b = now[i];
        if (a.device != b.device || a.home != b.home || Active(a) != Active(b) || a.position != b.position) return true;
    }
    return false;
}

namespace {

// The keyboard's seat as the person left it here, for the next exhibition's
// set-up: his bench (by its club) and the position he chose, pending or not.
void RememberKeyboardSeat(const RinkModel& m) {
    // Reads the shown slots so that a waiting position is included, and stops at the first active
    // row on device 0.
    for (const PlayerSlot& row : rink::PsetShownSlots(m.control)) {
        if (row.active != 1 || row.device != 0) continue;
        const KeyboardSeat seat{true, row.home ? m.setup.config.homeId : m.setup.config.awayId, row.home,
                                std::clamp(m.setup.config.keyboardGridSlot, 0, kMaxSlotsPerSide - 1), row.position};
        SaveKeyboardSeat(seat);
        return;
    }
}

}  // namespace

// The changed test must come first, while the snapshot and the auto-created rows are both still in
// place. Rows that were neither changed nor auto-created stay as they are.
void rink::ClosePlayerSettings(MatchScreenModel& screen, RinkModel& m) {
    if (rink::PsetChanged(screen, m)) {
        // An empty table, or one of free rows only, leaves both sides to the computer.
        rink::RefreshSlotSides(m.control);
        if (m.setup.config.remembersKeyboardSeat) RememberKeyboardSeat(m);
    } else if (screen.psetAutoCreated) {
        // Nothing was changed: back to the one human exactly as before.
        m.control.slots.clear();
        rink::SyncSlotStates(m.control);
    }
    screen.psetMessage.clear();
    screen.psetAutoCreated = false;
    screen.psetOpen = false;
    // Runs after the clearing above, so untouched auto-created rows never reach the sink. A table
    // without active rows is not handed over either, and the sink keeps its former content.
    if (m.setup.config.slotSink != nullptr && std::any_of(m.control.slots.begin(), m.control.slots.end(), Active))
        *m.setup.config.slotSink = rink::SlotsForSeason(m.control);
    // As the overlay's own close does: any id but kNoOverlay counts as a panel still up.
    screen.overlayOpen = false;
    screen.overlay = kNoOverlay;
}

void rink::ApplyPlayerSettingsKeys(MatchScreenModel& screen, RinkModel& m, const PlayerSettingsKeys& k) {
    // Only a fresh press counts. The held state is stored before any return, so one long press
    // removes a single player.
    const bool burstPressed = k.burstHeld && !screen.psetBurstHeld;
    screen.psetBurstHeld = k.burstHeld;
    const int count = rink::PsetRowCount(m);
    // A count of 0 means no players and no possible add row, so there is nothing to put the cursor
    // on and the panel closes itself.
    if (k.menu || k.back || count == 0) {
        rink::ClosePlayerSettings(screen, m);
        return;
    }
    // The row count can differ from the last frame's, for instance when the add row disappears, so
    // a stale cursor returns to the top before it is used.
    if (screen.psetRow < 0 || screen.psetRow >= count) screen.psetRow = 0;
    if (k.up) screen.psetRow = (screen.psetRow - 1 + count) % count;
    if (k.down) screen.psetRow = (screen.psetRow + 1) % count;
    // Without an add row PsetAddRow gives -1, which the cursor cannot equal after the range check.
    const bool onAdd = screen.psetRow == rink::PsetAddRow(m);
    if (!onAdd && k.utility) {
        screen.psetColumn = (screen.psetColumn + 1) % 3;
        screen.psetMessage.clear();
    }
    if (onAdd) {
        if (k.confirm) rink::PsetAddPlayer(screen, m);
        return;
    }
    // Returning here keeps a left or right press in the same frame from editing the row that moved
    // up into the removed one's place.
    if (burstPressed) {
        rink::PsetRemoveFocused(screen, m);
        return;
    }
    // Left and right together cancel out to 0 and edit nothing.
    const int delta = (k.right ? 1 : 0) - (k.left ? 1 : 0);
    if (delta != 0) rink::PsetEditColumn(screen, m, delta);
}

namespace rink {

std::string PsetDeviceText(std::int32_t device) {
    return device == 0 ? std::string("KEYBOARD") : "PAD " + std::to_string(device);
}

// A height of 720 gives rows of 30, the title at 120, the legend at 150, the header at 210, the
// first row at 240 and the notes at 630.
PlayerSettingsLayout PlayerSettingsLayoutFor(int width, int height) {
    PlayerSettingsLayout l;
    l.rowHeight = height > 647 ? height / 24 : 26;
    l.titleCentreY = height / 6;
    l.legendY = height / 6 + l.rowHeight;
    // On low windows the fixed row height of 26 would crowd the title, so the first term takes
    // over: at height 400 it is 66 + 78 = 144 against 133.
    l.firstRowY = std::max(height / 6 + 3 * l.rowHeight, height / 3);
    l.headerY = l.firstRowY - l.rowHeight;
    l.columnX[0] = width / 8;
    l.columnX[1] = width / 4;
    l.columnX[2] = width / 2;
    l.columnX[3] = width * 3 / 4;
    l.notesY = height - 3 * l.rowHeight;
    return l;
}

PlayerSettingsView BuildPlayerSettingsView(const MatchScreenModel& screen, const RinkModel& m) {
    PlayerSettingsView view;
    view.column = std::clamp(screen.psetColumn, 0, 2);
    const std::vector<int> rows = rink::PsetRows(m);
    bool anyPending = false;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int r = rows[k];
        const PlayerSlot& slot = m.control.slots[static_cast<std::size_t>(r)];
        PsetRowView row;
        row.cursor = static_cast<int>(k) == screen.psetRow;
        // Players are numbered by their place in the shown list, not by slot index, so the numbers
        // have no gaps.
        row.player = std::string(row.cursor ? "> " : "  ") + "P" + std::to_string(k + 1);
        row.device = PsetDeviceText(slot.device);
        row.team = rink::SideLabel(m.setup, slot.home);
        const int shown = rink::PsetShownLock(m.control, r);
        row.pending = shown != slot.position;
        row.position = std::string(SeatPositionText(shown)) + (row.pending ? " *" : "");
        anyPending = anyPending || row.pending;
        if (row.cursor) {
            // The reference points into row, so the brackets have to be added before row is moved
            // into the view.
            std::string& cell = view.column == 0 ? row.device : view.column == 1 ? row.team : row.position;
            cell = "< " + cell + " >";
        }
        view.rows.push_back(std::move(row));
    }
    const int add = rink::PsetAddRow(m);
    view.addRow = add >= 0;
    view.addCursor = view.addRow && screen.psetRow == add;
    view.addText = std::string(view.addCursor ? "> " : "  ") + "ADD PLAYER";
    if (rows.empty()) view.notes.push_back({"NO HUMAN PLAYERS - BOTH TEAMS ARE CPU", PsetTone::Dim});
    if (anyPending) view.notes.push_back({"* POSITION CHANGE APPLIES AT THE NEXT WHISTLE", PsetTone::Pending});
    if (!screen.psetMessage.empty()) view.notes.push_back({screen.psetMessage, PsetTone::Error});
    return view;
}

}  // namespace rink
