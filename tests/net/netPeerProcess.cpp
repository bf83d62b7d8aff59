// The child-process roles of the transport tests (see netPeerProcess.h).
// Each runs on the real clock, bounded in time, and ends the process itself.
#include "netPeerProcess.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "net/netClient.h"
#include "net/netOutbox.h"
#include "net/netServer.h"
#include "support/udpRelay.h"

namespace nettest {

namespace {

using Clock = std::chrono::steady_clock;

int ElapsedMs(Clock::time_point since) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

// Both peers build the same message from the index alone, so the receiver can check every byte
// without being told the content. Sizes run from 4 to 100 bytes. Index 100 gives 4 + 3 = 7 bytes:
// the index itself, then 704, 705 and 706 cut to their low bytes 192, 193 and 194.
std::vector<std::uint8_t> VitalMessage(std::uint32_t index) {
    std::vector<std::uint8_t> m(4 + index % 97);
    // Copied in the machine's own byte order, which Take reads back the same way, so both peers
    // must share it.
    std::memcpy(m.data(), &index, 4);
    for (std::size_t i = 4; i < m.size(); ++i) m[i] = static_cast<std::uint8_t>(index * 7 + i);
    return m;
}

// What one peer has seen of the other.
struct Tally {
    int expectedVital = 0;
    int vitalReceived = 0;
    bool vitalInOrder = true;
    int nonVitalSent = 0;
    int nonVitalReceived = 0;
    int nonVitalOutOfOrder = 0;
    int nonVitalRepeated = 0;
    // Highest number seen so far. Starting at -1 keeps message 0 from counting as out of order,
    // and 64 bits hold that as well as every 32-bit number.
    std::int64_t lastNonVital = -1;
    std::set<std::uint32_t> nonVitalSeen;

    // The number a vital chunk must carry is the count of those before it, so one missing or
    // repeated message makes the following ones mismatch too. vitalInOrder never goes back to
    // true. A chunk too short for a number clears it even when non-vital, and is not counted.
    void Take(const norvik::NetChunk& chunk) {
        std::uint32_t n = 0;
        if (chunk.size < 4) {
            vitalInOrder = false;
            return;
        }
        std::memcpy(&n, chunk.data, 4);
        if (chunk.vital) {
            const std::vector<std::uint8_t> want = VitalMessage(static_cast<std::uint32_t>(vitalReceived));
            if (n != static_cast<std::uint32_t>(vitalReceived) || static_cast<std::size_t>(chunk.size) != want.size() ||
                std::memcmp(chunk.data, want.data(), want.size()) != 0)
                vitalInOrder = false;
            ++vitalReceived;
            return;
        }
        // For arrivals 0, 2, 1, 2 the 1 is out of order and the second 2 is repeated but not out
        // of order, as it equals the highest. A late second copy of 1 would count as both.
        if (!nonVitalSeen.insert(n).second) ++nonVitalRepeated;
        if (static_cast<std::int64_t>(n) < lastNonVital) ++nonVitalOutOfOrder;
        lastNonVital = std::max<std::int64_t>(lastNonVital, n);
        ++nonVitalReceived;
    }
    void Print(const char* role, const std::string& result) const {
        // ReadPeerSummary scans this exact wording, so the two formats must change together.
        std::printf("peer %s: vital %d in order %d, nonvital sent %d received %d out of order %d repeated %d, result %s\n",
                    role, vitalReceived, vitalInOrder ? 1 : 0, nonVitalSent, nonVitalReceived, nonVitalOutOfOrder,
                    nonVitalRepeated, result.c_str());
        std::fflush(stdout);
    }
};

// The frame loop both peers share: pump, drain the outbox, one non-vital
// message, until everything is through and a linger has passed.
template <typename Pump, typename Drain, typename SendLoose, typename Pending, typename Connected>
int RunPeer(const char* role, Tally& tally, norvik::NetOutbox& outbox, int seconds, Pump pump, Drain drain,
            SendLoose sendLoose, Pending pending, Connected connected) {
    constexpr int kLingerMs = 5000;  // keeps acknowledging the other's last messages
    const auto start = Clock::now();
    bool wasConnected = false;
    Clock::time_point doneAt{};
    bool done = false;
    // The linger falls inside this limit too. With 20 seconds and everything through at 17, the
    // loop ends at 20 and the run still counts as done.
    while (ElapsedMs(start) < seconds * 1000) {
        pump();
        if (connected()) {
            wasConnected = true;
            drain();
            std::uint8_t loose[8] = {};
            const std::uint32_t n = static_cast<std::uint32_t>(tally.nonVitalSent);
            std::memcpy(loose, &n, 4);
            // The number moves on only when the send is accepted, so a refused one is tried again
            // next frame and the sender leaves no gaps of its own.
            if (sendLoose(loose, sizeof loose)) ++tally.nonVitalSent;
        } else if (wasConnected && !done) {
            // Losing the connection fails the run only before this side is done. Afterwards the
            // other peer may simply have finished its own linger first.
            tally.Print(role, "connection lost");
            return 1;
        }
        // Receiving everything is not enough: the outbox must have handed over its messages and
        // the transport must have none pending. With a count of 0 those tests could hold before
        // any handshake, hence wasConnected.
        if (!done && tally.vitalReceived >= tally.expectedVital && outbox.Size() == 0 && pending() == 0 &&
            wasConnected) {
            done = true;
            doneAt = Clock::now();
        }
        if (done && ElapsedMs(doneAt) >= kLingerMs) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The loop accepts at least the expected count, but this asks for exactly that many, so an
    // extra vital message arriving during the linger fails the run.
    const bool ok = done && tally.vitalInOrder && tally.vitalReceived == tally.expectedVital;
    tally.Print(role, ok ? "ok" : (done ? "wrong vital messages" : "out of time"));
    return ok ? 0 : 1;
}

int RunServer(int port, int count, int seconds) {
    norvik::NetServer server;
    Tally tally;
    tally.expectedVital = count;
    norvik::NetOutbox outbox;
    for (int i = 0; i < count; ++i) {
        const auto m = VitalMessage(static_cast<std::uint32_t>(i));
        outbox.Push(m.data(), static_cast<int>(m.size()));
    }
    // Stays -1 until the server reports a client; the connected test checks this before the id is
    // used to drain or send.
    int client = -1;
    server.onClientConnected = [&](int id) { client = id; };
    server.onClientChunk = [&](int, const norvik::NetChunk& c) { tally.Take(c); };
    if (!server.Start(static_cast<std::uint16_t>(port), 1)) {
        tally.Print("server", "no socket");
        return 1;
    }
    return RunPeer(
        "server", tally, outbox, seconds,
        [&] {
            server.Poll();
            server.Update();
        },
        [&] { outbox.Drain(server, client); },
        [&](const std::uint8_t* b, int n) { return server.Send(client, b, n, false); },
        [&] { return server.PendingVital(client); }, [&] { return client >= 0 && server.IsClientConnected(client); });
}

int RunClient(const std::string& host, int port, int count, int seconds) {
    norvik::NetClient client;
    Tally tally;
    tally.expectedVital = count;
    norvik::NetOutbox outbox;
    for (int i = 0; i < count; ++i) {
        const auto m = VitalMessage(static_cast<std::uint32_t>(i));
        outbox.Push(m.data(), static_cast<int>(m.size()));
    }
    client.onChunk = [&](const norvik::NetChunk& c) { tally.Take(c); };
    std::string lost;
    client.onDisconnected = [&](const std::string& reason) { lost = reason; };
    if (!client.Connect(host, static_cast<std::uint16_t>(port))) {
        tally.Print("client", "cannot connect");
        return 1;
    }
    const int code = RunPeer(
        "client", tally, outbox, seconds,
        [&] {
            client.Poll();
            client.Update();
            // The server may start a moment after the client: try again until connected once.
            if (!client.IsConnected() && !client.IsHandshaking() && tally.vitalReceived == 0)
                client.Connect(host, static_cast<std::uint16_t>(port));
        },
        [&] { outbox.Drain(client); }, [&](const std::uint8_t* b, int n) { return client.Send(b, n, false); },
        [&] { return client.PendingVital(); }, [&] { return client.IsConnected(); });
    if (code != 0 && !lost.empty()) std::printf("client: %s\n", lost.c_str());
    return code;
}

// At namespace scope because the signal handler is a lambda without captures and cannot reach a
// local.
std::atomic<bool> relayStop{false};

// Forwards between the client (on the listening port) and the server,
// dropping and delaying datagrams each way, until SIGTERM or the time is up.
int RunRelay(int listenPort, int targetPort, std::uint64_t seed, int seconds) {
    // Replaces the default action, which would end the process before the counts are printed.
    std::signal(SIGTERM, [](int) { relayStop = true; });
    const testsupport::RelayCounts counts = testsupport::RunUdpRelay(listenPort, targetPort, seed, seconds, relayStop);
    if (!counts.bound) {
        std::printf("relay: cannot bind\n");
        return 1;
    }
    std::printf("relay: forwarded %ld dropped %ld\n", counts.forwarded, counts.dropped);
    std::fflush(stdout);
    return 0;
}

// Returns only when the variable is unset or empty, letting the tests run. Otherwise the process
// ends here with 0 for success, 1 for a failed role or 2 for an unknown one. Numbers missing from
// the text stay 0, and a peer given 0 seconds fails.
int RunRoleIfAsked() {
    const char* role = std::getenv(kPeerRoleVariable);
    if (role == nullptr || role[0] == '\0') return 0;
    std::istringstream in(role);
    std::string what;
    in >> what;
    int code = 2;
    if (what == "server") {
        int port = 0, count = 0, seconds = 0;
        in >> port >> count >> seconds;
        code = RunServer(port, count, seconds);
    } else if (what == "client") {
        std::string host;
        int port = 0, count = 0, seconds = 0;
        in >> host >> port >> count >> seconds;
        code = RunClient(host, port, count, seconds);
    } else if (what == "relay") {
        int listen = 0, target = 0, seconds = 0;
        std::uint64_t seed = 0;
        in >> listen >> target >> seed >> seconds;
        code = RunRelay(listen, target, seed, seconds);
    }
    // _Exit need not flush stdio and runs no static destructors or exit handlers, so buffered
    // output has to be written out first.
    std::fflush(stdout);
    std::_Exit(code);
}

// Runs before the test main when the program was started as a peer.
[[maybe_unused]] const int kRoleRan = RunRoleIfAsked();

}  // namespace

PeerSummary ReadPeerSummary(const std::string& output) {
    PeerSummary s;
    // The last match is taken, so earlier output that mentions a peer does not get in the way.
    const std::size_t at = output.rfind("peer ");
    if (at == std::string::npos) return s;
    const std::size_t colon = output.find(": vital ", at);
    if (colon == std::string::npos) return s;
    // Room for the 63 characters the scan allows and the terminating zero.
    char result[64] = {};
    const int got = std::sscanf(output.c_str() + colon,
                                ": vital %d in order %d, nonvital sent %d received %d out of order %d repeated %d, "
                                "result %63[^\n]",
                                &s.vitalReceived, &s.vitalInOrder, &s.nonVitalSent, &s.nonVitalReceived,
                                &s.nonVitalOutOfOrder, &s.nonVitalRepeated, result);
    // All seven fields must parse. After a partial match found is false, though the numbers read
    // before the mismatch are already stored.
    s.found = got == 7;
    s.result = result;
    return s;
}

}  // namespace nettest
