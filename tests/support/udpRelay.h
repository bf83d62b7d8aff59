// A UDP relay on loopback that loses and delays datagrams between one client
// and a server, for the tests that need a realistic link where the kernel
// offers no netem: the transport's two-process test runs it as a child
// process, the league runner's test on a thread of its own.
#pragma once

#include <atomic>
#include <cstdint>

namespace testsupport {

// Percent of datagrams the relay drops, and the range of its delay.
inline constexpr int kRelayLossPercent = 10;
inline constexpr int kRelayMinDelayMs = 70;
inline constexpr int kRelayMaxDelayMs = 130;

struct RelayCounts {
    bool bound = false;  // both sockets opened
    long forwarded = 0;
    long dropped = 0;
};

// Forwards between the client (whoever sends to 127.0.0.1:listenPort) and
// 127.0.0.1:targetPort, dropping and delaying datagrams each way, decided by
// a generator seeded with seed; until stop is set or seconds pass.
RelayCounts RunUdpRelay(int listenPort, int targetPort, std::uint64_t seed, int seconds,
                        const std::atomic<bool>& stop);

}  // namespace testsupport
