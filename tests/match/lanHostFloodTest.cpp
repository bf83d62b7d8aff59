// The LAN host on a real loopback socket under a stranger's traffic: connect
// requests that never answer and junk datagrams from the joiner's own
// address neither ban it nor keep it out, not even a joiner behind a slow
// link while the requests keep coming.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "lanLoopbackFixture.h"
#include "net/netServer.h"
#include "support/delayLink.h"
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

    for (const auto& s : host->lan.server->slots) EXPECT_FALSE(s.used) << "an unanswered connect holds no seat";
    const auto answers = strangers.Answers();
    EXPECT_FALSE(answers.empty());
    for (const auto& a : answers) {
        ASSERT_EQ(a.size(), 6u);
        EXPECT_EQ(a[1], 2) << "a stranger's connect is answered by its challenge and nothing else";
    }

    Joiner first;
    ASSERT_TRUE(first.client.Connect("127.0.0.1", static_cast<std::uint16_t>(port)));
    EXPECT_TRUE(RunFor(*host, {&first.client}, 2000, [&] { return SeatsConnected(*host) == 1; })) << first.lost;

    // Nobody is banned for the strangers, however long they stay silent.
    strangers.SendConnects(port);
    RunFor(*host, {&first.client}, 10500, {});
    EXPECT_TRUE(host->lan.server->bans.empty());
    Joiner second;
    ASSERT_TRUE(second.client.Connect("127.0.0.1", static_cast<std::uint16_t>(port)));
    EXPECT_TRUE(RunFor(*host, {&first.client, &second.client}, 2000, [&] { return SeatsConnected(*host) == 2; })) << second.lost;
    rink::NetStop(host->lan);
}

TEST_F(LanHostFlood, AJoinerBehindFiftyMillisecondsGetsInWhileHisAddressFloodsTheHostWithConnects) {
    auto host = StartedHost();
    ASSERT_NE(host->lan.server, nullptr);
    const int port = host->lan.server->socket.GetBoundPort();
    // 200 requests a second from 32 ports of the joiner's own address: more
    // than the host has seats, and faster than his answer can come back.
    testsupport::ConnectFlood flood(port, 200, 32);
    testsupport::DelayLink link(port, 50);
    ASSERT_TRUE(link.ok());
    Joiner joiner;
    const auto frame = [&] {
        flood.Pump();
        link.Pump();
        rink::NetTick(*host, 1.0f / 60.0f);
        joiner.client.Update();
        joiner.client.Poll();
        clock_.Advance(16000);
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    };
    for (int t = 0; t < 500; t += 16) frame();

    ASSERT_TRUE(joiner.client.Connect("127.0.0.1", static_cast<std::uint16_t>(link.Port())));
    const std::uint64_t knocked = clock_.nowMicros / 1000;
    for (int t = 0; t < 12000 && SeatsConnected(*host) == 0 && joiner.lost.empty(); t += 16) frame();
    const std::uint64_t tookMs = clock_.nowMicros / 1000 - knocked;
    EXPECT_EQ(SeatsConnected(*host), 1) << "lost: " << joiner.lost << " after " << tookMs << " ms";
    EXPECT_TRUE(joiner.lost.empty()) << joiner.lost;
    RecordProperty("joinMs", static_cast<int>(tookMs));
    EXPECT_GT(flood.Sent(), 100);
    int used = 0;
    for (const auto& s : host->lan.server->slots) used += s.used ? 1 : 0;
    EXPECT_EQ(used, 1) << "the flood holds no seat";
    rink::NetStop(host->lan);
}

}  // namespace
