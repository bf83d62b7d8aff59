// velmora_leaguerun as two processes, a host and a joiner, playing three
// session days of a women's top league: on plain loopback with random
// datagrams sprayed at the host's port throughout, and inside a network
// namespace whose loopback loses 10 % and delays 100 ms ± 30 ms (netem),
// where this machine can make one. Both must end on the same line.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/clock.h"
#include "net/netSocket.h"
#include "support/tempBase.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kTool = std::string(VELMORA_BUILD_DIR) + "/tools/velmora_leaguerun";
constexpr int kDays = 3;

struct Child {
    pid_t pid = -1;
    fs::path output;
    int status = -1;

    std::string Output() const {
        std::ifstream in(output);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// Starts argv in folder `dir` (real time: the fixed clock is not passed on).
Child Spawn(const std::vector<std::string>& argv, const fs::path& dir, const fs::path& file) {
    Child child;
    child.output = file;
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.rfind(std::string(norvik::kFixedClockVariable) + "=", 0) == 0) continue;
        env.push_back(entry);
    }
    std::vector<char*> envp, args;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argCopy = argv;
    for (std::string& a : argCopy) args.push_back(a.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (posix_spawnp(&child.pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// The exit code, or -1 when it was killed after timeoutMs or did not start.
int Wait(Child& child, int timeoutMs) {
    if (child.pid < 0) return -1;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (waitpid(child.pid, &child.status, WNOHANG) != child.pid) {
        if (std::chrono::steady_clock::now() >= until) {
            kill(child.pid, SIGKILL);
            waitpid(child.pid, &child.status, 0);
            child.pid = -1;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    child.pid = -1;
    return WIFEXITED(child.status) ? WEXITSTATUS(child.status) : -1;
}

std::string LastLine(const std::string& text) {
    size_t end = text.find_last_not_of('\n');
    if (end == std::string::npos) return {};
    const size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// "league ROLE days=D seq=S digest=HEX" without the role, or empty.
std::string Summary(const std::string& output, const std::string& role) {
    const std::string line = LastLine(output);
    const std::string prefix = "league " + role + " ";
    return line.rfind(prefix, 0) == 0 ? line.substr(prefix.size()) : std::string();
}

int FreePort() {
    norvik::NetSocket s;
    return s.Open(0) ? s.GetBoundPort() : 0;
}

bool Shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// Random datagrams at 127.0.0.1:port until stopped, at most 60 s and 200 000 of them.
struct Sprayer {
    explicit Sprayer(int port) {
        thread = std::thread([this, port] {
            const int fd = socket(AF_INET, SOCK_DGRAM, 0);
            if (fd < 0) return;
            sockaddr_in to{};
            to.sin_family = AF_INET;
            to.sin_port = htons(static_cast<uint16_t>(port));
            to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            uint32_t x = 0x9E3779B9u;
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            uint8_t bytes[1400];
            while (!stop && sent < 200000 && std::chrono::steady_clock::now() < until) {
                for (int burst = 0; burst < 20; ++burst) {
                    x ^= x << 13;
                    x ^= x >> 17;
                    x ^= x << 5;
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
        stop = true;
        thread.join();
    }
    std::atomic<bool> stop{false};
    std::atomic<long> sent{0};
    std::thread thread;
};

struct Run {
    int hostExit = -1;
    int joinExit = -1;
    std::string host;
    std::string join;
    std::string hostOutput;
    std::string joinOutput;
};

Run PlayLeague(const std::vector<std::string>& prefix, int port, const fs::path& dir, bool spray) {
    fs::create_directories(dir / "host");
    fs::create_directories(dir / "join");
    std::vector<std::string> hostArgs = prefix;
    for (const std::string& a : {kTool, std::string("--host"), std::to_string(port), std::string("wtl_boston"),
                                 std::string("2031"), std::to_string(kDays)})
        hostArgs.push_back(a);
    std::vector<std::string> joinArgs = prefix;
    for (const std::string& a : {kTool, std::string("--join"), "127.0.0.1:" + std::to_string(port),
                                 std::string("gm1"), std::to_string(kDays)})
        joinArgs.push_back(a);
    Child host = Spawn(hostArgs, dir / "host", dir / "host.out");
    std::unique_ptr<Sprayer> sprayer;
    if (spray) sprayer = std::make_unique<Sprayer>(port);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Child join = Spawn(joinArgs, dir / "join", dir / "join.out");
    Run run;
    run.joinExit = Wait(join, 400000);
    run.hostExit = Wait(host, 60000);
    if (sprayer) std::printf("sprayed %ld random datagrams at the host\n", sprayer->sent.load());
    sprayer.reset();
    run.hostOutput = host.Output();
    run.joinOutput = join.Output();
    run.host = Summary(run.hostOutput, "host");
    run.join = Summary(run.joinOutput, "join");
    return run;
}

void ExpectSameLeague(const Run& run) {
    const auto tail = [](const std::string& s) { return s.substr(s.size() > 2000 ? s.size() - 2000 : 0); };
    EXPECT_EQ(run.hostExit, 0) << tail(run.hostOutput);
    EXPECT_EQ(run.joinExit, 0) << tail(run.joinOutput);
    ASSERT_FALSE(run.host.empty()) << tail(run.hostOutput);
    EXPECT_EQ(run.host.rfind("days=" + std::to_string(kDays) + " ", 0), 0u) << run.host;
    EXPECT_EQ(run.host, run.join);
    std::printf("host: %s\njoin: %s\n", run.host.c_str(), run.join.c_str());
}

TEST(LeagueRun, HostAndJoinerEndOnTheSameLeagueDespiteRandomDatagrams) {
    ASSERT_TRUE(fs::exists(kTool)) << kTool;
    const fs::path dir = testsupport::MakeTempDir("league-run");
    const int port = FreePort();
    ASSERT_NE(port, 0);
    ExpectSameLeague(PlayLeague({}, port, dir, true));
    fs::remove_all(dir);
}

// Deletes the namespace however the test leaves.
struct Namespace {
    std::string name;
    bool made = false;
    ~Namespace() {
        if (made) Shell("ip netns del " + name);
    }
};

TEST(LeagueRun, HostAndJoinerEndOnTheSameLeagueOverALossyLink) {
    ASSERT_TRUE(fs::exists(kTool)) << kTool;
    Namespace ns{"velmora-league-" + std::to_string(getpid())};
    if (geteuid() != 0) GTEST_SKIP() << "lossy league run skipped: not root, so no network namespace";
    if (!Shell("ip -V")) GTEST_SKIP() << "lossy league run skipped: no ip command";
    if (!Shell("ip netns add " + ns.name)) GTEST_SKIP() << "lossy league run skipped: ip netns add refused";
    ns.made = true;
    if (!Shell("ip -n " + ns.name + " link set lo up"))
        GTEST_SKIP() << "lossy league run skipped: the namespace's loopback did not come up";
    if (!Shell("ip netns exec " + ns.name + " tc qdisc add dev lo root netem delay 100ms 30ms loss 10%"))
        GTEST_SKIP() << "lossy league run skipped: no netem (tc qdisc netem refused)";
    const fs::path dir = testsupport::MakeTempDir("league-run-lossy");
    ExpectSameLeague(PlayLeague({"ip", "netns", "exec", ns.name}, 28000, dir, false));
    fs::remove_all(dir);
}

}  // namespace
