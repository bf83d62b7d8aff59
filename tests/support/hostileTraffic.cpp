// Forged connect requests and junk datagrams on loopback.
#include "support/hostileTraffic.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

int OpenAnyPort() {
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

void SendTo(int fd, int port, const std::uint8_t* bytes, std::size_t size) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    sendto(fd, bytes, size, 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
}

}  // namespace

HostileSenders::HostileSenders(int connectSenders) {
    for (int i = 0; i < connectSenders; ++i) {
        const int fd = OpenAnyPort();
        if (fd >= 0) connectFds_.push_back(fd);
    }
    junkFd_ = OpenAnyPort();
}

HostileSenders::~HostileSenders() {
    for (int fd : connectFds_) close(fd);
    if (junkFd_ >= 0) close(junkFd_);
}

void HostileSenders::SendConnects(int port) const {
    std::uint32_t token = 0x5EED0000u;
    for (int fd : connectFds_) {
        ++token;
        const std::uint8_t connect[6] = {0xCF, 1, static_cast<std::uint8_t>(token >> 24),
                                         static_cast<std::uint8_t>(token >> 16), static_cast<std::uint8_t>(token >> 8),
                                         static_cast<std::uint8_t>(token)};
        SendTo(fd, port, connect, sizeof connect);
    }
}

void HostileSenders::SendJunk(int port, int count, std::uint64_t seed) const {
    std::uint64_t state = seed | 1u;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<std::uint32_t>(state);
    };
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < count; ++i) {
        bytes.resize(1 + next() % 1400);
        for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(next());
        // One in eight looks like a control datagram, so the handshake code sees junk too.
        if (i % 8 == 0 && bytes.size() >= 2) {
            bytes[0] = 0xCF;
            bytes[1] = static_cast<std::uint8_t>(1 + next() % 5);
        }
        SendTo(junkFd_, port, bytes.data(), bytes.size());
    }
}

std::vector<std::vector<std::uint8_t>> HostileSenders::Answers() const {
    std::vector<std::vector<std::uint8_t>> answers;
    std::uint8_t buffer[2048];
    for (int fd : connectFds_) {
        ssize_t n = 0;
        while ((n = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT)) >= 0) answers.emplace_back(buffer, buffer + n);
    }
    return answers;
}

}  // namespace testsupport
