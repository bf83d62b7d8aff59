// velmora_leaguerun as two processes, a host and a joiner: three session
// days of a women's top league on plain loopback with random datagrams
// sprayed at the host's port throughout, and twenty days of the top league
// (the largest base a host sends) over a link that loses 10 % and delays
// 100 ms ± 30 ms: netem inside a network namespace where this machine has
// it, else a relay on plain loopback that drops and delays the same. Both
// must end on the same line.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/clock.h"
#include "support/backgroundChild.h"
#include "support/tempBase.h"
#include "support/udpRelay.h"

namespace {

namespace fs = std::filesystem;

const std::string kTool = std::string(VELMORA_BUILD_DIR) + "/tools/velmora_leaguerun";

// Which league is played for how many session days.
struct LeaguePlan {
    std::string club;
    int days = 0;
};
// The club only selects the league, and the day count goes to both processes, so host and joiner
// stop at the same day.
const LeaguePlan kSprayedPlan{"wtl_boston", 3};
const LeaguePlan kLossyPlan{"carolina", 20};
// More days than the women's league's season has, playoffs included.
const LeaguePlan kPastTheSeasonPlan{"wtl_boston", 200};

using testsupport::BackgroundChild;

// Starts argv in folder `dir` (real time: the fixed clock is not passed on).
BackgroundChild Spawn(const std::vector<std::string>& argv, const fs::path& dir, const fs::path& file) {
    testsupport::BackgroundOptions options;
    options.workDir = dir.string();
    // With the fixed clock variable still set, the children would inherit a clock that stands
    // apart from the real delays and timeouts these runs depend on.
    options.unsetEnv = {norvik::kFixedClockVariable};
    return testsupport::StartInBackground(argv, file, options);
}

// Trailing newlines are skipped first, so "a\nb\n\n" gives "b". Text that is empty or holds only
// newlines gives an empty string.
std::string LastLine(const std::string& text) {
    size_t end = text.find_last_not_of('\n');
    if (end == std::string::npos) return {};
    const size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// "league ROLE days=D seq=S digest=HEX" without the role, or empty.
std::string Summary(const std::string& output, const std::string& role) {
    // Dropping the role makes the two sides comparable: "league host days=3 seq=9 digest=ab"
    // becomes "days=3 seq=9 digest=ab". A child that stopped early ends on some other line and
    // yields an empty summary.
    const std::string line = LastLine(output);
    const std::string prefix = "league " + role + " ";
    return line.rfind(prefix, 0) == 0 ? line.substr(prefix.size()) : std::string();
}

// Random datagrams at 127.0.0.1:port until stopped, at most 60 s and 200 000 of them.
struct Sprayer {
    // The thread starts in the constructor's body, when `stop` and `sent` are already initialised.
    // It keeps `this`, so the object has to stay at one address until the destructor has joined
    // it.
    explicit Sprayer(int port) {
        thread = std::thread([this, port] {
            const int fd = socket(AF_INET, SOCK_DGRAM, 0);
            if (fd < 0) return;
            sockaddr_in to{};
            to.sin_family = AF_INET;
            to.sin_port = htons(static_cast<uint16_t>(port));
            to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            // The xorshift steps below would stay at zero for ever from a zero seed. A fixed seed
            // sprays the same byte sequence in each run.
            uint32_t x = 0x9E3779B9u;
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            uint8_t bytes[1400];
            // The limits are checked between bursts only. At 20 datagrams and a 2 ms pause per
            // burst, 200 000 of them take 10 000 bursts, so at least 20 s.
            while (!stop && sent < 200000 && std::chrono::steady_clock::now() < until) {
                for (int burst = 0; burst < 20; ++burst) {
                    x ^= x << 13;
                    x ^= x >> 17;
                    x ^= x << 5;
                    // Sizes run from 0 to 1399, so empty datagrams are sent too and `bytes` is
                    // never overrun.
                    const int size = static_cast<int>(x % sizeof bytes);
                    for (int i = 0; i < size; ++i) {
                        x ^= x << 13;
                        x ^= x >> 17;
                        x ^= x << 5;
                        bytes[i] = static_cast<uint8_t>(x);
                    }
                    sendto(fd, bytes, static_cast<size_t>(size), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
                    ++sent;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            close(fd);
        });
    }
    ~Sprayer() {
        // The flag must be set before the join, or the join would wait until one of the thread's
        // own limits is reached.
        stop = true;
        thread.join();
    }
    std::atomic<bool> stop{false};
    std::atomic<long> sent{0};
    std::thread thread;
};

// The exit codes start at -1 so that a run that was never filled in cannot pass for a success.
// `host` and `join` hold the summaries, the other two strings the full output.
struct Run {
    int hostExit = -1;
    int joinExit = -1;
    std::string host;
    std::string join;
    std::string hostOutput;
    std::string joinOutput;
};

// The host on port, the joiner through joinPort (the relay's, or the same).
Run PlayLeague(const std::vector<std::string>& prefix, int port, int joinPort, const fs::path& dir,
               const LeaguePlan& plan, bool spray) {
    // Each process works in a folder of its own, so neither can find the other's files; their
    // outputs lie beside those folders.
    fs::create_directories(dir / "host");
    fs::create_directories(dir / "join");
    // The prefix is the command that puts a child into the network namespace, and is empty on
    // plain loopback. Only the host is told the club; the joiner gets an address, a name and the
    // number of days.
    std::vector<std::string> hostArgs = prefix;
    for (const std::string& a :
         {kTool, std::string("--host"), std::to_string(port), plan.club, std::string("2031"), std::to_string(plan.days)})
        hostArgs.push_back(a);
    std::vector<std::string> joinArgs = prefix;
    for (const std::string& a : {kTool, std::string("--join"), "127.0.0.1:" + std::to_string(joinPort),
                                 std::string("gm1"), std::to_string(plan.days)})
        joinArgs.push_back(a);
    BackgroundChild host = Spawn(hostArgs, dir / "host", dir / "host.out");
    std::unique_ptr<Sprayer> sprayer;
    if (spray) sprayer = std::make_unique<Sprayer>(port);
    // The host gets a head start before the joiner calls. When spraying, random datagrams already
    // reach its port during this time.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    BackgroundChild join = Spawn(joinArgs, dir / "join", dir / "join.out");
    Run run;
    const auto start = std::chrono::steady_clock::now();
    // The joiner is waited for first and much longer, because the whole league is played in that
    // time. The host's shorter wait begins only afterwards and covers just its own ending.
    run.joinExit = testsupport::WaitForChild(join, 400000);
    std::printf("the joiner took %.1f s for the base and %d days\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), plan.days);
    run.hostExit = testsupport::WaitForChild(host, 60000);
    if (sprayer) std::printf("sprayed %ld random datagrams at the host\n", sprayer->sent.load());
    // The spraying stops only after the wait for the host, so it also covers the host's last
    // exchanges, as far as the sprayer's own limits reach.
    sprayer.reset();
    run.hostOutput = host.Output();
    run.joinOutput = join.Output();
    run.host = Summary(run.hostOutput, "host");
    run.join = Summary(run.joinOutput, "join");
    return run;
}

// days < 0: whatever number of days both sides agree on.
void ExpectSameLeague(const Run& run, int days) {
    const auto tail = [](const std::string& s) { return s.substr(s.size() > 2000 ? s.size() - 2000 : 0); };
    EXPECT_EQ(run.hostExit, 0) << tail(run.hostOutput);
    EXPECT_EQ(run.joinExit, 0) << tail(run.joinOutput);
    // Without this check two empty summaries would compare as equal. A failed ASSERT leaves only
    // this helper, so the calling test goes on.
    ASSERT_FALSE(run.host.empty()) << tail(run.hostOutput);
    if (days >= 0) {
        // The space after the number matters: "days=3 " does not match a summary that starts with
        // "days=30 ".
        EXPECT_EQ(run.host.rfind("days=" + std::to_string(days) + " ", 0), 0u) << run.host;
    }
    EXPECT_EQ(run.host, run.join);
    std::printf("host: %s\njoin: %s\n", run.host.c_str(), run.join.c_str());
}

TEST(LeagueRun, HostAndJoinerEndOnTheSameLeagueDespiteRandomDatagrams) {
    ASSERT_TRUE(fs::exists(kTool)) << kTool;
    const fs::path dir = testsupport::MakeTempDir("league-run");
    const int port = testsupport::FreeLoopbackPort();
    ASSERT_NE(port, 0);
    ExpectSameLeague(PlayLeague({}, port, port, dir, kSprayedPlan, true), kSprayedPlan.days);
    fs::remove_all(dir);
}

TEST(LeagueRun, BothSidesEndCleanlyWhenTheSeasonRunsOutOfDays) {
    ASSERT_TRUE(fs::exists(kTool)) << kTool;
    const fs::path dir = testsupport::MakeTempDir("league-run-season");
    const int port = testsupport::FreeLoopbackPort();
    ASSERT_NE(port, 0);
    const auto run = PlayLeague({}, port, port, dir, kPastTheSeasonPlan, false);
    ExpectSameLeague(run, -1);
    int days = 0;
    // An empty summary makes sscanf return EOF instead of 1, so the test stops here if the helper
    // above gave up.
    ASSERT_EQ(std::sscanf(run.host.c_str(), "days=%d", &days), 1) << run.host;
    EXPECT_GT(days, 0);
    EXPECT_LT(days, kPastTheSeasonPlan.days);
    const std::string over = "the season is over after " + std::to_string(days) + " session days";
    EXPECT_NE(run.hostOutput.find(over), std::string::npos) << run.hostOutput.substr(run.hostOutput.size() - 500);
    EXPECT_NE(run.joinOutput.find(over), std::string::npos) << run.joinOutput.substr(run.joinOutput.size() - 500);
    fs::remove_all(dir);
}

TEST(LeagueRun, HostAndJoinerEndOnTheSameLeagueOverALossyLink) {
    ASSERT_TRUE(fs::exists(kTool)) << kTool;
    const fs::path dir = testsupport::MakeTempDir("league-run-lossy");
    // The process id in the name keeps test processes running at the same time from sharing a
    // namespace.
    const testsupport::LoopbackNamespace ns("velmora-league-" + std::to_string(getpid()));
    if (ns.AddNetem("delay 100ms 30ms loss 10%")) {
        std::printf("lossy link: netem on the namespace's loopback\n");
        // The namespace has its own loopback, so a fixed port cannot clash with one in use on the
        // machine.
        ExpectSameLeague(PlayLeague(ns.ExecPrefix(), 28000, 28000, dir, kLossyPlan, false), kLossyPlan.days);
        fs::remove_all(dir);
        return;
    }
    std::printf("lossy link: a relay drops %d %% and delays %d-%d ms each way\n", testsupport::kRelayLossPercent,
                testsupport::kRelayMinDelayMs, testsupport::kRelayMaxDelayMs);
    const int port = testsupport::FreeLoopbackPort();
    const int relayPort = testsupport::FreeLoopbackPort();
    ASSERT_TRUE(port != 0 && relayPort != 0 && port != relayPort);
    std::atomic<bool> stop{false};
    testsupport::RelayCounts counts;
    // The relay thread writes `counts` through a reference, so it may be read only after the join.
    // The relay has to run until both children have ended, which is why `stop` is set after
    // PlayLeague returns.
    std::thread relay([&] { counts = testsupport::RunUdpRelay(relayPort, port, 12345, 900, stop); });
    const auto run = PlayLeague({}, port, relayPort, dir, kLossyPlan, false);
    stop = true;
    relay.join();
    ASSERT_TRUE(counts.bound);
    std::printf("relay: forwarded %ld dropped %ld\n", counts.forwarded, counts.dropped);
    // This proves the link really was lossy: 9000 forwarded and 1000 dropped give 0.10, and shares
    // from 0.07 to 0.13 pass.
    EXPECT_NEAR(static_cast<double>(counts.dropped) / static_cast<double>(counts.forwarded + counts.dropped), 0.10,
                0.03);
    ExpectSameLeague(run, kLossyPlan.days);
    fs::remove_all(dir);
}

}  // namespace
