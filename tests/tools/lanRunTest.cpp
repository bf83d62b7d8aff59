// Two processes play one LAN match: velmora_lanrun as host and as joiner end
// with the same lanmatch line, while a third party sprays random datagrams
// at the host's port.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/backgroundChild.h"
#include "support/childProcess.h"
#include "support/tempBase.h"

namespace {

// Each test launches this built tool as a child process and judges it only by its exit code and
// printed text.
const std::string kLanRun = std::string(VELMORA_BUILD_DIR) + "/tools/velmora_lanrun";

// Trailing newlines go first, so the last break found is the one before the final line: "a\nb\n\n"
// gives "b". Text with no break comes back whole, and empty text stays empty.
std::string LastLine(const std::string& out) {
    std::string trimmed = out;
    while (!trimmed.empty() && trimmed.back() == '\n') trimmed.pop_back();
    const size_t cut = trimmed.rfind('\n');
    return cut == std::string::npos ? trimmed : trimmed.substr(cut + 1);
}

// Random datagrams at a loopback port until stopped.
void Spray(std::uint16_t port, const std::atomic<bool>& stop) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    // Without a socket the spray ends quietly, and the match is still played and compared.
    if (fd < 0) return;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The fixed seed repeats the same sequence of sizes and bytes on every run; only the timing
    // varies.
    std::mt19937 rng(1234);
    std::vector<std::uint8_t> bytes(1400);
    while (!stop) {
        // The length runs from 0 to 1399, so empty datagrams are sent too.
        const std::size_t n = rng() % bytes.size();
        for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(rng());
        ::sendto(fd, bytes.data(), n, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::close(fd);
}

class LanRun : public testsupport::TempBase {
protected:
    // Host and joiner call this from two threads at once; it keeps its options local and shares
    // only the constant tool path.
    testsupport::ChildResult Run(const std::vector<std::string>& args, const std::string& dir) {
        testsupport::ChildOptions options;
        options.workDir = dir;
        options.timeoutMs = 240000;
        return testsupport::RunChild(kLanRun, args, options);
    }
};

TEST_F(LanRun, HostAndJoinerPrintTheSameLineThroughASprayOfDatagrams) {
    // The lossy network namespace needs privileges this test does not take.
    std::printf("lossy run skipped: no network namespace with netem (needs root, ip netns and tc); loopback only\n");
    // A port free a moment ago rather than a fixed one: another run of this
    // test beside it (or any program on the port) would take the joiner.
    const int freePort = testsupport::FreeLoopbackPort();
    // Checked before the narrowing to 16 bits, since 0 here means no port was found.
    ASSERT_NE(freePort, 0);
    const auto port = static_cast<std::uint16_t>(freePort);
    const std::string hostDir = (base() / "host").string();
    const std::string joinDir = (base() / "join").string();
    std::filesystem::create_directories(hostDir);
    std::filesystem::create_directories(joinDir);
    testsupport::ChildResult host;
    testsupport::ChildResult join;
    // The threads capture these locals by reference, so they must outlive them. Each result is
    // written by one thread and read only after that thread is joined.
    std::atomic<bool> stop{false};
    std::thread hostThread([&] {
        host = Run({"--host", std::to_string(port), "carolina", "vegas", "--period", "60", "--speed", "4"}, hostDir);
    });
    // A fixed head start for the host to come up, not a handshake.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::thread sprayThread([&] { Spray(port, stop); });
    std::thread joinThread([&] { join = Run({"--join", "127.0.0.1:" + std::to_string(port)}, joinDir); });
    joinThread.join();
    hostThread.join();
    // Set only after both players have ended, so the spray lasts through the whole match. An
    // ASSERT that returned before these joins would destroy a joinable std::thread and terminate
    // the process.
    stop = true;
    sprayThread.join();
    EXPECT_EQ(host.exitCode, 0) << host.err;
    EXPECT_EQ(join.exitCode, 0) << join.err;
    const std::string line = LastLine(host.out);
    // The shape is checked before the comparison below, so two empty outputs cannot pass as equal.
    EXPECT_EQ(line.rfind("lanmatch carolina ", 0), 0u) << line;
    EXPECT_NE(line.find(" digest="), std::string::npos) << line;
    EXPECT_EQ(LastLine(join.out), line);
}

TEST_F(LanRun, ABadCommandLineIsRefused) {
    // In turn: an address without a port, port 0, an option missing its value, and an unknown
    // option.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--join", "nocolon"}, {"--host", "0", "a", "b"}, {"--host", "28000", "a", "b", "--speed"},
          {"--other"}}) {
        const testsupport::ChildResult r = Run(args, base().string());
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_NE(r.err.find("usage: velmora_lanrun"), std::string::npos);
    }
    const testsupport::ChildResult self = Run({"--host", "28000", "boston", "boston"}, base().string());
    EXPECT_EQ(self.exitCode, 2);
    // The whole error text is compared, so this refusal must come without the usage text.
    EXPECT_EQ(self.err, "velmora_lanrun: 'boston' cannot play itself; name two different clubs\n");
}

TEST_F(LanRun, IdsThatAreNoClubsAreRefusedByName) {
    struct Case {
        std::string home, away, named;
    } cases[] = {{"VGK", "carolina", "'VGK'"}, {"carolina", "CAR", "'CAR'"}};
    // The bad id stands first as home, then as away, so both positions are checked.
    for (const Case& c : cases) {
        const testsupport::ChildResult r = Run({"--host", "28000", c.home, c.away}, base().string());
        EXPECT_EQ(r.exitCode, 2) << c.named;
        EXPECT_NE(r.err.find(c.named + " is not a club of a league"), std::string::npos) << r.err;
    }
}

}  // namespace
