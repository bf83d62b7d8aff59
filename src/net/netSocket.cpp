// The POSIX UDP socket, the network clock and the transport's random source.
#include "net/netSocket.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <netinet/in.h>
#include <random>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/clock.h"

namespace norvik {

// Opens and uses one non-blocking IPv4 UDP socket, and supplies the transport's millisecond clock
// and random numbers. Open must succeed before Send, Recv or GetBoundPort can do anything; each
// checks the handle and reports failure without one. Peer addresses stay in network byte order
// throughout, while the port given to Open and the one GetBoundPort returns are in host order. The
// random state is shared by the whole process and seeds itself on first use.
std::string NetSocketOpenFailureMessage(NetSocketOpenFailure failure, std::uint16_t port) {
    switch (failure) {
        case NetSocketOpenFailure::NoFailure:
            return "";
        case NetSocketOpenFailure::StackInitFailed:
            return "NetSocket: networking stack init failed (WSAStartup on Windows) before any socket call";
        case NetSocketOpenFailure::CreateFailed:
            return "NetSocket: failed to create non-blocking UDP socket";
        case NetSocketOpenFailure::BindFailed:
            if (port == 0) return "NetSocket: failed to bind an OS-assigned UDP port";
            return "NetSocket: failed to bind UDP port " + std::to_string(port);
    }
    return "NetSocket: socket setup failed for an unrecognised reason";
}

NetSocketOpenFailure NetClassifySocketSetup(bool created, bool nonBlocking) {
    return created && nonBlocking ? NetSocketOpenFailure::NoFailure : NetSocketOpenFailure::CreateFailed;
}

// The low 9 bits are printed as the module and the next 13 as the description: 0x0402 gives module
// 2 and description 2.
std::string NetResultText(std::uint32_t code) {
    if (code == 0) return "";
    char text[96];
    std::snprintf(text, sizeof text, "platform result 0x%04X (module %u, description %u)", code, code & 0x1FFu,
                  (code >> 9) & 0x1FFFu);
    return text;
}

bool NetSocketsInit() {
    // Nothing to start on POSIX; kept once per process like the stack it stands for.
    static const bool started = true;
    return started;
}

std::uint64_t NetNowMs() { return ActiveClock().NowMicros() / 1000; }

namespace {

struct RandomState {
    std::uint64_t state = 0;
    pid_t pid = 0;
};

RandomState& TransportRandom() {
    static RandomState random;
    return random;
}

// An arbitrary odd constant; it only has to be non-zero.
constexpr std::uint64_t kSeedConstant = 0x9E3779B97F4A7C15ull;

// The pool's bytes replace the device's value when all 8 are read; otherwise that value, or 0
// after an exception, is kept. Time, process id and an address are then mixed in.
std::uint64_t DrawSeed(const RandomState& random) {
    std::uint64_t seed = 0;
    try {
        std::random_device device("mt19937");
        const std::uint64_t high = device();
        seed = (high << 32) | device();
    } catch (...) {
        seed = 0;
    }
    // The random device above may be a fixed-seed engine; the system's pool is the real source.
    if (FILE* urandom = std::fopen("/dev/urandom", "rb")) {
        std::uint64_t bytes = 0;
        if (std::fread(&bytes, sizeof bytes, 1, urandom) == 1) seed = bytes;
        std::fclose(urandom);
    }
    const std::uint64_t now = static_cast<std::uint32_t>(NetNowMs());
    seed ^= (now << 32) | now;
    seed ^= static_cast<std::uint64_t>(getpid()) << 16;
    seed ^= reinterpret_cast<std::uintptr_t>(&random.state) ^ kSeedConstant;
    // Shifts and XOR of 0 give 0, so a zero seed would never yield another number, and NetRandom32
    // would take it for an unseeded state.
    return seed == 0 ? kSeedConstant : seed;
}

}  // namespace

std::uint32_t NetRandom32() {
    RandomState& random = TransportRandom();
    const pid_t pid = getpid();
    // A forked child inherits the state, so without the pid test parent and child would draw the
    // same numbers.
    if (random.state == 0 || random.pid != pid) {
        random.state = DrawSeed(random);
        random.pid = pid;
    }
    std::uint64_t x = random.state;
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    random.state = x;
    return static_cast<std::uint32_t>(x);
}

NetSocket::~NetSocket() { Close(); }

// Any earlier socket is closed first and handle_ is set only once every step has worked, so a
// failed call leaves none open.
bool NetSocket::Open(std::uint16_t port) {
    Close();
    if (!NetSocketsInit()) {
        logger_.Err(NetSocketOpenFailureMessage(NetSocketOpenFailure::StackInitFailed, port));
        return false;
    }
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    bool nonBlocking = false;
    if (fd >= 0) {
        const int flags = fcntl(fd, F_GETFL, 0);
        // The flags already set are kept and one is added; without it Recv would wait for a
        // datagram instead of returning -1.
        nonBlocking = flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
    }
    NetSocketOpenFailure failure = NetClassifySocketSetup(fd >= 0, nonBlocking);
    // An unconnected UDP socket on Linux never reports ICMP resets on later
    // receives, so there is no reset report to turn off here.
    if (failure == NetSocketOpenFailure::NoFailure) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_ANY);
        // Port 0 lets the system pick one, which GetBoundPort then tells.
        local.sin_port = htons(port);
        if (bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0)
            failure = NetSocketOpenFailure::BindFailed;
    }
    if (failure != NetSocketOpenFailure::NoFailure) {
        logger_.Err(NetSocketOpenFailureMessage(failure, port));
        // handle_ doesn't hold fd yet, so Close would not reach it.
        if (fd >= 0) close(fd);
        return false;
    }
    handle_ = fd;
    return true;
}

void NetSocket::Close() {
    if (handle_ >= 0) close(handle_);
    // Without this a second Close could close an unrelated descriptor that had been given the same
    // number.
    handle_ = -1;
}

bool NetSocket::Send(const NetAddress& address, const std::uint8_t* bytes, int length) {
    if (handle_ < 0 || bytes == nullptr || length < 0) return false;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = address.ip;
    to.sin_port = address.port;
    const ssize_t sent = sendto(handle_, bytes, static_cast<std::size_t>(length), MSG_NOSIGNAL,
                                reinterpret_cast<const sockaddr*>(&to), sizeof to);
    return sent == length;
}

// A result of 0 is an empty datagram; -1 means that none was read.
int NetSocket::Recv(NetAddress& from, std::uint8_t* buffer, int capacity) {
    if (handle_ < 0 || buffer == nullptr || capacity <= 0) return -1;
    constexpr int kAttempts = 8;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        sockaddr_in sender{};
        socklen_t senderSize = sizeof sender;
        // MSG_TRUNC makes the call report the datagram's whole length, so a cut one is told apart.
        const ssize_t n = recvfrom(handle_, buffer, static_cast<std::size_t>(capacity), MSG_TRUNC,
                                   reinterpret_cast<sockaddr*>(&sender), &senderSize);
        if (n >= 0) {
            from.ip = sender.sin_addr.s_addr;
            from.port = sender.sin_port;
            // The clamp keeps the result within buffer: 1500 bytes arriving for a capacity of 1400
            // give 1400, the same as an exact fit.
            return n > capacity ? capacity : static_cast<int>(n);
        }
        const int error = errno;
        // These errors don't mean that the queue is empty, so the read is tried again, with 8
        // calls at most so that one Recv can't loop without end.
        if (error == ECONNREFUSED || error == ECONNRESET || error == ENETRESET || error == EINTR) continue;
        if (error == EAGAIN || error == EWOULDBLOCK) return -1;
        logger_.Err("NetSocket: recvfrom failed");
        return -1;
    }
    return -1;
}

std::uint16_t NetSocket::GetBoundPort() const {
    if (handle_ < 0) return 0;
    sockaddr_in local{};
    socklen_t size = sizeof local;
    if (getsockname(handle_, reinterpret_cast<sockaddr*>(&local), &size) != 0) return 0;
    return ntohs(local.sin_port);
}

}  // namespace norvik
