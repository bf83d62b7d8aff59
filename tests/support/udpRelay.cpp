// The lossy loopback relay.
#include "support/udpRelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <vector>

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;

int OpenLoopback(int port) {
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

RelayCounts RunUdpRelay(int listenPort, int targetPort, std::uint64_t seed, int seconds,
                        const std::atomic<bool>& stop) {
    RelayCounts counts;
    const int front = OpenLoopback(listenPort);
    const int back = OpenLoopback(0);
    if (front < 0 || back < 0) {
        if (front >= 0) close(front);
        if (back >= 0) close(back);
        return counts;
    }
    counts.bound = true;
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    server.sin_port = htons(static_cast<std::uint16_t>(targetPort));
    sockaddr_in client{};
    bool haveClient = false;
    struct Held {
        Clock::time_point at;
        bool toServer;
        std::vector<std::uint8_t> bytes;
    };
    std::deque<Held> held;
    std::uint64_t state = seed | 1;
    const auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<std::uint32_t>(state >> 16);
    };
    const auto until = Clock::now() + std::chrono::seconds(seconds);
    while (!stop && Clock::now() < until) {
        pollfd fds[2] = {{front, POLLIN, 0}, {back, POLLIN, 0}};
        poll(fds, 2, 1);
        for (int side = 0; side < 2; ++side) {
            if (!(fds[side].revents & POLLIN)) continue;
            std::uint8_t buffer[2048];
            sockaddr_in from{};
            socklen_t size = sizeof from;
            const ssize_t n = recvfrom(fds[side].fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &size);
            if (n < 0) continue;
            if (side == 0) {
                client = from;
                haveClient = true;
            }
            if (static_cast<int>(next() % 100) < kRelayLossPercent) {
                ++counts.dropped;
                continue;
            }
            const int delay = kRelayMinDelayMs + static_cast<int>(next() % (kRelayMaxDelayMs - kRelayMinDelayMs + 1));
            held.push_back({Clock::now() + std::chrono::milliseconds(delay), side == 0, {buffer, buffer + n}});
        }
        const auto now = Clock::now();
        for (auto it = held.begin(); it != held.end();) {
            if (it->at > now) {
                ++it;
                continue;
            }
            if (it->toServer) {
                sendto(back, it->bytes.data(), it->bytes.size(), 0, reinterpret_cast<sockaddr*>(&server), sizeof server);
            } else if (haveClient) {
                sendto(front, it->bytes.data(), it->bytes.size(), 0, reinterpret_cast<sockaddr*>(&client), sizeof client);
            }
            ++counts.forwarded;
            it = held.erase(it);
        }
    }
    close(front);
    close(back);
    return counts;
}

}  // namespace testsupport
