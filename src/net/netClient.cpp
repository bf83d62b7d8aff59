// The client: connecting, the client half of the handshake and closing.
#include "net/netClient.h"

#include <algorithm>

#include "net/netNonce.h"

namespace norvik {

namespace {

// Drives one connection attempt at a time through Idle, Connecting and Answering, with connected
// marking the end of the handshake. Connect sends the first packet, a Challenge supplies the
// server's token, and an Accept that repeats this token starts the NetConnection. From then on,
// data datagrams go through the connection to onChunk, while control packets are still handled
// here. Time-outs, connection errors, the server's CLOSE and local disconnects all end in Fail,
// which resets the state and reports once.
std::uint32_t Now() { return static_cast<std::uint32_t>(NetNowMs()); }

// The longest reason a client's CLOSE carries, so tokens, reason and zero fit one chunk's size.
constexpr std::size_t kMaxCloseReason = 1191;

}  // namespace

NetClient::NetClient() {
    // The function holds this, which stays valid because the class cannot be copied. It reads
    // serverAddress at each send, so one installation serves every later Connect.
    connection.sendDatagram = [this](const std::uint8_t* bytes, int length) {
        return socket.Send(serverAddress, bytes, length);
    };
}

// An attempt still active here is reported as "closed", so whatever onDisconnected uses has to
// outlive the client.
NetClient::~NetClient() { Disconnect(""); }

bool NetClient::Connect(const std::string& host, std::uint16_t port) {
    // The old attempt ends before the new host is resolved, so a failed Connect leaves the client
    // idle rather than on its former server.
    Disconnect("");
    NetAddress resolved;
    if (!NetResolveAddress(host, port, resolved)) {
        logger.Err("NetClient: cannot resolve host '" + host + "'");
        return false;
    }
    if (!socket.Open(0)) {
        logger.Err("NetClient: failed to open socket");
        return false;
    }
    serverAddress = resolved;
    clientToken = NetNonce32();
    // Must be set before SendHandshake, which picks the packet from this state and sends nothing
    // while it is Idle.
    handshake = ClientHandshakeState::Connecting;
    connected = false;
    disconnectReported = false;
    closedByServer = false;
    connectStartMs = lastHandshakeSendMs = Now();
    SendHandshake();
    logger.Log("NetClient: connecting to " + NetAddressToString(serverAddress));
    return true;
}

void NetClient::Disconnect(const std::string& reason) {
    if (connected || handshake != ClientHandshakeState::Idle) {
        const std::string text = reason.substr(0, std::min(reason.size(), kMaxCloseReason));
        // Two 4-byte tokens, up to 1191 bytes of reason and the zero: 1200 bytes at most.
        std::uint8_t payload[8 + kMaxCloseReason + 1];
        NetWriteToken(payload, clientToken);
        NetWriteToken(payload + 4, serverToken);
        std::copy(text.begin(), text.end(), payload + 8);
        payload[8 + text.size()] = 0;
        // Nothing is resent once the socket is closed, so one lost datagram
        // would leave the server waiting out its time-out for a peer that
        // has gone; the server acts on the first copy and finds no seat for
        // the others.
        for (int copy = 0; copy < kCloseCopies; ++copy)
            SendControl(NetControlId::Close, payload, static_cast<int>(8 + text.size() + 1));
    }
    // Comes after the copies because it closes the socket they are sent through. On an idle client
    // it resets the state and reports nothing.
    Fail(reason);
}

void NetClient::Fail(const std::string& reason) {
    // Taken before the lines below clear both values; read later it would be false for every call
    // and nothing would be reported.
    const bool wasActive = connected || handshake != ClientHandshakeState::Idle;
    connection.Stop();
    connected = false;
    handshake = ClientHandshakeState::Idle;
    socket.Close();
    snapshots.Reset();
    if (!wasActive || disconnectReported) return;
    // The flag is set and the state is already Idle before the callback runs, so a callback may
    // call Disconnect without a second report, or Connect to begin a new attempt.
    disconnectReported = true;
    if (onDisconnected) onDisconnected(reason.empty() ? "closed" : reason);
}

void NetClient::Poll() {
    std::uint8_t buffer[kNetMaxDatagram];
    NetAddress from;
    int length = 0;
    // A length of 0 is still a datagram; only a negative result ends the loop.
    while ((length = socket.Recv(from, buffer, sizeof buffer)) >= 0) {
        if (from == serverAddress) ProcessDatagram(buffer, length);
    }
    // One flush after the whole drain lets queued chunks and a resend request from several
    // datagrams share a send.
    if (connected) connection.Flush(false);
}

void NetClient::ProcessDatagram(const std::uint8_t* bytes, int length) {
    if (bytes == nullptr || length < 0) return;
    if (NetControlPacket::IsControl(bytes, length)) {
        NetControlPacket packet;
        // A control packet that does not unpack is dropped here and never tried as data.
        if (packet.Unpack(bytes, length)) ProcessControl(packet);
        return;
    }
    if (connected) ProcessData(bytes, length);
}

void NetClient::ProcessData(const std::uint8_t* bytes, int length) {
    // Rejected datagrams (-1) and those without chunks (0) leave nothing new to hand out.
    if (connection.Feed(bytes, length) != 1) return;
    NetChunk chunk;
    // A callback that disconnects stops the connection, which empties the queue.
    while (connection.NextChunk(chunk)) {
        // The chunk points into the connection's receive buffer, which later datagrams overwrite,
        // so a callback that keeps the bytes has to copy them.
        if (onChunk) onChunk(chunk);
    }
}

void NetClient::ProcessControl(const NetControlPacket& packet) {
    const auto id = static_cast<NetControlId>(packet.id);
    if (id == NetControlId::Challenge) {
        // A repeated Challenge is allowed while Answering: its token replaces the stored one and
        // is answered again. Once connected it is ignored, so the token in use cannot change.
        if (packet.payloadSize < 4 || connected || handshake == ClientHandshakeState::Idle) return;
        serverToken = NetReadToken(packet.payload);
        handshake = ClientHandshakeState::Answering;
        lastHandshakeSendMs = Now();
        SendHandshake();
        return;
    }
    if (id == NetControlId::Accept) {
        // An Accept counts only after a Challenge, because before that there is no token of this
        // attempt to compare with.
        if (packet.payloadSize < 4 || connected || handshake != ClientHandshakeState::Answering) return;
        if (NetReadToken(packet.payload) != serverToken) {
            handshake = ClientHandshakeState::Connecting;
            SendHandshake();
            return;
        }
        // Set before onConnected runs, so the callback can already call Send.
        connected = true;
        // Incoming data must carry this client's token, and outgoing data carries the server's.
        connection.Start(Now(), clientToken, serverToken);
        logger.Log("NetClient: connected to " + NetAddressToString(serverAddress));
        if (onConnected) onConnected();
        return;
    }
    if (id == NetControlId::Close) {
        // The server's text is cleaned before it reaches the log and the lobby's refusal line.
        const std::string reason = NetCleanReason(packet.payload, packet.payloadSize, "closed by server");
        logger.Log("NetClient: closed (" + reason + ")");
        // Set before Fail, so onDisconnected can already tell the server's CLOSE from a local end.
        closedByServer = true;
        Fail(reason);
    }
}

void NetClient::Update() {
    const std::uint32_t now = Now();
    if (connected) {
        connection.Update(now);
        // Checked after each Update, so a failure from an earlier send in Poll or Send is also
        // picked up and reported here.
        if (connection.state == NetConnectionState::Error) {
            const std::string error = connection.errorText;
            logger.Err("NetClient: connection lost (" + error + ")");
            Fail(error);
        }
        return;
    }
    if (handshake == ClientHandshakeState::Idle) return;
    // connectStartMs does not move when a Challenge arrives, so the 10 seconds cover both
    // handshake steps together. The unsigned difference stays right when the clock wraps: from
    // 4294967290 to 10 is 16 ms.
    if (now - connectStartMs > kConnectTimeoutMs) {
        Fail("connection timed out");
        return;
    }
    if (now - lastHandshakeSendMs >= kHandshakeResendMs) {
        // Repeats whichever packet the current state calls for, so a lost CONNECT and a lost
        // RESPONSE are both covered.
        SendHandshake();
        lastHandshakeSendMs = now;
    }
}

bool NetClient::Send(const std::uint8_t* bytes, int size, bool vital) {
    if (!connected) return false;
    const bool queued = connection.QueueChunk(vital, bytes, size);
    // Chunks queued earlier share this datagram. A chunk that is not vital waits for the next
    // flush, at the latest when its datagram fills up or a timer runs out.
    if (queued && vital) connection.Flush(false);
    return queued;
}

bool NetClient::SendControl(NetControlId id, const std::uint8_t* payload, int size) {
    return NetSendControl(socket, serverAddress, id, payload, size);
}

void NetClient::SendHandshake() {
    std::uint8_t payload[8];
    NetWriteToken(payload, clientToken);
    if (handshake == ClientHandshakeState::Answering) {
        NetWriteToken(payload + 4, serverToken);
        SendControl(NetControlId::Response, payload, 8);
    } else if (handshake == ClientHandshakeState::Connecting) {
        SendControl(NetControlId::Connect, payload, 4);
    }
}

std::string NetJoinEndLine(const std::string& reason, bool closedByServer, bool handshakeDone) {
    // Tested first, so the server's CLOSE decides the line whatever handshakeDone says.
    if (closedByServer) return "HOST REFUSED: " + reason;
    if (!handshakeDone) return "NO HOST ANSWERED: " + reason;
    return "LOST THE HOST: " + reason;
}

}  // namespace norvik
