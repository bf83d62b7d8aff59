// The client on loopback, against a real server and against a bare peer
// playing the server: the handshake, closing and its reasons, time-outs,
// and datagrams from strangers.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/netClient.h"
#include "net/netServer.h"
#include "netTestSupport.h"

namespace {

using norvik::NetClient;
using norvik::NetControlId;
using norvik::NetServer;
using nettest::RawPeer;
using nettest::TokenBytes;
using Bytes = std::vector<std::uint8_t>;

// A client with its callbacks recorded.
struct Joiner {
    // Counts completed handshakes: a reconnect makes it 2, a refusal leaves it 0.
    int connects = 0;
    std::vector<std::string> disconnects;
    std::vector<Bytes> chunks;
    // Last, so it goes first: its destructor may still call the callbacks above.
    std::unique_ptr<NetClient> client = std::make_unique<NetClient>();

    // The callbacks hold this, so a Joiner has to stay where it was built: moving it would leave
    // them writing to the old object.
    Joiner() {
        client->onConnected = [this] { ++connects; };
        client->onDisconnected = [this](const std::string& r) { disconnects.push_back(r); };
        // A chunk is just a pointer and a size here, so its bytes are copied to be compared after
        // the callback returns.
        client->onChunk = [this](const norvik::NetChunk& c) { chunks.emplace_back(c.data, c.data + c.size); };
    }
    // Read after Connect, when the client's socket has a port for a peer to send to.
    norvik::NetAddress address() const { return nettest::Loopback(client->socket.GetBoundPort()); }
    void Pump() {
        client->Poll();
        client->Update();
    }
};

// The server's counterpart of Joiner. Its callbacks drop the seat number and keep only the reason
// or the bytes, so tests with two clients can't tell from them who left.
struct Served {
    std::vector<std::string> disconnects;
    std::vector<Bytes> chunks;
    // Last, so it goes first: its destructor may still call the callbacks above.
    std::unique_ptr<NetServer> server = std::make_unique<NetServer>();

    // Port 0 lets the system choose a free one, which port() then reports, so tests don't collide.
    // A failed start is recorded but doesn't end the test, since a constructor can't use ASSERT.
    explicit Served(int seats = 4) {
        server->onClientDisconnected = [this](int, const std::string& r) { disconnects.push_back(r); };
        server->onClientChunk = [this](int, const norvik::NetChunk& c) { chunks.emplace_back(c.data, c.data + c.size); };
        EXPECT_TRUE(server->Start(0, seats));
    }
    std::uint16_t port() const { return server->socket.GetBoundPort(); }
    void Pump() {
        server->Poll();
        server->Update();
    }
};

// Both ends run in this one thread, so they must be pumped in turn or the handshake stalls. It
// waits for both sides because they finish at different moments. The server's half only asks for
// some client, so it says nothing about a second one joining.
bool ConnectBoth(Joiner& joiner, Served& served) {
    if (!joiner.client->Connect("127.0.0.1", served.port())) return false;
    return nettest::PumpUntil([&] { return joiner.client->IsConnected() && served.server->GetClientCount() > 0; },
                              [&] {
                                  joiner.Pump();
                                  served.Pump();
                              });
}

// The bare peer answers the client's handshake; the server token it used.
std::uint32_t PlayServer(RawPeer& peer, Joiner& joiner, std::uint32_t serverToken = 0x5E5E5E5Eu) {
    // CONNECT is six bytes: a two-byte head whose second byte is the control id, 1, and the
    // four-byte client token.
    const Bytes connect = peer.Receive(1000, [&] { joiner.Pump(); });
    EXPECT_EQ(connect.size(), 6u);
    // A helper that returns a value can't use ASSERT, so it leaves by hand before indexing a
    // datagram that may be empty.
    if (connect.size() != 6) return 0;
    EXPECT_EQ(connect[1], 1);
    peer.SendControl(joiner.address(), NetControlId::Challenge, TokenBytes(serverToken));
    Bytes response;
    // The client may resend CONNECT before it reads the challenge.
    while ((response = peer.Receive(1000, [&] { joiner.Pump(); })).size() == 6 && response[1] == 1) {
    }
    EXPECT_EQ(response.size(), 10u);
    // The answer to the challenge is the two-byte head and two four-byte tokens. The first must be
    // the client token already sent with CONNECT.
    EXPECT_EQ(Bytes(response.begin() + 2, response.begin() + 6), Bytes(connect.begin() + 2, connect.end()));
    peer.SendControl(joiner.address(), NetControlId::Accept, TokenBytes(serverToken));
    // The outcome isn't checked here; a caller that depends on it asserts IsConnected itself.
    nettest::PumpUntil([&] { return joiner.client->IsConnected(); }, [&] { joiner.Pump(); });
    return serverToken;
}

TEST(NetClient, ConnectsToAServerAndTradesChunksBothWays) {
    Served served;
    Joiner joiner;
    ASSERT_TRUE(ConnectBoth(joiner, served));
    EXPECT_EQ(joiner.connects, 1);
    const std::string at = norvik::NetAddressToString(nettest::Loopback(served.port()));
    EXPECT_TRUE(nettest::Logged("NetServer: listening on port " + std::to_string(served.port()) + " (4 slots)"));
    EXPECT_TRUE(nettest::Logged("NetClient: connecting to " + at));
    EXPECT_TRUE(nettest::Logged("NetClient: connected to " + at));

    const std::uint8_t up[3] = {1, 2, 3}, down[2] = {9, 8};
    ASSERT_TRUE(joiner.client->Send(up, 3, true));
    ASSERT_TRUE(served.server->Send(0, down, 2, false));
    served.server->Poll();  // the non-vital chunk goes with the flush after the poll
    // The two chunks travel in opposite directions and may arrive in either order, so the wait
    // ends only when both are in.
    ASSERT_TRUE(nettest::PumpUntil([&] { return !served.chunks.empty() && !joiner.chunks.empty(); }, [&] {
        joiner.Pump();
        served.Pump();
    }));
    EXPECT_EQ(served.chunks[0], (Bytes{1, 2, 3}));
    EXPECT_EQ(joiner.chunks[0], (Bytes{9, 8}));
    // With four seats, 5 is past the end and -1 before the start; both are refused by the return
    // value.
    EXPECT_FALSE(served.server->Send(5, down, 2, true));
    EXPECT_FALSE(served.server->Send(-1, down, 2, true));
}

TEST(NetClient, ConnectWhileConnectedReportsClosedFirst) {
    Served served;
    Joiner joiner;
    ASSERT_TRUE(ConnectBoth(joiner, served));
    // A second Connect drops the live connection first. The report is checked before any pump, so
    // it must come from within this call.
    ASSERT_TRUE(joiner.client->Connect("127.0.0.1", served.port()));
    EXPECT_EQ(joiner.disconnects, std::vector<std::string>{"closed"});
    // The server has to hear of the old connection's end as well; its reason shows that the
    // client's close reached it, rather than a time-out.
    ASSERT_TRUE(nettest::PumpUntil([&] { return joiner.client->IsConnected() && !served.disconnects.empty(); }, [&] {
        joiner.Pump();
        served.Pump();
    }));
    EXPECT_EQ(joiner.connects, 2);
    EXPECT_EQ(served.disconnects, std::vector<std::string>{"closed by client"});
}

TEST(NetClient, DatagramsFromAThirdAddressNeverReachACallback) {
    Served served;
    Joiner joiner;
    ASSERT_TRUE(ConnectBoth(joiner, served));
    RawPeer stranger;
    Bytes data(10);
    // The header carries the client's real token, so nothing but the sender's address gives this
    // datagram away.
    norvik::NetPacketHeaderPack(data.data(), 0, 0, 1, joiner.client->clientToken);
    data[7] = 0x00;
    data[8] = 0x01;
    data[9] = 0x42;
    stranger.Send(joiner.address(), data);
    // Taken as the server's, the close would end the connection; the challenge that follows
    // belongs to a handshake already finished.
    stranger.SendControl(joiner.address(), NetControlId::Close, {'b', 'y', 'e', 0});
    stranger.SendControl(joiner.address(), NetControlId::Challenge, TokenBytes(1));
    // There is no event to wait for when nothing should happen, so a fixed number of rounds gives
    // the datagrams time to be read.
    for (int i = 0; i < 30; ++i) {
        joiner.Pump();
        served.Pump();
    }
    EXPECT_TRUE(joiner.client->IsConnected());
    EXPECT_TRUE(joiner.chunks.empty());
    EXPECT_TRUE(joiner.disconnects.empty());
}

// The reason ends at the first zero byte, loses bytes outside printable ASCII and is cut to 126
// characters. If nothing is left, as with the two bytes of an accented letter and a line feed, the
// default text takes its place.
TEST(NetClient, TheServersCloseReasonIsCleanedBeforeItIsReported) {
    struct Case {
        Bytes payload;
        std::string reason;
    };
    const Case cases[] = {
        {{'k', 'i', 'c', 'k', 'e', 'd', 0}, "kicked"},
        {{}, "closed by server"},
        {{0}, "closed by server"},
        {{'a', 0x07, 'b'}, "ab"},  // no zero byte: the last one is not cut off
        {{'o', 'k', 0, 'x', 'y'}, "ok"},
        {Bytes(300, 'z'), std::string(126, 'z')},
        {{0xC3, 0xA9, 0x0A}, "closed by server"},
    };
    for (const Case& c : cases) {
        RawPeer peer;
        Joiner joiner;
        ASSERT_TRUE(joiner.client->Connect("127.0.0.1", norvik::NetPortToHost(peer.address())));
        PlayServer(peer, joiner);
        ASSERT_TRUE(joiner.client->IsConnected());
        peer.SendControl(joiner.address(), NetControlId::Close, c.payload);
        nettest::PumpUntil([&] { return !joiner.disconnects.empty(); }, [&] { joiner.Pump(); });
        EXPECT_EQ(joiner.disconnects, std::vector<std::string>{c.reason});
        EXPECT_TRUE(nettest::Logged("NetClient: closed (" + c.reason + ")"));
        // A close from the server also shuts the client's socket, with no call to Disconnect.
        EXPECT_FALSE(joiner.client->socket.IsOpen());
    }
}

TEST(NetClient, AServersRefusalReachesOnDisconnected) {
    // A single seat, which the first client takes, so the second is turned away during its
    // handshake.
    Served served(1);
    Joiner first, second;
    ASSERT_TRUE(ConnectBoth(first, served));
    ASSERT_TRUE(second.client->Connect("127.0.0.1", served.port()));
    ASSERT_TRUE(nettest::PumpUntil([&] { return !second.disconnects.empty(); }, [&] {
        second.Pump();
        served.Pump();
    }));
    EXPECT_EQ(second.disconnects, std::vector<std::string>{"server full"});
    // onDisconnected can come without an onConnected before it, so a handler must not count on the
    // pair.
    EXPECT_EQ(second.connects, 0);
}

TEST(NetClient, AnUnansweredConnectIsRepeatedThenTimesOut) {
    // Time moves only through AdvanceMs, which makes the limits below exact to the millisecond. It
    // is set up before the client so that the attempt starts on this clock.
    nettest::ManualTime time;
    RawPeer silent;
    Joiner joiner;
    ASSERT_TRUE(joiner.client->Connect("127.0.0.1", norvik::NetPortToHost(silent.address())));
    const Bytes connect = silent.Receive();
    // The repeat is due at 500 ms: nothing at 499, a second CONNECT one step later.
    time.AdvanceMs(499);
    joiner.Pump();
    EXPECT_TRUE(silent.Receive(20).empty());
    time.AdvanceMs(1);
    joiner.Pump();
    EXPECT_EQ(silent.Receive(), connect);  // the same client token
    // 500 + 9500 is exactly 10000 ms since Connect, which is still in time; one more millisecond
    // ends the attempt. The limit runs from the first CONNECT, not from the repeat.
    time.AdvanceMs(9500);
    joiner.Pump();
    EXPECT_TRUE(joiner.disconnects.empty());
    time.AdvanceMs(1);
    joiner.Pump();
    EXPECT_EQ(joiner.disconnects, std::vector<std::string>{"connection timed out"});
    joiner.client->Disconnect("again");
    EXPECT_EQ(joiner.disconnects.size(), 1u);  // reported once per attempt
}

// The challenge names one server token and the accept another. The client doesn't connect but goes
// back to sending CONNECT, with its own token unchanged, so the bytes equal the first datagram.
TEST(NetClient, AnAcceptWithAnotherTokenStartsTheHandshakeOver) {
    RawPeer peer;
    Joiner joiner;
    ASSERT_TRUE(joiner.client->Connect("127.0.0.1", norvik::NetPortToHost(peer.address())));
    const Bytes connect = peer.Receive(1000, [&] { joiner.Pump(); });
    peer.SendControl(joiner.address(), NetControlId::Challenge, TokenBytes(0xAAAA));
    ASSERT_EQ(peer.Receive(1000, [&] { joiner.Pump(); }).size(), 10u);
    peer.SendControl(joiner.address(), NetControlId::Accept, TokenBytes(0xBBBB));
    EXPECT_EQ(peer.Receive(1000, [&] { joiner.Pump(); }), connect);
    EXPECT_FALSE(joiner.client->IsConnected());
    EXPECT_EQ(joiner.client->handshake, norvik::ClientHandshakeState::Connecting);
}

// The .invalid domain is reserved and doesn't resolve. Connect then returns false, and since no
// attempt began there is no disconnect to report.
TEST(NetClient, AnUnknownHostFailsWithItsName) {
    Joiner joiner;
    EXPECT_FALSE(joiner.client->Connect("no-such-host.invalid", 28000));
    EXPECT_TRUE(nettest::Logged("NetClient: cannot resolve host 'no-such-host.invalid'"));
    EXPECT_TRUE(joiner.disconnects.empty());
}

TEST(NetClient, DisconnectSendsTheReasonCutTo1191Characters) {
    RawPeer peer;
    Joiner joiner;
    ASSERT_TRUE(joiner.client->Connect("127.0.0.1", norvik::NetPortToHost(peer.address())));
    const std::uint32_t serverToken = PlayServer(peer, joiner);
    // Clears what the handshake left waiting, so the next datagram read is the close.
    peer.Discard();
    joiner.client->Disconnect(std::string(1500, 'q'));
    const Bytes close = peer.Receive();
    // Two bytes of head, two four-byte tokens, the cut reason and its closing zero: 1202 bytes.
    ASSERT_EQ(close.size(), 2u + 8u + 1191u + 1u);
    EXPECT_EQ(close[1], 5);
    EXPECT_EQ(Bytes(close.begin() + 2, close.begin() + 6), TokenBytes(joiner.client->clientToken));
    EXPECT_EQ(Bytes(close.begin() + 6, close.begin() + 10), TokenBytes(serverToken));
    EXPECT_EQ(close.back(), 0);
    // The cut applies only to what is sent; the local callback gets all 1500 characters.
    EXPECT_EQ(joiner.disconnects, std::vector<std::string>{std::string(1500, 'q')});
}

TEST(NetClient, ASilentServerIsLostAfterTenSeconds) {
    nettest::ManualTime time;
    RawPeer peer;
    Joiner joiner;
    ASSERT_TRUE(joiner.client->Connect("127.0.0.1", norvik::NetPortToHost(peer.address())));
    PlayServer(peer, joiner);
    ASSERT_TRUE(joiner.client->IsConnected());
    // One millisecond past the ten seconds. An established connection ends with "timeout", while
    // an unfinished handshake ends with "connection timed out".
    time.AdvanceMs(10001);
    joiner.Pump();
    EXPECT_EQ(joiner.disconnects, std::vector<std::string>{"timeout"});
    EXPECT_TRUE(nettest::Logged("NetClient: connection lost (timeout)"));
    // No vital chunk is left waiting to be resent once the connection is lost.
    EXPECT_EQ(joiner.client->PendingVital(), 0);
}

}  // namespace
