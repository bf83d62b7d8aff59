// Fuzzes the server's datagram entry with datagrams from four senders (two
// addresses, two ports each) and time passing between them, on a server
// without a socket. No input may crash it, deliver a chunk outside its
// bounds, or seat more clients than it has seats.
//
// Record control byte: bits 0-3 advance the clock by that many 700 ms steps
// (so challenges go stale and connections time out); bit 4 writes the token
// the server expects where it expects it: in a RESPONSE the challenge it
// would send the sender for the RESPONSE's client token, in a CLOSE or a
// data header the token of the sender's seat; bits 5-6 pick the sender;
// bit 7 has the server broadcast a vital chunk first.
#include <cstdint>
#include <cstring>

#include "engine/clock.h"
#include "net/netServer.h"
#include "netFuzzRecords.h"
#include "quietStdout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzzsupport::QuietStdout quiet;
    static norvik::ManualClock clock;
    static norvik::NetServer* server = [] {
        auto* s = new norvik::NetServer;
        for (auto& slot : s->slots) {
            slot.connection.sendDatagram = [](const std::uint8_t*, int length) {
                netfuzz::Check(length >= norvik::kNetPacketHeaderSize && length <= norvik::kNetMaxDatagram);
                return true;
            };
        }
        s->onClientChunk = [s](int id, const norvik::NetChunk& chunk) {
            netfuzz::Check(id >= 0 && id < norvik::NetServer::kMaxSlots && chunk.size >= 0 &&
                           chunk.size <= norvik::kNetMaxPayload);
            const std::uint8_t echo[4] = {1, 2, 3, 4};
            s->Send(id, echo, 4, chunk.vital != 0);
        };
        s->onClientConnected = [s](int id) { netfuzz::Check(s->IsClientConnected(id)); };
        return s;
    }();
    norvik::SetActiveClock(&clock);
    clock.nowMicros = 0;
    server->Stop();
    server->maxClients = 4;

    const norvik::NetAddress senders[4] = {
        norvik::NetAddressFromParts(0x7F000001u, 40000), norvik::NetAddressFromParts(0x7F000001u, 40001),
        norvik::NetAddressFromParts(0x7F000002u, 40000), norvik::NetAddressFromParts(0x7F000002u, 40001)};
    static std::uint8_t datagram[2048];
    netfuzz::Records records(data, size);
    netfuzz::Record r;
    while (records.Next(r)) {
        clock.Advance(static_cast<std::uint64_t>(r.control & 0x0F) * 700000u);
        server->Update();
        const norvik::NetAddress& from = senders[(r.control >> 5) & 3];
        if (r.control & 0x80) {
            const std::uint8_t note[3] = {9, 9, 9};
            server->Broadcast(note, 3, true);
        }
        const int length = r.length > static_cast<int>(sizeof datagram) ? static_cast<int>(sizeof datagram) : r.length;
        std::memcpy(datagram, r.bytes, static_cast<std::size_t>(length));
        if (r.control & 0x10) {
            const bool control = norvik::NetControlPacket::IsControl(datagram, length);
            if (control && length >= 10 && datagram[1] == static_cast<std::uint8_t>(norvik::NetControlId::Response))
                norvik::NetWriteToken(datagram + 6, server->ChallengeFor(from, norvik::NetReadToken(datagram + 2)));
            for (const auto& slot : server->slots) {
                if (!slot.used || !(slot.address == from)) continue;
                if (control) {
                    if (length >= 10) norvik::NetWriteToken(datagram + 6, slot.serverToken);
                } else if (length >= 7) {
                    norvik::NetWriteToken(datagram + 3, slot.serverToken);
                }
            }
        }
        server->ProcessDatagram(from, datagram, length);
        int used = 0;
        for (const auto& slot : server->slots) used += slot.used ? 1 : 0;
        netfuzz::Check(used <= server->maxClients && server->GetClientCount() <= used);
    }
    server->Stop();
    norvik::SetActiveClock(nullptr);
    return 0;
}
