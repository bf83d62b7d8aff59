// Fuzzes the control datagram reader: whatever unpacks must pack back to the
// same bytes, and a reason taken from its payload must come out as short
// printable text.
#include <cstdint>
#include <cstring>
#include <string>

#include "net/netPacket.h"
#include "netFuzzRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static norvik::NetControlPacket* packet = new norvik::NetControlPacket;
    const int length = size > 4096 ? 4096 : static_cast<int>(size);
    const bool control = norvik::NetControlPacket::IsControl(data, length);
    if (!packet->Unpack(data, length)) {
        netfuzz::Check(!control || length > norvik::kNetMaxControlDatagram);
        return 0;
    }
    netfuzz::Check(control && packet->payloadSize == length - 2 && packet->payloadSize <= norvik::kNetMaxPayload);
    std::uint8_t out[norvik::kNetMaxControlDatagram];
    int written = 0;
    netfuzz::Check(packet->Pack(out, sizeof out, written));
    netfuzz::Check(written == length && std::memcmp(out, data, static_cast<std::size_t>(length)) == 0);
    const std::string reason = norvik::NetCleanReason(packet->payload, packet->payloadSize, "closed");
    netfuzz::Check(!reason.empty() && reason.size() <= 126);
    for (const char c : reason) netfuzz::Check(c >= 32 && c <= 126);
    return 0;
}
