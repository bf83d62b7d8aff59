// The LAN match's start and stop, and the host's half: its tick (leavers,
// the events, the resynchronisation of new seats, snapshots and clock syncs),
// the welcome of a client, its inputs and its pause requests.
#include "match/lanHost.h"

#include <cstring>

#include "net/netClient.h"
#include "net/netServer.h"
#include "net/netSnapshot.h"
#include "match/lanAddress.h"
#include "match/lanBanners.h"
#include "match/lanForm.h"
#include "match/lanMatch.h"
#include "match/lanSetup.h"
#include "match/replay/worldSnapshot.h"
#include "match/rinkModel.h"
#include "match/overlays/pauseMenu.h"
#include "match/rinkModelSlots.h"
#include "match/slotTable.h"
#include "match/lanEvents.h"
#include "match/lanSeats.h"
#include "match/lanSnapshot.h"

namespace rink {
namespace {

// Declared ahead because NetStart binds both into callbacks, while their bodies stand further down
// beside the code they work with.
void NetHostClientConnected(LanMatch& lan, int clientId);
void NetClientConnected(RinkModel& match);

}  // namespace
}  // namespace rink

namespace {

// Guards the uses of a client id as an index into the seat arrays and as a shift count in the seat
// bit masks.
bool IsJoiner(int clientId) { return clientId >= 0 && clientId < rink::kLanJoinerSeats; }

// Long enough to be read when it comes up during play.
constexpr float kSeatLeftSeconds = 5.0f;

// Built byte by byte, so neither the machine's byte order nor the alignment of p matters. The
// bytes 2C 01 00 00 give 300, and four FF give -1.
std::int32_t ReadLe32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                     static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

namespace rink {

// Opens the host's server or the client's connection and wires its callbacks to the match. There
// is no return value: a failed start deletes what it made and sets netRole back to Offline, which
// a caller can read and which makes NetTick do nothing.
void NetStart(RinkModel& match, RinkModel::NetRole role, std::uint16_t port, const std::string& host) {
    match.lan.netRole = role;
    match.lan.hostAddress = host.empty() ? "127.0.0.1" : host;
    match.lan.netPort = port;
    if (role == RinkModel::NetRole::Host) {
        // The match owns this raw pointer, so it must be null or a live server here. Starting
        // again as host replaces the earlier one.
        delete match.lan.server;
        match.lan.server = new norvik::NetServer();
        if (!match.lan.server->Start(match.lan.netPort, rink::kLanJoinerSeats)) {
            match.logger.Err("NetStart: could not bind host port " + std::to_string(port));
            delete match.lan.server;
            match.lan.server = nullptr;
            match.lan.netRole = RinkModel::NetRole::Offline;
            return;
        }
        match.lan.hostAddresses = rink::HostAddressesFor(rink::MachineAddresses(), 3);
        // With no address to advertise, a joiner on this machine can still come.
        if (match.lan.hostAddresses.empty()) match.lan.hostAddresses.push_back("127.0.0.1");
        match.logger.Log(rink::LanHostLine(match.lan.server->socket.GetBoundPort(), rink::kLanJoinerSeats,
                                           match.lan.hostAddresses, match.lan.netPort));
        // The callbacks hold the match by reference, so it must outlive the server and stay at the
        // same address.
        match.lan.server->onClientConnected = [&match](int id) { NetHostClientConnected(match.lan, id); };
        match.lan.server->onClientDisconnected = [&match](int id, const std::string& reason) {
            match.NetHostClientDisconnected(id, reason);
        };
        match.lan.server->onClientChunk = [&match](int id, const norvik::NetChunk& chunk) {
            match.NetHostChunk(id, chunk.data, chunk.size);
        };
    } else if (role == RinkModel::NetRole::Client) {
        delete match.lan.client;
        delete match.lan.snapshot;
        match.lan.client = new norvik::NetClient();
        // The snapshot is renewed together with the client, so a new connection does not start
        // from the world of an earlier match.
        match.lan.snapshot = new norvik::NetSnapshot();
        // The callbacks are in place before Connect is called, so nothing that happens from then
        // on goes unheard.
        match.lan.client->onConnected = [&match] { NetClientConnected(match); };
        match.lan.client->onDisconnected = [&match](const std::string& reason) { match.NetClientDisconnected(reason); };
        match.lan.client->onChunk = [&match](const norvik::NetChunk& chunk) {
            match.NetClientChunk(chunk.data, chunk.size);
        };
        if (!match.lan.client->Connect(match.lan.hostAddress, match.lan.netPort)) {
            match.logger.Err("NetStart: could not resolve " + match.lan.hostAddress + ":" + std::to_string(port));
            delete match.lan.client;
            delete match.lan.snapshot;
            match.lan.client = nullptr;
            match.lan.snapshot = nullptr;
            match.lan.netRole = RinkModel::NetRole::Offline;
        }
    }
}

}  // namespace rink

namespace rink {

// Serves both roles: whichever of server and client is null is skipped, so a second call merely
// resets the fields again. The goodbyes must go out before the server stops, and each pointer is
// nulled after its delete because the ticks test it.
void NetStop(LanMatch& lan) {
    if (lan.server != nullptr) {
        // Cleared first, so the disconnects below cannot reach NetHostClientDisconnected and post
        // leave lines or mark seats for a match that is ending.
        lan.server->onClientDisconnected = nullptr;
        // Said, so a joiner reads the end of the match rather than a lost host.
        // A goodbye is one datagram; a lossy link gets it more than once.
        int ids[norvik::NetServer::kMaxSlots];
        const int count = lan.server->GetConnectedClientIds(ids, norvik::NetServer::kMaxSlots);
        // HostGoneText on the joiner compares with this same constant to choose its wording, so
        // the text must arrive unchanged. The extra byte in the size sends the closing zero along.
        const std::string reason = rink::kLanHostLeftReason;
        for (int i = 0; i < count; ++i) {
            for (int copy = 0; copy < 2; ++copy)
                lan.server->SendControl(lan.server->GetClientAddress(ids[i]), norvik::NetControlId::Close,
                                        reinterpret_cast<const std::uint8_t*>(reason.c_str()),
                                        static_cast<int>(reason.size()) + 1);
            lan.server->DisconnectClient(ids[i], reason);
        }
        lan.server->Stop();
        delete lan.server;
        lan.server = nullptr;
    }
    if (lan.client != nullptr) {
        // Leaving is no loss to report.
        lan.client->onDisconnected = nullptr;
        // The host matches this exact text in NetHostClientDisconnected and SeatLeftText to know a
        // deliberate leave, so the three must change together.
        lan.client->Disconnect("left the match");
        delete lan.client;
        lan.client = nullptr;
    }
    delete lan.snapshot;
    lan.snapshot = nullptr;
    lan.netLive = false;
    lan.netRole = RinkModel::NetRole::Offline;
    lan.queuedEvents.clear();
    for (norvik::NetOutbox& box : lan.seatOutbox) box.Clear();
    for (bool& c : lan.seatConnected) c = false;
    lan.seatInput.fill(rink::SeatKeys{});
    lan.seatsLeft = 0;
    lan.seatsToResync = 0;
}

}  // namespace rink

namespace rink {
namespace {

// An accepted connection has no seat yet; the hello handled in NetHostChunk gives it one. The word
// "full" in the reason matters, because NetClientDisconnected looks for it to decide on a retry.
void NetHostClientConnected(LanMatch& lan, int clientId) {
    if (!IsJoiner(clientId) && lan.server != nullptr) lan.server->DisconnectClient(clientId, "the match is full");
}

}  // namespace
}  // namespace rink

// Notes the leave and says so on screen, but leaves the player's row alone: HostTick empties it
// when it finds the bit in seatsLeft. Until then seatConnected stays true.
void RinkModel::NetHostClientDisconnected(int clientId, const std::string& reason) {
    logger.Log("LAN client " + std::to_string(clientId) + " disconnected: " + reason);
    // The lobby's connection closes as its player goes on into the match:
    // nobody left, also when its goodbye was lost and it timed out. A
    // connection that never sent a key and did not say it left the match
    // is a lobby's.
    const bool played = (lan.seatsHeardInput & (1u << clientId)) != 0 || reason == "left the match";
    if (IsJoiner(clientId) && lan.seatConnected[clientId] && played && reason != rink::kLanLobbyLeftReason)
        banners.injuryFlashes.push_back(ui::FlashEntry{rink::SeatLeftText(reason), 1, kSeatLeftSeconds});
    // The pause of a row is lifted whoever left, since the one who could have ended it may be the
    // one now gone. A pause with requester -1 is nobody's row and stays.
    if (pause.paused && pause.pauseRequester != -1) {
        rink::ClearPause(pause);
        rink::NetEmitPause(*this, false, -1);
    }
    if (IsJoiner(clientId)) {
        // One bit a client: client 2 sets the value 4. Its resync bit goes at the same time, as
        // there is no longer a seat to restate the match to.
        lan.seatsLeft |= 1u << clientId;
        lan.seatsToResync &= ~(1u << clientId);
        lan.seatsHeardInput &= ~(1u << clientId);
        lan.seatClaims[static_cast<std::size_t>(clientId)] = rink::kLanNoSeat;
        lan.seatDevice[static_cast<std::size_t>(clientId)] = -1;
    }
}

namespace {

// When a tap is set it takes the message in place of the server, so nothing reaches the network.
// With neither tap nor server the message is dropped.
void HostSend(RinkModel& m, int clientId, const std::uint8_t* bytes, int size, bool vital) {
    if (m.lan.netSendTap) {
        m.lan.netSendTap(clientId, std::span(bytes, static_cast<std::size_t>(size)), vital);
        return;
    }
    if (m.lan.server != nullptr) m.lan.server->Send(clientId, bytes, size, vital);
}

}  // namespace

// Sorts a client's message by its first bytes: greeting, input, seat claim, seat device, then
// pause. Anything that fits none of them falls through without effect or reply.
void RinkModel::NetHostChunk(int clientId, const std::uint8_t* bytes, int size) {
    if (lan.netRole != NetRole::Host || bytes == nullptr || size < 1) return;
    std::uint8_t tag = 0;
    std::int32_t protocol = 0;
    if (rink::ReadLanGreeting(bytes, size, tag, protocol)) {
        // The protocol is compared before the tag, so a client of another protocol is refused
        // whichever greeting it sent, before it is given a seat.
        if (protocol != rink::kLanProtocol) {
            logger.Err("LAN: refused client " + std::to_string(clientId) + " - protocol " + std::to_string(protocol) +
                       ", this build speaks " + std::to_string(rink::kLanProtocol));
            if (lan.server != nullptr) lan.server->DisconnectClient(clientId, "protocol version mismatch");
            return;
        }
        if (tag != rink::kLanHelloTag) return;
        // The seat first: the setup tells the joiner which row it plays from.
        const int row = IsJoiner(clientId) ? rink::GiveLanSeat(*this, clientId) : -1;
        // A row from 1 to kLanJoinerSeats travels as the seat byte itself. Row 0, -1 for no row
        // and anything higher fall back to LanSeatByte.
        const std::uint8_t seatByte =
            row >= 1 && row <= rink::kLanJoinerSeats ? static_cast<std::uint8_t>(row) : rink::LanSeatByte(clientId);
        // The welcome has to go first: NetClientChunk ignores everything but a greeting until the
        // welcome has set netLive, so a setup, keys or form ahead of it would be lost.
        const std::vector<std::uint8_t> welcome = rink::EncodeLanGreeting(rink::kLanWelcomeTag);
        HostSend(*this, clientId, welcome.data(), static_cast<int>(welcome.size()), true);
        std::vector<std::uint8_t> setupMessage;
        if (rink::EncodeLanSetup(seatByte, setup.homeRoster.teamId, setup.awayRoster.teamId, setup.config.league,
                                 setupMessage, logger))
            HostSend(*this, clientId, setupMessage.data(), static_cast<int>(setupMessage.size()), true);
        const std::vector<std::uint8_t> keys = rink::EncodeLanRosterKeys(rink::RosterKeysOf(*this));
        HostSend(*this, clientId, keys.data(), static_cast<int>(keys.size()), true);
        // After the keys, by which the joiner reads the form's ids.
        for (const bool home : {true, false}) {
            const std::vector<std::uint8_t> form = rink::EncodeLanForm(home, rink::StreaksOf(setup, home));
            HostSend(*this, clientId, form.data(), static_cast<int>(form.size()), true);
        }
        if (!IsJoiner(clientId)) return;
        // A new hello has sent no input yet. Without this, a lobby connection on a reused id would
        // count as a player when it closes.
        lan.seatsHeardInput &= ~(1u << clientId);
        // A seat welcomed again is not restated twice, and its outbox from
        // an earlier visit is stale.
        if (!lan.seatConnected[clientId]) {
            lan.seatOutbox[static_cast<std::size_t>(clientId)].Clear();
            lan.seatsToResync |= 1u << clientId;
        }
        lan.seatConnected[clientId] = true;
        lan.seatInput[static_cast<std::size_t>(clientId)] = rink::SeatKeys{};
        // Cancels a leave noted since the last tick; otherwise HostTick would empty the row just
        // given to this client.
        lan.seatsLeft &= ~(1u << clientId);
        lan.netLive = true;
        logger.Log("LAN client " + std::to_string(clientId) + " joined (protocol " +
                   std::to_string(rink::kLanProtocol) + ")");
        return;
    }
    if (bytes[0] == rink::kLanInputTag) {
        rink::SeatKeys keys;
        if (clientId >= 0 && clientId < 12 && rink::DecodeLanInput(bytes, size, keys)) {
            lan.seatInput[static_cast<std::size_t>(clientId)] = keys;
            // NetHostClientDisconnected reads this bit to tell someone who played from a lobby
            // connection. It is set only when the input decodes; a malformed one also leaves the
            // seat's last keys as they were.
            lan.seatsHeardInput |= 1u << clientId;
        }
        return;
    }
    if (rink::TakeSeatClaim(*this, clientId, bytes, size)) return;
    if (rink::TakeSeatDevice(*this, clientId, bytes, size)) return;
    // The second byte is 0 to ask for a pause and 1 to lift one; other values and lengths are
    // ignored.
    if (size == 2 && bytes[0] == rink::kLanPauseTag && bytes[1] < 2) {
        int row = -1;
        // The requester is kept as a row in the slot table, not as a client id, so the sender's
        // row is looked up first. A client without a row can neither pause nor resume.
        for (std::size_t i = 0; i < control.slots.size() && row < 0; ++i)
            if (control.slots[i].active == 2 && control.slots[i].seat == clientId) row = static_cast<int>(i);
        if (row < 0) return;
        if (bytes[1] == 1) {
            // A joiner can lift only the pause its own row asked for, not the host's and not
            // another joiner's.
            if (pause.pauseRequester != row) return;
            rink::ClearPause(pause);
            rink::NetEmitPause(*this, false, -1);
            return;
        }
        // Requests are turned down without a reply while play is already held or not running:
        // menus, intro, celebration, intermission, the walk to the box, a replay. Accepting one
        // there would put a second hold on top of the first.
        const bool refused = pause.paused || pause.pauseMenuOpen || pause.pauseRequester != -1 ||
                             world.clock.gameOver || postGame.on || intro.introOpen || celebration.celebrating ||
                             world.clock.skatingOff || world.clock.inIntermission ||
                             world.officiating.boxWalkPhase != BoxWalkPhase::None || pause.screenHold.panelShown ||
                             pause.screenHold.replayShown;
        if (refused) return;
        pause.paused = true;
        pause.pauseRequester = row;
        pause.pausedSeconds = 0.0f;
        rink::NetEmitPause(*this, true, row);
    }
}

// Writes the tag and one snapshot frame into out and returns the length with the tag, or 0 when
// items do not fit or no delta comes out. HostTick sends nothing on 0, so a partial frame never
// leaves.
int RinkModel::NetBuildSnapshot(std::uint8_t* out, int capacity) const {
    norvik::NetSnapshot snap;
    snap.Reset();
    std::int32_t slotWords[rink::kMaxSlotWords]{};
    std::int32_t n = 0;
    std::uint32_t live = 0;
    // Word 0 is the number of rows, word 1 the mask of live ones, then come pairs of row and
    // skater. With rows 0 and 3 in use and live, the count is 2, the mask 1 + 8 = 9, and 2 + 2 * 2
    // = 6 words are sent.
    for (std::size_t k = 0; k < control.slots.size() && k < 12; ++k) {
        const PlayerSlot& s = control.slots[k];
        if (s.active == 0) continue;
        // A joiner's row is listed even when its seat is not connected, but it gets no live bit
        // then. The range check keeps s.seat from indexing outside seatConnected.
        const bool remoteHere = s.active == 2 && s.seat >= 0 && s.seat < 12 && lan.seatConnected[s.seat];
        if (s.active == 1 || remoteHere) live |= 1u << k;
        // Position 5 is sent with -1 in place of a skater. So is a row past the end of slotStates,
        // which could not be read.
        const std::int32_t skater =
            s.position == 5 || k >= control.slotStates.size() ? -1 : control.slotStates[k].skater;
        slotWords[2 + 2 * n] = static_cast<std::int32_t>(k);
        slotWords[3 + 2 * n] = skater;
        ++n;
    }
    slotWords[0] = n;
    slotWords[1] = static_cast<std::int32_t>(live);
    bool boxed[10];
    // Five players a side in one array: k = 2 asks for (true, 2) and k = 7 for (false, 2).
    for (int k = 0; k < 10; ++k) boxed[k] = rink::IsBoxed(*this, k < 5, k % 5);
    if (!snap.AddItem(rink::kItemSlots, 0, slotWords, 2 + 2 * n) || !rink::AddWorldItems(snap, world, boxed))
        return 0;
    snap.Finish();
    // The delta is always taken against an empty snapshot, so each frame stands alone. A joiner
    // can decode it without having received the one before, which is why frames may be sent
    // without resending.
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

// The order carries meaning: arrivals and leaves are polled first, then leavers' rows are emptied,
// the queued events sent, new seats restated, and last the snapshot and clock sync go out if due.
void HostTick(RinkModel& m, float dt) {
    if (m.lan.server != nullptr) {
        m.lan.server->Update();
        m.lan.server->Poll();
    }
    if (m.lan.netRole != NetRole::Host) return;
    if (m.lan.seatsLeft != 0) {
        for (int id = 0; id < rink::kLanJoinerSeats; ++id) {
            if ((m.lan.seatsLeft & (1u << id)) == 0) continue;
            for (PlayerSlot& s : m.control.slots) {
                if (s.active != 2 || s.seat != id) continue;
                // The row is freed but keeps its side and position. One row a seat, so the search
                // stops at the first match.
                s = PlayerSlot{-1, s.home, s.position, 0, -1};
                break;
            }
            m.lan.seatConnected[id] = false;
            m.lan.seatOutbox[static_cast<std::size_t>(id)].Clear();
        }
        m.lan.seatsLeft = 0;
        // Rebuilt from the seats that remain, so the match stays live while at least one joiner is
        // connected.
        m.lan.netLive = false;
        for (int id = 0; id < rink::kLanJoinerSeats; ++id) m.lan.netLive = m.lan.netLive || m.lan.seatConnected[id];
        // A side without a single row in use goes to the computer; one remaining player, host or
        // joiner, keeps it in human hands.
        bool homeHuman = false;
        bool awayHuman = false;
        for (const PlayerSlot& s : m.control.slots) {
            if (s.active == 0) continue;
            (s.home ? homeHuman : awayHuman) = true;
        }
        m.control.homeCpu = !homeHuman;
        m.control.awayCpu = !awayHuman;
        if (!m.lan.netLive) return;
    } else if (!m.lan.netLive) {
        // With nobody connected the records have no reader, and the queue would grow for the whole
        // match if it were kept.
        m.lan.queuedEvents.clear();
        return;
    }
    rink::NetEmitLineUnits(m, false);
    rink::NetEmitSeatRows(m, false);
    // This tick's records go to every seat welcomed before it; a seat
    // welcomed now starts from the bundle instead.
    std::uint8_t record[rink::kLanEventBytes];
    // After the events, so a joiner's own banner for the goalie change gives way to the host's.
    const std::vector<std::uint8_t> banner = rink::NetBannerDue(m);
    const std::vector<std::uint8_t> flashes = rink::NetFlashesDue(m);
    for (int id = 0; id < rink::kLanJoinerSeats; ++id) {
        if (!m.lan.seatConnected[id]) continue;
        norvik::NetOutbox& box = m.lan.seatOutbox[static_cast<std::size_t>(id)];
        // A seat waiting for its resync gets none of this tick's records: they describe changes to
        // a state it has not been given yet.
        if ((m.lan.seatsToResync & (1u << id)) == 0) {
            const auto send = [&](const std::uint8_t* bytes, int size) {
                if (m.lan.netSendTap) {
                    m.lan.netSendTap(id, std::span(bytes, static_cast<std::size_t>(size)), true);
                } else {
                    box.Push(bytes, size);
                }
            };
            for (const rink::NetEvent& e : m.lan.queuedEvents) {
                // Each kind uses its own number of fields, but the record always goes out at
                // kLanEventBytes, the size NetClientChunk insists on.
                const int count = rink::RowOf(e.kind).fieldCount;
                rink::EncodeLanEvent(e.kind, std::span(e.values, static_cast<std::size_t>(count)), record);
                send(record, rink::kLanEventBytes);
            }
            if (!banner.empty()) send(banner.data(), static_cast<int>(banner.size()));
            if (!flashes.empty()) send(flashes.data(), static_cast<int>(flashes.size()));
        }
        // Drained even when nothing was pushed this tick, so records still waiting from earlier
        // ticks get their turn.
        if (m.lan.server != nullptr && !m.lan.netSendTap) box.Drain(*m.lan.server, id);
    }
    // Emptied before the bundle is emitted, so the bundle is not wiped along with the records
    // already sent. The bits are zeroed as well, and from the next tick the new seats receive
    // records like the rest.
    m.lan.queuedEvents.clear();
    if (m.lan.seatsToResync != 0) {
        m.lan.seatsToResync = 0;
        rink::NetEmitResyncBundle(m);
        rink::NetResendBanners(m);
    }
    m.lan.snapshotTimer += dt;
    if (m.lan.snapshotTimer >= rink::kLanSendPeriod) {
        // Subtracting keeps the remainder, so the average rate holds: 1.2 periods leave 0.2 for
        // next time. After a stall of 3.5 periods the 2.5 left are dropped to 0, which avoids a
        // snapshot on each of the following ticks.
        m.lan.snapshotTimer -= rink::kLanSendPeriod;
        if (m.lan.snapshotTimer > rink::kLanSendPeriod) m.lan.snapshotTimer = 0.0f;
        std::uint8_t message[1 + rink::kMaxSnapshotDeltaBytes];
        const int size = m.NetBuildSnapshot(message, static_cast<int>(sizeof message));
        // Sent as not vital: a newer frame soon replaces a lost one, and resending it would
        // deliver an outdated world.
        if (size > 0)
            for (int id = 0; id < rink::kLanJoinerSeats; ++id)
                if (m.lan.seatConnected[id]) HostSend(m, id, message, size, false);
    }
    m.lan.clockSyncTimer += dt;
    if (m.lan.clockSyncTimer >= rink::kLanClockSyncPeriod) {
        m.lan.clockSyncTimer -= rink::kLanClockSyncPeriod;
        rink::NetEmitClockSync(m);
    }
}

// Declared here because NetTick stands between the two ticks and calls both.
void ClientTick(RinkModel& m, float dt);

}  // namespace

namespace rink {

void NetTick(RinkModel& match, float dt) {
    if (match.lan.netRole == RinkModel::NetRole::Offline) return;
    // The hold must be unbroken: letting go sets the time back to zero, so short presses never add
    // up to a leave.
    if (match.lan.leaveHeld) {
        match.lan.leaveHeldTime += dt;
        if (match.lan.leaveHeldTime >= rink::kLanLeaveHold) {
            match.lan.leaveHeld = false;
            match.lan.leaveHeldTime = 0.0f;
            NetStop(match.lan);  // a client's stop tells the host it left
            match.lan.netLeaveRequested = true;
            return;
        }
    } else {
        match.lan.leaveHeldTime = 0.0f;
    }
    if (match.lan.netRole == RinkModel::NetRole::Host) {
        HostTick(match, dt);
    } else {
        ClientTick(match, dt);
    }
}

}  // namespace rink

namespace {

// The counterpart of HostSend: the tap sees -1 where the host would pass a client id, as a client
// has one peer.
void ClientSend(RinkModel& m, const std::uint8_t* bytes, int size, bool vital) {
    if (m.lan.netSendTap) {
        m.lan.netSendTap(-1, std::span(bytes, static_cast<std::size_t>(size)), vital);
        return;
    }
    if (m.lan.client != nullptr) m.lan.client->Send(bytes, size, vital);
}

void ClientTick(RinkModel& m, float dt) {
    if (m.lan.retryTimer > 0.0f) {
        m.lan.retryTimer -= dt;
        if (m.lan.retryTimer <= 0.0f && m.lan.client != nullptr &&
            m.lan.client->Connect(m.lan.hostAddress, m.lan.netPort))
            return;
    }
    if (m.lan.client != nullptr) {
        m.lan.client->Update();
        m.lan.client->Poll();
    }
    // Runs after the poll, so a snapshot that just arrived is applied in this same tick.
    rink::NetClientApplyLatest(m);
    if (m.lan.hostEnded && m.lan.client != nullptr) {
        // The match is over and stays on screen; leaving it goes back to the lobby.
        m.lan.hostEnded = false;
        // The client is deleted here and not in NetClientDisconnected, which runs as its callback
        // and would destroy the object still calling it. The callback is detached first, so the
        // deletion cannot report another end.
        m.lan.client->onDisconnected = nullptr;
        delete m.lan.client;
        m.lan.client = nullptr;
        m.lan.netLive = false;
        return;
    }
    // A host lost during play ends the match for this player: everything is torn down and the
    // leave is requested, unlike the finished match above, which stays up.
    if (m.lan.hostLost) {
        m.lan.hostLost = false;
        rink::NetStop(m.lan);
        m.lan.netLeaveRequested = true;
        return;
    }
    // After the final whistle nothing of a joiner's plays; a stream of vital
    // inputs to a host that has gone would only fill the resend buffer.
    if (!m.lan.netLive || m.world.clock.gameOver) return;
    rink::NetSendSeatDevice(m, [&m](const std::uint8_t* bytes, int size) { ClientSend(m, bytes, size, true); });
    m.lan.inputSendTimer += dt;
    if (m.lan.inputSendTimer < rink::kLanSendPeriod) return;
    m.lan.inputSendTimer -= rink::kLanSendPeriod;
    if (m.lan.inputSendTimer > rink::kLanSendPeriod) m.lan.inputSendTimer = 0.0f;
    std::uint8_t message[rink::kLanInputBytes];
    rink::EncodeLanInput(m.lan.netInputHeld, m.lan.netInputEdges, message);
    // Edges are cleared once they are in a message, so a press between two sends waits for the
    // next one. Held keys are not cleared, since each message restates them.
    m.lan.netInputEdges = rink::SeatKeys{};
    // Sent as vital because an edge is told once; a lost message would swallow the key press.
    ClientSend(m, message, rink::kLanInputBytes, true);
}

}  // namespace

namespace rink {
namespace {

void NetClientConnected(RinkModel& match) {
    // The seat the lobby showed, asked for before the hello that seats this connection.
    const std::uint8_t claim = match.setup.config.lanSeatClaim;
    // A claim outside 1 to kLanJoinerSeats, such as 0, is not sent, and the hello goes out alone.
    if (claim >= 1 && claim <= rink::kLanJoinerSeats) {
        const std::uint8_t message[rink::kLanSeatClaimBytes] = {rink::kLanSeatClaimTag, claim};
        ClientSend(match, message, rink::kLanSeatClaimBytes, true);
    }
    const std::vector<std::uint8_t> hello = rink::EncodeLanGreeting(rink::kLanHelloTag);
    ClientSend(match, hello.data(), static_cast<int>(hello.size()), true);
}

}  // namespace
}  // namespace rink

// Sorts the loss into three cases and sets only flags and timers; the next ClientTick acts on
// them. The finished match is tested first, so its result stays on screen whatever the reason was.
void RinkModel::NetClientDisconnected(const std::string& reason) {
    if (world.clock.gameOver || postGame.on) {
        logger.Log("LAN: the host went after the final whistle (" + reason + ")");
        lan.hostEnded = true;
        lan.endNotice = rink::HostGoneText(reason);
        // Nobody is left to lift a pause of the host's.
        rink::ClearPause(pause);
        return;
    }
    // Matches the host's "the match is full". Each such refusal waits one second before ClientTick
    // connects again; once kLanBusyRetries are used up, the next refusal counts as a lost host.
    if (reason.find("full") != std::string::npos && lan.busyRetries < rink::kLanBusyRetries) {
        lan.retryTimer = 1.0f;
        ++lan.busyRetries;
        logger.Log("LAN: host slot busy - retry " + std::to_string(lan.busyRetries) + "/" +
                   std::to_string(rink::kLanBusyRetries));
        return;
    }
    logger.Log("LAN host lost: " + reason);
    lan.hostLost = true;
}

namespace rink {

// Any reason but the deliberate leave is shown in capitals: "timeout" gives "A PLAYER LOST THE
// CONNECTION (TIMEOUT)", and an empty one drops the brackets. Only a to z are changed; other bytes
// pass as they are.
std::string SeatLeftText(const std::string& reason) {
    if (reason == "left the match") return "A PLAYER LEFT THE MATCH";
    std::string why;
    for (const char c : reason) why += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return why.empty() ? std::string("A PLAYER LOST THE CONNECTION") : "A PLAYER LOST THE CONNECTION (" + why + ")";
}

std::string HostGoneText(const std::string& reason) {
    if (reason == rink::kLanHostLeftReason) return "THE HOST LEFT - THE MATCH IS OVER";
    std::string why;
    for (const char c : reason) why += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return why.empty() ? std::string("THE HOST WENT - THE MATCH IS OVER") : "THE HOST WENT (" + why + ") - THE MATCH IS OVER";
}

// Asks without pausing anything here: the host decides and tells the outcome through NetEmitPause.
// The byte runs against the flag, 0 for pause and 1 for resume, as NetHostChunk reads it.
void NetSendPauseRequest(RinkModel& match, bool pause) {
    if (match.lan.netRole != RinkModel::NetRole::Client) return;
    const std::uint8_t message[2] = {rink::kLanPauseTag, static_cast<std::uint8_t>(pause ? 0 : 1)};
    ClientSend(match, message, 2, true);
}

}  // namespace rink

void RinkModel::NetClientChunk(const std::uint8_t* bytes, int size) {
    if (lan.netRole != NetRole::Client || bytes == nullptr || size < 1) return;
    std::uint8_t tag = 0;
    std::int32_t protocol = 0;
    if (rink::ReadLanGreeting(bytes, size, tag, protocol)) {
        if (protocol != rink::kLanProtocol) {
            logger.Err("LAN: host speaks protocol " + std::to_string(protocol) + ", this build speaks " +
                       std::to_string(rink::kLanProtocol));
            if (lan.client != nullptr) lan.client->Disconnect("protocol version mismatch");
            return;
        }
        if (tag == rink::kLanWelcomeTag) {
            lan.netLive = true;
            // A welcome seats this connection afresh: the host hears the device again.
            lan.ownDeviceSent = -1;
        }
        return;
    }
    if (!lan.netLive) return;
    if (bytes[0] == rink::kLanSetupTag && size >= 5) {
        std::uint8_t seat = 0;
        std::string first, second, league;
        if (!rink::DecodeLanSetup(bytes, size, seat, first, second, league)) return;
        // A seat of kLanNoSeat or one beyond the slot table leaves localPeerId as it was, so the
        // id is not set to a row that does not exist.
        if (seat != rink::kLanNoSeat && seat < control.slots.size()) lan.localPeerId = seat;
        return;
    }
    if (bytes[0] == rink::kLanRosterKeysTag) {
        rink::LanRosterKeys keys;
        if (rink::DecodeLanRosterKeys(bytes, size, keys)) rink::TakeHostRosterKeys(*this, keys);
        return;
    }
    if (bytes[0] == rink::kLanFormTag) {
        bool home = false;
        RosterStreaks form;
        if (rink::DecodeLanForm(bytes, size, home, form)) rink::TakeHostForm(*this, home, form);
        return;
    }
    if (bytes[0] == rink::kLanBannerTag) {
        rink::LanBanner banner;
        std::vector<rink::LanFlash> lines;
        // Banners and flash lines share one tag, so the message is tried as a banner first and as
        // lines when that fails.
        if (rink::DecodeLanBanner(bytes, size, banner)) rink::TakeLanBanner(*this, banner);
        else if (rink::DecodeLanFlashes(bytes, size, lines)) rink::TakeLanFlashes(*this, lines);
        return;
    }
    if (bytes[0] == rink::kSnapshotTag && size >= 2) {
        if (lan.snapshot == nullptr) lan.snapshot = new norvik::NetSnapshot();
        // The flag is raised only by a frame that decoded, so a damaged one is not offered as new.
        if (rink::DecodeSnapshotFrame(bytes, size, *lan.snapshot)) lan.netSnapshotFresh = true;
        return;
    }
    if (bytes[0] == rink::kLanEventTag && size == rink::kLanEventBytes) {
        const rink::MatchEventRow* row = rink::FindMatchEvent(bytes[1]);
        if (row == nullptr) return;
        std::int32_t fields[rink::kMatchEventFields];
        // Fields start after tag and kind, four bytes each: field 3 begins at byte 2 + 4 * 3 = 14.
        // All are read, but only the first fieldCount are passed on.
        for (int i = 0; i < rink::kMatchEventFields; ++i) fields[i] = ReadLe32(bytes + 2 + 4 * i);
        const std::span<std::int32_t> used(fields, static_cast<std::size_t>(row->fieldCount));
        // The ids must be this machine's before the event is applied, or it would name the wrong
        // players.
        rink::ToLocalPlayerIds(*this, row->kind, used);
        // A host that sends its lines over the ice is their only source: an
        // event's own line here could read otherwise, or come when the host's did not.
        std::vector<ui::FlashEntry> lines;
        if (lan.hostSendsFlashes) lines = banners.injuryFlashes;
        rink::NetApplyEvent(*this, bytes[1], used);
        if (lan.hostSendsFlashes) banners.injuryFlashes = std::move(lines);
        rink::NetClientHeardEvent(*this, row->kind);
        // A hold of nobody's (the host's break between periods, as an older
        // host restates it) ends when the next period starts.
        if (row->kind == rink::MatchEvent::NextPeriod && pause.pauseRequester == -1) pause.paused = false;
    }
}
