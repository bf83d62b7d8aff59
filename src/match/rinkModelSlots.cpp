// Seating the humans of a match: the configured slots (checked before any
// index is taken from them), the LAN host's own seat and the joiner seats,
// and the per-slot input states.
#include "match/rinkModelSlots.h"

#include "match/rinkModel.h"
#include "match/lanHost.h"

#include <algorithm>

namespace {

// Builds the list of human slots and keeps one input state beside each. SeatHumans takes over the
// configured slots after checking them, SeatLanPlayers adds the host's seat and the joiner seats
// before starting the network, and SeedSlotSkaters gives each active slot its first skater. In a
// slot, active is 0 for free, 1 for a player on this machine and 2 for a remote one. The file also
// holds the two ends of the match event path: queuing on the host and applying on a client.
constexpr int kJoinerSeats = 11;
constexpr int kSeatArraySize = 12;  // seatConnected, slotActive

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Counts local and remote slots alike, since both have a nonzero active.
int ActiveOnSide(const std::vector<PlayerSlot>& slots, bool home) {
    return static_cast<int>(std::count_if(slots.begin(), slots.end(),
                                          [&](const PlayerSlot& s) { return s.active != 0 && s.home == home; }));
}

// Appended while the list has room, else written over the first free row.
bool PlaceSlot(std::vector<PlayerSlot>& slots, const PlayerSlot& slot) {
    if (slots.size() < kMaxPlayerSlots) {
        slots.push_back(slot);
        return true;
    }
    for (PlayerSlot& s : slots) {
        if (s.active == 0) {
            s = slot;
            return true;
        }
    }
    return false;
}

}  // namespace

// Seat 0 goes to the away side with no locked position. From 1 on, odd seats are home and even
// ones away, pairing up by position: seats 1 and 2 give position 0 on each side, seats 9 and 10
// position 4.
SeatPlan NetPlanSeat(int seat) {
    if (seat <= 0) return {false, -1};
    if (seat % 2 == 1) return {true, (seat - 1) / 2};
    return {false, (seat - 2) / 2};
}

namespace rink {
namespace {

void SanitizeSlots(norvik::Logger& logger, std::vector<PlayerSlot>& list) {
    if (list.size() > kMaxPlayerSlots) {
        logger.Err("RinkState: " + std::to_string(list.size()) + " player slots configured; keeping the first " +
                   std::to_string(kMaxPlayerSlots));
        list.resize(kMaxPlayerSlots);
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        PlayerSlot& s = list[i];
        // Free slots are not checked, so their other fields may hold anything.
        if (s.active == 0) continue;
        const bool remote = s.active == 2;
        // A remote slot may have device -1 but must name a seat from 0 to 11; a local one needs a
        // real device from 0 to 7 and may have seat -1.
        const bool ok = InRange(s.active, 1, 2) && InRange(s.position, -2, 5) &&
                        (remote ? s.device == -1 || InRange(s.device, 0, 7) : InRange(s.device, 0, 7)) &&
                        (remote ? InRange(s.seat, 0, kSeatArraySize - 1) : InRange(s.seat, -1, kSeatArraySize - 1));
        if (!ok) {
            logger.Err("RinkState: player slot " + std::to_string(i) + " (device " + std::to_string(s.device) +
                       ", position " + std::to_string(s.position) + ", active " + std::to_string(s.active) + ", seat " +
                       std::to_string(s.seat) + ") is out of range; left free");
            // The row is freed rather than erased, so the slots after it keep their indices.
            s.active = 0;
        }
    }
}

}  // namespace
}  // namespace rink

namespace rink {

void SeatHumans(RinkModel& match) {
    std::vector<PlayerSlot> list = match.setup.config.slots;
    SanitizeSlots(match.logger, list);
    // With no active slot left after the check, the control's slots and CPU flags stay as they
    // were.
    const bool anyActive = std::any_of(list.begin(), list.end(), [](const PlayerSlot& s) { return s.active != 0; });
    if (anyActive) {
        match.control.slots = std::move(list);
        match.control.usesSlots = true;
        // A side without a human is run by the CPU: two active home slots and none away make
        // awayCpu true.
        match.control.homeCpu = ActiveOnSide(match.control.slots, true) == 0;
        match.control.awayCpu = ActiveOnSide(match.control.slots, false) == 0;
    }
    // At least one state exists even when there are no slots.
    match.control.slotStates.resize(std::max<std::size_t>(match.control.slots.size(), 1));
}

void SeatLanPlayers(RinkModel& match) {
    // The host's own seat.
    const bool deviceZeroTaken = std::any_of(match.control.slots.begin(), match.control.slots.end(),
                                             [](const PlayerSlot& s) { return s.active != 0 && s.device == 0; });
    // PlaceSlot comes last in the chain because it changes the list; it runs only when device 0 is
    // free and home has room.
    if (deviceZeroTaken || ActiveOnSide(match.control.slots, true) >= kMaxSlotsPerSide ||
        !PlaceSlot(match.control.slots, PlayerSlot{0, true, -1, 1, -1})) {
        match.logger.Err("NetStart: could not create the host's seat");
    }
    // The joiner seats, each where the seat plan puts it.
    for (int k = 0; k < kJoinerSeats; ++k) {
        const SeatPlan plan = NetPlanSeat(k);
        const bool seatHeld = std::any_of(match.control.slots.begin(), match.control.slots.end(),
                                          [&](const PlayerSlot& s) { return s.active == 2 && s.seat == k; });
        // An unlocked plan, position -1, cannot collide with another slot, so only seats from 1 up
        // are tested here.
        const bool lockHeld =
            plan.position >= 0 &&
            std::any_of(match.control.slots.begin(), match.control.slots.end(), [&](const PlayerSlot& s) {
                return s.active != 0 && s.home == plan.home && s.position == plan.position;
            });
        if (seatHeld || lockHeld || ActiveOnSide(match.control.slots, plan.home) >= kMaxSlotsPerSide ||
            !PlaceSlot(match.control.slots, PlayerSlot{-1, plan.home, plan.position, 2, k})) {
            match.logger.Err("NetStart: joiner seat " + std::to_string(k) + " did not land at its planned index");
        }
    }
    match.control.usesSlots = true;
    // The seats just added need input states of their own before the network starts.
    SyncSlotStates(match.control);
    NetStart(
        match,
        match.setup.config.netRole == RinkModel::NetRole::Host ? RinkModel::NetRole::Host : RinkModel::NetRole::Client,
        match.setup.config.port, match.setup.config.host);
    // NetStart's outcome is read from the role it leaves behind. On failure the remote seats are
    // freed so that no slot waits for a joiner, while local players keep theirs.
    if (match.lan.netRole == RinkModel::NetRole::Offline) {
        match.logger.Err("LAN start failed - continuing offline");
        for (PlayerSlot& s : match.control.slots) {
            if (s.active != 2) continue;
            s.active = 0;
            s.device = -1;
            s.seat = -1;
        }
    }
}

void SeedSlotSkaters(HumanControl& control) {
    for (std::size_t i = 0; i < control.slots.size() && i < control.slotStates.size(); ++i) {
        if (control.slots[i].active == 0) continue;
        const int lock = control.slots[i].position;
        // Positions 0 to 4 lock a skater, who becomes the first one controlled; -2, -1 and 5 pass
        // the slot check but are no skater index, so those start on 1.
        control.slotStates[i].skater = InRange(lock, 0, 4) ? lock : 1;
    }
}

void SyncSlotStates(HumanControl& control) {
    const std::size_t wanted = std::max<std::size_t>(control.slots.size(), 1);
    // Only ever grows, so the states of slots already seated survive.
    if (control.slotStates.size() < wanted) control.slotStates.resize(wanted);
}

}  // namespace rink

void RinkModel::NetEmitEvent(rink::MatchEvent kind, std::span<const std::int32_t> fields) {
    // Checked on every machine, so that a wrong call shows offline too.
    const rink::MatchEventRow& row = rink::RowOf(kind);
    if (fields.size() != static_cast<std::size_t>(row.fieldCount)) {
        logger.Err(std::string("NetEmitEvent: ") + row.name + " event with " + std::to_string(fields.size()) +
                   " fields, not " + std::to_string(row.fieldCount) + " - refused");
        return;
    }
    // Clients and offline matches stop here, so game code can emit without asking for the role
    // first.
    if (lan.netRole != NetRole::Host) return;
    rink::NetEvent event;
    event.kind = kind;
    // The count was matched against the event's row above, so the copy writes exactly that row's
    // number of values.
    for (std::size_t i = 0; i < fields.size(); ++i) event.values[i] = fields[i];
    lan.queuedEvents.push_back(event);
}

namespace rink {

void NetApplyEvent(RinkModel& match, std::uint8_t kind, std::span<const std::int32_t> fields) {
    if (match.lan.netRole != RinkModel::NetRole::Client) return;
    rink::ApplyMatchEvent(match, kind, fields);
}

}  // namespace rink
