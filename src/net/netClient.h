// The connecting end of the transport: one socket on a port the system
// picks, the client half of the token handshake, and one reliable
// connection to the server. Only datagrams from exactly the server's address
// and port are read. Pumped once a frame by Poll and Update; every callback
// runs inside those calls (or Connect, Disconnect and the destructor).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/logger.h"
#include "net/netConnection.h"
#include "net/netSnapshot.h"
#include "net/netSocket.h"

namespace norvik {

enum class ClientHandshakeState { Idle = 0, Connecting = 1, Answering = 2 };

class NetClient {
public:
    static constexpr std::uint32_t kHandshakeResendMs = 500;
    static constexpr std::uint32_t kConnectTimeoutMs = 10000;
    // How many times Disconnect sends its CLOSE.
    static constexpr int kCloseCopies = 3;

    NetClient();
    ~NetClient();
    NetClient(const NetClient&) = delete;
    NetClient& operator=(const NetClient&) = delete;

    // Ends any attempt, resolves host and port (host order), opens a socket
    // and sends CONNECT; the handshake completes in Poll. False, with an
    // error line, when the host does not resolve or the socket does not open.
    bool Connect(const std::string& host, std::uint16_t port);
    // Sends CLOSE with the reason (in a few copies, as no copy is ever sent
    // again) when connected or handshaking, then fails with it.
    void Disconnect(const std::string& reason);
    // Reads every waiting datagram from the server, then flushes.
    void Poll();
    // The connection's timers, or the handshake's resends and time-out.
    void Update();
    // One datagram from the server address, as Poll hands it on.
    void ProcessDatagram(const std::uint8_t* bytes, int length);

    // False unless connected; a vital chunk goes out at once.
    bool Send(const std::uint8_t* bytes, int size, bool vital);
    bool SendControl(NetControlId id, const std::uint8_t* payload, int size);

    bool IsConnected() const { return connected; }
    bool IsHandshaking() const { return handshake != ClientHandshakeState::Idle && !connected; }
    // Unacknowledged vital chunks; 0 when not connected.
    int PendingVital() const { return connected ? connection.PendingVital() : 0; }

    void ProcessControl(const NetControlPacket& packet);
    void ProcessData(const std::uint8_t* bytes, int length);
    // Stops everything; reports the reason ("closed" when empty) once per attempt.
    void Fail(const std::string& reason);

    std::function<void()> onConnected;
    std::function<void(const std::string& reason)> onDisconnected;
    std::function<void(const NetChunk& chunk)> onChunk;

    NetSocket socket;
    NetConnection connection;
    NetSnapshotCache snapshots;
    NetAddress serverAddress;
    std::uint32_t clientToken = 0;
    std::uint32_t serverToken = 0;
    ClientHandshakeState handshake = ClientHandshakeState::Idle;
    std::uint32_t connectStartMs = 0;
    std::uint32_t lastHandshakeSendMs = 0;
    bool connected = false;
    bool disconnectReported = false;
    // The attempt ended with the server's own CLOSE, not a time-out of ours.
    bool closedByServer = false;
    Logger logger;

private:
    void SendHandshake();
};

// What a screen that joins a host says when the attempt ends before it was
// let in: the host's own CLOSE is its refusal, with the host's reason; a
// handshake that nobody answered found no host to refuse it; a link that
// failed after the handshake lost the host.
std::string NetJoinEndLine(const std::string& reason, bool closedByServer, bool handshakeDone);

}  // namespace norvik
