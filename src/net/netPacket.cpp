// Packing and unpacking of the datagram headers and control packets.
#include "net/netPacket.h"

#include <algorithm>
#include <cstring>

#include "net/netSocket.h"

namespace norvik {

void NetWriteToken(std::uint8_t* out, std::uint32_t token) {
    out[0] = static_cast<std::uint8_t>(token >> 24);
    out[1] = static_cast<std::uint8_t>(token >> 16);
    out[2] = static_cast<std::uint8_t>(token >> 8);
    out[3] = static_cast<std::uint8_t>(token);
}

std::uint32_t NetReadToken(const std::uint8_t* in) {
    // The casts matter: a first byte of 0x80 or more, promoted to int, would be shifted into the
    // sign bit.
    return (static_cast<std::uint32_t>(in[0]) << 24) | (static_cast<std::uint32_t>(in[1]) << 16) |
           (static_cast<std::uint32_t>(in[2]) << 8) | in[3];
}

void NetPacketHeaderPack(std::uint8_t* out, int flags, int ack, int chunkCount, std::uint32_t token) {
    // The first byte shares flags and the top two bits of ack. Flags 1 and ack 700 give 0x06 and
    // 0xBC, which NetPacketHeaderUnpack reads back as 6 >> 2 = 1 and 2 * 256 + 188 = 700.
    out[0] = static_cast<std::uint8_t>(((flags << 2) & 0xFC) | ((ack >> 8) & 0x03));
    out[1] = static_cast<std::uint8_t>(ack & 0xFF);
    out[2] = static_cast<std::uint8_t>(chunkCount & 0xFF);
    NetWriteToken(out + 3, token);
}

bool NetPacketHeaderUnpack(const std::uint8_t* in, int length, int& flags, int& ack, int& chunkCount,
                           std::uint32_t& token) {
    if (in == nullptr || length < kNetPacketHeaderSize) return false;
    flags = in[0] >> 2;
    ack = (in[0] & 0x03) * 256 + in[1];
    chunkCount = in[2];
    token = NetReadToken(in + 3);
    return true;
}

bool NetChunkHeader::Pack(std::uint8_t* out) const {
    if (size < 0 || size > kNetMaxChunkHeaderSize) return false;
    if ((flags & ~(kNetChunkVital | kNetChunkResend)) != 0) return false;
    const bool vital = (flags & kNetChunkVital) != 0;
    const int s = vital ? (seq & 0x3FF) : 0;
    // A vital chunk of size 1000 with seq 600 packs to 4F A8 58: 0x40 for vital plus 1000 >> 6 =
    // 15, then 600 >> 8 = 2 in the top two bits over 1000 & 63 = 40, then 600 & 255 = 88.
    out[0] = static_cast<std::uint8_t>(((flags & kNetChunkResend) ? 0x80 : 0) | (vital ? 0x40 : 0) |
                                       ((size >> 6) & 0x3F));
    out[1] = static_cast<std::uint8_t>(((s >> 8) << 6) | (size & 0x3F));
    if (vital) out[2] = static_cast<std::uint8_t>(s & 0xFF);
    return true;
}

// Reads the header alone and takes size as it stands; the caller must compare it with the bytes
// that follow headerLength. The vital bit is looked at first because it decides whether a third
// byte is needed.
bool NetChunkHeader::Unpack(const std::uint8_t* in, int available, int& headerLength) {
    if (in == nullptr || available < 2) return false;
    const bool vital = (in[0] & 0x40) != 0;
    if (vital && available < 3) return false;
    flags = ((in[0] & 0x80) ? kNetChunkResend : 0) | (vital ? kNetChunkVital : 0);
    size = ((in[0] & 0x3F) << 6) | (in[1] & 0x3F);
    seq = vital ? (((in[1] >> 6) & 0x03) << 8) | in[2] : 0;
    headerLength = vital ? 3 : 2;
    return true;
}

bool NetControlPacket::Pack(std::uint8_t* out, int capacity, int& length) const {
    if (out == nullptr || payloadSize < 0 || payloadSize > kNetMaxPayload || payloadSize + 2 > capacity) return false;
    out[0] = kNetControlMarker;
    out[1] = static_cast<std::uint8_t>(id & 0xFF);
    if (payloadSize > 0) std::memcpy(out + 2, payload, static_cast<std::size_t>(payloadSize));
    length = payloadSize + 2;
    return true;
}

bool NetControlPacket::IsControl(const std::uint8_t* bytes, int length) {
    return bytes != nullptr && length >= 2 && bytes[0] == kNetControlMarker;
}

// The upper limit of 1395 bytes is what keeps the copy inside payload. A rejected datagram leaves
// the fields unchanged, and payload bytes beyond payloadSize keep their former content.
bool NetControlPacket::Unpack(const std::uint8_t* bytes, int length) {
    if (!IsControl(bytes, length) || length > kNetMaxControlDatagram) return false;
    id = bytes[1];
    payloadSize = length - 2;
    if (payloadSize > 0) std::memcpy(payload, bytes + 2, static_cast<std::size_t>(payloadSize));
    return true;
}

bool NetSendControl(NetSocket& socket, const NetAddress& address, NetControlId id, const std::uint8_t* payload,
                    int size) {
    if (size < 0) return false;
    // The cut comes before the copy, so the datagram array holds even an overlong reason text.
    size = std::min(size, kNetMaxPayload);
    std::uint8_t datagram[kNetMaxControlDatagram];
    datagram[0] = kNetControlMarker;
    datagram[1] = static_cast<std::uint8_t>(id);
    if (size > 0) {
        if (payload != nullptr) {
            std::memcpy(datagram + 2, payload, static_cast<std::size_t>(size));
        } else {
            std::memset(datagram + 2, 0, static_cast<std::size_t>(size));
        }
    }
    return socket.Send(address, datagram, size + 2);
}

std::string NetCleanReason(const std::uint8_t* bytes, int size, const char* fallback) {
    constexpr std::size_t kMaxReason = 126;
    std::string reason;
    // Dropped characters do not count towards the limit: the bytes a, tab, b, 0, c give "ab".
    // Bytes of 128 and more are dropped too, so non-ASCII text loses those letters. fallback must
    // not be null, as it is made into a std::string.
    for (int i = 0; bytes != nullptr && i < size && bytes[i] != 0 && reason.size() < kMaxReason; ++i) {
        if (bytes[i] >= 32 && bytes[i] <= 126) reason.push_back(static_cast<char>(bytes[i]));
    }
    return reason.empty() ? std::string(fallback) : reason;
}

}  // namespace norvik
