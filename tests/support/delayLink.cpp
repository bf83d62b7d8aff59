// The delaying link and the connect flood, on plain loopback sockets.
#include "support/delayLink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/netSocket.h"

namespace testsupport {

namespace {

int OpenLoopback(int& port) {
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof a;
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size) != 0) {
        close(fd);
        return -1;
    }
    port = ntohs(a.sin_port);
    return fd;
}

void SendTo(int fd, std::uint32_t ip, std::uint16_t port, const std::uint8_t* bytes, std::size_t size) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = ip;
    to.sin_port = port;
    sendto(fd, bytes, size, 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
}

}  // namespace

DelayLink::DelayLink(int targetPort, int delayMs) : targetPort_(targetPort), delayMs_(delayMs) {
    frontFd_ = OpenLoopback(frontPort_);
    int backPort = 0;
    backFd_ = OpenLoopback(backPort);
}

DelayLink::~DelayLink() {
    if (frontFd_ >= 0) close(frontFd_);
    if (backFd_ >= 0) close(backFd_);
}

void DelayLink::Pump() {
    if (!ok()) return;
    const std::uint64_t now = norvik::NetNowMs();
    std::uint8_t buffer[2048];
    for (const bool front : {true, false}) {
        while (true) {
            sockaddr_in from{};
            socklen_t size = sizeof from;
            const ssize_t n = recvfrom(front ? frontFd_ : backFd_, buffer, sizeof buffer, 0,
                                       reinterpret_cast<sockaddr*>(&from), &size);
            if (n < 0) break;
            if (front) {
                clientIp_ = from.sin_addr.s_addr;
                clientPort_ = from.sin_port;
                if (dropFromClient_ > 0) {
                    --dropFromClient_;
                    continue;
                }
            }
            held_.push_back(Held{now + static_cast<std::uint64_t>(delayMs_), front, {buffer, buffer + n}});
        }
    }
    while (!held_.empty() && held_.front().dueMs <= now) {
        const Held& h = held_.front();
        if (h.toTarget) {
            SendTo(backFd_, htonl(INADDR_LOOPBACK), htons(static_cast<std::uint16_t>(targetPort_)), h.bytes.data(),
                   h.bytes.size());
        } else if (clientPort_ != 0) {
            SendTo(frontFd_, clientIp_, clientPort_, h.bytes.data(), h.bytes.size());
        }
        held_.pop_front();
    }
}

ConnectFlood::ConnectFlood(int targetPort, int perSecond, int senders) : targetPort_(targetPort), perSecond_(perSecond) {
    for (int i = 0; i < senders; ++i) {
        int port = 0;
        const int fd = OpenLoopback(port);
        if (fd >= 0) fds_.push_back(fd);
    }
}

ConnectFlood::~ConnectFlood() {
    for (int fd : fds_) close(fd);
}

void ConnectFlood::Pump() {
    if (fds_.empty()) return;
    const std::uint64_t now = norvik::NetNowMs();
    if (!started_) {
        started_ = true;
        startMs_ = now;
    }
    const long due = static_cast<long>((now - startMs_) * static_cast<std::uint64_t>(perSecond_) / 1000u) + 1;
    for (; sent_ < due; ++sent_) {
        const std::uint32_t token = 0xF100D000u + static_cast<std::uint32_t>(sent_);
        const std::uint8_t connect[6] = {0xCF, 1, static_cast<std::uint8_t>(token >> 24),
                                         static_cast<std::uint8_t>(token >> 16), static_cast<std::uint8_t>(token >> 8),
                                         static_cast<std::uint8_t>(token)};
        SendTo(fds_[static_cast<std::size_t>(sent_) % fds_.size()], htonl(INADDR_LOOPBACK),
               htons(static_cast<std::uint16_t>(targetPort_)), connect, sizeof connect);
    }
    std::uint8_t buffer[64];
    for (int fd : fds_) {
        while (recv(fd, buffer, sizeof buffer, MSG_DONTWAIT) >= 0) {
        }
    }
}

}  // namespace testsupport
