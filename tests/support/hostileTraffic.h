// Traffic a stranger can send at a host: connect requests that never answer
// their challenge, each from its own port of one loopback address, and
// datagrams of random bytes from that address. The senders stay open so a
// test can read what the host answered them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace testsupport {

class HostileSenders {
public:
    // Sockets on 127.0.0.1, ports the system picks.
    explicit HostileSenders(int connectSenders);
    ~HostileSenders();
    HostileSenders(const HostileSenders&) = delete;
    HostileSenders& operator=(const HostileSenders&) = delete;

    // One CONNECT from every sender to 127.0.0.1:port, each with its own token.
    void SendConnects(int port) const;
    // count datagrams of 1 to 1400 random bytes (a generator seeded with seed)
    // from the junk socket; a few of them start as control datagrams would.
    void SendJunk(int port, int count, std::uint64_t seed) const;
    // Every datagram waiting for the connect senders, as received.
    std::vector<std::vector<std::uint8_t>> Answers() const;

private:
    std::vector<int> connectFds_;
    int junkFd_ = -1;
};

}  // namespace testsupport
