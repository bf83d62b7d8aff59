// A link of fixed delay on loopback for the tests of a joiner behind a slow
// line: pumped by the test's own loop and timed by the transport's clock, so
// a test's manual clock moves it too. Nothing is reordered, and nothing is
// lost unless the test says so.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace testsupport {

class DelayLink {
public:
    // A client sends to 127.0.0.1:Port(); each datagram reaches
    // 127.0.0.1:targetPort delayMs later from the link's other socket (so the
    // host sees 127.0.0.1 and a port of its own), and what the host answers
    // reaches the client delayMs later.
    DelayLink(int targetPort, int delayMs);
    ~DelayLink();
    DelayLink(const DelayLink&) = delete;
    DelayLink& operator=(const DelayLink&) = delete;

    bool ok() const { return frontFd_ >= 0 && backFd_ >= 0; }
    int Port() const { return frontPort_; }
    // Reads what waits on both sockets, then sends on whatever is due.
    void Pump();
    // The next `count` datagrams the client sends are lost on the way.
    void DropFromClient(int count) { dropFromClient_ = count; }

private:
    struct Held {
        std::uint64_t dueMs = 0;
        bool toTarget = true;
        std::vector<std::uint8_t> bytes;
    };

    int targetPort_ = 0;
    int delayMs_ = 0;
    int frontFd_ = -1;
    int backFd_ = -1;
    int frontPort_ = 0;
    std::uint32_t clientIp_ = 0;  // network order, from the last datagram the client sent
    std::uint16_t clientPort_ = 0;
    int dropFromClient_ = 0;
    std::deque<Held> held_;
};

// Connect requests that never answer their challenge, at a steady rate by the
// transport's clock, each from the next of several ports of 127.0.0.1 and
// with a token of its own: what a stranger sends in a friend's name.
class ConnectFlood {
public:
    ConnectFlood(int targetPort, int perSecond, int senders);
    ~ConnectFlood();
    ConnectFlood(const ConnectFlood&) = delete;
    ConnectFlood& operator=(const ConnectFlood&) = delete;

    // Sends the requests due since the first Pump; throws away the challenges.
    void Pump();
    long Sent() const { return sent_; }

private:
    int targetPort_ = 0;
    int perSecond_ = 0;
    std::vector<int> fds_;
    bool started_ = false;
    std::uint64_t startMs_ = 0;
    long sent_ = 0;
};

}  // namespace testsupport
