// Fuzzes the data datagram reader: a started connection is fed several
// datagrams in a row, with time passing and vital chunks of its own queued
// between them. Nothing may crash, a datagram sent may not pass 1400 bytes,
// and what is delivered must lie inside the datagram's payload.
//
// Record control byte: bits 0-3 advance the clock by that many 250 ms steps;
// bit 4 writes the connection's own token into the header; bit 5 queues a
// vital chunk and bit 6 a non-vital one before the datagram is fed.
#include <cstdint>
#include <cstring>

#include "net/netConnection.h"
#include "netFuzzRecords.h"

namespace {

constexpr std::uint32_t kTokenIn = 0x01020304u;
constexpr std::uint32_t kTokenOut = 0x0A0B0C0Du;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static norvik::NetConnection* connection = new norvik::NetConnection;
    static std::uint8_t datagram[2048];
    connection->Start(0, kTokenIn, kTokenOut);
    connection->sendDatagram = [](const std::uint8_t* bytes, int length) {
        netfuzz::Check(bytes != nullptr && length >= norvik::kNetPacketHeaderSize && length <= norvik::kNetMaxDatagram);
        return true;
    };
    std::uint32_t now = 0;
    netfuzz::Records records(data, size);
    netfuzz::Record r;
    while (records.Next(r)) {
        now += (r.control & 0x0F) * 250u;
        connection->Update(now);
        if (connection->state != norvik::NetConnectionState::Online) connection->Start(now, kTokenIn, kTokenOut);
        const std::uint8_t filler[64] = {};
        if (r.control & 0x20) connection->QueueChunk(true, filler, r.length % 64);
        if (r.control & 0x40) connection->QueueChunk(false, filler, r.length % 64);
        const int length = r.length > static_cast<int>(sizeof datagram) ? static_cast<int>(sizeof datagram) : r.length;
        std::memcpy(datagram, r.bytes, static_cast<std::size_t>(length));
        if ((r.control & 0x10) && length >= 7) norvik::NetWriteToken(datagram + 3, kTokenIn);
        const int result = connection->Feed(datagram, length);
        netfuzz::Check(result >= -1 && result <= 1);
        if (result == 1) {
            int total = 0;
            norvik::NetChunk chunk;
            while (connection->NextChunk(chunk)) {
                netfuzz::Check(chunk.size >= 0 && chunk.data >= connection->recvData &&
                               chunk.data + chunk.size <= connection->recvData + norvik::kNetMaxPayload);
                total += chunk.size;
            }
            netfuzz::Check(total <= length - norvik::kNetPacketHeaderSize);
        }
        netfuzz::Check(connection->PendingVital() >= 0 &&
                       connection->PendingVital() <= norvik::NetConnection::kResendEntries);
        netfuzz::Check(connection->ack >= 0 && connection->ack < norvik::kNetSeqCount);
        connection->Flush(false);
    }
    connection->Flush(true);
    return 0;
}
