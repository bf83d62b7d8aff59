// Every byte the transport puts on the wire below the application's own
// messages: the two kinds of datagram, their headers and the limits that
// hold them together. Header fields are big-endian.
//
// Data datagram (at most 1400 bytes):
//
//   byte 0          1          2          3..6
//   +-----------+----------+----------+------------------+--------------------+
//   |flags | ack|   ack    |  chunk   |  token (BE u32)  | chunks ...         |
//   | 7..2 |9..8|   7..0   |  count   |  the receiver's  | up to 1393 bytes   |
//   +-----------+----------+----------+------------------+--------------------+
//   flags bit 0: requestResend (the sender saw a gap; resend every pending vital chunk)
//
// Chunk header, 2 bytes (3 when vital), the chunk's bytes right after it:
//
//   byte 0                     byte 1                  byte 2 (vital only)
//   +---+---+-------------+   +---------+-----------+  +-----------------+
//   | R | V | size 11..6  |   | seq 9..8| size 5..0 |  |    seq 7..0     |
//   +---+---+-------------+   +---------+-----------+  +-----------------+
//   R: resend (a retransmission)  V: vital (sequenced, resent until acknowledged)
//
// Control datagram (2 to 1395 bytes): 0xCF, the control id, then a payload
// of up to 1393 bytes. A data datagram's first byte is at most 0x07, so it
// never reads as one.
//
//   id  name       sent by  payload
//   1   CONNECT    client   client token
//   2   CHALLENGE  server   server token: the keyed digest of the client's
//                           address, its token and the time (6 bytes in all,
//                           as the CONNECT it answers)
//   3   RESPONSE   client   client token, server token
//   4   ACCEPT     server   server token
//   5   CLOSE      client   client token, server token, reason, zero byte
//   5   CLOSE      server   reason, zero byte
//
// Tokens are 4 bytes big-endian; the same 4 bytes stand in the token field of
// every data datagram addressed to the side that drew the token. The server
// draws no token of its own: the challenge digest the client echoes in its
// RESPONSE becomes the server token of the seat it earns.
#pragma once

#include <cstdint>
#include <string>

#include "net/hostAddress.h"

namespace norvik {

class NetSocket;

inline constexpr int kNetMaxDatagram = 1400;
inline constexpr int kNetPacketHeaderSize = 7;
inline constexpr int kNetMaxPayload = kNetMaxDatagram - kNetPacketHeaderSize;  // 1393
inline constexpr int kNetMaxChunk = 1200;            // what the application may queue at once
inline constexpr int kNetMaxChunkHeaderSize = 4095;  // the 12-bit size field
inline constexpr int kNetMaxChunksPerDatagram = 255;
inline constexpr int kNetMaxControlDatagram = 2 + kNetMaxPayload;  // 1395
inline constexpr int kNetSeqCount = 1024;                          // 10-bit sequence numbers
inline constexpr std::uint8_t kNetControlMarker = 0xCF;

inline constexpr int kNetPacketRequestResend = 1;
inline constexpr int kNetChunkVital = 1;
inline constexpr int kNetChunkResend = 2;

// Writes the 7 bytes as given (flags shifted left by 2, ack's high bits below
// them, the count's low 8 bits); checks nothing.
void NetPacketHeaderPack(std::uint8_t* out, int flags, int ack, int chunkCount, std::uint32_t token);
// False for fewer than 7 bytes.
bool NetPacketHeaderUnpack(const std::uint8_t* in, int length, int& flags, int& ack, int& chunkCount,
                           std::uint32_t& token);

struct NetChunkHeader {
    int size = 0;   // 0..4095
    int seq = 0;    // 0..1023; 0 and not written for a non-vital chunk
    int flags = 0;  // kNetChunkVital, kNetChunkResend

    int Length() const { return (flags & kNetChunkVital) != 0 ? 3 : 2; }
    // Writes 2 or 3 bytes; false (nothing written) for a size outside 0..4095
    // or a flag other than vital and resend.
    bool Pack(std::uint8_t* out) const;
    // False for fewer than 2 bytes, or 3 when vital.
    bool Unpack(const std::uint8_t* in, int available, int& headerLength);
};

enum class NetControlId : std::uint8_t {
    Connect = 1,
    Challenge = 2,
    Response = 3,
    Accept = 4,
    Close = 5,
};

struct NetControlPacket {
    int id = 0;
    std::uint8_t payload[kNetMaxPayload] = {};
    int payloadSize = 0;

    // False when payload size + 2 passes capacity.
    bool Pack(std::uint8_t* out, int capacity, int& length) const;
    static bool IsControl(const std::uint8_t* bytes, int length);
    // False for fewer than 2 bytes, another first byte than 0xCF, or more than 1395 bytes.
    bool Unpack(const std::uint8_t* bytes, int length);
};

// One control datagram through socket; the payload is cut to 1393 bytes, a
// null payload with a positive size sends zeros. False for a negative size.
bool NetSendControl(NetSocket& socket, const NetAddress& address, NetControlId id, const std::uint8_t* payload,
                    int size);

// One received chunk as the callbacks get it.
struct NetChunk {
    const std::uint8_t* data = nullptr;  // inside the connection's buffer, valid until the next datagram is fed
    int size = 0;                        // 0..1393
    std::uint8_t vital = 0;              // 1 for a vital chunk
};

// Tokens on the wire.
void NetWriteToken(std::uint8_t* out, std::uint32_t token);
std::uint32_t NetReadToken(const std::uint8_t* in);

// A reason text from a peer as it may be logged and shown: the bytes up to
// the first zero within size, printable ASCII only, at most 126 of them;
// fallback when nothing is left.
std::string NetCleanReason(const std::uint8_t* bytes, int size, const char* fallback);

}  // namespace norvik
