// The server on loopback: the handshake as a bare peer (or a client of the
// previous build) sends it, answers that do not match their challenge,
// connect requests that hold no seat, seats and the per-address cap weighed
// at the answer, closing, and starting and stopping.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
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
    // The token a CONNECT from peer is challenged with; 0 when no challenge came.
    std::uint32_t Challenge(const RawPeer& peer, std::uint32_t clientToken) {
        const Bytes challenge = Ask(peer, Control(NetControlId::Connect, TokenBytes(clientToken)));
        EXPECT_EQ(challenge.size(), 6u);
        if (challenge.size() != 6 || challenge[1] != 2) return 0;
        return norvik::NetReadToken(challenge.data() + 2);
    }
    // The server's reply to a RESPONSE carrying the two tokens.
    Bytes Answer(const RawPeer& peer, std::uint32_t clientToken, std::uint32_t serverToken) {
        return Ask(peer, Control(NetControlId::Response, Cat(TokenBytes(clientToken), TokenBytes(serverToken))));
    }
    // The whole client half of the handshake from peer; the server's token.
    std::uint32_t Join(const RawPeer& peer, std::uint32_t clientToken) {
        const std::uint32_t serverToken = Challenge(peer, clientToken);
        EXPECT_EQ(Answer(peer, clientToken, serverToken), Control(NetControlId::Accept, TokenBytes(serverToken)));
        return serverToken;
    }
    int UsedSlots() const {
        int used = 0;
        for (const auto& s : server->slots) used += s.used ? 1 : 0;
        return used;
    }
};

TEST(NetServer, HandshakeRepeatsTheSameChallengeAndAccept) {
    nettest::ManualTime time;  // one time window throughout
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

TEST(NetServer, AnAnswerThatDoesNotMatchItsChallengeTakesNoSeat) {
    // What a RESPONSE from peer carries, given the server and the challenge peer got for token 5.
    using Forge = std::function<Bytes(const NetServer& server, const RawPeer& peer, std::uint32_t challenge)>;
    struct Case {
        const char* what;
        std::uint64_t waitMs;  // between the challenge and the answer
        Forge response;
    };
    const NetServer otherRun;  // another host, or this one before it restarted: another key
    const Case cases[] = {
        {"another client token", 0,
         [](const NetServer&, const RawPeer&, std::uint32_t c) { return Cat(TokenBytes(6), TokenBytes(c)); }},
        {"a digest one off", 0,
         [](const NetServer&, const RawPeer&, std::uint32_t c) { return Cat(TokenBytes(5), TokenBytes(c + 1)); }},
        {"the challenge of another port of the address", 0,
         [](const NetServer& server, const RawPeer& p, std::uint32_t) {
             norvik::NetAddress other = p.address();
             other.port = static_cast<std::uint16_t>(other.port ^ 0x0100);
             return Cat(TokenBytes(5), TokenBytes(server.ChallengeFor(other, 5)));
         }},
        {"the challenge another run's key made", 0,
         [&](const NetServer&, const RawPeer& p, std::uint32_t) {
             return Cat(TokenBytes(5), TokenBytes(otherRun.ChallengeFor(p.address(), 5)));
         }},
        {"a challenge two windows old", 2 * norvik::kNetChallengeWindowMs,
         [](const NetServer&, const RawPeer&, std::uint32_t c) { return Cat(TokenBytes(5), TokenBytes(c)); }},
        {"a client token alone", 0, [](const NetServer&, const RawPeer&, std::uint32_t) { return TokenBytes(5); }},
    };
    for (const Case& c : cases) {
        nettest::ManualTime time;
        Host host;
        RawPeer peer;
        const std::uint32_t challenge = host.Challenge(peer, 5);
        time.AdvanceMs(c.waitMs);
        const Bytes response = c.response(*host.server, peer, challenge);
        const Bytes reply = host.Ask(peer, Control(NetControlId::Response, response));
        // The sender is challenged afresh for the token it sent, and nothing else.
        const std::uint32_t fresh = host.server->ChallengeFor(peer.address(), norvik::NetReadToken(response.data()));
        EXPECT_EQ(reply, Control(NetControlId::Challenge, TokenBytes(fresh))) << c.what;
        EXPECT_TRUE(host.connected.empty()) << c.what;
        EXPECT_EQ(host.UsedSlots(), 0) << c.what;
    }
}

TEST(NetServer, AnAnswerJustAfterTheWindowTurnsIsTaken) {
    nettest::ManualTime time;
    Host host;
    RawPeer peer;
    time.AdvanceMs(norvik::kNetChallengeWindowMs - 1);
    const std::uint32_t challenge = host.Challenge(peer, 5);
    time.AdvanceMs(norvik::kNetChallengeWindowMs);  // the last moment of the next window
    EXPECT_EQ(host.Answer(peer, 5, challenge), Control(NetControlId::Accept, TokenBytes(challenge)));
    EXPECT_EQ(host.connected, std::vector<int>{0});
}

TEST(NetServer, AClientWhoseRequestsStraddleTheTurnOfTheWindowGetsIn) {
    nettest::ManualTime time;
    Host host;
    norvik::NetClient client;
    bool connected = false;
    client.onConnected = [&connected] { connected = true; };
    // A slow link: the first CONNECT goes unanswered long enough to be sent
    // again, and the window turns in between, so two different challenges
    // come back and the client answers both.
    time.AdvanceMs(norvik::kNetChallengeWindowMs - 200);
    ASSERT_TRUE(client.Connect("127.0.0.1", host.server->socket.GetBoundPort()));
    const auto serverReads = [&] {
        for (int i = 0; i < 20; ++i) {
            host.Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    serverReads();  // challenged in the window that is ending
    time.AdvanceMs(norvik::NetClient::kHandshakeResendMs);
    client.Update();
    serverReads();  // and again in the next
    // No timer runs from here on: only the answers move the handshake on.
    EXPECT_TRUE(nettest::PumpUntil([&] { return connected; }, [&] {
        host.Pump();
        client.Poll();
    }));
    EXPECT_EQ(host.server->GetClientCount(), 1);
}

TEST(NetServer, RefusesSeatsByTheCapAndTheSeatCountWhenTheyAreAnswered) {
    struct Case {
        const char* what;
        int seats;
        int cap;
        int seated;              // peers from 127.0.0.1 that join first
        std::uint32_t lastFrom;  // the address of the one more that is refused
        const char* refusal;
    };
    const Case cases[] = {
        {"fifth of one address under the default cap", 8, 0, 4, 0x7F000001u, "too many connections"},
        {"thirteenth with cap 12 and 16 seats", 16, 12, 12, 0x7F000001u, "too many connections"},
        {"all 12 seats taken, another address", 12, 12, 12, 0x7F000002u, "server full"},
        {"full and at the cap at once: the seats come first", 2, 2, 2, 0x7F000001u, "server full"},
    };
    for (const Case& c : cases) {
        Host host(c.seats);
        if (c.cap > 0) host.server->SetMaxClientsPerIp(c.cap);
        std::vector<std::unique_ptr<RawPeer>> peers;
        for (int i = 0; i < c.seated; ++i) {
            peers.push_back(std::make_unique<RawPeer>());
            host.Join(*peers.back(), 100 + i);
        }
        RawPeer last(c.lastFrom);
        ASSERT_TRUE(last.ok());
        // The request is challenged like any other; the answer is what is refused.
        const std::uint32_t challenge = host.Challenge(last, 7);
        EXPECT_EQ(host.Answer(last, 7, challenge), CloseText(c.refusal)) << c.what;
        EXPECT_EQ(host.UsedSlots(), c.seated) << c.what;
    }
}

TEST(NetServer, ConnectsThatAreNeverAnsweredHoldNoSeatAndBanNobody) {
    struct Case {
        const char* what;
        int seats;
        int cap;
    };
    // The LAN host's shape (11 seats, 4 an address) and the league's (12 and 12).
    const Case cases[] = {{"LAN host", 11, 0}, {"league host", 12, 12}};
    for (const Case& c : cases) {
        nettest::ManualTime time;
        Host host(c.seats);
        if (c.cap > 0) host.server->SetMaxClientsPerIp(c.cap);
        // Three requests from each of 40 ports of one address, none answered.
        std::vector<std::unique_ptr<RawPeer>> flood;
        for (int i = 0; i < 40; ++i) {
            flood.push_back(std::make_unique<RawPeer>());
            for (int k = 0; k < 3; ++k)
                flood.back()->Send(host.address(), Control(NetControlId::Connect, TokenBytes(1000 + i)));
        }
        for (int i = 0; i < 20; ++i) host.Pump();
        EXPECT_EQ(host.UsedSlots(), 0) << c.what;
        // Every seat the address may hold is still there for whoever answers.
        std::vector<std::unique_ptr<RawPeer>> friends;
        for (int i = 0; i < host.server->GetMaxClientsPerIp(); ++i) {
            friends.push_back(std::make_unique<RawPeer>());
            host.Join(*friends.back(), 200 + i);
        }
        EXPECT_EQ(host.server->GetClientCount(), host.server->GetMaxClientsPerIp()) << c.what;
        // Silence costs the flood's address nothing either.
        time.AdvanceMs(11000);
        host.Pump();
        EXPECT_TRUE(host.server->bans.empty()) << c.what;
        EXPECT_FALSE(nettest::Logged("NetServer: banned ip")) << c.what;
        for (const auto& p : flood) p->Discard();
        const Bytes again = host.Ask(*flood[0], Control(NetControlId::Connect, TokenBytes(1000)));
        ASSERT_EQ(again.size(), 6u) << c.what;
        EXPECT_EQ(again[1], 2) << c.what << ": challenged, not refused";
    }
}

TEST(NetServer, FiveClientsOfOneAddressAtOnceGiveFourSeatsAndOneRefusal) {
    Host host(11);  // the LAN host's seats, with the default cap of 4
    struct Joiner {
        norvik::NetClient client;
        bool connected = false;
        std::string refused;
    };
    std::vector<std::unique_ptr<Joiner>> joiners;
    for (int i = 0; i < 5; ++i) {
        joiners.push_back(std::make_unique<Joiner>());
        Joiner& j = *joiners.back();
        j.client.onConnected = [&j] { j.connected = true; };
        j.client.onDisconnected = [&j](const std::string& reason) { j.refused = reason; };
    }
    // All five knock before any is seated.
    for (auto& j : joiners) ASSERT_TRUE(j->client.Connect("127.0.0.1", host.server->socket.GetBoundPort()));
    const auto settled = [&] {
        return std::all_of(joiners.begin(), joiners.end(),
                           [](const auto& j) { return j->connected || !j->refused.empty(); });
    };
    EXPECT_TRUE(nettest::PumpUntil(settled, [&] {
        host.Pump();
        for (auto& j : joiners) {
            j->client.Update();
            j->client.Poll();
        }
    }));
    int connected = 0;
    std::vector<std::string> refusals;
    for (const auto& j : joiners) {
        connected += j->connected ? 1 : 0;
        if (!j->refused.empty()) refusals.push_back(j->refused);
    }
    EXPECT_EQ(connected, 4);
    EXPECT_EQ(refusals, std::vector<std::string>{"too many connections"});
    EXPECT_EQ(host.server->GetClientCount(), 4);
}

TEST(NetServer, ALateCopyOfTheAnswerDoesNotSeatAClientThatLeft) {
    nettest::ManualTime time;
    Host host;
    RawPeer peer;
    const std::uint32_t serverToken = host.Join(peer, 0xC0FFEE);
    Bytes close = Control(NetControlId::Close, Cat(TokenBytes(0xC0FFEE), TokenBytes(serverToken)));
    close.push_back(0);
    peer.Send(host.address(), close);
    nettest::PumpUntil([&] { return !host.disconnected.empty(); }, [&] { host.Pump(); });
    ASSERT_EQ(host.disconnected.size(), 1u);
    peer.Send(host.address(), Control(NetControlId::Response, Cat(TokenBytes(0xC0FFEE), TokenBytes(serverToken))));
    EXPECT_TRUE(peer.Receive(50, [&] { host.Pump(); }).empty());
    EXPECT_EQ(host.connected.size(), 1u);
    EXPECT_EQ(host.UsedSlots(), 0);
    // A new attempt of that client, with a token of its own, is seated.
    host.Join(peer, 0xC0FFEF);
    EXPECT_EQ(host.connected.size(), 2u);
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

}  // namespace
