// The reliable connection over a bad link: datagrams are lost, delayed (and
// so reordered) and duplicated, yet every vital chunk arrives exactly once
// and in order, through many wraps of the 10-bit sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "net/netConnection.h"
#include "netTestSupport.h"

namespace {

using norvik::NetChunk;
using norvik::NetConnection;
using norvik::NetConnectionState;
using Bytes = std::vector<std::uint8_t>;

// A small deterministic generator, so a failing seed can be run again.
struct XorShift {
    std::uint64_t state;
    std::uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<std::uint32_t>(state >> 11);
    }
    bool Chance(int percent) { return Next() % 100 < static_cast<std::uint32_t>(percent); }
};

struct InFlight {
    std::uint32_t arrivesMs;
    std::uint64_t order;  // keeps equal arrival times in send order
    Bytes bytes;
};

struct Wire {
    XorShift& random;
    const std::uint32_t& nowMs;
    std::vector<InFlight> flights;
    std::uint64_t sent = 0;
    std::uint64_t lost = 0;

    void Put(const std::uint8_t* d, int n) {
        ++sent;
        if (random.Chance(10)) {
            ++lost;
            return;
        }
        const int copies = random.Chance(5) ? 2 : 1;
        for (int c = 0; c < copies; ++c) flights.push_back({nowMs + 20 + random.Next() % 101, sent, Bytes(d, d + n)});
    }
    // Feeds every datagram due by now to the connection, in arrival order.
    template <typename OnChunk>
    void Deliver(NetConnection& to, OnChunk&& onChunk) {
        std::vector<InFlight> due;
        auto split = std::stable_partition(flights.begin(), flights.end(),
                                           [&](const InFlight& f) { return f.arrivesMs > nowMs; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(flights.end()));
        flights.erase(split, flights.end());
        std::sort(due.begin(), due.end(), [](const InFlight& a, const InFlight& b) {
            return a.arrivesMs != b.arrivesMs ? a.arrivesMs < b.arrivesMs : a.order < b.order;
        });
        for (const InFlight& f : due) {
            if (to.Feed(f.bytes.data(), static_cast<int>(f.bytes.size())) != 1) continue;
            NetChunk chunk;
            while (to.NextChunk(chunk)) onChunk(chunk);
        }
    }
};

// One side of the exchange: sends 0..count-1 as vital chunks of varying
// size, and checks what it receives against the same sequence.
struct Side {
    std::unique_ptr<NetConnection> connection = std::make_unique<NetConnection>();
    std::uint32_t nextToSend = 0;
    std::uint32_t nextExpected = 0;
    int outOfOrder = 0;
    int duplicates = 0;

    void SendSome(std::uint32_t count) {
        while (nextToSend < count && connection->PendingVital() < 64) {
            std::uint8_t chunk[40] = {};
            std::memcpy(chunk, &nextToSend, 4);
            const int size = 4 + static_cast<int>(nextToSend % 37);
            for (int i = 4; i < size; ++i) chunk[i] = static_cast<std::uint8_t>(nextToSend + i);
            if (!connection->QueueChunk(true, chunk, size)) return;
            ++nextToSend;
        }
    }
    void Take(const NetChunk& chunk) {
        std::uint32_t value = 0;
        std::memcpy(&value, chunk.data, 4);
        bool intact = chunk.vital == 1 && chunk.size == 4 + static_cast<int>(value % 37);
        for (int i = 4; intact && i < chunk.size; ++i) intact = chunk.data[i] == static_cast<std::uint8_t>(value + i);
        if (value < nextExpected) {
            ++duplicates;
        } else if (value > nextExpected || !intact) {
            ++outOfOrder;
        } else {
            ++nextExpected;
        }
    }
};

TEST(NetConnectionLoss, EveryVitalChunkArrivesOnceAndInOrderOverALossyLink) {
    constexpr std::uint32_t kChunks = 20000;
    for (const std::uint64_t seed : {0x1234567ull, 0xBADC0FFEEull, 0x5EED5EEDull}) {
        nettest::ManualTime time;
        std::uint32_t now = 0;
        XorShift random{seed};
        Wire toA{random, now, {}}, toB{random, now, {}};
        Side a, b;
        a.connection->Start(0, 0x0A0A0A0Au, 0x0B0B0B0Bu);
        b.connection->Start(0, 0x0B0B0B0Bu, 0x0A0A0A0Au);
        a.connection->sendDatagram = [&](const std::uint8_t* d, int n) {
            toB.Put(d, n);
            return true;
        };
        b.connection->sendDatagram = [&](const std::uint8_t* d, int n) {
            toA.Put(d, n);
            return true;
        };
        // Frames of 10 ms, for at most an hour of link time.
        for (int frame = 0; frame < 360000; ++frame) {
            const bool done = a.nextExpected == kChunks && b.nextExpected == kChunks &&
                              a.connection->PendingVital() == 0 && b.connection->PendingVital() == 0;
            if (done) break;
            now += 10;
            time.AdvanceMs(10);
            toA.Deliver(*a.connection, [&](const NetChunk& c) { a.Take(c); });
            toB.Deliver(*b.connection, [&](const NetChunk& c) { b.Take(c); });
            a.SendSome(kChunks);
            b.SendSome(kChunks);
            a.connection->Flush(false);
            b.connection->Flush(false);
            a.connection->Update(now);
            b.connection->Update(now);
            ASSERT_EQ(a.connection->state, NetConnectionState::Online) << seed << " " << a.connection->errorText;
            ASSERT_EQ(b.connection->state, NetConnectionState::Online) << seed << " " << b.connection->errorText;
        }
        EXPECT_EQ(a.nextExpected, kChunks) << seed;
        EXPECT_EQ(b.nextExpected, kChunks) << seed;
        EXPECT_EQ(a.duplicates + a.outOfOrder + b.duplicates + b.outOfOrder, 0) << seed;
        EXPECT_EQ(a.connection->PendingVital(), 0) << seed;
        EXPECT_GT(toA.lost + toB.lost, 0u) << seed;
        // The link did lose about a tenth of what was sent.
        EXPECT_NEAR(static_cast<double>(toA.lost + toB.lost) / static_cast<double>(toA.sent + toB.sent), 0.10, 0.03);
    }
}

}  // namespace
