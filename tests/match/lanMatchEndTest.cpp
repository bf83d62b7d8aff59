// A LAN host leaving: after the final whistle the joiner keeps its final
// screen, reads no failure and is told the host has gone, whether the host
// says goodbye or, as an older host does, leaves without a word; in the
// middle of a match it is a lost host.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/logger.h"
#include "lanLoopbackFixture.h"
#include "match/lanEvents.h"

namespace {

class LanMatchEnd : public lanloop::LanLoopback {};

int ErrorsWith(const std::string& text) {
    int n = 0;
    for (const norvik::LogEntry& e : norvik::Logger::messages)
        n += e.type == norvik::LOG_ERROR && e.message.find(text) != std::string::npos ? 1 : 0;
    return n;
}

TEST_F(LanMatchEnd, AHostLeavingAfterTheFinalWhistleEndsTheMatchOnTheJoiner) {
    struct Case {
        const char* what;
        bool finished;
        bool saysGoodbye;  // an older host only stops its server
        bool joinerLeaves;
    };
    const Case cases[] = {
        {"after the final whistle", true, true, false},
        {"after the final whistle, without a word", true, false, false},
        {"in the middle of the match", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        norvik::Logger::messages.clear();
        auto host = Started(NetRole::Host);
        ASSERT_NE(host->lan.server, nullptr);
        auto joiner = Started(NetRole::Client, host->lan.server->socket.GetBoundPort());
        ASSERT_TRUE(RunFor(*host, {}, 3000, [&] { return host->lan.seatConnected[0] && joiner->lan.netLive; },
                           {joiner.get()}));
        RunFor(*host, {}, 500, {}, {joiner.get()});
        if (c.finished) {
            const std::int32_t homeWon = 0;
            host->world.clock.gameOver = true;
            host->NetEmitEvent(rink::MatchEvent::GameOver, std::span(&homeWon, 1));
            ASSERT_TRUE(RunFor(*host, {}, 2000, [&] { return joiner->world.clock.gameOver; }, {joiner.get()}));
            // The host's own pause stands as it leaves.
            host->pause.paused = true;
            host->pause.pauseRequester = 0;
            rink::NetEmitPause(*host, true, 0);
            ASSERT_TRUE(RunFor(*host, {}, 2000, [&] { return joiner->pause.pauseRequester == 0; }, {joiner.get()}));
        }
        if (!c.saysGoodbye) host->lan.server->Stop();
        rink::NetStop(host->lan);
        bool left = false;
        RunFor(*host, {}, 15000, [&] { return left; }, {joiner.get()});
        left = joiner->lan.netLeaveRequested;
        for (int i = 0; i < 900 && !left; ++i) {
            RunFor(*host, {}, 16, {}, {joiner.get()});
            left = joiner->lan.netLeaveRequested;
        }
        EXPECT_EQ(left, c.joinerLeaves);
        EXPECT_EQ(ErrorsWith("out of buffer"), 0);
        if (c.saysGoodbye) {
            EXPECT_EQ(ErrorsWith("NetClient: connection lost"), 0);
        }
        if (c.finished) {
            // The final stands and says why nothing follows it.
            EXPECT_EQ(joiner->lan.endNotice.empty(), false);
            EXPECT_EQ(joiner->lan.endNotice.rfind(c.saysGoodbye ? "THE HOST LEFT" : "THE HOST WENT (", 0), 0u)
                << joiner->lan.endNotice;
            EXPECT_TRUE(joiner->world.clock.gameOver);
            EXPECT_EQ(joiner->lan.netRole, NetRole::Client) << "leaving the final screen goes back to the lobby";
            EXPECT_EQ(joiner->pause.pauseRequester, -1) << "no pause of the host's is left standing";
        }
        rink::NetStop(joiner->lan);
    }
}

}  // namespace
