// The real binary as a LAN host, met by a test peer on loopback: the lines it
// logs, the welcome, the setup, the bundle, the clock syncs and snapshots a
// hello earns, the refusal of another protocol, and a joiner facing silence
// or a full host.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "net/netClient.h"
#include "net/netServer.h"
#include "match/lanSetup.h"
#include "support/backgroundChild.h"
#include "support/childProcess.h"
#include "support/tempBase.h"

namespace {

namespace fs = std::filesystem;

// A client that greets the host as soon as it connects and records what comes back. The callbacks
// copy each chunk, time those whose first byte is 4 and keep the reason for a disconnect; the pump
// loop drives the client and stops early once that reason is set. The callbacks capture this, so a
// Peer must stay where it was built.
struct Peer {
    norvik::NetClient client;
    std::vector<std::vector<std::uint8_t>> chunks;
    std::vector<double> snapshotTimes;  // seconds since the peer connected
    std::string endReason;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();

    explicit Peer(std::int32_t protocol) {
        client.onConnected = [this, protocol] {
            // Restarted here so that times count from the connection; until then they count from
            // construction.
            start = std::chrono::steady_clock::now();
            const std::vector<std::uint8_t> hello = rink::EncodeLanGreeting(rink::kLanHelloTag, protocol);
            client.Send(hello.data(), static_cast<int>(hello.size()), true);
        };
        client.onDisconnected = [this](const std::string& reason) { endReason = reason; };
        client.onChunk = [this](const norvik::NetChunk& c) {
            // Copied into a vector of its own, so the tests can compare it long after the callback
            // has returned.
            chunks.emplace_back(c.data, c.data + c.size);
            if (c.size > 0 && c.data[0] == 4)
                snapshotTimes.push_back(
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        };
    }
    // Pumps the peer for the given time, or until it has been let go.
    void Pump(double seconds) {
        // A condition that does not hold leaves the time limit and the disconnect as the two ways
        // out.
        PumpUntil(seconds, [] { return false; });
    }
    // The same, ending early once done() holds.
    template <typename Done>
    void PumpUntil(double seconds, Done done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end && endReason.empty() && !done()) {
            client.Update();
            client.Poll();
            // Keeps the loop from spinning; the time limit can be overrun by about one such turn.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Clock syncs among the events so far.
    long ClockSyncs() const {
        // The size is compared first, which keeps the two index reads inside the chunk.
        return std::count_if(chunks.begin(), chunks.end(),
                             [](const std::vector<std::uint8_t>& c) { return c.size() == 30 && c[0] == 5 && c[1] == 10; });
    }
    double SecondsSinceConnect() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

class LanHost : public testsupport::TempBase {
protected:
    testsupport::ChildOptions GameOptions() const {
        testsupport::ChildOptions o;
        o.workDir = base().string();
        // The dummy driver lets the game start on a machine with no sound device.
        o.setEnv = {"SDL_AUDIODRIVER=dummy"};
        // With a display the child drops any driver choice it would inherit and picks its own;
        // without one it gets SDL's dummy video driver.
        if (std::getenv("DISPLAY") != nullptr) {
            o.unsetEnv = {"SDL_VIDEODRIVER", "SDL_RENDER_DRIVER"};
        } else {
            o.setEnv.push_back("SDL_VIDEODRIVER=dummy");
        }
        o.timeoutMs = 60000;
        return o;
    }
    std::string Binary() const {
        const fs::path bin = base() / "bin";
        fs::create_directories(bin);
        // Overwriting lets a second call in the same directory succeed instead of throwing.
        fs::copy_file(VELMORA_BINARY, bin / "velmora", fs::copy_options::overwrite_existing);
        return (bin / "velmora").string();
    }
};

// The game runs as a child on a second thread while this one plays two peers against it in turn.
// Its output is examined after the join, when the child has ended and the result is complete.
TEST_F(LanHost, AHelloGetsTheMatchAndAnotherProtocolIsRefused) {
    const std::string bin = Binary();
    testsupport::ChildOptions o = GameOptions();
    o.sigtermAfterOutput = testsupport::kFirstScreenLine;
    // Counted from the first screen line, this outlasts the steps below: 2.5 seconds of waiting,
    // up to 9 for the first peer and 3 for the second make 14.5.
    o.sigtermAfterMs = 16000;
    // A port free now, not a fixed one: another test program may host at the same moment.
    const int port = testsupport::FreeLoopbackPort();
    ASSERT_GT(port, 0);
    const std::string portText = std::to_string(port);
    testsupport::ChildResult game;
    std::thread run([&] { game = testsupport::RunChild(bin, {"--host", portText}, o); });

    // Gives the child time to start and open its port before the first connect.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    Peer peer(rink::kLanProtocol);
    ASSERT_TRUE(peer.client.Connect("127.0.0.1", static_cast<std::uint16_t>(port)));
    // The bundle's clock sync and two more a second apart; a slow (sanitized, loaded) host may take longer.
    peer.PumpUntil(9.0, [&peer] { return peer.ClockSyncs() >= 3 && peer.SecondsSinceConnect() >= 3.5; });
    // Taken before the second peer starts. The first is not pumped after this, so its clock syncs
    // all fall within this time.
    const double listened = peer.SecondsSinceConnect();
    // One below the 17 that the host names in its refusal.
    Peer old(16);
    ASSERT_TRUE(old.client.Connect("127.0.0.1", static_cast<std::uint16_t>(port)));
    // Ends well before 3 seconds if the refusal arrives, since that sets endReason.
    old.Pump(3.0);
    run.join();

    EXPECT_NE(game.out.find("NetServer: listening on port " + portText + " (11 slots)"), std::string::npos)
        << game.out;
    EXPECT_NE(game.out.find("LAN host on port " + portText + " (seats for 11 joiners)"), std::string::npos)
        << game.out;
    // Stops the test here if chunks are missing, because the next checks index the first two.
    ASSERT_GE(peer.chunks.size(), 3u) << game.out;
    EXPECT_EQ(peer.chunks[0], rink::EncodeLanGreeting(rink::kLanWelcomeTag));
    std::uint8_t seat = 0;
    std::string first, second, league;
    ASSERT_TRUE(rink::DecodeLanSetup(peer.chunks[1].data(), static_cast<int>(peer.chunks[1].size()), seat, first,
                                     second, league));
    EXPECT_EQ(seat, 1);
    EXPECT_EQ(first, "carolina");
    EXPECT_EQ(second, "vegas");
    EXPECT_EQ(league, "TOP_LEAGUE");
    // The second byte of each 30-byte chunk that starts with 5, in order of arrival.
    std::vector<int> kinds;
    for (const auto& c : peer.chunks)
        if (c.size() == 30 && c[0] == 5) kinds.push_back(c[1]);
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.front(), 15);  // the bundle comes first
    EXPECT_EQ(kinds[1], 10);
    const auto clockSyncs = std::count(kinds.begin(), kinds.end(), 10);
    EXPECT_GE(clockSyncs, 3);  // the bundle's, then one a second
    // One a second, plus the bundle's own and one to spare: after 3.5 seconds of listening, at
    // most 5.
    EXPECT_LE(static_cast<double>(clockSyncs), listened + 2.0);
    ASSERT_FALSE(peer.snapshotTimes.empty());
    for (const auto& c : peer.chunks) {
        if (c.empty() || c[0] != 4) continue;
        // The first seven bytes are sliced off next, so a shorter snapshot must stop the test.
        ASSERT_GE(c.size(), 7u);
        EXPECT_EQ(std::vector<std::uint8_t>(c.begin(), c.begin() + 7),
                  (std::vector<std::uint8_t>{0x04, 0x00, 0x0F, 0x80, 0x80, 0x08, 0x0D}));
        // Only the first snapshot's opening bytes are compared.
        break;
    }
    const double span = peer.snapshotTimes.back() - peer.snapshotTimes.front();
    // At most 30 a second between the first and last arrival, with 3 to spare: a span of 3 seconds
    // allows 93.
    EXPECT_LE(static_cast<double>(peer.snapshotTimes.size()), 30.0 * span + 3.0);
    EXPECT_EQ(old.endReason, "protocol version mismatch");
    EXPECT_NE(game.out.find("LAN: refused client 1 - protocol 16, this build speaks 17"), std::string::npos)
        << game.out;
}

// A bound UDP socket that reads but does not answer stands in for the host. This thread counts
// what arrives while the child, on another thread, tries to join and gives up.
TEST_F(LanHost, AJoinerFacingSilenceKeepsKnockingThenGivesUp) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = 0;  // whatever port is free: a fixed one may be another test's
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at), 0);
    socklen_t atSize = sizeof at;
    // Reads back the port that bind picked, which the child needs in its address.
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &atSize), 0);
    const std::string address = "127.0.0.1:" + std::to_string(ntohs(at.sin_port));
    // 100,000 microseconds: recv returns at least that often, so the loop below notices that the
    // child has ended even when no datagrams come.
    timeval wait{0, 100000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    const std::string bin = Binary();
    testsupport::ChildOptions o = GameOptions();
    o.sigtermAfterOutput = "LAN host lost: ";
    o.sigtermAfterMs = 500;
    testsupport::ChildResult game;
    // Written by the child's thread and polled by this one, so it has to be atomic.
    std::atomic<bool> done{false};
    std::thread run([&] {
        game = testsupport::RunChild(bin, {"--join", address}, o);
        done = true;
    });
    int datagrams = 0;
    std::uint8_t buffer[1500];
    while (!done)
        if (::recv(fd, buffer, sizeof buffer, 0) > 0) ++datagrams;
    run.join();
    ::close(fd);
    EXPECT_NE(game.out.find("LAN host lost: connection timed out"), std::string::npos) << game.out;
    // One CONNECT about every half second for the ten seconds.
    EXPECT_GE(datagrams, 15);
    // Ten seconds at two a second makes 20, so the bounds leave five either way.
    EXPECT_LE(datagrams, 25);
}

// Server and occupant live in this process and share one pump, while the game tries to join from a
// child process. The seat has to be taken before the child starts, or the child could get it.
TEST_F(LanHost, AJoinerMetByAFullHostTriesSixTimesThenGivesUp) {
    // A host with one seat, already taken.
    norvik::NetServer server;
    const int port = testsupport::FreeLoopbackPort();
    ASSERT_GT(port, 0);
    ASSERT_TRUE(server.Start(static_cast<std::uint16_t>(port), 1));
    norvik::NetClient occupant;
    bool seated = false;
    occupant.onConnected = [&seated] { seated = true; };
    ASSERT_TRUE(occupant.Connect("127.0.0.1", static_cast<std::uint16_t>(port)));
    // One turn serves both ends. It goes on for as long as the child runs, because the server
    // needs it to answer each try and the occupant needs it to keep its connection alive.
    const auto pump = [&] {
        server.Update();
        server.Poll();
        occupant.Update();
        occupant.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    // With 5 ms of sleep a turn, 400 turns allow at least two seconds for the seat to be taken.
    for (int i = 0; i < 400 && !seated; ++i) pump();
    ASSERT_TRUE(seated);

    const std::string bin = Binary();
    testsupport::ChildOptions o = GameOptions();
    o.sigtermAfterOutput = "LAN host lost: ";
    o.sigtermAfterMs = 500;
    testsupport::ChildResult game;
    std::atomic<bool> done{false};
    std::thread run([&] {
        game = testsupport::RunChild(bin, {"--join", "127.0.0.1:" + std::to_string(port)}, o);
        done = true;
    });
    while (!done) pump();
    run.join();
    // The first try and five more, a second apart, then the line that ends it.
    for (int retry = 1; retry <= 5; ++retry)
        EXPECT_NE(game.out.find("LAN: host slot busy - retry " + std::to_string(retry) + "/5"), std::string::npos)
            << retry << "\n" << game.out;
    // The retry count has to stop at five, not merely reach it.
    EXPECT_EQ(game.out.find("retry 6/5"), std::string::npos);
    EXPECT_NE(game.out.find("LAN host lost: server full"), std::string::npos) << game.out;
}

}  // namespace
