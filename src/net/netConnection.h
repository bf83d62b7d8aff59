// The reliable layer between two peers past the handshake. Chunks of up to
// 1200 bytes are either vital (delivered once and in order, resent until
// acknowledged) or not (sent once). Vital chunks carry 10-bit sequence
// numbers; a copy of each waits in a bounded ring until the peer's ack
// passes it. Everything lives in fixed arrays: no allocation per datagram.
// The connection owns no socket: its owner installs sendDatagram, feeds it
// every data datagram from the peer, drains NextChunk after each, calls
// Update once a frame and Flush after each drain of the socket.
#pragma once

#include <cstdint>
#include <functional>

#include "net/netPacket.h"

namespace norvik {

enum class NetConnectionState { Offline = 0, Online = 1, Error = 2 };

class NetConnection {
public:
    static constexpr int kVitalBufferSize = 16384;
    static constexpr int kResendEntries = 96;
    static constexpr int kMaxReceived = 256;
    static constexpr int kErrorTextSize = 64;

    // Timers, in milliseconds; every comparison is "more than".
    static constexpr std::uint32_t kVitalGiveUpMs = 10000;  // oldest unacknowledged vital chunk
    static constexpr std::uint32_t kResendAfterMs = 1000;   // the oldest is sent again
    static constexpr std::uint32_t kFlushAfterMs = 500;     // queued chunks go out
    static constexpr std::uint32_t kSilenceMs = 10000;      // nothing from the peer
    static constexpr std::uint32_t kKeepAliveMs = 1000;     // an empty datagram carries the ack

    struct ResendEntry {
        int seq = 0;
        int size = 0;
        int offset = 0;                 // where the copy lies in vitalBuffer
        std::uint32_t firstSendMs = 0;  // when it was first queued
        std::uint32_t lastSendMs = 0;   // when it was last queued for (re)transmission
    };

    using SendFunction = std::function<bool(const std::uint8_t* bytes, int length)>;

    // s is ref or one of the 512 numbers before it, modulo 1024.
    static bool IsSeqInBackroom(int s, int ref);
    // The peer does not acknowledge a number this side has not sent.
    bool AckInRange(int a) const;

    // Online, sequence and ack 0, every queue empty, all times nowMs.
    void Start(std::uint32_t nowMs, std::uint32_t tokenIn, std::uint32_t tokenOut);
    // Offline; the construct, the resend request, the ring and the receive queue emptied.
    void Stop();
    // Fails the connection, keeping the first 63 characters of text.
    void SetError(const char* text);

    // False unless online and 0 <= size <= 1200. A vital chunk that finds no
    // room in the ring or the copy buffer fails the connection.
    bool QueueChunk(bool vital, const std::uint8_t* bytes, int size);
    // Sends the datagram under construction; force sends even an empty one.
    void Flush(bool force);
    // -1 rejected, 0 accepted without chunks, 1 accepted with chunks for NextChunk.
    int Feed(const std::uint8_t* bytes, int length);
    // The next chunk of the last datagram fed; false when all were handed out.
    bool NextChunk(NetChunk& out);
    // Runs the timers.
    void Update(std::uint32_t nowMs);

    // Unacknowledged vital chunks.
    int PendingVital() const { return resendCount; }
    // Whether a vital chunk of size bytes would find room now.
    bool CanBufferVital(int size) const;

    bool BufferVital(int seq, const std::uint8_t* bytes, int size);
    bool AppendToConstruct(int flags, int seq, const std::uint8_t* bytes, int size);
    void Retransmit(ResendEntry& entry);
    void ResendAll();
    void AckChunks(int ack);

    std::uint8_t vitalBuffer[kVitalBufferSize] = {};
    int vitalBufferPos = 0;
    ResendEntry resendRing[kResendEntries] = {};
    int resendFirst = 0;
    int resendNext = 0;
    int resendCount = 0;
    std::uint8_t construct[kNetMaxPayload] = {};
    int constructSize = 0;
    int constructChunks = 0;
    bool requestResend = false;
    std::uint8_t recvData[kNetMaxPayload] = {};
    int recvOffsets[kMaxReceived] = {};
    int recvSizes[kMaxReceived] = {};
    std::uint8_t recvVital[kMaxReceived] = {};
    int recvCount = 0;
    int recvRead = 0;
    int recvBytes = 0;
    NetConnectionState state = NetConnectionState::Offline;
    std::uint32_t tokenIn = 0;   // this side's token: every incoming data header carries it
    std::uint32_t tokenOut = 0;  // the peer's token, written into every outgoing header
    int seq = 0;                 // the last vital chunk queued
    int ack = 0;                 // the last vital chunk received in order
    std::uint32_t lastSendMs = 0;
    std::uint32_t lastRecvMs = 0;
    std::uint32_t nowMs = 0;
    char errorText[kErrorTextSize] = {};
    SendFunction sendDatagram;

private:
    // Where a vital copy of size bytes would go, or -1 when it would overlap a pending one.
    int VitalRoom(int size) const;
    void ClearReceived();
};

}  // namespace norvik
