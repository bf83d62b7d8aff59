// SipHash-2-4 and the challenge digest built on it.
#include "net/netHandshakeDigest.h"

#include "net/netNonce.h"

namespace norvik {

namespace {

// n must lie in 1..63: at 0 or 64 one of the shifts would be by the full 64 bits, which C++ leaves
// undefined.
constexpr std::uint64_t Rotl(std::uint64_t v, int n) { return (v << n) | (v >> (64 - n)); }

struct SipState {
    std::uint64_t v0, v1, v2, v3;

    void Round() {
        v0 += v1;
        v1 = Rotl(v1, 13);
        v1 ^= v0;
        v0 = Rotl(v0, 32);
        v2 += v3;
        v3 = Rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = Rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = Rotl(v1, 17);
        v1 ^= v2;
        v2 = Rotl(v2, 32);
    }
    void Absorb(std::uint64_t m) {
        // SipHash mixes the word into v3 before the two rounds and into v0 after them; moving
        // either step changes the digest.
        v3 ^= m;
        Round();
        Round();
        v0 ^= m;
    }
};

// The first byte lands in the low bits: bytes 01 02 with count 2 give 0x0201. A count of 0 gives
// 0; above 8 the shift would pass 63 bits.
std::uint64_t ReadLe64(const std::uint8_t* p, std::size_t count) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < count; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    return v;
}

void PutBe(std::uint8_t* out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * (bytes - 1 - i)));
}

}  // namespace

std::uint64_t NetSipHash24(const NetHandshakeKey& key, const std::uint8_t* bytes, std::size_t size) {
    // The four initial words are the key mixed with "somepseudorandomlygeneratedbytes".
    SipState s{key.k0 ^ 0x736F6D6570736575ull, key.k1 ^ 0x646F72616E646F6Dull, key.k0 ^ 0x6C7967656E657261ull,
               key.k1 ^ 0x7465646279746573ull};
    // With size 18, whole is 16: two full words are absorbed, then a last one with 2 leftover
    // bytes and 0x12 on top. At most 7 bytes are left over, so they stay clear of the length byte.
    // A size divisible by 8 still absorbs a last word, holding the length alone.
    const std::size_t whole = size - size % 8;
    for (std::size_t at = 0; at < whole; at += 8) s.Absorb(ReadLe64(bytes + at, 8));
    // The last word holds the leftover bytes and, in its top byte, the length.
    s.Absorb(ReadLe64(bytes + whole, size - whole) | (static_cast<std::uint64_t>(size & 0xFF) << 56));
    s.v2 ^= 0xFF;
    for (int i = 0; i < 4; ++i) s.Round();
    return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

NetHandshakeKey NetDrawHandshakeKey() {
    NetHandshakeKey key;
    key.k0 = static_cast<std::uint64_t>(NetNonce32()) << 32 | NetNonce32();
    key.k1 = static_cast<std::uint64_t>(NetNonce32()) << 32 | NetNonce32();
    return key;
}

std::uint32_t NetChallengeDigest(const NetHandshakeKey& key, const NetAddress& from, std::uint32_t clientToken,
                                 std::uint64_t window) {
    // 4 + 2 + 4 + 8 bytes. The widths are fixed, so two different sets of fields cannot give the
    // same message.
    std::uint8_t message[18];
    PutBe(message, NetIpToHost(from), 4);
    PutBe(message + 4, NetPortToHost(from), 2);
    PutBe(message + 6, clientToken, 4);
    PutBe(message + 10, window, 8);
    const std::uint64_t digest = NetSipHash24(key, message, sizeof message);
    return static_cast<std::uint32_t>(digest) ^ static_cast<std::uint32_t>(digest >> 32);
}

}  // namespace norvik
