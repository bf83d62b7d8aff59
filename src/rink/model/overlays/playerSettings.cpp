// The player settings panel: the table of the people at this machine, in
// which each one's device, bench and position can be changed and people
// added or removed. Devices and benches change at once; a position waits for
// the next whistle, so a line of play is never broken mid-rush. Closing hands
// the match to the slot table (or back to its one human) and the table to a
// season that asked for it.
#include "rink/model/overlays/playerSettings.h"

#include <algorithm>

#include "rink/model/rinkModel.h"
#include "rink/model/seatGrid.h"
#include "rink/model/slotTable.h"

namespace {

bool Active(const PlayerSlot& s) { return s.active != 0; }

// Added rows start on automatic switching when the setting says so, else manual.
int NewRowPosition(const RuleSettings& rules) { return rules.autoSwitch ? -1 : -2; }

// (v mod n) in 0..n-1 for any sign of v.
int Wrap(int v, int n) { return ((v % n) + n) % n; }

}  // namespace

// Stores the rows as shown, for PsetChanged to compare with on closing. OpenPlayerSettings calls
// it after adding its own rows, so those alone do not count as a change.
void RinkModel::PsetSeedSnapshot() { screen.psetSnapshot = PsetShownSlots(); }

// Resets the panel's cursor and messages and takes the snapshot. If the match is not using the
// slot table, it first adds a row for each human side that has room and a free device.
void RinkModel::OpenPlayerSettings() {
    screen.psetRow = 0;
    screen.psetColumn = 0;
    screen.psetMessage.clear();
    screen.psetAutoCreated = false;
    // A BURST still held from the menu removes nobody.
    screen.psetBurstHeld = true;
    screen.psetOpen = true;
    if (usesSlots) {
        SyncSlotStates();
        PsetSeedSnapshot();
        return;
    }
    // Without the slot table the humans still get rows to edit: the first pad
    // before the keyboard, as a person with a pad in hand expects.
    const int count = PsetDeviceCount();
    std::vector<int> order;
    // With three devices the order is 1, 0, 2; with one it is just 0.
    if (count > 1) order.push_back(1);
    order.push_back(0);
    for (int d = 2; d < count; ++d) order.push_back(d);
    for (const bool side : {true, false}) {
        if (IsCpu(side)) continue;
        if (rink::ActiveRowsOn(slots, side) >= kMaxSlotsPerSide) continue;
        // The first row's device is in use by the time the second side is handled, so two human
        // sides get different ones.
        const auto free = std::find_if(order.begin(), order.end(),
                                       [&](int d) { return !rink::DeviceInUse(slots, d); });
        if (free == order.end()) continue;
        const int at = rink::PlaceRow(slots, PlayerSlot{*free, side, NewRowPosition(world.clock.rules), 1, -1});
        if (at < 0) continue;
        // Run before the state is looked up, because the new row needs its entry in slotStates.
        SyncSlotStates();
        SlotState& st = slotStates[static_cast<std::size_t>(at)];
        st = SlotState{};
        const int nearest = side ? controlledIndex : NearestSkaterTo(false, world.puck.pos);
        // The row starts on the skater already being controlled, or nearest to the puck for the
        // away side. Anything outside 0 to 4 becomes slot 1.
        st.skater = nearest >= 0 && nearest <= 4 ? nearest : 1;
        st.hasPending = false;
        // Tells ClosePlayerSettings that the rows are the panel's own and can be dropped if
        // nothing was changed.
        screen.psetAutoCreated = true;
    }
    SyncSlotStates();
    PsetSeedSnapshot();
}

// Index of the ADD PLAYER line, which comes right after the shown rows, or -1 when the table is
// full or there is no free device.
int RinkModel::PsetAddRow() const {
    if (slots.size() >= kMaxPlayerSlots) return -1;
    const int count = PsetDeviceCount();
    for (int d = 0; d < count; ++d)
        if (!rink::DeviceInUse(slots, d)) return static_cast<int>(PsetRows().size());
    return -1;
}

int RinkModel::PsetRowCount() const {
    return static_cast<int>(PsetRows().size()) + (PsetAddRow() >= 0 ? 1 : 0);
}

// Turns the cursor row into an index into slots; the two can differ, because PsetRows decides
// which slots are shown. The ADD PLAYER line gives -1.
int RinkModel::PsetFocusedSlot() const {
    const std::vector<int> rows = PsetRows();
    if (screen.psetRow < 0 || screen.psetRow >= static_cast<int>(rows.size())) return -1;
    return rows[static_cast<std::size_t>(screen.psetRow)];
}

// Adds a person on the user's bench with the first free device. The message is the same whether
// the bench, the devices or the table ran out.
void RinkModel::PsetAddPlayer() {
    const int count = PsetDeviceCount();
    const bool bench = config.userIsHome;
    int device = -1;
    if (rink::ActiveRowsOn(slots, bench) < kMaxSlotsPerSide) {
        // Pads first: the keyboard is usually the first person's already.
        for (int k = 1; k <= count && device < 0; ++k) {
            // The remainder puts device 0 last: with three devices the order is 1, 2, 0. With no
            // devices the loop does not run, so there is no division by zero.
            const int d = k % count;
            if (!rink::DeviceInUse(slots, d)) device = d;
        }
    }
    const int at =
        device < 0 ? -1 : rink::PlaceRow(slots, PlayerSlot{device, bench, NewRowPosition(world.clock.rules), 1, -1});
    if (at < 0) {
        screen.psetMessage = rink::kPsetNoDevicesLeft;
        return;
    }
    // PlaceRow can hand back an index that already has a state, so what its last user left there
    // is wiped first.
    if (static_cast<std::size_t>(at) < slotStates.size()) slotStates[static_cast<std::size_t>(at)] = SlotState{};
    SyncSlotStates();
    SeedSlotSkater(at);
    screen.psetMessage.clear();
}

void RinkModel::PsetRemoveFocused() {
    const int row = PsetFocusedSlot();
    if (row < 0) return;
    slots.erase(slots.begin() + row);
    // Slots and states are matched by index, so both lose the same entry; otherwise the rows after
    // it would take over their neighbour's state.
    if (static_cast<std::size_t>(row) < slotStates.size()) slotStates.erase(slotStates.begin() + row);
    SyncSlotStates();
    const int rows = static_cast<int>(PsetRows().size());
    // Removing the last row moves the cursor to the new last one; an empty table puts it at 0.
    screen.psetRow = std::clamp(screen.psetRow, 0, std::max(rows - 1, 0));
    screen.psetMessage.clear();
}

// Changes the focused cell by one step: column 0 is the device, 1 the bench, and the rest the
// position. A refused change leaves the row as it was and sets a message.
void RinkModel::PsetEditColumn(int delta) {
    const int row = PsetFocusedSlot();
    if (row < 0 || delta == 0) return;
    const std::size_t r = static_cast<std::size_t>(row);
    SyncSlotStates();
    PlayerSlot& slot = slots[r];
    if (screen.psetColumn == 0) {
        const int count = PsetDeviceCount();
        if (count < 2) {
            screen.psetMessage = rink::kPsetNoOtherDevice;
            return;
        }
        if (slot.active == 1) {
            // Tries the other devices in the direction of the key and skips those held by other
            // active rows. From device 0 of three, a step left tries 2 and then 1.
            for (int k = 1; k < count; ++k) {
                const int candidate = Wrap(slot.device + k * delta, count);
                bool taken = false;
                for (std::size_t i = 0; i < slots.size(); ++i)
                    taken = taken || (i != r && Active(slots[i]) && slots[i].device == candidate);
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
        // The move needs the row's position to be free on the other bench as well as room for one
        // more person.
        if (rink::PositionHeld(slots, other, slot.position, r) || rink::ActiveRowsOn(slots, other) >= kMaxSlotsPerSide) {
            screen.psetMessage = rink::kPsetNoRoomOnBench;
            return;
        }
        slot.home = other;
        // The skater this row was following belonged to the old bench, so a new one is chosen.
        SeedSlotSkater(row);
        screen.psetMessage.clear();
        return;
    }
    // Positions cycle -2, -1, 0 .. 5 from the one shown.
    const int shown = PsetShownLock(row);
    // Adding 2 maps -2 to 5 onto 0 to 7 for the wrap. From 5 a step right gives 8, which wraps to
    // 0 and so to -2; from -2 a step left gives 5.
    const int next = shown >= -2 && shown <= 5 ? Wrap(shown + 2 + delta, 8) - 2 : Wrap(delta, 8) - 2;
    SlotState& st = slotStates[r];
    // Back at the position already held, so the waiting change is withdrawn.
    if (next == slot.position) {
        st.hasPending = false;
        screen.psetMessage.clear();
        return;
    }
    if (rink::PositionHeld(slots, slot.home, next, r)) {
        screen.psetMessage = rink::kPsetPositionClaimed;
        return;
    }
    // Only noted here; the slot keeps its old position for now.
    st.pendingPosition = next;
    st.hasPending = true;
    screen.psetMessage.clear();
}

// Compares with the snapshot row by row, so an edit that was taken back does not count as a
// change.
bool RinkModel::PsetChanged() const {
    const std::vector<PlayerSlot> now = PsetShownSlots();
    if (now.size() != screen.psetSnapshot.size()) return true;
    for (std::size_t i = 0; i < now.size(); ++i) {
        const PlayerSlot& a = screen.psetSnapshot[i];
        const PlayerSlot& b = now[i];
        if (a.device != b.device || a.home != b.home || Active(a) != Active(b) || a.position != b.position) return true;
    }
    return false;
}

// An unchanged table is left as it is, unless the panel created the rows itself; then they are
// removed again.
void RinkModel::ClosePlayerSettings() {
    if (PsetChanged()) {
        // An empty table, or one of free rows only, leaves both sides to the computer.
        RefreshSlotSides();
    } else if (screen.psetAutoCreated) {
        // Nothing was changed: back to the one human exactly as before.
        slots.clear();
        SyncSlotStates();
    }
    screen.psetMessage.clear();
    screen.psetAutoCreated = false;
    screen.psetOpen = false;
    // The season's table is overwritten only if at least one row is active, so an emptied table
    // does not replace it.
    if (config.slotSink != nullptr && std::any_of(slots.begin(), slots.end(), Active))
        *config.slotSink = SlotsForSeason();
    // As the overlay's own close does: any id but kNoOverlay counts as a panel still up.
    screen.overlayOpen = false;
    screen.overlay = kNoOverlay;
}

// Handles one set of keys in a fixed order: close, move the cursor, change column, then act on the
// row the cursor has reached.
void RinkModel::ApplyPlayerSettingsKeys(const rink::PlayerSettingsKeys& k) {
    // Counts a press only when the button was up before. OpenPlayerSettings sets the held flag, so
    // the button must be let go once before it can remove a row.
    const bool burstPressed = k.burstHeld && !screen.psetBurstHeld;
    screen.psetBurstHeld = k.burstHeld;
    const int count = PsetRowCount();
    // Closing on a zero count also keeps the remainders below from dividing by zero.
    if (k.menu || k.back || count == 0) {
        ClosePlayerSettings();
        return;
    }
    // The number of rows can change between calls, for instance when a device goes away, so the
    // cursor is checked before it is used.
    if (screen.psetRow < 0 || screen.psetRow >= count) screen.psetRow = 0;
    if (k.up) screen.psetRow = (screen.psetRow - 1 + count) % count;
    if (k.down) screen.psetRow = (screen.psetRow + 1) % count;
    // PsetAddRow gives -1 when there is no such line, which the cursor, now 0 or more, does not
    // match.
    const bool onAdd = screen.psetRow == PsetAddRow();
    if (!onAdd && k.utility) {
        screen.psetColumn = (screen.psetColumn + 1) % 3;
        screen.psetMessage.clear();
    }
    if (onAdd) {
        if (k.confirm) PsetAddPlayer();
        return;
    }
    if (burstPressed) {
        PsetRemoveFocused();
        // Stops here because another row may now be under the cursor, and a direction key held at
        // the same time would edit it.
        return;
    }
    // Left and right together cancel out and change nothing.
    const int delta = (k.right ? 1 : 0) - (k.left ? 1 : 0);
    if (delta != 0) PsetEditColumn(delta);
}

namespace rink {

std::string PsetDeviceText(std::int32_t device) {
    return device == 0 ? std::string("KEYBOARD") : "PAD " + std::to_string(device);
}

// Places the panel by screen size. At 1280 by 720 a row is 30 high, the title is centred at 120,
// the header is at 210, the first row at 240 and the notes at 630.
PlayerSettingsLayout PlayerSettingsLayoutFor(int width, int height) {
    PlayerSettingsLayout l;
    // From 648 up the height is divided by 24, giving 27 or more; smaller screens keep 26 so that
    // rows stay readable.
    l.rowHeight = height > 647 ? height / 24 : 26;
    l.titleCentreY = height / 6;
    l.legendY = height / 6 + l.rowHeight;
    l.firstRowY = std::max(height / 6 + 3 * l.rowHeight, height / 3);
    l.headerY = l.firstRowY - l.rowHeight;
    l.columnX[0] = width / 8;
    l.columnX[1] = width / 4;
    l.columnX[2] = width / 2;
    l.columnX[3] = width * 3 / 4;
    l.notesY = height - 3 * l.rowHeight;
    return l;
}

// Builds the texts from the match without changing it. Row numbers follow the shown order and not
// the slot index, so P2 is the second row on screen.
PlayerSettingsView BuildPlayerSettingsView(const RinkModel& m) {
    PlayerSettingsView view;
    view.column = std::clamp(m.screen.psetColumn, 0, 2);
    const std::vector<int> rows = m.PsetRows();
    bool anyPending = false;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int r = rows[k];
        const PlayerSlot& slot = m.slots[static_cast<std::size_t>(r)];
        PsetRowView row;
        row.cursor = static_cast<int>(k) == m.screen.psetRow;
        row.player = std::string(row.cursor ? "> " : "  ") + "P" + std::to_string(k + 1);
        row.device = PsetDeviceText(slot.device);
        row.team = m.SideLabel(slot.home);
        const int shown = m.PsetShownLock(r);
        // The shown position differs from the slot's own while a change is waiting, which is what
        // the star marks.
        row.pending = shown != slot.position;
        row.position = std::string(SeatPositionText(shown)) + (row.pending ? " *" : "");
        anyPending = anyPending || row.pending;
        if (row.cursor) {
            // A reference to the focused cell, so the brackets go around the finished text, star
            // included.
            std::string& cell = view.column == 0 ? row.device : view.column == 1 ? row.team : row.position;
            cell = "< " + cell + " >";
        }
        view.rows.push_back(std::move(row));
    }
    const int add = m.PsetAddRow();
    view.addRow = add >= 0;
    // The cursor index counts the ADD PLAYER line as the row after the last person, the same
    // numbering ApplyPlayerSettingsKeys uses.
    view.addCursor = view.addRow && m.screen.psetRow == add;
    view.addText = std::string(view.addCursor ? "> " : "  ") + "ADD PLAYER";
    if (rows.empty()) view.notes.push_back({"NO HUMAN PLAYERS - BOTH TEAMS ARE CPU", PsetTone::Dim});
    if (anyPending) view.notes.push_back({"* POSITION CHANGE APPLIES AT THE NEXT WHISTLE", PsetTone::Pending});
    if (!m.screen.psetMessage.empty()) view.notes.push_back({m.screen.psetMessage, PsetTone::Error});
    return view;
}

}  // namespace rink
