// Connection tokens an outsider cannot predict: a ChaCha20 keystream used
// purely as a random source, keyed once per process from the system's
// entropy. One block gives 16 tokens.
#pragma once

#include <cstdint>

namespace norvik {

// The ChaCha20 block function (20 rounds, then the input added) over a
// 16-word input: 4 constants, 8 key words, a 64-bit block counter in words
// 12-13 and a 64-bit nonce in words 14-15.
void NetChaCha20Block(const std::uint32_t in[16], std::uint32_t out[16]);

// A fresh 32-bit token.
std::uint32_t NetNonce32();

}  // namespace norvik
