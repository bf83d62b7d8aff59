// The server: slots, the server half of the stateless handshake, bans and the per-address cap.
#include "net/netServer.h"

#include <algorithm>
#include <cstring>


namespace norvik {

namespace {

// The 32-bit value wraps after about 49.7 days, so times from it are compared by signed
// difference: an end of 500 seen at 4294967196 gives 600, still 600 ms ahead.
std::uint32_t Now() { return static_cast<std::uint32_t>(NetNowMs()); }

}  // namespace

NetServer::NetServer() : handshakeKey(NetDrawHandshakeKey()) {
    bans.reserve(kMaxSlots);
    ResetSlots();
}

NetServer::~NetServer() { Stop(); }

void NetServer::ResetSlots() {
    for (int i = 0; i < kMaxSlots; ++i) {
        Slot& slot = slots[i];
        slot.used = false;
        slot.connected = false;
        slot.freedMs = 0;
        slot.connection.Stop();
        // The callback looks up the address when it sends, so SeatAnswered can give the slot to
        // another peer without binding it again. It holds this, so the server must not move in
        // memory while its connections can send.
        slot.connection.sendDatagram = [this, i](const std::uint8_t* bytes, int length) {
            return socket.Send(slots[i].address, bytes, length);
        };
    }
}

bool NetServer::Start(std::uint16_t port, int seats) {
    // A running server is stopped before the arguments are checked, so a failed Start leaves it
    // closed with its clients already reported as disconnected.
    Stop();
    if (seats < 1 || seats > kMaxSlots) {
        logger.Err("NetServer: maxClients out of range (1..16)");
        return false;
    }
    maxClients = seats;
    if (!socket.Open(port)) {
        logger.Err("NetServer: failed to open socket");
        return false;
    }
    bans.clear();
    ResetSlots();
    // A new run's challenges owe nothing to the last one's.
    handshakeKey = NetDrawHandshakeKey();
    logger.Log("NetServer: listening on port " + std::to_string(socket.GetBoundPort()) + " (" +
               std::to_string(maxClients) + " slots)");
    return true;
}

// A slot's flags are cleared before its callback runs, so the callback finds that client gone. A
// second call finds no used slot and reports nobody, so Start and the destructor can call it in
// any state. Bans end with the run.
void NetServer::Stop() {
    for (int i = 0; i < kMaxSlots; ++i) {
        Slot& slot = slots[i];
        if (!slot.used) continue;
        const bool wasConnected = slot.connected;
        slot.used = false;
        slot.connected = false;
        slot.connection.Stop();
        if (wasConnected && onClientDisconnected) onClientDisconnected(i, "server stopped");
    }
    bans.clear();
    socket.Close();
}

// Datagrams are taken until Recv returns a negative length; an empty one does not end the loop.
// Flushing afterwards lets what the callbacks queued go out without waiting for the next Poll.
void NetServer::Poll() {
    std::uint8_t buffer[kNetMaxDatagram];
    NetAddress from;
    int length = 0;
    while ((length = socket.Recv(from, buffer, sizeof buffer)) >= 0) ProcessDatagram(from, buffer, length);
    for (Slot& slot : slots) {
        if (slot.used && slot.connected) slot.connection.Flush(false);
    }
}

void NetServer::ProcessDatagram(const NetAddress& from, const std::uint8_t* bytes, int length) {
    if (bytes == nullptr || length < 0) return;
    // Control packets come first because they may arrive from an address without a seat, while
    // data counts from a connected slot alone. A control packet that fails to unpack is dropped,
    // not tried as data.
    if (NetControlPacket::IsControl(bytes, length)) {
        NetControlPacket packet;
        if (packet.Unpack(bytes, length)) ProcessControl(from, packet);
        return;
    }
    const int id = FindSlot(from);
    if (id >= 0 && slots[id].connected) ProcessData(id, bytes, length);
}

void NetServer::ProcessData(int slotId, const std::uint8_t* bytes, int length) {
    NetConnection& connection = slots[slotId].connection;
    if (connection.Feed(bytes, length) != 1) return;
    NetChunk chunk;
    // A callback may free this slot; Stop empties the queue, which ends the loop.
    while (connection.NextChunk(chunk)) {
        if (onClientChunk) onClientChunk(slotId, chunk);
    }
}

void NetServer::ProcessControl(const NetAddress& from, const NetControlPacket& packet) {
    const auto id = static_cast<NetControlId>(packet.id);
    if (id == NetControlId::Connect) {
        if (packet.payloadSize >= 4) HandleConnect(from, NetReadToken(packet.payload));
        return;
    }
    if (id == NetControlId::Response) {
        if (packet.payloadSize < 4) return;
        const std::uint32_t clientToken = NetReadToken(packet.payload);
        const int slotId = FindSlot(from);
        if (slotId >= 0) {
            // A seated address is judged by the tokens in its slot, not by the digest, so a
            // repeated RESPONSE is answered however old its window is.
            const Slot& slot = slots[slotId];
            if (packet.payloadSize < 8 || clientToken != slot.clientToken) return;
            // A lost ACCEPT: the repeated answer only repeats it. An answer to
            // another of our challenges (two requests either side of the turn
            // of the window) is pointed back at the seat's own token.
            const bool seatToken = NetReadToken(packet.payload + 4) == slot.serverToken;
            SendToken(from, seatToken ? NetControlId::Accept : NetControlId::Challenge, slot.serverToken);
            return;
        }
        const std::uint32_t serverToken = packet.payloadSize >= 8 ? NetReadToken(packet.payload + 4) : 0;
        if (packet.payloadSize < 8 || !AnswersChallenge(from, clientToken, serverToken)) {
            // A stale, forged or short answer takes nothing; a real client
            // whose challenge grew old gets a fresh one and answers again.
            HandleConnect(from, clientToken);
            return;
        }
        // This must come before SeatAnswered: a departed client's digest still checks out until
        // its windows pass, and a delayed copy of its RESPONSE would seat it again.
        if (RecentlyFreed(from, clientToken, serverToken, NetNowMs())) return;
        SeatAnswered(from, clientToken, serverToken);
        return;
    }
    if (id == NetControlId::Close) {
        const int slotId = FindSlot(from);
        if (slotId < 0) return;
        Slot& slot = slots[slotId];
        // Both tokens must match, so a CLOSE that carries another seat's tokens does not end this
        // one.
        if (packet.payloadSize < 8 || NetReadToken(packet.payload) != slot.clientToken ||
            NetReadToken(packet.payload + 4) != slot.serverToken)
            return;
        // Two tokens take 8 bytes, and a reason of up to 126 characters with its zero takes up to
        // 127 more, hence 135. "bye" makes 12. Any other size still frees the seat, under the
        // fallback reason.
        const bool sized = packet.payloadSize >= 10 && packet.payloadSize <= 135;
        const std::string reason =
            sized ? NetCleanReason(packet.payload + 8, packet.payloadSize - 8, "closed by client") : "closed by client";
        FreeSlot(slotId, reason);
    }
}

// Serves a CONNECT and also a RESPONSE whose digest does not check out. It changes no server
// state, so repeats cost a reply and nothing more.
void NetServer::HandleConnect(const NetAddress& from, std::uint32_t clientToken) {
    if (IsBanned(from, Now())) {
        SendClose(from, "banned");
        return;
    }
    const int existing = FindSlot(from);
    if (existing >= 0) {
        // The seated client starting over (its ACCEPT went astray, or it
        // took another challenge's token) is given the seat's token again;
        // a connected client ignores a challenge, so this costs it nothing.
        if (slots[existing].clientToken == clientToken)
            SendToken(from, NetControlId::Challenge, slots[existing].serverToken);
        return;
    }
    // No seat, no timer: the challenge is all that answers a CONNECT, and it
    // is no larger than the request, so a forged one can neither take a
    // friend's place nor be used to flood a third party.
    SendToken(from, NetControlId::Challenge, ChallengeFor(from, clientToken));
}

std::uint32_t NetServer::ChallengeFor(const NetAddress& from, std::uint32_t clientToken) const {
    return NetChallengeDigest(handshakeKey, from, clientToken, NetChallengeWindow(NetNowMs()));
}

bool NetServer::AnswersChallenge(const NetAddress& from, std::uint32_t clientToken, std::uint32_t serverToken) const {
    // Read once, so both comparisons use the same time. A challenge made at 9900 ms belongs to
    // window 1; an answer at 10100 ms is in window 2 and matches as window - 1, while from 15000
    // ms on, in window 3, it no longer does.
    const std::uint64_t window = NetChallengeWindow(NetNowMs());
    if (NetChallengeDigest(handshakeKey, from, clientToken, window) == serverToken) return true;
    // An answer to a challenge made just before the window turned.
    return window > 0 && NetChallengeDigest(handshakeKey, from, clientToken, window - 1) == serverToken;
}

void NetServer::SeatAnswered(const NetAddress& from, std::uint32_t clientToken, std::uint32_t serverToken) {
    const std::uint32_t now = Now();
    // Checked again because a ban may have been set after the CHALLENGE went out. The refusals
    // here return before a slot is touched.
    if (IsBanned(from, now)) {
        SendClose(from, "banned");
        return;
    }
    // The lowest free index is taken while fewer than maxClients slots are used, so ids stay below
    // maxClients. With 4 seats and slots 0, 1 and 3 used, the newcomer gets 2.
    const int slotId = UsedSlots() < maxClients ? FindFreeSlot() : -1;
    if (slotId < 0) {
        SendClose(from, "server full");
        return;
    }
    if (CountSlotsWithIp(from) >= maxClientsPerIp) {
        SendClose(from, "too many connections");
        return;
    }
    Slot& slot = slots[slotId];
    slot.used = true;
    slot.connected = true;
    // Set before the connection starts, since the slot's send callback reads this address.
    slot.address = from;
    slot.clientToken = clientToken;
    slot.serverToken = serverToken;
    slot.connection.Start(now, serverToken, clientToken);
    SendToken(from, NetControlId::Accept, serverToken);
    logger.Log("NetServer: client " + std::to_string(slotId) + " connected (" + NetAddressToString(from) + ")");
    // Runs after the ACCEPT, so chunks sent from the callback follow it, and as the last step,
    // since the callback may free the slot.
    if (onClientConnected) onClientConnected(slotId);
}

void NetServer::Update() {
    const std::uint32_t now = Now();
    // A ban is over once now reaches endMs, the same limit IsBanned uses, so removing it here
    // changes no answer.
    bans.erase(std::remove_if(bans.begin(), bans.end(),
                              [now](const Ban& b) { return static_cast<std::int32_t>(b.endMs - now) <= 0; }),
               bans.end());
    for (int i = 0; i < kMaxSlots; ++i) {
        Slot& slot = slots[i];
        if (!slot.used) continue;
        slot.connection.Update(now);
        if (slot.connection.state == NetConnectionState::Error) {
            // A copy, because FreeSlot stops the connection before it hands the reason to the
            // callback.
            const std::string error = slot.connection.errorText;
            logger.Log("NetServer: client " + std::to_string(i) + " lost (" + error + ")");
            FreeSlot(i, error);
        }
    }
}

// A vital chunk is flushed at once; a plain one stays queued for a later Flush, such as the one in
// Poll. True means queued, not delivered.
bool NetServer::Send(int clientId, const std::uint8_t* bytes, int size, bool vital) {
    if (!IsClientConnected(clientId)) return false;
    NetConnection& connection = slots[clientId].connection;
    const bool queued = connection.QueueChunk(vital, bytes, size);
    if (queued && vital) connection.Flush(false);
    return queued;
}

bool NetServer::Broadcast(const std::uint8_t* bytes, int size, bool vital) {
    bool any = false;
    // Send turns away slots without a connected client, so no check is needed here. True means at
    // least one client's queue took the message.
    for (int i = 0; i < kMaxSlots; ++i) {
        if (Send(i, bytes, size, vital)) any = true;
    }
    return any;
}

void NetServer::DisconnectClient(int clientId, const std::string& reason) {
    if (clientId < 0 || clientId >= kMaxSlots || !slots[clientId].used) return;
    // The size includes the zero that ends c_str. A long reason is cut in the datagram, but the
    // callback in FreeSlot gets it whole.
    SendControl(slots[clientId].address, NetControlId::Close, reinterpret_cast<const std::uint8_t*>(reason.c_str()),
                static_cast<int>(reason.size()) + 1);
    FreeSlot(clientId, reason);
}

// The address and both tokens stay in the slot: RecentlyFreed needs them, with freedMs, to
// recognise a late RESPONSE, and GetClientAddress can still answer inside onClientDisconnected.
// The flags are cleared before the callback, so it sees the client as gone.
void NetServer::FreeSlot(int slotId, const std::string& reason) {
    Slot& slot = slots[slotId];
    const bool wasConnected = slot.connected;
    slot.used = false;
    slot.connected = false;
    slot.freedMs = NetNowMs();
    slot.connection.Stop();
    if (wasConnected && onClientDisconnected) onClientDisconnected(slotId, reason);
}

int NetServer::GetClientCount() const {
    return static_cast<int>(std::count_if(std::begin(slots), std::end(slots),
                                          [](const Slot& s) { return s.used && s.connected; }));
}

int NetServer::GetConnectedClientIds(int* out, int capacity) const {
    if (out == nullptr || capacity <= 0) return 0;
    int n = 0;
    // Ids come out in ascending order. A result equal to capacity may mean that more clients are
    // connected than were written.
    for (int i = 0; i < kMaxSlots && n < capacity; ++i) {
        if (slots[i].used && slots[i].connected) out[n++] = i;
    }
    return n;
}

bool NetServer::IsClientConnected(int clientId) const {
    return clientId >= 0 && clientId < kMaxSlots && slots[clientId].used && slots[clientId].connected;
}

NetAddress NetServer::GetClientAddress(int clientId) const {
    if (clientId < 0 || clientId >= kMaxSlots) return NetAddress{};
    return slots[clientId].address;
}

int NetServer::PendingVital(int clientId) const {
    return IsClientConnected(clientId) ? slots[clientId].connection.PendingVital() : 0;
}

void NetServer::SetMaxClientsPerIp(int limit) {
    if (limit < 1) {
        logger.Err("NetServer::SetMaxClientsPerIp: limit " + std::to_string(limit) +
                   " is below 1; ignoring. The per-address cap is unchanged.");
        return;
    }
    // Applies to later handshakes; clients already seated above a lowered limit stay. A limit
    // above kMaxSlots is cut to it.
    maxClientsPerIp = std::min(limit, kMaxSlots);
}

// ip is in host byte order, as IsBanned compares it with NetIpToHost. A second ban replaces the
// end, so 10 s given after 600 s leaves 10 s. Seats the address already holds are left alone.
void NetServer::BanIp(std::uint32_t ip, std::uint32_t seconds) {
    const std::uint32_t end = Now() + seconds * 1000u;
    for (Ban& ban : bans) {
        if (ban.ip == ip) {
            ban.endMs = end;
            return;
        }
    }
    bans.push_back(Ban{ip, end});
    logger.Log("NetServer: banned ip " + std::to_string(ip) + " for " + std::to_string(seconds) + "s");
}

bool NetServer::SendControl(const NetAddress& address, NetControlId id, const std::uint8_t* payload, int size) {
    return NetSendControl(socket, address, id, payload, size);
}

int NetServer::FindSlot(const NetAddress& address) const {
    for (int i = 0; i < kMaxSlots; ++i) {
        // The used check matters because a freed slot keeps its last client's address.
        if (slots[i].used && slots[i].address == address) return i;
    }
    return -1;
}

int NetServer::FindFreeSlot() const {
    for (int i = 0; i < kMaxSlots; ++i) {
        if (!slots[i].used) return i;
    }
    return -1;
}

bool NetServer::RecentlyFreed(const NetAddress& address, std::uint32_t clientToken, std::uint32_t serverToken,
                              std::uint64_t now) const {
    // Two windows: as long as the answer itself would be taken.
    return std::any_of(std::begin(slots), std::end(slots), [&](const Slot& s) {
        // Both tokens must match as well as the address, so a client that comes back with a new
        // token is let in at once. The limit is 2 * 5000 ms: a copy 9999 ms after the slot was
        // freed is refused.
        return !s.used && s.address == address && s.clientToken == clientToken &&
               s.serverToken == serverToken && now - s.freedMs < 2 * kNetChallengeWindowMs;
    });
}

int NetServer::CountSlotsWithIp(const NetAddress& address) const {
    // Compares ip without the port, so clients that share one public address share the cap.
    return static_cast<int>(std::count_if(std::begin(slots), std::end(slots),
                                          [&](const Slot& s) { return s.used && s.address.ip == address.ip; }));
}

int NetServer::UsedSlots() const {
    return static_cast<int>(std::count_if(std::begin(slots), std::end(slots), [](const Slot& s) { return s.used; }));
}

bool NetServer::IsBanned(const NetAddress& address, std::uint32_t now) const {
    const std::uint32_t ip = NetIpToHost(address);
    return std::any_of(bans.begin(), bans.end(), [&](const Ban& b) {
        return b.ip == ip && static_cast<std::int32_t>(b.endMs - now) > 0;
    });
}

void NetServer::SendClose(const NetAddress& to, const char* reason) {
    // Needs no seat, so it can turn away strangers. The zero byte is sent too: "banned" makes a
    // payload of 7 bytes.
    SendControl(to, NetControlId::Close, reinterpret_cast<const std::uint8_t*>(reason),
                static_cast<int>(std::strlen(reason)) + 1);
}

void NetServer::SendToken(const NetAddress& to, NetControlId id, std::uint32_t token) {
    std::uint8_t payload[4];
    NetWriteToken(payload, token);
    SendControl(to, id, payload, 4);
}

}  // namespace norvik
