// The seat a joiner is given, and the host's slot rows restated to joiners.
#include "match/lanSeats.h"

#include <algorithm>

#include "match/lanMatch.h"
#include "match/lanSetup.h"
#include "match/matchEvents.h"
#include "match/overlays/pauseMenu.h"
#include "match/rinkModel.h"
#include "match/rinkModelSlots.h"
#include "match/seatGrid.h"
#include "match/slotTable.h"
#include "net/netServer.h"

namespace rink {

namespace {

// Matches the host's slot table to its joiners and mirrors it on their machines. A joiner's claim
// is stored by client id until GiveLanSeat turns it into a row. NetEmitSeatRows compares the
// host's rows with those last sent and emits the differences as events of seven values, which
// ApplySeatRowEvent writes into a joiner's own table. Devices travel separately: they are kept per
// client and merged into a copy of the rows by ShownSeatRows, so a changed device also makes a row
// differ.
constexpr std::size_t kRows = 12;
// Long enough to be read when it comes up during play.
constexpr float kSeatChangeSeconds = 5.0f;
constexpr std::int32_t kSeatChangeFlash = 2;

// Matches rows with active 2 alone, so a stale seat number left in a free or local row is not
// taken for the client's; -1 when the client holds none.
int RowWithSeat(const std::vector<PlayerSlot>& slots, int clientId) {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].active == 2 && slots[i].seat == clientId) return static_cast<int>(i);
    return -1;
}

bool SameAddress(const RinkModel& m, int a, int b) {
    // Without a transport (a test's tap) there is no address to tell them apart.
    if (m.lan.server == nullptr) return true;
    return m.lan.server->GetClientAddress(a).ip == m.lan.server->GetClientAddress(b).ip;
}

// A row a claim may take: free, or a seat of a client that is gone, or one
// held by a connection from the claimer's own address that never played
// (the claimer's lobby, whose goodbye has not arrived yet).
bool Claimable(const RinkModel& m, const PlayerSlot& row, int clientId) {
    if (row.active == 0) return true;
    if (row.active != 2) return false;
    const int holder = row.seat;
    // A holder outside 0..11 cannot be a live connection, and it must be ruled out before it
    // indexes seatConnected or shifts the bit below.
    if (holder < 0 || holder >= static_cast<int>(kRows)) return true;
    if (!m.lan.seatConnected[holder]) return true;
    // One bit per client id: holder 3 is tested with 1 << 3 = 8. Input heard from the holder makes
    // the row unclaimable even from the same address.
    return (m.lan.seatsHeardInput & (1u << holder)) == 0 && SameAddress(m, holder, clientId);
}

bool TakeClaimedRow(RinkModel& m, int clientId) {
    const std::uint8_t claim = m.lan.seatClaims[static_cast<std::size_t>(clientId)];
    std::vector<PlayerSlot>& slots = m.control.slots;
    // The claim is itself the row index, so row 0 can never be claimed; a claim past the end of
    // the table falls back to the other ways of finding a row.
    if (claim == kLanNoSeat || claim == 0 || claim >= slots.size()) return false;
    PlayerSlot& target = slots[claim];
    // A repeated hello ends here with the row and its input untouched.
    if (target.active == 2 && target.seat == clientId) return true;
    if (!Claimable(m, target, clientId)) {
        m.logger.Log("LAN: client " + std::to_string(clientId) + " asked for seat " + std::to_string(claim) +
                     ", which another player holds");
        return false;
    }
    const int held = RowWithSeat(slots, clientId);
    // For example, client 2 holds row 3 and claims row 1 held by client 0: row 3 goes to client 0
    // and row 1 to client 2. Just the seat numbers trade; bench and position belong to the row.
    if (target.active == 2 && held >= 0) {
        // The two connections trade rows: whoever held the claimed one keeps a seat until it goes.
        slots[static_cast<std::size_t>(held)].seat = target.seat;
        target.seat = clientId;
    } else {
        if (held >= 0) {
            // The row given up keeps its bench and position and becomes free, so the client never
            // occupies two rows.
            PlayerSlot& old = slots[static_cast<std::size_t>(held)];
            old = PlayerSlot{-1, old.home, old.position, 0, -1};
        }
        target = PlayerSlot{-1, target.home, target.position, 2, clientId};
    }
    // Input left by the previous holder must not drive the new one.
    ClearSlotInput(m.control, static_cast<int>(claim));
    return true;
}

std::string UpperCase(std::string text) {
    // Changes ASCII letters alone; other bytes, such as those of accented letters in UTF-8, pass
    // through as they are.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

void Announce(RinkModel& m, const PlayerSlot& row) {
    m.banners.injuryFlashes.push_back(ui::FlashEntry{SeatChangeText(m.setup, row), kSeatChangeFlash, kSeatChangeSeconds});
}

}  // namespace

bool TakeSeatDevice(RinkModel& match, int clientId, const std::uint8_t* bytes, int size) {
    if (bytes == nullptr || size != kLanSeatDeviceBytes || bytes[0] != kLanSeatDeviceTag) return false;
    if (clientId < 0 || clientId >= kLanJoinerSeats || bytes[1] > 7) return false;
    match.lan.seatDevice[static_cast<std::size_t>(clientId)] = static_cast<std::int8_t>(bytes[1]);
    return true;
}

void NetSendSeatDevice(RinkModel& match, const std::function<void(const std::uint8_t*, int)>& send) {
    const std::int32_t device = match.lan.ownDevice;
    // Nothing goes out for an unknown device or one already told. ownDeviceSent is the memory of
    // that, so it has to differ from ownDevice for a resend.
    if (device < 0 || device > 7 || device == match.lan.ownDeviceSent) return;
    const std::uint8_t message[kLanSeatDeviceBytes] = {kLanSeatDeviceTag, static_cast<std::uint8_t>(device)};
    send(message, kLanSeatDeviceBytes);
    match.lan.ownDeviceSent = device;
}

std::vector<PlayerSlot> ShownSeatRows(const RinkModel& m) {
    std::vector<PlayerSlot> rows = m.control.slots;
    // On a joiner the rows already carry the devices the host sent, so they are returned as they
    // are.
    if (m.lan.netRole != NetRole::Host) return rows;
    for (PlayerSlot& row : rows)
        if (row.active == 2 && row.seat >= 0 && row.seat < static_cast<int>(kRows))
            row.device = m.lan.seatDevice[static_cast<std::size_t>(row.seat)];
    return rows;
}

bool TakeSeatClaim(RinkModel& match, int clientId, const std::uint8_t* bytes, int size) {
    if (bytes == nullptr || size != kLanSeatClaimBytes || bytes[0] != kLanSeatClaimTag) return false;
    // Byte 0 is refused because row 0 is not a joiner's. A later valid claim from the same client
    // replaces the earlier one.
    if (clientId < 0 || clientId >= kLanJoinerSeats || bytes[1] < 1 || bytes[1] > kLanJoinerSeats) return false;
    match.lan.seatClaims[static_cast<std::size_t>(clientId)] = bytes[1];
    return true;
}

int GiveLanSeat(RinkModel& m, int clientId) {
    // The order matters: a claim comes before a row already held, so a client can move to the seat
    // it asked for, and a refused claim still leaves it the row it had.
    if (TakeClaimedRow(m, clientId)) return RowWithSeat(m.control.slots, clientId);
    const int held = RowWithSeat(m.control.slots, clientId);
    if (held >= 0) return held;
    // Client 3 plans row 4, which leaves row 0 out for every id from 0 up. The planned row is
    // taken when it is free, never from another holder.
    const auto row = static_cast<std::size_t>(clientId + 1);
    if (row < m.control.slots.size() && m.control.slots[row].active == 0) {
        m.control.slots[row].active = 2;
        m.control.slots[row].device = -1;
        m.control.slots[row].seat = clientId;
        SyncSlotStates(m.control);
        ClearSlotInput(m.control, static_cast<int>(row));
        return static_cast<int>(row);
    }
    m.logger.Err("LAN: no seat to reclaim for client " + std::to_string(clientId));
    return -1;
}

std::string SeatChangeText(const MatchSetup& setup, const PlayerSlot& slot) {
    std::string text = "SEAT CHANGE: ";
    if (slot.active == 2) {
        text += "A PLAYER";
    } else {
        // Device 0 gives "HOST KB" and device 2 gives "HOST C2".
        text += slot.device == 0 ? "HOST KB" : "HOST C";
        if (slot.device != 0) text += std::to_string(slot.device);
    }
    text += " NOW ";
    text += UpperCase(SideLabel(setup, slot.home));
    text += ' ';
    text += UpperCase(SeatPositionText(slot.position));
    return text;
}

void NetEmitSeatRows(RinkModel& m, bool force) {
    if (m.lan.netRole != NetRole::Host) return;
    const std::vector<PlayerSlot> slots = ShownSeatRows(m);
    for (std::size_t i = 0; i < slots.size() && i < kRows; ++i) {
        const PlayerSlot& now = slots[i];
        const bool known = i < m.lan.rowsSent.size();
        if (!force && known && m.lan.rowsSent[i] == now) continue;
        // A person who stays at this machine (or this seat) and changes bench or position.
        const PlayerSlot* before = known ? &m.lan.rowsSent[i] : nullptr;
        // The same occupant must be in the row before and after, so a joiner arriving, leaving or
        // trading seats is sent without an announcement, and so is a changed device. A forced
        // resend of an unchanged row carries 0 here.
        const bool moved = before != nullptr && before->active != 0 && before->active == now.active &&
                           before->seat == now.seat && (before->home != now.home || before->position != now.position);
        if (moved) Announce(m, now);
        // ApplySeatRowEvent reads these by position: row, active, home, position, seat, device,
        // moved. Both ends must change together.
        const std::int32_t values[7] = {static_cast<std::int32_t>(i), now.active, now.home ? 1 : 0, now.position,
                                        now.seat, now.device, moved ? 1 : 0};
        m.NetEmitEvent(MatchEvent::SeatRow, values);
    }
    // Replaced after the loop, since the comparisons above need the rows as the joiners last heard
    // them.
    m.lan.rowsSent = slots;
}

void ApplySeatRowEvent(RinkModel& m, const std::int32_t* v) {
    const auto row = static_cast<std::size_t>(v[0]);
    if (row >= m.control.slots.size()) {
        if (m.control.slots.size() >= kRows || v[1] == 0) return;
        m.control.slots.resize(row + 1);
    }
    PlayerSlot& slot = m.control.slots[row];
    slot.active = v[1];
    slot.home = v[2] == 1;
    slot.position = v[3];
    slot.seat = v[4];
    slot.device = v[5];
    rink::SyncSlotStates(m.control);
    // Announced after the fields are stored, because the text is built from the slot's new bench
    // and position.
    if (v[6] == 1) Announce(m, slot);
}

}  // namespace rink
