// The ChaCha20 block function and the process-wide token stream.
#include "net/netNonce.h"

#include <cstring>
#include <random>

#include "net/netSocket.h"

namespace norvik {

namespace {

// n must lie in 1..31, for a shift by 32 is undefined.
constexpr std::uint32_t Rotl(std::uint32_t v, int n) { return (v << n) | (v >> (32 - n)); }

void QuarterRound(std::uint32_t* x, int a, int b, int c, int d) {
    x[a] += x[b];
    x[d] = Rotl(x[d] ^ x[a], 16);
    x[c] += x[d];
    x[b] = Rotl(x[b] ^ x[c], 12);
    x[a] += x[b];
    x[d] = Rotl(x[d] ^ x[a], 8);
    x[c] += x[d];
    x[b] = Rotl(x[b] ^ x[c], 7);
}

struct NonceStream {
    std::uint32_t input[16] = {};
    std::uint32_t output[16] = {};
    // Starting at 16 makes the first NetNonce32 call compute a block before it reads output.
    int position = 16;  // the output block is used up
};

NonceStream BuildStream(const void* where) {
    NonceStream s;
    // "expand 32-byte k"
    s.input[0] = 0x61707865u;
    s.input[1] = 0x3320646Eu;
    s.input[2] = 0x79622D32u;
    s.input[3] = 0x6B206574u;
    std::uint32_t drawn[8] = {};
    try {
        std::random_device device("mt19937");
        for (std::uint32_t& d : drawn) d = device();
    } catch (...) {
        // No random device: the key rests on NetRandom32 alone.
    }
    for (int k = 0; k < 8; ++k) s.input[4 + k] = drawn[k] ^ NetRandom32();
    s.input[12] = 0;
    s.input[13] = 0;
    s.input[14] = static_cast<std::uint32_t>(NetNowMs());
    // The time and the stream's own address fill the nonce words, so they tend to differ between
    // runs even where the key words do not.
    s.input[15] = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(where));
    return s;
}

NonceStream& Stream() {
    // Built on the first call and kept for the life of the process. Taking the address of stream
    // inside its own initialiser is allowed, as BuildStream uses the number and does not read the
    // object.
    static NonceStream stream = BuildStream(&stream);
    return stream;
}

}  // namespace

void NetChaCha20Block(const std::uint32_t in[16], std::uint32_t out[16]) {
    std::uint32_t x[16];
    // The rounds work on a copy because the untouched input is added back at the end; without that
    // addition the block could be run backwards to its input.
    std::memcpy(x, in, sizeof x);
    // Each pass is two rounds, four columns and then four diagonals, so 10 passes make the 20
    // rounds.
    for (int round = 0; round < 10; ++round) {
        QuarterRound(x, 0, 4, 8, 12);
        QuarterRound(x, 1, 5, 9, 13);
        QuarterRound(x, 2, 6, 10, 14);
        QuarterRound(x, 3, 7, 11, 15);
        QuarterRound(x, 0, 5, 10, 15);
        QuarterRound(x, 1, 6, 11, 12);
        QuarterRound(x, 2, 7, 8, 13);
        QuarterRound(x, 3, 4, 9, 14);
    }
    for (int i = 0; i < 16; ++i) out[i] = x[i] + in[i];
}

std::uint32_t NetNonce32() {
    // The stream is shared and advanced without a lock, so calls must not overlap between threads.
    NonceStream& s = Stream();
    if (s.position == 16) {
        NetChaCha20Block(s.input, s.output);
        // The counter moves on after each block, with a carry into word 13, so no block repeats.
        // Calls 1 to 16 read the first block and call 17 makes the second.
        if (++s.input[12] == 0) ++s.input[13];
        s.position = 0;
    }
    return s.output[s.position++];
}

}  // namespace norvik
