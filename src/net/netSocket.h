// The lowest layer of the transport: an IPv4 UDP socket that never blocks,
// the millisecond clock every network timer reads, and the transport's own
// random source. Everything is polled from the main thread.
#pragma once

#include <cstdint>
#include <string>

#include "engine/logger.h"
#include "net/hostAddress.h"

namespace norvik {

// Why a socket could not be opened; picks the message of NetSocketOpenFailureMessage.
enum class NetSocketOpenFailure {
    NoFailure = 0,
    StackInitFailed = 1,  // the networking stack could not be started
    CreateFailed = 2,     // no datagram socket, or it could not be made non-blocking
    BindFailed = 3,       // the port could not be bound
};

// The error line for a failure opening port (host order; 0 = chosen by the system).
std::string NetSocketOpenFailureMessage(NetSocketOpenFailure failure, std::uint16_t port);
// NoFailure when the socket was created and made non-blocking, else CreateFailed.
NetSocketOpenFailure NetClassifySocketSetup(bool created, bool nonBlocking);
// A numeric result of another platform's socket library as text; empty for 0.
std::string NetResultText(std::uint32_t code);

// Starts the networking stack once per process and answers the same every
// later call. POSIX sockets need no start, so this is always true here.
bool NetSocketsInit();

// Milliseconds of the active clock (whole, truncated). Timers keep the low 32
// bits and compare unsigned differences, so the wrap is harmless.
std::uint64_t NetNowMs();

// 32 random bits from a process-wide xorshift64 generator, seeded from the
// system's entropy on first use and again in a forked child.
std::uint32_t NetRandom32();

class NetSocket {
public:
    // Datagrams are read into buffers of this size; a longer one is cut.
    static constexpr int kMaxDatagram = 1400;

    NetSocket() = default;
    ~NetSocket();
    NetSocket(const NetSocket&) = delete;
    NetSocket& operator=(const NetSocket&) = delete;

    // Opens a fresh non-blocking socket bound to port (host order) on every
    // interface; 0 lets the system choose. Closes an open one first. On
    // failure logs one error line and stays closed.
    bool Open(std::uint16_t port);
    void Close();
    bool IsOpen() const { return handle_ >= 0; }

    // One datagram; true only when the system took all length bytes. False
    // without sending when closed, bytes is null or length is negative.
    bool Send(const NetAddress& address, const std::uint8_t* bytes, int length);
    // The next waiting datagram: its length (capacity when it was longer than
    // the buffer) with its sender in from, or -1 when closed, buffer is null,
    // capacity is 0 or less, or nothing is waiting.
    int Recv(NetAddress& from, std::uint8_t* buffer, int capacity);
    // The host-order port bound to; 0 when closed or unknown.
    std::uint16_t GetBoundPort() const;

private:
    int handle_ = -1;
    Logger logger_;
};

}  // namespace norvik
