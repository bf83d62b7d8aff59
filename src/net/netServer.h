// The listening end of the transport: one UDP port, up to 16 clients, each
// in a slot with its own reliable connection. A client earns its slot with
// the token handshake (CONNECT, CHALLENGE, RESPONSE, ACCEPT), which proves it
// receives at the address it claims; every later data datagram carries the
// server's token for that slot. Pumped once a frame by Poll and Update;
// every callback runs inside those calls, on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/logger.h"
#include "net/netConnection.h"
#include "net/netSocket.h"

namespace norvik {

enum class SlotHandshakeState { Free = 0, Challenged = 1, Accepted = 2 };

class NetServer {
public:
    static constexpr int kMaxSlots = 16;
    static constexpr int kDefaultMaxClientsPerIp = 4;
    static constexpr std::uint32_t kHandshakeResendMs = 500;
    static constexpr std::uint32_t kHandshakeTimeoutMs = 10000;

    struct Slot {
        bool used = false;       // reserved: handshaking or connected
        bool connected = false;  // the handshake is complete
        NetAddress address;
        std::uint32_t clientToken = 0;
        std::uint32_t serverToken = 0;
        SlotHandshakeState handshake = SlotHandshakeState::Free;
        std::uint32_t handshakeStartMs = 0;  // the CONNECT that reserved or refreshed it; again at acceptance
        std::uint32_t lastHandshakeSendMs = 0;
        NetConnection connection;
    };

    struct Ban {
        std::uint32_t ip = 0;     // host order
        std::uint32_t endMs = 0;
    };

    NetServer();
    ~NetServer();
    NetServer(const NetServer&) = delete;
    NetServer& operator=(const NetServer&) = delete;

    // Stops any session, then listens on port (host order) with maxClients
    // seats (1..16). False, with an error line, when out of range or the
    // socket does not open.
    bool Start(std::uint16_t port, int maxClients);
    // Reports every connected client "server stopped", frees every slot,
    // clears the bans and closes the socket. Sends nothing.
    void Stop();
    // Reads every waiting datagram, then flushes every connected slot.
    void Poll();
    // Bans, connection timers and handshake timers.
    void Update();
    // One received datagram, as Poll hands it on.
    void ProcessDatagram(const NetAddress& from, const std::uint8_t* bytes, int length);

    // False unless clientId is a connected slot; a vital chunk goes out at once.
    bool Send(int clientId, const std::uint8_t* bytes, int size, bool vital);
    // Every connected slot; true when at least one took the chunk.
    bool Broadcast(const std::uint8_t* bytes, int size, bool vital);
    // Sends CLOSE with the reason, then frees the slot.
    void DisconnectClient(int clientId, const std::string& reason);

    int GetClientCount() const;
    // Connected ids in ascending order, at most capacity; how many were written.
    int GetConnectedClientIds(int* out, int capacity) const;
    bool IsClientConnected(int clientId) const;
    // The slot's last address; the zero address for an id outside 0..15.
    NetAddress GetClientAddress(int clientId) const;
    // Unacknowledged vital chunks of a connected slot; 0 otherwise.
    int PendingVital(int clientId) const;

    // How many slots one IPv4 address may hold, 1..16 (4 until set); kept across Stop and Start.
    void SetMaxClientsPerIp(int limit);
    int GetMaxClientsPerIp() const { return maxClientsPerIp; }
    // Refuses the address (host order) for seconds. Nothing in the transport
    // bans by itself: a handshake that times out only frees its seat.
    void BanIp(std::uint32_t ip, std::uint32_t seconds);
    bool SendControl(const NetAddress& address, NetControlId id, const std::uint8_t* payload, int size);

    void HandleConnect(const NetAddress& from, std::uint32_t clientToken);
    void ProcessControl(const NetAddress& from, const NetControlPacket& packet);
    void ProcessData(int slotId, const std::uint8_t* bytes, int length);
    void FreeSlot(int slotId, const std::string& reason);

    std::function<void(int clientId)> onClientConnected;
    std::function<void(int clientId, const std::string& reason)> onClientDisconnected;
    std::function<void(int clientId, const NetChunk& chunk)> onClientChunk;

    NetSocket socket;
    Slot slots[kMaxSlots];
    int maxClients = 8;
    int maxClientsPerIp = kDefaultMaxClientsPerIp;
    std::vector<Ban> bans;
    Logger logger;

private:
    int FindSlot(const NetAddress& address) const;
    int FindFreeSlot() const;
    int CountSlotsWithIp(const NetAddress& address) const;
    // The used, unconnected, challenged slot of this IPv4 whose handshake began first; -1 when none.
    int OldestUnansweredSlotWithIp(const NetAddress& address) const;
    int UsedSlots() const;
    bool IsBanned(const NetAddress& address, std::uint32_t now) const;
    void SendClose(const NetAddress& to, const char* reason);
    void SendToken(const NetAddress& to, NetControlId id, std::uint32_t token);
    void ResetSlots();
};

}  // namespace norvik
