// A first-in first-out queue of vital messages for one peer, for bursts
// larger than a connection's resend ring holds at once (the events of a
// match's end, the picks of a draft). Drain sends from the front while the
// connection has fewer than 64 unacknowledged vital chunks and room for the
// next copy, so a burst never fails the connection for want of buffer.
#pragma once

#include <cstdint>
#include <vector>

namespace norvik {

class NetClient;
class NetConnection;
class NetServer;

class NetOutbox {
public:
    // A connection holds at most this many of the outbox's chunks unacknowledged.
    static constexpr int kMaxInFlight = 64;

    // Appends one message; false for more than 1200 bytes, a negative size
    // or null bytes.
    bool Push(const std::uint8_t* bytes, int size);
    // Sends from the front as vital chunks while the connection has room;
    // the number sent. Nothing is sent while the peer is not connected.
    int Drain(NetClient& client);
    int Drain(NetServer& server, int clientId);

    // Whether connection takes one more vital message of size bytes now:
    // fewer than kMaxInFlight unacknowledged and room for its copy.
    static bool HasRoom(const NetConnection& connection, int size);

    // Messages not yet sent.
    int Size() const { return static_cast<int>(sizes_.size() - head_); }
    void Clear();

private:
    template <typename SendOne, typename Room>
    int DrainWith(SendOne&& send, Room&& room);
    void Compact();

    std::vector<std::uint8_t> bytes_;  // every queued message, back to back
    std::vector<int> sizes_;
    std::size_t head_ = 0;             // the first message not yet sent
    std::size_t headByte_ = 0;         // where it starts in bytes_
};

}  // namespace norvik
