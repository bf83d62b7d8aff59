// The LAN host on a real loopback socket under a stranger's traffic: connect
// requests that never answer and junk datagrams from the joiner's own
// address neither ban it nor keep it out.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "lanLoopbackFixture.h"
#include "net/netServer.h"
#include "support/hostileTraffic.h"

namespace {

using lanloop::Joiner;
using lanloop::SeatsConnected;
using LanHostFlood = lanloop::LanLoopback;

TEST_F(LanHostFlood, UnansweredConnectsAndJunkFromTheJoinersAddressNeitherBanNorKeepItOut) {
    auto host = StartedHost();
    ASSERT_NE(host->lan.server, nullptr);
    const int port = host->lan.server->socket.GetBoundPort();
    testsupport::HostileSenders strangers(50);
    strangers.SendConnects(port);
    strangers.SendJunk(port, 2000, 83);
    RunFor(*host, {}, 200, {});

    int unanswered = 0;
    for (const auto& s : host->lan.server->slots) unanswered += s.used && !s.connected ? 1 : 0;
    EXPECT_LE(unanswered, host->lan.server->GetMaxClientsPerIp());
    const auto answers = strangers.Answers();
    EXPECT_FALSE(answers.empty());
    for (const auto& a : answers) {
        ASSERT_EQ(a.size(), 6u);
        EXPECT_EQ(a[1], 2) << "a stranger's connect is answered by its challenge and nothing else";
    }

    Joiner first;
    ASSERT_TRUE(first.client.Connect("127.0.0.1", static_cast<std::uint16_t>(port)));
    EXPECT_TRUE(RunFor(*host, {&first.client}, 2000, [&] { return SeatsConnected(*host) == 1; })) << first.lost;

    // The strangers' seats time out; nobody is banned for them.
    strangers.SendConnects(port);
    RunFor(*host, {&first.client}, 10500, {});
    EXPECT_TRUE(host->lan.server->bans.empty());
    Joiner second;
    ASSERT_TRUE(second.client.Connect("127.0.0.1", static_cast<std::uint16_t>(port)));
    EXPECT_TRUE(RunFor(*host, {&first.client, &second.client}, 2000, [&] { return SeatsConnected(*host) == 2; })) << second.lost;
    rink::NetStop(host->lan);
}

}  // namespace
