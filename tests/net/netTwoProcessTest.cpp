// A server and a client as two processes (this test program started again
// in a peer role), each sending the other 2000 vital messages through an
// outbox plus a stream of non-vital ones: once on plain loopback, and once
// over a link that loses 10 % and delays about 100 ms, inside a network
// namespace by netem where the kernel has it, else by a relay process in
// between (on plain loopback when no namespace can be made).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/clock.h"
#include "net/netSocket.h"
#include "netPeerProcess.h"
#include "support/tempBase.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kMessages = 2000;
constexpr int kPeerSeconds = 120;

std::string SelfPath() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

// One child with its output in a file.
struct Child {
    pid_t pid = -1;
    fs::path output;
    int status = -1;

    std::string Output() const {
        std::ifstream in(output);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// Starts argv with the peer role in its environment and its output in file.
Child Spawn(const std::vector<std::string>& argv, const std::string& role, const fs::path& file) {
    Child child;
    child.output = file;
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.rfind(std::string(nettest::kPeerRoleVariable) + "=", 0) == 0) continue;
        if (entry.rfind(std::string(norvik::kFixedClockVariable) + "=", 0) == 0) continue;  // real peers, real time
        env.push_back(entry);
    }
    env.push_back(std::string(nettest::kPeerRoleVariable) + "=" + role);
    std::vector<char*> envp, args;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argCopy = argv;
    for (std::string& a : argCopy) args.push_back(a.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (posix_spawnp(&child.pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// Waits for the child to end, killing it after timeoutMs; true when it exited 0.
bool Wait(Child& child, int timeoutMs) {
    if (child.pid < 0) return false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        const pid_t r = waitpid(child.pid, &child.status, WNOHANG);
        if (r == child.pid) break;
        if (std::chrono::steady_clock::now() >= until) {
            kill(child.pid, SIGKILL);
            waitpid(child.pid, &child.status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    child.pid = -1;
    return WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0;
}

void Stop(Child& child) {
    if (child.pid < 0) return;
    kill(child.pid, SIGTERM);
    Wait(child, 3000);
}

// A port that was free a moment ago.
int FreePort() {
    norvik::NetSocket s;
    return s.Open(0) ? s.GetBoundPort() : 0;
}

bool Shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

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
    Child server = Spawn(argv, "server " + std::to_string(serverPort) + " " + std::to_string(kMessages) + " " +
                                   std::to_string(kPeerSeconds),
                         dir / "server.out");
    Child client = Spawn(argv, "client 127.0.0.1 " + std::to_string(clientPort) + " " + std::to_string(kMessages) +
                                   " " + std::to_string(kPeerSeconds),
                         dir / "client.out");
    Outcome o;
    o.clientOk = Wait(client, (kPeerSeconds + 20) * 1000);
    o.serverOk = Wait(server, 20 * 1000);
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

// Deletes the namespace however the test leaves (nothing when none was made).
struct Namespace {
    std::string name;
    explicit Namespace(std::string n) : name(std::move(n)) {}
    ~Namespace() {
        if (geteuid() == 0) Shell("ip netns del " + name);
    }
};

bool HaveIp() { return Shell("ip -V"); }

TEST(NetTwoProcess, PeersTradeTwoThousandVitalMessagesOnLoopback) {
    ASSERT_FALSE(SelfPath().empty());
    const fs::path dir = testsupport::MakeTempDir("net-two-process");
    const int port = FreePort();
    ASSERT_NE(port, 0);
    ExpectWhole(RunPeers({}, port, port, dir), true);
    fs::remove_all(dir);
}

// Why no namespace could be made here, or empty when one was.
std::string MakeNamespace(const std::string& name) {
    if (geteuid() != 0) return "not root";
    if (!HaveIp()) return "no ip command";
    if (!Shell("ip netns add " + name)) return "ip netns add refused";
    if (!Shell("ip -n " + name + " link set lo up")) return "the namespace's loopback did not come up";
    return "";
}

TEST(NetTwoProcess, PeersTradeTwoThousandVitalMessagesOverALossyLink) {
    ASSERT_FALSE(SelfPath().empty());
    const Namespace ns("velmora-net-" + std::to_string(getpid()));
    const std::string noNamespace = MakeNamespace(ns.name);
    std::vector<std::string> inside;
    int serverPort = 28000;
    int relayPort = 28001;
    if (noNamespace.empty()) {
        inside = {"ip", "netns", "exec", ns.name};
    } else {
        // Without a namespace of its own the relay still makes the loss, on the shared loopback.
        std::printf("lossy link: no network namespace (%s); the peers and the relay use plain loopback\n",
                    noNamespace.c_str());
        serverPort = FreePort();
        relayPort = FreePort();
        ASSERT_TRUE(serverPort != 0 && relayPort != 0 && serverPort != relayPort);
    }
    const fs::path dir = testsupport::MakeTempDir("net-lossy");
    const bool netem = noNamespace.empty() &&
                       Shell("ip netns exec " + ns.name + " tc qdisc add dev lo root netem delay 100ms 30ms loss 10%");
    Outcome o;
    if (netem) {
        std::printf("lossy link: netem on the namespace's loopback\n");
        o = RunPeers(inside, serverPort, serverPort, dir);
    } else {
        // This kernel has no netem: the relay makes the same loss and delay in both directions.
        std::printf("lossy link: a relay drops %d %% and delays %d-%d ms each way\n", nettest::kRelayLossPercent,
                    nettest::kRelayMinDelayMs, nettest::kRelayMaxDelayMs);
        std::vector<std::string> argv = inside;
        argv.push_back(SelfPath());
        Child relay = Spawn(argv,
                            "relay " + std::to_string(relayPort) + " " + std::to_string(serverPort) + " 12345 " +
                                std::to_string(kPeerSeconds + 30),
                            dir / "relay.out");
        ASSERT_GE(relay.pid, 0);
        o = RunPeers(inside, serverPort, relayPort, dir);
        Stop(relay);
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
