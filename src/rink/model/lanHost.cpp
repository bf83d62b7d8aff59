// The LAN match's start and stop, and the host's half: its tick (leavers,
// the events, the resynchronisation of new seats, snapshots and clock syncs),
// the welcome of a client, its inputs and its pause requests.
#include <cstring>

#include "net/netClient.h"
#include "net/netServer.h"
#include "net/netSnapshot.h"
#include "rink/model/lanAddress.h"
#include "rink/model/lanMatch.h"
#include "rink/model/lanSetup.h"
#include "rink/model/replay/worldSnapshot.h"
#include "rink/model/rinkModel.h"

namespace {

// Joiner ids run from 0 to 10. The same test guards every use of an id as a shift count or as an
// index into the seat arrays of the hello and leave handling.
bool IsJoiner(int clientId) { return clientId >= 0 && clientId < rink::kLanJoinerSeats; }

// Each byte is widened to unsigned before its shift, because a top byte of 128 or more shifted by
// 24 as an int would reach the sign bit. Bytes 01 02 00 00 give 513, and four FF bytes give -1.
std::int32_t ReadLe32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                     static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

// Sets up one half of the match and leaves the rest to NetTick, which pumps the transport. A
// failed bind or an unresolved address deletes what was made and puts the role back to Offline, so
// NetTick then does nothing. Success does not make the match live: netLive waits for the first
// hello on the host and for the welcome on a client.
void RinkModel::NetStart(NetRole role, std::uint16_t port, const std::string& host) {
    netRole = role;
    hostAddress = host.empty() ? "127.0.0.1" : host;
    netPort = port;
    if (role == NetRole::Host) {
        // A second start replaces the earlier server; on the first one the pointer is null and the
        // delete does nothing.
        delete server;
        server = new norvik::NetServer();
        if (!server->Start(netPort, rink::kLanJoinerSeats)) {
            logger.Err("NetStart: could not bind host port " + std::to_string(port));
            delete server;
            server = nullptr;
            netRole = NetRole::Offline;
            return;
        }
        hostAddresses = rink::HostAddressesFor(rink::MachineAddresses(), 3);
        logger.Log(rink::LanHostLine(server->socket.GetBoundPort(), rink::kLanJoinerSeats, hostAddresses, netPort));
        // The callbacks capture this model by pointer, so it must outlive the server and stay at
        // its address. NetStop deletes the server and so ends their use.
        server->onClientConnected = [this](int id) { NetHostClientConnected(id); };
        server->onClientDisconnected = [this](int id, const std::string& reason) {
            NetHostClientDisconnected(id, reason);
        };
        server->onClientChunk = [this](int id, const norvik::NetChunk& chunk) {
            NetHostChunk(id, chunk.data, chunk.size);
        };
    } else if (role == NetRole::Client) {
        delete client;
        delete snapshot;
        client = new norvik::NetClient();
        snapshot = new norvik::NetSnapshot();
        // The callbacks are in place before Connect, so no report of the new connection can find
        // them empty.
        client->onConnected = [this] { NetClientConnected(); };
        client->onDisconnected = [this](const std::string& reason) { NetClientDisconnected(reason); };
        client->onChunk = [this](const norvik::NetChunk& chunk) {
            NetClientChunk(chunk.data, chunk.size);
        };
        if (!client->Connect(hostAddress, netPort)) {
            logger.Err("NetStart: could not resolve " + hostAddress + ":" + std::to_string(port));
            delete client;
            delete snapshot;
            client = nullptr;
            snapshot = nullptr;
            netRole = NetRole::Offline;
        }
    }
}

// Ends either role and may be called when nothing is running, since each pointer is tested or may
// be null at its delete. It destroys the transport objects, so code reached from their callbacks
// sets a flag instead and lets the tick call this.
void RinkModel::NetStop() {
    if (server != nullptr) {
        // Taken off before Stop, so that seats closed by the stop are not logged and flagged as
        // leavers in a model that is being reset.
        server->onClientDisconnected = nullptr;
        server->Stop();
        delete server;
        server = nullptr;
    }
    if (client != nullptr) {
        // Leaving is no loss to report.
        client->onDisconnected = nullptr;
        client->Disconnect("left the match");
        delete client;
        client = nullptr;
    }
    delete snapshot;
    snapshot = nullptr;
    netLive = false;
    netRole = NetRole::Offline;
    // Seats, keys and queued records belong to the match that ended; left standing, they would be
    // sent to or counted for the joiners of the next one.
    queuedEvents.clear();
    for (norvik::NetOutbox& box : seatOutbox) box.Clear();
    for (bool& c : seatConnected) c = false;
    seatInput.fill(rink::SeatKeys{});
    seatsLeft = 0;
    seatsToResync = 0;
}

// A connection alone earns no seat. It only turns away ids past the joiner range; the seat is
// given in NetHostChunk when the hello arrives with the right protocol.
void RinkModel::NetHostClientConnected(int clientId) {
    if (!IsJoiner(clientId) && server != nullptr) server->DisconnectClient(clientId, "the match is full");
}

void RinkModel::NetHostClientDisconnected(int clientId, const std::string& reason) {
    logger.Log("LAN client " + std::to_string(clientId) + " disconnected: " + reason);
    if (paused && pauseRequester != -1) {
        ClearPause();
        NetEmitPause(false, -1);
    }
    if (IsJoiner(clientId)) {
        // The slot is not freed here. The bit tells HostTick to do it after the transport has been
        // polled, and a pending resynchronisation for the seat is dropped with it.
        seatsLeft |= 1u << clientId;
        seatsToResync &= ~(1u << clientId);
    }
}

namespace {

// With netSendTap set the message goes to the tap instead of the server, so the host's half can
// run without a socket. With neither present the message is dropped.
void HostSend(RinkModel& m, int clientId, const std::uint8_t* bytes, int size, bool vital) {
    if (m.netSendTap) {
        m.netSendTap(clientId, std::span(bytes, static_cast<std::size_t>(size)), vital);
        return;
    }
    if (m.server != nullptr) m.server->Send(clientId, bytes, size, vital);
}

}  // namespace

// Handles one message from a client. Greetings are tried first because they carry the protocol
// number, and a client of another protocol must be gone before any of its other messages are read.
// Messages that match no layout fall through without an answer.
void RinkModel::NetHostChunk(int clientId, const std::uint8_t* bytes, int size) {
    if (netRole != NetRole::Host || bytes == nullptr || size < 1) return;
    std::uint8_t tag = 0;
    std::int32_t protocol = 0;
    if (rink::ReadLanGreeting(bytes, size, tag, protocol)) {
        if (protocol != rink::kLanProtocol) {
            logger.Err("LAN: refused client " + std::to_string(clientId) + " - protocol " + std::to_string(protocol) +
                       ", this build speaks " + std::to_string(rink::kLanProtocol));
            if (server != nullptr) server->DisconnectClient(clientId, "protocol version mismatch");
            return;
        }
        // A welcome is also a valid greeting but travels from host to client, so one arriving here
        // is ignored.
        if (tag != rink::kLanHelloTag) return;
        // The welcome goes out ahead of the setup because a client drops everything except
        // greetings until the welcome has set its netLive.
        const std::vector<std::uint8_t> welcome = rink::EncodeLanGreeting(rink::kLanWelcomeTag);
        HostSend(*this, clientId, welcome.data(), static_cast<int>(welcome.size()), true);
        std::vector<std::uint8_t> setup;
        if (rink::EncodeLanSetup(rink::LanSeatByte(clientId), homeRoster.teamId, awayRoster.teamId, config.league, setup,
                                 logger))
            HostSend(*this, clientId, setup.data(), static_cast<int>(setup.size()), true);
        // The lines below shift by the id and index the seat arrays with it, so an id outside 0 to
        // 10 must stop here.
        if (!IsJoiner(clientId)) return;
        bool held = false;
        // The seat may already have a slot of its own. Otherwise the client takes row id + 1, so
        // client 0 gets row 1 and client 10 row 11, and only if that row is inactive.
        for (const PlayerSlot& s : slots) held = held || (s.active == 2 && s.seat == clientId);
        const auto row = static_cast<std::size_t>(clientId + 1);
        if (!held) {
            if (row < slots.size() && slots[row].active == 0) {
                slots[row].active = 2;
                slots[row].device = -1;
                slots[row].seat = clientId;
                SyncSlotStates();
                ClearSlotInput(static_cast<int>(row));
            } else {
                logger.Err("LAN: no seat to reclaim for client " + std::to_string(clientId));
            }
        }
        // A seat welcomed again is not restated twice, and its outbox from
        // an earlier visit is stale.
        if (!seatConnected[clientId]) {
            seatOutbox[static_cast<std::size_t>(clientId)].Clear();
            // While this bit is set HostTick withholds the queued records from the seat, as they
            // describe changes to a state the newcomer does not have yet.
            seatsToResync |= 1u << clientId;
        }
        seatConnected[clientId] = true;
        seatInput[static_cast<std::size_t>(clientId)] = rink::SeatKeys{};
        // Withdraws a leave still waiting for HostTick, which would otherwise free the slot of a
        // client that has just been welcomed.
        seatsLeft &= ~(1u << clientId);
        netLive = true;
        logger.Log("LAN client " + std::to_string(clientId) + " joined (protocol " +
                   std::to_string(rink::kLanProtocol) + ")");
        return;
    }
    if (bytes[0] == rink::kLanInputTag) {
        rink::SeatKeys keys;
        // The record replaces the seat's keys whole. One that fails to decode leaves the last good
        // keys in place.
        if (clientId >= 0 && clientId < 12 && rink::DecodeLanInput(bytes, size, keys))
            seatInput[static_cast<std::size_t>(clientId)] = keys;
        return;
    }
    // The value byte is 0 for a pause and 1 for a resume, and a longer message or another value is
    // ignored. The sender is identified by the slot its seat holds, so a client without a slot can
    // do neither.
    if (size == 2 && bytes[0] == rink::kLanPauseTag && bytes[1] < 2) {
        int row = -1;
        for (std::size_t i = 0; i < slots.size() && row < 0; ++i)
            if (slots[i].active == 2 && slots[i].seat == clientId) row = static_cast<int>(i);
        if (row < 0) return;
        if (bytes[1] == 1) {
            // Only the row that asked for the pause may lift it; a resume from another seat is
            // dropped.
            if (pauseRequester != row) return;
            ClearPause();
            NetEmitPause(false, -1);
            return;
        }
        // A pause is refused while one is already held or while the game is stopped or covered by
        // a menu, panel or replay. The client gets no reply to a refused request.
        const bool refused = paused || pauseMenuOpen || pauseRequester != -1 || world.clock.gameOver || postGame.on ||
                             introOpen || celebrating || world.clock.inIntermission || screenHold.panelShown ||
                             screenHold.replayShown;
        if (refused) return;
        paused = true;
        pauseRequester = row;
        pausedSeconds = 0.0f;
        NetEmitPause(true, row);
    }
}

// Writes the tag and the packed world into out and returns the total size, or 0 when an item does
// not fit, the capacity is under 2 or the delta is empty. HostTick sends nothing on 0.
int RinkModel::NetBuildSnapshot(std::uint8_t* out, int capacity) const {
    norvik::NetSnapshot snap;
    snap.Reset();
    std::int32_t slotWords[rink::kMaxSlotWords]{};
    std::int32_t n = 0;
    std::uint32_t live = 0;
    // The words are the pair count, the live bits, then a row and skater pair for each active
    // slot. Live rows 0 and 3 with skaters 2 and 4 give 2, 9, 0, 2, 3, 4. A slot held for a client
    // that is not connected has its pair but no live bit.
    for (std::size_t k = 0; k < slots.size() && k < 12; ++k) {
        const PlayerSlot& s = slots[k];
        if (s.active == 0) continue;
        const bool remoteHere = s.active == 2 && s.seat >= 0 && s.seat < 12 && seatConnected[s.seat];
        if (s.active == 1 || remoteHere) live |= 1u << k;
        const std::int32_t skater =
            s.position == 5 || k >= slotStates.size() ? -1 : slotStates[k].skater;
        slotWords[2 + 2 * n] = static_cast<std::int32_t>(k);
        slotWords[3 + 2 * n] = skater;
        ++n;
    }
    slotWords[0] = n;
    slotWords[1] = static_cast<std::int32_t>(live);
    bool boxed[10];
    // The order is home 0 to 4, then away, so k = 7 is away skater 2. The client's buffers use the
    // same order.
    for (int k = 0; k < 10; ++k) boxed[k] = IsBoxed(k < 5, k % 5);
    if (!snap.AddItem(rink::kItemSlots, 0, slotWords, 2 + 2 * n) || !rink::AddWorldItems(snap, world, boxed))
        return 0;
    snap.Finish();
    // The delta is taken from an empty snapshot, so each message can be decoded alone. That is why
    // snapshots may be sent as not vital: a lost one is made good by the next.
    norvik::NetSnapshot empty;
    empty.Reset();
    empty.Finish();
    if (capacity < 2) return 0;
    out[0] = rink::kSnapshotTag;
    const int delta = norvik::NetSnapshotDelta::Create(empty, snap, out + 1,
                                                       std::min(capacity - 1, rink::kMaxSnapshotDeltaBytes));
    return delta >= 1 ? delta + 1 : 0;
}

namespace {

// One host tick, in an order that matters: poll, free the seats that left, hand out the queued
// records, emit the resynchronisation, then send what the timers call for.
void HostTick(RinkModel& m, float dt) {
    if (m.server != nullptr) {
        m.server->Update();
        m.server->Poll();
    }
    if (m.netRole != NetRole::Host) return;
    if (m.seatsLeft != 0) {
        for (int id = 0; id < rink::kLanJoinerSeats; ++id) {
            if ((m.seatsLeft & (1u << id)) == 0) continue;
            for (PlayerSlot& s : m.slots) {
                if (s.active != 2 || s.seat != id) continue;
                // Side and position stay with the slot while its occupant is cleared, so the same
                // row can be claimed again by a later hello.
                s = PlayerSlot{-1, s.home, s.position, 0, -1};
                break;
            }
            m.seatConnected[id] = false;
            m.seatOutbox[static_cast<std::size_t>(id)].Clear();
        }
        m.seatsLeft = 0;
        m.netLive = false;
        for (int id = 0; id < rink::kLanJoinerSeats; ++id) m.netLive = m.netLive || m.seatConnected[id];
        // Recounted from all slots, since the leaver may have been the last human on its side; a
        // side with no active slot goes to the CPU.
        bool homeHuman = false;
        bool awayHuman = false;
        for (const PlayerSlot& s : m.slots) {
            if (s.active == 0) continue;
            (s.home ? homeHuman : awayHuman) = true;
        }
        m.homeCpu = !homeHuman;
        m.awayCpu = !awayHuman;
        if (!m.netLive) return;
    } else if (!m.netLive) {
        m.queuedEvents.clear();
        return;
    }
    // This tick's records go to every seat welcomed before it; a seat
    // welcomed now starts from the bundle instead.
    std::uint8_t record[rink::kLanEventBytes];
    for (int id = 0; id < rink::kLanJoinerSeats; ++id) {
        if (!m.seatConnected[id]) continue;
        norvik::NetOutbox& box = m.seatOutbox[static_cast<std::size_t>(id)];
        if ((m.seatsToResync & (1u << id)) == 0) {
            for (const RinkModel::NetEvent& e : m.queuedEvents) {
                const int count = rink::RowOf(e.kind).fieldCount;
                rink::EncodeLanEvent(e.kind, std::span(e.values, static_cast<std::size_t>(count)), record);
                if (m.netSendTap) {
                    m.netSendTap(id, record, true);
                } else {
                    box.Push(record, rink::kLanEventBytes);
                }
            }
        }
        // Drained even when nothing was pushed this tick, so that records still waiting in the box
        // get another chance.
        if (m.server != nullptr && !m.netSendTap) box.Drain(*m.server, id);
    }
    m.queuedEvents.clear();
    if (m.seatsToResync != 0) {
        // The bits are dropped before the bundle is emitted, and the queue was emptied before
        // that. Records queued from here on therefore wait for the next tick, when the new seat is
        // served like the others.
        m.seatsToResync = 0;
        m.NetEmitResyncBundle();
    }
    m.snapshotTimer += dt;
    if (m.snapshotTimer >= rink::kLanSendPeriod) {
        m.snapshotTimer -= rink::kLanSendPeriod;
        // At 60 ticks a second a snapshot leaves every second tick. After a stall of 0.1 s the
        // remainder would be about 0.067 s, more than a period, so it is dropped instead of
        // causing a burst of sends.
        if (m.snapshotTimer > rink::kLanSendPeriod) m.snapshotTimer = 0.0f;
        std::uint8_t message[1 + rink::kMaxSnapshotDeltaBytes];
        const int size = m.NetBuildSnapshot(message, static_cast<int>(sizeof message));
        if (size > 0)
            for (int id = 0; id < rink::kLanJoinerSeats; ++id)
                if (m.seatConnected[id]) HostSend(m, id, message, size, false);
    }
    m.clockSyncTimer += dt;
    if (m.clockSyncTimer >= rink::kLanClockSyncPeriod) {
        m.clockSyncTimer -= rink::kLanClockSyncPeriod;
        m.NetEmitClockSync();
    }
}

// Declared ahead for NetTick. The unnamed namespace reopened below is the same one, so this
// matches the definition there.
void ClientTick(RinkModel& m, float dt);

}  // namespace

void RinkModel::NetTick(float dt) {
    if (netRole == NetRole::Offline) return;
    // The leave control must be held without a break for 2 seconds; letting go sets the count back
    // to zero.
    if (leaveHeld) {
        leaveHeldTime += dt;
        if (leaveHeldTime >= rink::kLanLeaveHold) {
            leaveHeld = false;
            leaveHeldTime = 0.0f;
            NetStop();  // a client's stop tells the host it left
            netLeaveRequested = true;
            return;
        }
    } else {
        leaveHeldTime = 0.0f;
    }
    if (netRole == NetRole::Host) {
        HostTick(*this, dt);
    } else {
        ClientTick(*this, dt);
    }
}

namespace {

void ClientSend(RinkModel& m, const std::uint8_t* bytes, int size, bool vital) {
    if (m.netSendTap) {
        m.netSendTap(-1, std::span(bytes, static_cast<std::size_t>(size)), vital);
        return;
    }
    if (m.client != nullptr) m.client->Send(bytes, size, vital);
}

// Polling comes before applying, so a snapshot received in this tick is used in it. Input is sent
// last, and only once the welcome has come.
void ClientTick(RinkModel& m, float dt) {
    if (m.retryTimer > 0.0f) {
        m.retryTimer -= dt;
        if (m.retryTimer <= 0.0f && m.client != nullptr && m.client->Connect(m.hostAddress, m.netPort)) return;
    }
    if (m.client != nullptr) {
        m.client->Update();
        m.client->Poll();
    }
    m.NetClientApplyLatest();
    // The disconnect callback only raises this flag, because NetStop deletes the client whose
    // Update or Poll may be what called it.
    if (m.hostLost) {
        m.hostLost = false;
        m.NetStop();
        m.netLeaveRequested = true;
        return;
    }
    if (!m.netLive) return;
    m.inputSendTimer += dt;
    if (m.inputSendTimer < rink::kLanSendPeriod) return;
    m.inputSendTimer -= rink::kLanSendPeriod;
    if (m.inputSendTimer > rink::kLanSendPeriod) m.inputSendTimer = 0.0f;
    std::uint8_t message[rink::kLanInputBytes];
    rink::EncodeLanInput(m.netInputHeld, m.netInputEdges, message);
    // An edge must reach the host once, so the gathered ones are cleared as soon as they are
    // encoded; the held keys are sent again each period. The message is vital because a lost press
    // would not be repeated.
    m.netInputEdges = rink::SeatKeys{};
    ClientSend(m, message, rink::kLanInputBytes, true);
}

}  // namespace

void RinkModel::NetClientConnected() {
    const std::vector<std::uint8_t> hello = rink::EncodeLanGreeting(rink::kLanHelloTag);
    ClientSend(*this, hello.data(), static_cast<int>(hello.size()), true);
}

void RinkModel::NetClientDisconnected(const std::string& reason) {
    // The word searched for is part of the text NetHostClientConnected refuses with, so the two
    // must change together. A full host is tried again after a second, up to 5 times, before it
    // counts as lost.
    if (reason.find("full") != std::string::npos && busyRetries < rink::kLanBusyRetries) {
        retryTimer = 1.0f;
        ++busyRetries;
        logger.Log("LAN: host slot busy - retry " + std::to_string(busyRetries) + "/" +
                   std::to_string(rink::kLanBusyRetries));
        return;
    }
    logger.Log("LAN host lost: " + reason);
    hostLost = true;
}

// Only asks. The local pause state is not touched here, as the host may refuse.
void RinkModel::NetSendPauseRequest(bool pause) {
    if (netRole != NetRole::Client) return;
    const std::uint8_t message[2] = {rink::kLanPauseTag, static_cast<std::uint8_t>(pause ? 0 : 1)};
    ClientSend(*this, message, 2, true);
}

void RinkModel::NetClientChunk(const std::uint8_t* bytes, int size) {
    if (netRole != NetRole::Client || bytes == nullptr || size < 1) return;
    std::uint8_t tag = 0;
    std::int32_t protocol = 0;
    if (rink::ReadLanGreeting(bytes, size, tag, protocol)) {
        if (protocol != rink::kLanProtocol) {
            logger.Err("LAN: host speaks protocol " + std::to_string(protocol) + ", this build speaks " +
                       std::to_string(rink::kLanProtocol));
            if (client != nullptr) client->Disconnect("protocol version mismatch");
            return;
        }
        if (tag == rink::kLanWelcomeTag) netLive = true;
        return;
    }
    // Until the welcome has arrived, setup, snapshots and events are all dropped.
    if (!netLive) return;
    if (bytes[0] == rink::kLanSetupTag && size >= 5) {
        std::uint8_t seat = 0;
        std::string first, second, league;
        if (!rink::DecodeLanSetup(bytes, size, seat, first, second, league)) return;
        if (seat != rink::kLanNoSeat && seat < slots.size()) localPeerId = seat;
        return;
    }
    if (bytes[0] == rink::kSnapshotTag && size >= 2) {
        if (snapshot == nullptr) snapshot = new norvik::NetSnapshot();
        // Decoding only marks the snapshot as fresh. If several arrive in one poll, the last one
        // decoded is what NetClientApplyLatest finds.
        if (rink::DecodeSnapshotFrame(bytes, size, *snapshot)) netSnapshotFresh = true;
        return;
    }
    if (bytes[0] == rink::kLanEventTag && size == rink::kLanEventBytes) {
        const rink::MatchEventRow* row = rink::FindMatchEvent(bytes[1]);
        if (row == nullptr) return;
        std::int32_t fields[rink::kMatchEventFields];
        // Field i starts at byte 2 + 4i, after tag and kind, so the seventh fills bytes 26 to 29
        // of the 30. An unknown kind has already been ignored above.
        for (int i = 0; i < rink::kMatchEventFields; ++i) fields[i] = ReadLe32(bytes + 2 + 4 * i);
        NetApplyEvent(bytes[1], std::span(fields, static_cast<std::size_t>(row->fieldCount)));
    }
}
