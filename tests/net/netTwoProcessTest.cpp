// A server and a client as two processes (this test program started again
// in a peer role), each sending the other 2000 vital messages through an
// outbox plus a stream of non-vital ones: once on plain loopback, and once
// over a link that loses 10 % and delays about 100 ms, inside a network
// namespace by netem where the kernel has it, else by a relay process in
// between (on plain loopback when no namespace can be made).
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/clock.h"
#include "netPeerProcess.h"
#include "support/backgroundChild.h"
#include "support/tempBase.h"
#include "support/udpRelay.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMessages = 2000;
constexpr int kPeerSeconds = 120;

std::string SelfPath() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

using testsupport::BackgroundChild;

// Starts argv with the peer role in its environment (real peers, real time:
// the fixed clock is not passed on) and its output in file.
BackgroundChild Spawn(const std::vector<std::string>& argv, const std::string& role, const fs::path& file) {
    testsupport::BackgroundOptions options;
    options.unsetEnv = {norvik::kFixedClockVariable};
    options.setEnv = {std::string(nettest::kPeerRoleVariable) + "=" + role};
    return testsupport::StartInBackground(argv, file, options);
}

struct Outcome {
    bool serverOk = false;
    bool clientOk = false;
    nettest::PeerSummary server;
    nettest::PeerSummary client;
    std::string serverOutput;
    std::string clientOutput;
};

// Starts both peers (with prefix before the program, such as "ip netns exec NS")
// and waits for both.
Outcome RunPeers(const std::vector<std::string>& prefix, int serverPort, int clientPort, const fs::path& dir) {
    const std::string self = SelfPath();
    std::vector<std::string> argv = prefix;
    argv.push_back(self);
    BackgroundChild server = Spawn(argv, "server " + std::to_string(serverPort) + " " + std::to_string(kMessages) + " " +
                                   std::to_string(kPeerSeconds),
                         dir / "server.out");
    BackgroundChild client = Spawn(argv, "client 127.0.0.1 " + std::to_string(clientPort) + " " + std::to_string(kMessages) +
                                   " " + std::to_string(kPeerSeconds),
                         dir / "client.out");
    Outcome o;
    o.clientOk = testsupport::WaitForChild(client, (kPeerSeconds + 20) * 1000) == 0;
    o.serverOk = testsupport::WaitForChild(server, 20 * 1000) == 0;
    o.serverOutput = server.Output();
    o.clientOutput = client.Output();
    o.server = nettest::ReadPeerSummary(o.serverOutput);
    o.client = nettest::ReadPeerSummary(o.clientOutput);
    return o;
}

void ExpectWhole(const Outcome& o, bool inOrderLoose) {
    ASSERT_TRUE(o.server.found) << o.serverOutput.substr(o.serverOutput.size() > 3000 ? o.serverOutput.size() - 3000 : 0);
    ASSERT_TRUE(o.client.found) << o.clientOutput.substr(o.clientOutput.size() > 3000 ? o.clientOutput.size() - 3000 : 0);
    EXPECT_TRUE(o.serverOk) << o.server.result;
    EXPECT_TRUE(o.clientOk) << o.client.result;
    for (const nettest::PeerSummary* s : {&o.server, &o.client}) {
        EXPECT_EQ(s->vitalReceived, kMessages);
        EXPECT_EQ(s->vitalInOrder, 1);
        EXPECT_EQ(s->result, "ok");
        EXPECT_GT(s->nonVitalReceived, 0);
        EXPECT_EQ(s->nonVitalRepeated, 0);
        if (inOrderLoose) {
            EXPECT_EQ(s->nonVitalOutOfOrder, 0);
        }
    }
    EXPECT_LE(o.server.nonVitalReceived, o.client.nonVitalSent);
    EXPECT_LE(o.client.nonVitalReceived, o.server.nonVitalSent);
    std::printf("server: %d vital in order, non-vital %d of %d; client: %d vital in order, non-vital %d of %d\n",
                o.server.vitalReceived, o.server.nonVitalReceived, o.client.nonVitalSent, o.client.vitalReceived,
                o.client.nonVitalReceived, o.server.nonVitalSent);
}

TEST(NetTwoProcess, PeersTradeTwoThousandVitalMessagesOnLoopback) {
    ASSERT_FALSE(SelfPath().empty());
    const fs::path dir = testsupport::MakeTempDir("net-two-process");
    const int port = testsupport::FreeLoopbackPort();
    ASSERT_NE(port, 0);
    ExpectWhole(RunPeers({}, port, port, dir), true);
    fs::remove_all(dir);
}

TEST(NetTwoProcess, PeersTradeTwoThousandVitalMessagesOverALossyLink) {
    ASSERT_FALSE(SelfPath().empty());
    const testsupport::LoopbackNamespace ns("velmora-net-" + std::to_string(getpid()));
    const std::string& noNamespace = ns.refusal();
    std::vector<std::string> inside;
    int serverPort = 28000;
    int relayPort = 28001;
    if (noNamespace.empty()) {
        inside = ns.ExecPrefix();
    } else {
        // Without a namespace of its own the relay still makes the loss, on the shared loopback.
        std::printf("lossy link: no network namespace (%s); the peers and the relay use plain loopback\n",
                    noNamespace.c_str());
        serverPort = testsupport::FreeLoopbackPort();
        relayPort = testsupport::FreeLoopbackPort();
        ASSERT_TRUE(serverPort != 0 && relayPort != 0 && serverPort != relayPort);
    }
    const fs::path dir = testsupport::MakeTempDir("net-lossy");
    const bool netem = ns.AddNetem("delay 100ms 30ms loss 10%");
    Outcome o;
    if (netem) {
        std::printf("lossy link: netem on the namespace's loopback\n");
        o = RunPeers(inside, serverPort, serverPort, dir);
    } else {
        // This kernel has no netem: the relay makes the same loss and delay in both directions.
        std::printf("lossy link: a relay drops %d %% and delays %d-%d ms each way\n", testsupport::kRelayLossPercent,
                    testsupport::kRelayMinDelayMs, testsupport::kRelayMaxDelayMs);
        std::vector<std::string> argv = inside;
        argv.push_back(SelfPath());
        BackgroundChild relay = Spawn(argv,
                            "relay " + std::to_string(relayPort) + " " + std::to_string(serverPort) + " 12345 " +
                                std::to_string(kPeerSeconds + 30),
                            dir / "relay.out");
        ASSERT_GE(relay.pid, 0);
        o = RunPeers(inside, serverPort, relayPort, dir);
        testsupport::StopChild(relay);
        const std::string relayOutput = relay.Output();
        std::printf("%s", relayOutput.c_str());
        long forwarded = 0, dropped = 0;
        ASSERT_EQ(std::sscanf(relayOutput.c_str(), "relay: forwarded %ld dropped %ld", &forwarded, &dropped), 2)
            << relayOutput;
        EXPECT_GT(dropped, 0);
        EXPECT_NEAR(static_cast<double>(dropped) / static_cast<double>(forwarded + dropped), 0.10, 0.03);
    }
    ExpectWhole(o, false);
    fs::remove_all(dir);
}

}  // namespace
