// The listening end of the transport: one UDP port, up to 16 clients, each
// in a slot with its own reliable connection. A client earns its slot with
// the token handshake (CONNECT, CHALLENGE, RESPONSE, ACCEPT), which proves it
// receives at the address it claims; every later data datagram carries the
// server's token for that slot. The handshake holds nothing until it is
// answered: the CHALLENGE carries a keyed digest the RESPONSE must bring
// back, and only then are the seat count, the per-address cap and bans
// weighed and a slot taken. Pumped once a frame by Poll and Update; every
// callback runs inside those calls, on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/logger.h"
#include "net/netConnection.h"
#include "net/netHandshakeDigest.h"
#include "net/netSocket.h"

namespace norvik {

class NetServer {
public:
    static constexpr int kMaxSlots = 16;
    static constexpr int kDefaultMaxClientsPerIp = 4;

    // A slot is taken by an answered handshake only, so used and connected
    // go together; a freed slot keeps its address and tokens, so a late copy
    // of the answer that seated it cannot seat it again.
    struct Slot {
        bool used = false;
        bool connected = false;
        NetAddress address;
        std::uint32_t clientToken = 0;
        std::uint32_t serverToken = 0;  // the challenge digest the client answered with
        std::uint64_t freedMs = 0;      // when it was last freed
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
    // Bans and connection timers.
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

    // How many slots one IPv4 address may hold, 1..16 (4 until set); kept
    // across Stop and Start. Weighed when a handshake is answered.
    void SetMaxClientsPerIp(int limit);
    int GetMaxClientsPerIp() const { return maxClientsPerIp; }
    // Refuses the address (host order) for seconds. Nothing in the transport
    // bans by itself: an unanswered CONNECT may carry a forged address.
    void BanIp(std::uint32_t ip, std::uint32_t seconds);
    bool SendControl(const NetAddress& address, NetControlId id, const std::uint8_t* payload, int size);

    // Challenges the sender unless it is banned; keeps nothing. A seated
    // sender with its seat's client token is challenged with the seat's token.
    void HandleConnect(const NetAddress& from, std::uint32_t clientToken);
    // The token a CHALLENGE to from carries for clientToken now.
    std::uint32_t ChallengeFor(const NetAddress& from, std::uint32_t clientToken) const;
    // Whether serverToken is the challenge of this window or the one before.
    bool AnswersChallenge(const NetAddress& from, std::uint32_t clientToken, std::uint32_t serverToken) const;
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
    NetHandshakeKey handshakeKey;  // drawn anew at construction and at every Start
    int FindSlot(const NetAddress& address) const;
    int FindFreeSlot() const;
    int CountSlotsWithIp(const NetAddress& address) const;
    int UsedSlots() const;
    // A slot freed lately that these tokens from this address had seated.
    bool RecentlyFreed(const NetAddress& address, std::uint32_t clientToken, std::uint32_t serverToken,
                       std::uint64_t now) const;
    // A checked answer: refused with CLOSE (banned, full, capped) or seated.
    void SeatAnswered(const NetAddress& from, std::uint32_t clientToken, std::uint32_t serverToken);
    bool IsBanned(const NetAddress& address, std::uint32_t now) const;
    void SendClose(const NetAddress& to, const char* reason);
    void SendToken(const NetAddress& to, NetControlId id, std::uint32_t token);
    void ResetSlots();
};

}  // namespace norvik
