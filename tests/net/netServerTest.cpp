// The server on loopback: the handshake as a bare peer sends it, seats and
// the per-address cap, unanswered challenges that ban nobody and give way to
// the address's real owner, closing, and starting and stopping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/netClient.h"
#include "net/netServer.h"
#include "netTestSupport.h"

namespace {

using norvik::NetControlId;
using norvik::NetServer;
using nettest::RawPeer;
using nettest::TokenBytes;
using Bytes = std::vector<std::uint8_t>;

Bytes Control(NetControlId id, const Bytes& payload) {
    Bytes b(payload.size() + 2);
    b[0] = 0xCF;
    b[1] = static_cast<std::uint8_t>(id);
    std::copy(payload.begin(), payload.end(), b.begin() + 2);
    return b;
}

Bytes CloseText(const std::string& reason) {
    Bytes b(reason.size() + 3, 0);
    b[0] = 0xCF;
    b[1] = 5;
    std::copy(reason.begin(), reason.end(), b.begin() + 2);
    return b;
}

Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A started server with its callbacks recorded.
struct Host {
    std::vector<int> connected;
    std::vector<std::pair<int, std::string>> disconnected;
    std::vector<std::pair<int, Bytes>> chunks;
    // Last, so it goes first: its destructor may still call the callbacks above.
    std::unique_ptr<NetServer> server = std::make_unique<NetServer>();

    explicit Host(int seats = 8) {
        server->onClientConnected = [this](int id) { connected.push_back(id); };
        server->onClientDisconnected = [this](int id, const std::string& r) { disconnected.emplace_back(id, r); };
        server->onClientChunk = [this](int id, const norvik::NetChunk& c) {
            chunks.emplace_back(id, Bytes(c.data, c.data + c.size));
        };
        EXPECT_TRUE(server->Start(0, seats));
    }
    norvik::NetAddress address() const { return nettest::Loopback(server->socket.GetBoundPort()); }
    void Pump() {
        server->Poll();
        server->Update();
    }
    // Sends bytes from peer and returns the server's answer.
    Bytes Ask(const RawPeer& peer, const Bytes& bytes) {
        peer.Send(address(), bytes);
        return peer.Receive(1000, [this] { Pump(); });
    }
    // The whole client half of the handshake from peer; the server's token.
    std::uint32_t Join(const RawPeer& peer, std::uint32_t clientToken) {
        const Bytes challenge = Ask(peer, Control(NetControlId::Connect, TokenBytes(clientToken)));
        EXPECT_EQ(challenge.size(), 6u);
        if (challenge.size() != 6) return 0;
        const std::uint32_t serverToken = norvik::NetReadToken(challenge.data() + 2);
        const Bytes accept =
            Ask(peer, Control(NetControlId::Response, Cat(TokenBytes(clientToken), TokenBytes(serverToken))));
        EXPECT_EQ(accept, Control(NetControlId::Accept, TokenBytes(serverToken)));
        return serverToken;
    }
};

TEST(NetServer, HandshakeRepeatsTheSameChallengeAndAccept) {
    Host host;
    RawPeer peer;
    const Bytes challenge = host.Ask(peer, Control(NetControlId::Connect, TokenBytes(0x11111111)));
    ASSERT_EQ(challenge.size(), 6u);
    EXPECT_EQ(challenge[1], 2);
    // A lost CHALLENGE: the repeated CONNECT gets the same one.
    EXPECT_EQ(host.Ask(peer, Control(NetControlId::Connect, TokenBytes(0x11111111))), challenge);
    const Bytes serverToken(challenge.begin() + 2, challenge.end());
    const Bytes response = Control(NetControlId::Response, Cat(TokenBytes(0x11111111), serverToken));
    EXPECT_EQ(host.Ask(peer, response), Control(NetControlId::Accept, serverToken));
    // A lost ACCEPT: the repeated RESPONSE only repeats it.
    EXPECT_EQ(host.Ask(peer, response), Control(NetControlId::Accept, serverToken));
    EXPECT_EQ(host.connected, std::vector<int>{0});
    EXPECT_TRUE(nettest::Logged("NetServer: client 0 connected (" + norvik::NetAddressToString(peer.address()) + ")"));
    EXPECT_EQ(host.server->GetClientAddress(0), peer.address());
}

TEST(NetServer, AResponseWithWrongTokensIsIgnored) {
    Host host;
    RawPeer peer;
    const Bytes challenge = host.Ask(peer, Control(NetControlId::Connect, TokenBytes(5)));
    ASSERT_EQ(challenge.size(), 6u);
    const Bytes serverToken(challenge.begin() + 2, challenge.end());
    peer.Send(host.address(), Control(NetControlId::Response, Cat(TokenBytes(6), serverToken)));
    EXPECT_TRUE(peer.Receive(50, [&] { host.Pump(); }).empty());
    peer.Send(host.address(), Control(NetControlId::Response, TokenBytes(5)));  // too short
    EXPECT_TRUE(peer.Receive(50, [&] { host.Pump(); }).empty());
    EXPECT_TRUE(host.connected.empty());
    EXPECT_FALSE(host.server->IsClientConnected(0));
}

TEST(NetServer, RefusesSeatsByTheCapAndTheSeatCount) {
    struct Case {
        const char* what;
        int seats;
        int cap;
        int seated;              // peers that get a seat from 127.0.0.1
        bool answered;           // whether they finish the handshake
        std::uint32_t lastFrom;  // the address of the one more that is refused
        const char* refusal;
    };
    const Case cases[] = {
        {"fifth of one address under the default cap", 8, 0, 4, true, 0x7F000001u, "too many connections"},
        {"thirteenth with cap 12 and 16 seats", 16, 12, 12, true, 0x7F000001u, "too many connections"},
        {"all 12 seats taken, another address", 12, 12, 12, false, 0x7F000002u, "server full"},
        {"both of 2 seats handshaking", 2, 0, 2, false, 0x7F000002u, "server full"},
    };
    for (const Case& c : cases) {
        Host host(c.seats);
        if (c.cap > 0) host.server->SetMaxClientsPerIp(c.cap);
        std::vector<std::unique_ptr<RawPeer>> peers;
        for (int i = 0; i < c.seated; ++i) {
            peers.push_back(std::make_unique<RawPeer>());
            if (c.answered) {
                host.Join(*peers.back(), 100 + i);
                continue;
            }
            const Bytes answer = host.Ask(*peers.back(), Control(NetControlId::Connect, TokenBytes(100 + i)));
            ASSERT_EQ(answer.size(), 6u) << c.what << " " << i;
            EXPECT_EQ(answer[1], 2) << c.what;
        }
        RawPeer last(c.lastFrom);
        ASSERT_TRUE(last.ok());
        EXPECT_EQ(host.Ask(last, Control(NetControlId::Connect, TokenBytes(7))), CloseText(c.refusal)) << c.what;
    }
}

TEST(NetServer, ANewConnectTakesOverTheOldestUnansweredSeatOfItsAddress) {
    struct Case {
        const char* what;
        int seats;
        int cap;
    };
    // The LAN host's shape (11 seats, 4 an address) and the league's (12 and 12).
    const Case cases[] = {{"at the cap", 11, 0}, {"server full", 12, 12}};
    for (const Case& c : cases) {
        nettest::ManualTime time;
        Host host(c.seats);
        if (c.cap > 0) host.server->SetMaxClientsPerIp(c.cap);
        const int held = host.server->GetMaxClientsPerIp();
        std::vector<std::unique_ptr<RawPeer>> peers;
        for (int i = 0; i < held; ++i) {
            peers.push_back(std::make_unique<RawPeer>());
            ASSERT_EQ(host.Ask(*peers.back(), Control(NetControlId::Connect, TokenBytes(100 + i))).size(), 6u);
            time.AdvanceMs(10);
        }
        RawPeer joiner;
        host.Join(joiner, 7);
        EXPECT_EQ(host.connected.size(), 1u) << c.what;
        int firstPeerSeats = 0;
        for (const auto& s : host.server->slots) firstPeerSeats += s.used && s.address == peers[0]->address() ? 1 : 0;
        EXPECT_EQ(firstPeerSeats, 0) << c.what << ": the oldest unanswered seat is the one given up";
        // A connected seat is never given up: the cap counts it.
        if (c.cap == 0) {
            for (int i = 0; i < held - 1; ++i) {
                RawPeer more;
                host.Join(more, 200 + i);
            }
            RawPeer refused;
            EXPECT_EQ(host.Ask(refused, Control(NetControlId::Connect, TokenBytes(9))), CloseText("too many connections"));
        }
    }
}

TEST(NetServer, IsFullWhileOneOfTwoSeatsStillHandshakes) {
    Host host(2);
    RawPeer first, second;
    RawPeer third(0x7F000002u);  // from the handshaking seat's own address it would take that seat over
    host.Join(first, 1);
    ASSERT_EQ(host.Ask(second, Control(NetControlId::Connect, TokenBytes(2))).size(), 6u);
    EXPECT_EQ(host.Ask(third, Control(NetControlId::Connect, TokenBytes(3))), CloseText("server full"));
    EXPECT_EQ(host.server->GetClientCount(), 1);
}

TEST(NetServer, AnUnansweredChallengeFreesTheSeatAndBansNobody) {
    nettest::ManualTime time;
    Host host(1);
    RawPeer peer;
    ASSERT_EQ(host.Ask(peer, Control(NetControlId::Connect, TokenBytes(9))).size(), 6u);
    time.AdvanceMs(10000);
    host.Pump();
    EXPECT_TRUE(host.server->slots[0].used);
    time.AdvanceMs(1);
    host.Pump();
    EXPECT_FALSE(host.server->slots[0].used);
    EXPECT_FALSE(nettest::Logged("NetServer: banned ip"));
    EXPECT_TRUE(host.server->bans.empty());
    EXPECT_TRUE(nettest::Logged("NetServer: handshake from " + norvik::NetAddressToString(peer.address()) + " timed out"));
    EXPECT_TRUE(host.disconnected.empty());  // the seat was never connected

    peer.Discard();  // the challenges resent meanwhile
    RawPeer other;   // another port of the same address gets in at once
    host.Join(other, 10);
    EXPECT_EQ(host.connected, std::vector<int>{0});
}

TEST(NetServer, AnExplicitBanStillRefusesForItsTime) {
    nettest::ManualTime time;
    Host host;
    host.server->BanIp(0x7F000001u, 60);
    EXPECT_TRUE(nettest::Logged("NetServer: banned ip 2130706433 for 60s"));
    RawPeer peer;
    EXPECT_EQ(host.Ask(peer, Control(NetControlId::Connect, TokenBytes(10))), CloseText("banned"));
    time.AdvanceMs(59999);  // the ban ends 60000 ms after it began
    host.Pump();
    EXPECT_EQ(host.Ask(peer, Control(NetControlId::Connect, TokenBytes(10))), CloseText("banned"));
    time.AdvanceMs(1);
    const Bytes answer = host.Ask(peer, Control(NetControlId::Connect, TokenBytes(10)));
    ASSERT_EQ(answer.size(), 6u);
    EXPECT_EQ(answer[1], 2);
}

TEST(NetServer, ChallengesAgainEveryHalfSecondWhileWaiting) {
    nettest::ManualTime time;
    Host host;
    RawPeer peer;
    const Bytes challenge = host.Ask(peer, Control(NetControlId::Connect, TokenBytes(9)));
    time.AdvanceMs(499);
    host.Pump();
    EXPECT_TRUE(peer.Receive(20).empty());
    time.AdvanceMs(1);
    host.Pump();
    EXPECT_EQ(peer.Receive(), challenge);
}

TEST(NetServer, ACloseNeedsBothTokensAndItsReasonIsCleaned) {
    struct Case {
        const char* what;
        std::string reason;
        std::string reported;
    };
    const Case cases[] = {
        {"plain", "gone home", "gone home"},
        {"200 characters", std::string(200, 'r'), "closed by client"},
        {"control characters", "\x1b[31mred\n", "[31mred"},
        {"empty", "", "closed by client"},
    };
    for (const Case& c : cases) {
        Host host;
        RawPeer peer;
        const std::uint32_t serverToken = host.Join(peer, 0xC0FFEE);
        // Wrong tokens change nothing.
        peer.Send(host.address(), Cat(Control(NetControlId::Close, Cat(TokenBytes(0xC0FFEE), TokenBytes(serverToken + 1))),
                                      Bytes{'x', 0}));
        peer.Receive(30, [&] { host.Pump(); });
        ASSERT_TRUE(host.server->IsClientConnected(0)) << c.what;

        Bytes close = Control(NetControlId::Close, Cat(TokenBytes(0xC0FFEE), TokenBytes(serverToken)));
        close.insert(close.end(), c.reason.begin(), c.reason.end());
        close.push_back(0);
        peer.Send(host.address(), close);
        nettest::PumpUntil([&] { return !host.disconnected.empty(); }, [&] { host.Pump(); });
        ASSERT_EQ(host.disconnected.size(), 1u) << c.what;
        EXPECT_EQ(host.disconnected[0].second, c.reported) << c.what;
        EXPECT_FALSE(host.server->slots[0].used);
    }
}

TEST(NetServer, StartOutOfRangeStopsTheSessionAndFails) {
    for (const int seats : {0, 17}) {
        Host host;
        RawPeer peer;
        host.Join(peer, 1);
        EXPECT_FALSE(host.server->Start(0, seats));
        EXPECT_TRUE(nettest::Logged("NetServer: maxClients out of range (1..16)"));
        ASSERT_EQ(host.disconnected.size(), 1u);
        EXPECT_EQ(host.disconnected[0], (std::pair<int, std::string>{0, "server stopped"}));
        EXPECT_FALSE(host.server->socket.IsOpen());
    }
}

TEST(NetServer, SetMaxClientsPerIpRefusesZeroAndClampsToSixteen) {
    NetServer server;
    EXPECT_EQ(server.GetMaxClientsPerIp(), 4);
    server.SetMaxClientsPerIp(0);
    EXPECT_EQ(server.GetMaxClientsPerIp(), 4);
    EXPECT_TRUE(nettest::Logged(
        "NetServer::SetMaxClientsPerIp: limit 0 is below 1; ignoring. The per-address cap is unchanged."));
    server.SetMaxClientsPerIp(40);
    EXPECT_EQ(server.GetMaxClientsPerIp(), 16);
    ASSERT_TRUE(server.Start(0, 4));
    server.Stop();
    ASSERT_TRUE(server.Start(0, 4));
    EXPECT_EQ(server.GetMaxClientsPerIp(), 16);  // kept across Stop and Start
}

TEST(NetServer, DataFromAnAddressWithoutASeatIsDropped) {
    Host host;
    RawPeer member, stranger;
    const std::uint32_t serverToken = host.Join(member, 1);
    Bytes data(7 + 3);
    norvik::NetPacketHeaderPack(data.data(), 0, 0, 1, serverToken);
    data[7] = 0x00;  // a non-vital chunk of 1 byte
    data[8] = 0x01;
    data[9] = 0x77;
    stranger.Send(host.address(), data);
    stranger.Send(host.address(), Control(static_cast<NetControlId>(9), {1, 2, 3, 4}));
    stranger.Receive(30, [&] { host.Pump(); });
    EXPECT_TRUE(host.chunks.empty());
    member.Send(host.address(), data);
    nettest::PumpUntil([&] { return !host.chunks.empty(); }, [&] { host.Pump(); });
    ASSERT_EQ(host.chunks.size(), 1u);
    EXPECT_EQ(host.chunks[0], (std::pair<int, Bytes>{0, Bytes{0x77}}));
}

TEST(NetServer, BroadcastsListsAndDisconnectsItsClients) {
    Host host;
    RawPeer first, second;
    host.Join(first, 1);
    host.Join(second, 2);
    int ids[4] = {-1, -1, -1, -1};
    EXPECT_EQ(host.server->GetConnectedClientIds(ids, 4), 2);
    EXPECT_EQ(ids[0], 0);
    EXPECT_EQ(ids[1], 1);
    EXPECT_EQ(host.server->GetConnectedClientIds(ids, 1), 1);
    EXPECT_EQ(host.server->GetConnectedClientIds(nullptr, 4), 0);
    EXPECT_EQ(host.server->GetClientAddress(16), norvik::NetAddress{});

    const std::uint8_t note[2] = {4, 2};
    ASSERT_TRUE(host.server->Broadcast(note, 2, true));
    for (const RawPeer* peer : {&first, &second}) {
        const Bytes d = peer->Receive();
        ASSERT_EQ(d.size(), 7u + 3u + 2u);
        EXPECT_EQ(Bytes(d.end() - 2, d.end()), (Bytes{4, 2}));
    }
    EXPECT_EQ(host.server->PendingVital(0), 1);

    host.server->DisconnectClient(0, "kicked");
    EXPECT_EQ(first.Receive(), CloseText("kicked"));
    ASSERT_EQ(host.disconnected.size(), 1u);
    EXPECT_EQ(host.disconnected[0], (std::pair<int, std::string>{0, "kicked"}));
    EXPECT_EQ(host.server->GetClientCount(), 1);
    EXPECT_EQ(host.server->GetClientAddress(0), first.address());  // a freed slot keeps its address
    EXPECT_EQ(host.server->PendingVital(0), 0);
}

TEST(NetServer, ASilentClientIsLostAfterTenSeconds) {
    nettest::ManualTime time;
    Host host;
    RawPeer peer;
    host.Join(peer, 1);
    time.AdvanceMs(10001);
    host.Pump();
    ASSERT_EQ(host.disconnected.size(), 1u);
    EXPECT_EQ(host.disconnected[0].second, "timeout");
    EXPECT_TRUE(nettest::Logged("NetServer: client 0 lost (timeout)"));
}

TEST(NetServer, ConnectFloodFromOneAddressTakesAtMostTheCap) {
    Host host(16);
    std::vector<std::unique_ptr<RawPeer>> peers;
    for (int i = 0; i < 40; ++i) {
        peers.push_back(std::make_unique<RawPeer>());
        for (int k = 0; k < 3; ++k) peers.back()->Send(host.address(), Control(NetControlId::Connect, TokenBytes(i)));
    }
    RawPeer other(0x7F000003u);
    host.Join(other, 99);  // someone else still gets in
    for (int i = 0; i < 20; ++i) host.Pump();
    int used = 0;
    for (const auto& s : host.server->slots) used += s.used ? 1 : 0;
    EXPECT_EQ(used, 5);
    EXPECT_EQ(host.server->GetClientCount(), 1);
}

}  // namespace
