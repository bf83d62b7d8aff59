// The outbox of vital messages: bursts larger than a connection's ring go
// through whole and in order, without failing the connection.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "net/netClient.h"
#include "net/netOutbox.h"
#include "net/netServer.h"
#include "netTestSupport.h"

namespace {

using norvik::NetOutbox;
using Bytes = std::vector<std::uint8_t>;

// Needs a size of at least 4, because the number is copied over the first four bytes. The rest
// repeats its low byte: message 300 is filled with 44, so damage past the number shows up too.
Bytes Message(std::uint32_t n, int size) {
    Bytes b(static_cast<std::size_t>(size), static_cast<std::uint8_t>(n));
    std::memcpy(b.data(), &n, 4);
    return b;
}

// Reads back what Message wrote, in the machine's own byte order, which is enough as both ends run
// in this process. The bytes must number at least four.
std::uint32_t Number(const Bytes& b) {
    std::uint32_t n = 0;
    std::memcpy(&n, b.data(), 4);
    return n;
}

struct Pair {
    std::vector<Bytes> atServer, atClient;
    // The highest count of unacknowledged vital chunks seen at either end, sampled after each
    // Pump.
    int maxPending = 0;
    // Last, so they go first: their destructors may still call the callbacks.
    std::unique_ptr<norvik::NetServer> server = std::make_unique<norvik::NetServer>();
    std::unique_ptr<norvik::NetClient> client = std::make_unique<norvik::NetClient>();

    Pair() {
        server->onClientChunk = [this](int, const norvik::NetChunk& c) { atServer.emplace_back(c.data, c.data + c.size); };
        client->onChunk = [this](const norvik::NetChunk& c) { atClient.emplace_back(c.data, c.data + c.size); };
        // Port 0 leaves the choice of a free port to the system, so the client has to ask the
        // server's socket which one it got. These are EXPECTs because a constructor cannot use
        // ASSERT.
        EXPECT_TRUE(server->Start(0, 2));
        EXPECT_TRUE(client->Connect("127.0.0.1", server->socket.GetBoundPort()));
        // Waits for both ends, since one side may finish the handshake before the other.
        EXPECT_TRUE(nettest::PumpUntil([&] { return client->IsConnected() && server->GetClientCount() == 1; },
                                       [&] { Pump(); }));
    }
    // Both ends read before either one updates. The test's client is taken to be in slot 0, which
    // holds as a Pair connects just one.
    void Pump() {
        client->Poll();
        server->Poll();
        client->Update();
        server->Update();
        maxPending = std::max({maxPending, client->PendingVital(), server->PendingVital(0)});
    }
};

TEST(NetOutbox, PushRefusesWhatNoChunkCanHold) {
    NetOutbox box;
    const Bytes big(1201, 1);
    EXPECT_FALSE(box.Push(big.data(), 1201));
    EXPECT_FALSE(box.Push(big.data(), -1));
    // Null is refused only together with a size above zero; the null message of size 0 below is
    // valid and counts towards Size.
    EXPECT_FALSE(box.Push(nullptr, 3));
    EXPECT_TRUE(box.Push(big.data(), 1200));
    EXPECT_TRUE(box.Push(nullptr, 0));
    EXPECT_EQ(box.Size(), 2);
    box.Clear();
    EXPECT_EQ(box.Size(), 0);
}

TEST(NetOutbox, NothingLeavesForAPeerThatIsNotConnected) {
    norvik::NetClient client;
    norvik::NetServer server;
    NetOutbox box;
    const Bytes m = Message(1, 8);
    box.Push(m.data(), 8);
    // Drain returns how many messages it handed over. With no connection, or an index such as 99,
    // that is 0 and the message stays queued for a later call.
    EXPECT_EQ(box.Drain(client), 0);
    EXPECT_EQ(box.Drain(server, 0), 0);
    EXPECT_EQ(box.Drain(server, 99), 0);
    EXPECT_EQ(box.Size(), 1);
}

TEST(NetOutbox, ABurstOf500VitalMessagesArrivesWholeAndInOrderBothWays) {
    Pair pair;
    NetOutbox up, down;
    for (std::uint32_t n = 0; n < 500; ++n) {
        // Sizes run from 4 to 63 bytes, so the number always fits and a mix of lengths shares the
        // datagrams.
        const Bytes m = Message(n, 4 + static_cast<int>(n % 60));
        ASSERT_TRUE(up.Push(m.data(), static_cast<int>(m.size())));
        ASSERT_TRUE(down.Push(m.data(), static_cast<int>(m.size())));
    }
    // Drained once a frame, as a screen would.
    const bool done = nettest::PumpUntil([&] { return pair.atServer.size() >= 500 && pair.atClient.size() >= 500; },
                                         [&] {
                                             // Draining comes before pumping in each pass.
                                             // Acknowledgements read by one Pump make room that
                                             // the next Drain fills, which is how 500 messages
                                             // pass through a ring of 96.
                                             up.Drain(*pair.client);
                                             down.Drain(*pair.server, 0);
                                             pair.Pump();
                                         },
                                         10000);
    ASSERT_TRUE(done) << pair.atServer.size() << " " << pair.atClient.size();
    // The wait ends at 500 or more, so the exact count is what catches a message delivered twice.
    ASSERT_EQ(pair.atServer.size(), 500u);
    ASSERT_EQ(pair.atClient.size(), 500u);
    for (std::uint32_t n = 0; n < 500; ++n) {
        EXPECT_EQ(pair.atServer[n], Message(n, 4 + static_cast<int>(n % 60))) << n;
        EXPECT_EQ(Number(pair.atClient[n]), n);
    }
    // The outbox keeps to its own limit in flight, so the connection is not driven into its
    // out-of-buffer error.
    EXPECT_LE(pair.maxPending, NetOutbox::kMaxInFlight);
    EXPECT_TRUE(pair.client->IsConnected());
    EXPECT_EQ(up.Size(), 0);
}

TEST(NetOutbox, FullSizeMessagesWaitForRoomInsteadOfFailingTheConnection) {
    Pair pair;
    NetOutbox up;
    for (std::uint32_t n = 0; n < 60; ++n) {
        const Bytes m = Message(n, 1200);
        up.Push(m.data(), 1200);
    }
    // 60 copies of 1200 bytes are far more than a connection buffers at once.
    EXPECT_LT(up.Drain(*pair.client), 60);
    ASSERT_TRUE(nettest::PumpUntil([&] { return pair.atServer.size() >= 60; },
                                   [&] {
                                       up.Drain(*pair.client);
                                       pair.Pump();
                                   },
                                   10000));
    for (std::uint32_t n = 0; n < 60; ++n) EXPECT_EQ(Number(pair.atServer[n]), n);
    EXPECT_TRUE(pair.client->IsConnected());
}

}  // namespace
