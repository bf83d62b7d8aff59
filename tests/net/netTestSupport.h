// Helpers of the transport tests: a manual clock installed for one test, a
// bare UDP peer on a loopback address that speaks raw bytes, and a look into
// the recent log lines.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/clock.h"
#include "engine/logger.h"
#include "net/hostAddress.h"
#include "net/netPacket.h"

namespace nettest {

// Installs a manual clock from 0 ms for the scope's life.
class ManualTime {
public:
    ManualTime() { norvik::SetActiveClock(&clock_); }
    ~ManualTime() { norvik::SetActiveClock(nullptr); }
    ManualTime(const ManualTime&) = delete;
    ManualTime& operator=(const ManualTime&) = delete;

    void AdvanceMs(std::uint64_t ms) { clock_.Advance(ms * 1000); }
    std::uint32_t NowMs() const { return static_cast<std::uint32_t>(clock_.nowMicros / 1000); }

private:
    norvik::ManualClock clock_;
};

// A recent log line containing text.
inline bool Logged(const std::string& text) {
    for (const norvik::LogEntry& e : norvik::Logger::messages) {
        if (e.message.find(text) != std::string::npos) return true;
    }
    return false;
}

inline norvik::NetAddress Loopback(std::uint16_t port) { return norvik::NetAddressFromParts(0x7F000001u, port); }

// A plain socket bound to a loopback address (127.0.0.x) on a port the
// system picks, for peers that send hand-made datagrams.
class RawPeer {
public:
    explicit RawPeer(std::uint32_t hostIp = 0x7F000001u) {
        fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(hostIp);
        local.sin_port = 0;
        if (fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
            close(fd_);
            fd_ = -1;
        }
        socklen_t size = sizeof local;
        if (fd_ >= 0 && getsockname(fd_, reinterpret_cast<sockaddr*>(&local), &size) == 0) {
            address_.ip = local.sin_addr.s_addr;
            address_.port = local.sin_port;
        }
    }
    ~RawPeer() {
        if (fd_ >= 0) close(fd_);
    }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    bool ok() const { return fd_ >= 0; }
    const norvik::NetAddress& address() const { return address_; }

    void Send(const norvik::NetAddress& to, const std::vector<std::uint8_t>& bytes) const {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = to.ip;
        addr.sin_port = to.port;
        sendto(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    }
    void SendControl(const norvik::NetAddress& to, norvik::NetControlId id, const std::vector<std::uint8_t>& payload) const {
        std::vector<std::uint8_t> bytes{0xCF, static_cast<std::uint8_t>(id)};
        bytes.insert(bytes.end(), payload.begin(), payload.end());
        Send(to, bytes);
    }

    // The next datagram within timeoutMs of real time, while pump runs
    // between waits; empty when none came.
    std::vector<std::uint8_t> Receive(int timeoutMs = 1000, const std::function<void()>& pump = {}) const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (true) {
            if (pump) pump();
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 2) > 0) {
                std::uint8_t buffer[2048];
                const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
                if (n >= 0) return {buffer, buffer + n};
            }
            if (std::chrono::steady_clock::now() >= until) return {};
        }
    }
    // Throws away whatever is waiting.
    void Discard() const {
        std::uint8_t buffer[2048];
        while (recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT) >= 0) {
        }
    }

private:
    int fd_ = -1;
    norvik::NetAddress address_;
};

inline std::vector<std::uint8_t> TokenBytes(std::uint32_t token) {
    std::vector<std::uint8_t> b(4);
    norvik::NetWriteToken(b.data(), token);
    return b;
}

// Runs step about every millisecond of real time until done says so or the time runs out.
inline bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& step, int timeoutMs = 3000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace nettest
