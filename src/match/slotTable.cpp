// The table of human player slots: positions that wait for the next whistle,
// controllers pulled out and plugged back during a match, the table a season
// takes back, the line keys of one human, and which rink a home club gets.
#include "match/slotTable.h"

#include <algorithm>
#include <map>

#include "league/defaultTeams.h"
#include "match/rinkModel.h"
#include "match/lineChanges.h"
#include "match/rinkLineups.h"
#include "match/rinkModelSlots.h"

namespace {

// Any non-zero value counts as taken here, while the parking loop in ReconcileSlotDevices acts
// only on rows whose value is exactly 1.
bool Active(const PlayerSlot& s) { return s.active != 0; }

}  // namespace

namespace rink {

int ActiveRowsOn(const std::vector<PlayerSlot>& rows, bool home) {
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [&](const PlayerSlot& s) { return Active(s) && s.home == home; }));
}

bool DeviceInUse(const std::vector<PlayerSlot>& rows, int device) {
    return std::any_of(rows.begin(), rows.end(), [&](const PlayerSlot& s) { return Active(s) && s.device == device; });
}

// A negative position never conflicts, so several rows of one bench may share it. Passing
// rows.size() as except leaves no row out, which is how a row not yet in the table is tested.
bool PositionHeld(const std::vector<PlayerSlot>& rows, bool home, int position, std::size_t except) {
    if (position < 0) return false;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (i != except && Active(rows[i]) && rows[i].home == home && rows[i].position == position) return true;
    return false;
}

// Below the limit a row is appended even when a free one exists, so the indices of the present
// rows stay as they are. A reused row still has the old entry at its index in slotStates, which
// the caller has to reset.
int PlaceRow(std::vector<PlayerSlot>& rows, const PlayerSlot& row) {
    if (rows.size() < kMaxPlayerSlots) {
        rows.push_back(row);
        return static_cast<int>(rows.size()) - 1;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!Active(rows[i])) {
            rows[i] = row;
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace rink

using rink::ActiveRowsOn;
using rink::DeviceInUse;
using rink::PlaceRow;
using rink::PositionHeld;

namespace rink {

// A polled count of 0 still gives 1, and 12 gives 8.
int PsetDeviceCount(const HumanControl& control) { return std::clamp(control.polledDeviceCount, 1, 8); }

// A position waiting for the whistle wins over the one in force. slotStates may be shorter than
// slots, in which case the row's own position is the answer.
int PsetShownLock(const HumanControl& control, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= control.slots.size()) return -1;
    const std::size_t r = static_cast<std::size_t>(row);
    if (r < control.slotStates.size() && control.slotStates[r].hasPending) return control.slotStates[r].pendingPosition;
    return control.slots[r].position;
}

std::vector<PlayerSlot> PsetShownSlots(const HumanControl& control) {
    std::vector<PlayerSlot> out = control.slots;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (!Active(out[i])) continue;
        const int shown = PsetShownLock(control, static_cast<int>(i));
        // The test runs against the copy as changed so far, so row order matters. If row 0 goes
        // from 3 to 1 and row 1 wants 3, both moves show; with the rows the other way round, the
        // one wanting 3 finds it still held and keeps its old position.
        if (!PositionHeld(out, out[i].home, shown, i)) out[i].position = shown;
    }
    return out;
}

void SeedSlotSkater(HumanControl& control, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= control.slots.size()) return;
    // The sync has to come before the write below, which indexes slotStates without a check of its
    // own.
    SyncSlotStates(control);
    const int lock = control.slots[static_cast<std::size_t>(row)].position;
    // Positions 0 to 4 name the skater directly; a negative one, or 5, starts on skater 1.
    control.slotStates[static_cast<std::size_t>(row)].skater = lock >= 0 && lock <= 4 ? lock : 1;
}

// The waiting position and the current skater are left alone, so PsetShownLock still answers
// correctly after this call.
void ClearSlotInput(HumanControl& control, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= control.slotStates.size()) return;
    rink::SlotState& s = control.slotStates[static_cast<std::size_t>(row)];
    s.up = s.left = s.down = s.right = false;
    s.shotCharge = -1.0f;
    s.passHold = -1.0f;
    s.goalieControl = false;
    s.goalieX = s.goalieY = 0;
    s.checkRequest = s.pokeRequest = s.hookRequest = false;
    s.burst = false;
}

bool HasPendingLocks(const HumanControl& control) {
    for (std::size_t i = 0; i < control.slots.size() && i < control.slotStates.size(); ++i)
        if (control.slotStates[i].hasPending) return true;
    return false;
}

void ApplyPendingLocks(HumanControl& control) {
    for (std::size_t i = 0; i < control.slots.size() && i < control.slotStates.size(); ++i) {
        rink::SlotState& st = control.slotStates[i];
        PlayerSlot& row = control.slots[i];
        if (st.hasPending) {
            // Cleared before the position is tested, so a request refused because the position is
            // held is dropped and not tried again at the next whistle.
            st.hasPending = false;
            const int p = st.pendingPosition;
            if (Active(row) && (p < 0 || !PositionHeld(control.slots, row.home, p, i))) row.position = p;
        }
        // Runs for every row, with or without a waiting position, so a row without a fixed skater
        // goes back to skater 1 here.
        SeedSlotSkater(control, static_cast<int>(i));
        st.shotCharge = -1.0f;
        // Goalie control and a held pass carry over only for position 5; a shot charge is dropped
        // for everyone.
        if (row.position != 5) {
            st.goalieControl = false;
            st.passHold = -1.0f;
        }
    }
}

void RefreshSlotSides(HumanControl& control) {
    SyncSlotStates(control);
    control.usesSlots = std::any_of(control.slots.begin(), control.slots.end(), Active);
    control.homeCpu = ActiveRowsOn(control.slots, true) == 0;
    control.awayCpu = ActiveRowsOn(control.slots, false) == 0;
}

void ReconcileSlotDevices(HumanControl& control, int count) {
    bool changed = false;
    // Rows come back first, the last parked first.
    for (std::size_t k = control.parkedSlots.size(); k-- > 0;) {
        PlayerSlot row = control.parkedSlots[k];
        // With a count of 2, devices 0 and 1 are present: a row parked with device 1 may return,
        // one with device 3 stays parked.
        if (row.device < 0 || row.device >= count) continue;
        // Another row has taken the device meanwhile, so the parked row is discarded for good.
        // Walking backwards keeps the erase from shifting entries not yet visited.
        if (DeviceInUse(control.slots, row.device)) {
            control.parkedSlots.erase(control.parkedSlots.begin() + static_cast<std::ptrdiff_t>(k));
            changed = true;
            continue;
        }
        // A full bench or a taken position only postpones the return: the row stays parked and is
        // tried again on the next call.
        if (ActiveRowsOn(control.slots, row.home) > kMaxSlotsPerSide - 1 ||
            PositionHeld(control.slots, row.home, row.position, control.slots.size()))
            continue;
        row.active = 1;
        row.seat = -1;
        const int at = PlaceRow(control.slots, row);
        if (at < 0) continue;
        // True when PlaceRow reused a free row: its former user's state must not pass to the
        // returning one. An appended row gets its state from the sync that follows.
        if (static_cast<std::size_t>(at) < control.slotStates.size())
            control.slotStates[static_cast<std::size_t>(at)] = rink::SlotState{};
        SyncSlotStates(control);
        SeedSlotSkater(control, at);
        control.parkedSlots.erase(control.parkedSlots.begin() + static_cast<std::ptrdiff_t>(k));
        changed = true;
    }
    // Then rows whose device is gone are parked, the last first.
    for (std::size_t i = control.slots.size(); i-- > 0;) {
        const PlayerSlot& row = control.slots[i];
        if (row.active != 1 || (row.device >= 0 && row.device < count)) continue;
        ClearSlotInput(control, static_cast<int>(i));
        // Copied because the erase below ends the life of what row refers to.
        PlayerSlot kept = row;
        // Read while the row's state still exists, so a position waiting for the whistle is parked
        // with the row instead of being lost.
        kept.position = PsetShownLock(control, static_cast<int>(i));
        control.slots.erase(control.slots.begin() + static_cast<std::ptrdiff_t>(i));
        // Both lists lose the same index, otherwise each later row would be paired with its
        // neighbour's state.
        if (i < control.slotStates.size())
            control.slotStates.erase(control.slotStates.begin() + static_cast<std::ptrdiff_t>(i));
        control.parkedSlots.push_back(kept);
        changed = true;
    }
    if (changed) RefreshSlotSides(control);
}

// Builds the table on a copy and leaves control unchanged. Parked rows are added in parking order
// and tested against the growing result, so of two parked rows with the same device only the first
// that fits gets in.
std::vector<PlayerSlot> SlotsForSeason(const HumanControl& control) {
    std::vector<PlayerSlot> out = PsetShownSlots(control);
    for (const PlayerSlot& parked : control.parkedSlots) {
        if (parked.device < 0 || DeviceInUse(out, parked.device)) continue;
        if (PositionHeld(out, parked.home, parked.position, out.size())) continue;
        if (ActiveRowsOn(out, parked.home) >= kMaxSlotsPerSide) continue;
        PlayerSlot row = parked;
        row.active = 1;
        row.seat = -1;
        PlaceRow(out, row);
    }
    return out;
}

bool HumanBenchIsHome(const HumanControl& control) {
    bool home = false;
    bool away = false;
    if (control.usesSlots) {
        home = ActiveRowsOn(control.slots, true) > 0;
        away = ActiveRowsOn(control.slots, false) > 0;
    } else {
        home = !control.homeCpu;
        away = !control.awayCpu;
    }
    // Humans on both benches, or on neither, give home; only humans on the away bench alone give
    // false.
    return home == away ? true : home;
}

void HandleLineKeys(RinkModel& match, bool side, int step) {
    if (match.setup.practiceDrill != 0) return;
    const int home = rink::ServedMinorCount(match.world, true);
    const int away = rink::ServedMinorCount(match.world, false);
    // Equal counts, one each as well as none, are treated as even strength. Only this branch uses
    // step; the special unit swap has no direction.
    if (home == away) {
        QueueLineCycle(match, side, step);
        return;
    }
    // During a penalty the keys swap the special unit of the side asking.
    const bool shortSide = away > home ? false : true;
    float shortest = 0.0f;
    bool first = true;
    for (const BoxedPenalty& p : rink::BoxOf(match.world, shortSide).entries) {
        // The first flag lets the first entry set the value, since starting from 0 no positive
        // time would ever be shorter.
        if (first || p.remaining < shortest) shortest = p.remaining;
        first = false;
    }
    const int k = side ? 0 : 1;
    int unit = match.setup.specialUnit[k];
    // A negative value means no unit has been chosen yet, so the starting one follows from the
    // penalty time: with 90 left it is 0 and the key stores 1, with 45 left it is 1 and the key
    // stores 0.
    if (unit < 0) unit = shortest <= 60.0f ? 1 : 0;
    match.setup.specialUnit[k] = 1 - unit;
    FieldOnIce(match, side, true, -1);
}

}  // namespace rink
