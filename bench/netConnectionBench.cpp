// The reliable connection's receive path: one full 1400-byte datagram of 40
// vital chunks fed and drained, every chunk in order, as a host reads its
// clients' traffic.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "net/netConnection.h"

namespace {

constexpr std::uint32_t kToken = 0x01020304u;
constexpr int kChunksPerDatagram = 40;
// 40 datagrams of 40 chunks cover 1600 sequence numbers; 128 bring the
// sequence back to where it started (5120 = 5 x 1024), so the ring repeats.
constexpr int kDatagrams = 128;

std::vector<std::vector<std::uint8_t>> FullDatagrams() {
    std::vector<std::vector<std::uint8_t>> out;
    int seq = 0;
    for (int d = 0; d < kDatagrams; ++d) {
        std::vector<std::uint8_t> bytes(norvik::kNetPacketHeaderSize);
        norvik::NetPacketHeaderPack(bytes.data(), 0, 0, kChunksPerDatagram, kToken);
        for (int c = 0; c < kChunksPerDatagram; ++c) {
            seq = (seq + 1) % norvik::kNetSeqCount;
            // 33 chunks of 32 bytes and 7 of 31 fill the 1393-byte payload exactly.
            const int size = c < 33 ? 32 : 31;
            std::uint8_t header[3];
            norvik::NetChunkHeader{size, seq, norvik::kNetChunkVital}.Pack(header);
            bytes.insert(bytes.end(), header, header + 3);
            bytes.insert(bytes.end(), static_cast<std::size_t>(size), static_cast<std::uint8_t>(c));
        }
        out.push_back(std::move(bytes));
    }
    return out;
}

void BM_FeedFullDatagramOfVitalChunks(benchmark::State& state) {
    const auto datagrams = FullDatagrams();
    auto connection = std::make_unique<norvik::NetConnection>();
    connection->Start(0, kToken, 0x0A0B0C0Du);
    connection->sendDatagram = [](const std::uint8_t*, int) { return true; };
    std::size_t next = 0;
    std::int64_t chunks = 0;
    for (auto _ : state) {
        const auto& d = datagrams[next];
        next = (next + 1) % datagrams.size();
        const int result = connection->Feed(d.data(), static_cast<int>(d.size()));
        norvik::NetChunk chunk;
        int sum = 0;
        while (connection->NextChunk(chunk)) sum += chunk.data[0] + chunk.size;
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(sum);
        chunks += connection->recvCount;
    }
    if (chunks != static_cast<std::int64_t>(state.iterations()) * kChunksPerDatagram)
        state.SkipWithError("a datagram was not taken whole");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * norvik::kNetMaxDatagram);
    state.counters["datagramBytes"] = static_cast<double>(datagrams[0].size());
}
BENCHMARK(BM_FeedFullDatagramOfVitalChunks);

}  // namespace
