// The keyed hash under the handshake's challenge, against the published
// SipHash-2-4 test values (key 00 01 .. 0f, messages 00 01 .. of each length).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "net/netHandshakeDigest.h"

namespace {

TEST(NetHandshakeDigest, SipHashGivesThePublishedValues) {
    const norvik::NetHandshakeKey key{0x0706050403020100ull, 0x0F0E0D0C0B0A0908ull};
    struct Case {
        std::size_t length;
        std::uint64_t expected;
    };
    // Empty, a word less one byte, a whole word, two words less one: each way the last block is filled.
    const Case cases[] = {
        {0, 0x726FDB47DD0E0E31ull}, {7, 0xAB0200F58B01D137ull}, {8, 0x93F5F5799A932462ull}, {15, 0xA129CA6149BE45E5ull}};
    std::vector<std::uint8_t> message(64);
    for (std::size_t i = 0; i < message.size(); ++i) message[i] = static_cast<std::uint8_t>(i);
    for (const Case& c : cases)
        EXPECT_EQ(norvik::NetSipHash24(key, message.data(), c.length), c.expected) << c.length << " bytes";
}

}  // namespace
