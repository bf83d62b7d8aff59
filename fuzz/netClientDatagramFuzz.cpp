// Fuzzes the client's datagram entry: a client that has sent CONNECT (with
// no socket) reads datagrams from its server with time passing between them.
// No input may crash it or hand out a chunk outside its bounds, and it
// reports a disconnect at most once per attempt.
//
// Record control byte: bits 0-3 advance the clock by that many 700 ms steps;
// bit 4 writes the token the client expects (its own in a data header, the
// server's in an ACCEPT); bit 5 starts a fresh attempt when the client is idle.
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/clock.h"
#include "net/netClient.h"
#include "netFuzzRecords.h"
#include "quietStdout.h"

namespace {

int disconnects = 0;

void Arm(norvik::NetClient& client) {
    client.serverAddress = norvik::NetAddressFromParts(0x7F000001u, 28000);
    client.clientToken = 0x0A0B0C0Du;
    client.serverToken = 0;
    client.handshake = norvik::ClientHandshakeState::Connecting;
    client.connected = false;
    client.disconnectReported = false;
    client.connectStartMs = client.lastHandshakeSendMs = static_cast<std::uint32_t>(norvik::NetNowMs());
    disconnects = 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzzsupport::QuietStdout quiet;
    static norvik::ManualClock clock;
    static norvik::NetClient* client = [] {
        auto* c = new norvik::NetClient;
        c->connection.sendDatagram = [](const std::uint8_t*, int length) {
            netfuzz::Check(length >= norvik::kNetPacketHeaderSize && length <= norvik::kNetMaxDatagram);
            return true;
        };
        c->onChunk = [c](const norvik::NetChunk& chunk) {
            netfuzz::Check(chunk.size >= 0 && chunk.size <= norvik::kNetMaxPayload);
            const std::uint8_t echo[2] = {7, 7};
            c->Send(echo, 2, chunk.vital != 0);
        };
        c->onDisconnected = [](const std::string& reason) {
            netfuzz::Check(!reason.empty() && reason.size() <= 126);
            ++disconnects;
            netfuzz::Check(disconnects == 1);
        };
        return c;
    }();
    norvik::SetActiveClock(&clock);
    clock.nowMicros = 0;
    Arm(*client);
    static std::uint8_t datagram[2048];
    netfuzz::Records records(data, size);
    netfuzz::Record r;
    while (records.Next(r)) {
        clock.Advance(static_cast<std::uint64_t>(r.control & 0x0F) * 700000u);
        client->Update();
        if ((r.control & 0x20) && client->handshake == norvik::ClientHandshakeState::Idle) Arm(*client);
        const int length = r.length > static_cast<int>(sizeof datagram) ? static_cast<int>(sizeof datagram) : r.length;
        std::memcpy(datagram, r.bytes, static_cast<std::size_t>(length));
        if (r.control & 0x10) {
            if (norvik::NetControlPacket::IsControl(datagram, length)) {
                if (length >= 6) norvik::NetWriteToken(datagram + 2, client->serverToken);
            } else if (length >= 7) {
                norvik::NetWriteToken(datagram + 3, client->clientToken);
            }
        }
        client->ProcessDatagram(datagram, length);
    }
    client->Fail("");
    norvik::SetActiveClock(nullptr);
    return 0;
}
