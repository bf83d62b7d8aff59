// The proof a stateless handshake rests on: the server answers a CONNECT with
// a keyed digest of the sender's address, its client token and the time, and
// checks that digest when the RESPONSE brings it back. Nothing is kept
// between the two, so a CONNECT that is never answered costs the server
// nothing and cannot take anyone's place.
#pragma once

#include <cstddef>
#include <cstdint>

#include "net/hostAddress.h"

namespace norvik {

// A 128-bit secret; a server draws a fresh one for every run.
struct NetHandshakeKey {
    std::uint64_t k0 = 0;
    std::uint64_t k1 = 0;
};

// SipHash-2-4 (two compression rounds, four finalisation rounds) of size
// bytes under key.
std::uint64_t NetSipHash24(const NetHandshakeKey& key, const std::uint8_t* bytes, std::size_t size);

// A key from the transport's unpredictable token stream, never a constant.
NetHandshakeKey NetDrawHandshakeKey();

// How long one time stamp of the digest lasts. An answer is taken in the
// window its challenge was made in and the next, so a challenge holds for
// 5 to 10 s: the client's whole connect attempt.
inline constexpr std::uint64_t kNetChallengeWindowMs = 5000;

inline std::uint64_t NetChallengeWindow(std::uint64_t nowMs) { return nowMs / kNetChallengeWindowMs; }

// The token a CHALLENGE to from carries for clientToken in window: the
// digest of the IPv4 address, the port, the client token and the window,
// folded to 32 bits. It stands where a drawn server token stood, so a client
// that echoes the server token answers it unchanged.
std::uint32_t NetChallengeDigest(const NetHandshakeKey& key, const NetAddress& from, std::uint32_t clientToken,
                                 std::uint64_t window);

}  // namespace norvik
