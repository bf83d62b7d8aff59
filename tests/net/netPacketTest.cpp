// The wire codecs: data and chunk headers, control packets, the message
// reader and writer, and the token stream.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "net/netMessage.h"
#include "net/netNonce.h"
#include "net/netPacket.h"
#include "net/netSocket.h"
#include "netTestSupport.h"

namespace {

using norvik::NetChunkHeader;
using norvik::NetControlPacket;

TEST(NetChunkHeader, PacksTheKnownBytesAndReadsThemBack) {
    struct Case {
        NetChunkHeader header;
        std::vector<std::uint8_t> bytes;
    };
    // Size 300 splits into 4 (upper six bits) and 44 (lower six). Flag 1 above the 4 gives 0x44;
    // sequence 1023 puts its top two bits above the 44, giving 0xEC, and its low byte 0xFF last.
    // Without the vital flag the sequence byte is left out and the header has two bytes.
    const Case cases[] = {
        {{300, 1023, norvik::kNetChunkVital}, {0x44, 0xEC, 0xFF}},
        {{300, 0, 0}, {0x04, 0x2C}},
        {{4095, 0, 0}, {0x3F, 0x3F}},
        {{1, 5, norvik::kNetChunkVital | norvik::kNetChunkResend}, {0xC0, 0x01, 0x05}},
        {{0, 256, norvik::kNetChunkVital}, {0x40, 0x40, 0x00}},
    };
    for (const Case& c : cases) {
        std::uint8_t out[3] = {};
        ASSERT_TRUE(c.header.Pack(out));
        EXPECT_EQ(std::vector<std::uint8_t>(out, out + c.header.Length()), c.bytes) << c.header.size;
        NetChunkHeader back;
        int length = 0;
        ASSERT_TRUE(back.Unpack(c.bytes.data(), static_cast<int>(c.bytes.size()), length));
        EXPECT_EQ(length, static_cast<int>(c.bytes.size()));
        EXPECT_EQ(back.size, c.header.size);
        EXPECT_EQ(back.seq, c.header.seq);
        EXPECT_EQ(back.flags, c.header.flags);
    }
}

TEST(NetChunkHeader, RefusesOversizeUnknownFlagsAndShortInput) {
    std::uint8_t out[3] = {0xAA, 0xAA, 0xAA};
    // The size field has 12 bits, so 4095 is the largest, and the flags have two bits, so 4 does
    // not fit. The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_FALSE((NetChunkHeader{4096, 0, 0}.Pack(out)));
    EXPECT_FALSE((NetChunkHeader{10, 0, 4}.Pack(out)));
    EXPECT_EQ(out[0], 0xAA);  // nothing written
    NetChunkHeader h;
    int length = 0;
    // 0x44 carries the vital flag, which calls for a third byte; two bytes would be enough for a
    // chunk that is not vital.
    const std::uint8_t vitalStart[2] = {0x44, 0xEC};
    EXPECT_FALSE(h.Unpack(vitalStart, 2, length));
    EXPECT_FALSE(h.Unpack(vitalStart, 1, length));
}

TEST(NetPacketHeader, SevenBytesAreTheSmallestPacket) {
    std::uint8_t bytes[7];
    // Flag 1 shifted by two plus the top two bits of 1023 gives 0x07, and the low eight bits give
    // 0xFF. The count follows, then the token with its highest byte first.
    norvik::NetPacketHeaderPack(bytes, norvik::kNetPacketRequestResend, 1023, 0, 0xA1B2C3D4u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + 7),
              (std::vector<std::uint8_t>{0x07, 0xFF, 0x00, 0xA1, 0xB2, 0xC3, 0xD4}));
    int flags = 0, ack = 0, count = 9;
    std::uint32_t token = 0;
    EXPECT_FALSE(norvik::NetPacketHeaderUnpack(bytes, 6, flags, ack, count, token));
    ASSERT_TRUE(norvik::NetPacketHeaderUnpack(bytes, 7, flags, ack, count, token));
    EXPECT_EQ(flags, 1);
    EXPECT_EQ(ack, 1023);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(token, 0xA1B2C3D4u);
    // A control packet starts with 0xCF, so this data packet is not mistaken for one.
    EXPECT_FALSE(NetControlPacket::IsControl(bytes, 7));
}

TEST(NetControlPacket, UnpacksTwoTo1395BytesAndRoundTrips) {
    std::vector<std::uint8_t> bytes(1396, 0x11);
    bytes[0] = 0xCF;
    bytes[1] = 0x05;
    NetControlPacket p;
    // Two bytes, the 0xCF mark and the id, precede the payload, so 1395 bytes carry the largest
    // payload of 1393 and 1396 are one too many.
    EXPECT_FALSE(p.Unpack(bytes.data(), 1396));
    ASSERT_TRUE(p.Unpack(bytes.data(), 1395));
    EXPECT_EQ(p.id, 5);
    EXPECT_EQ(p.payloadSize, 1393);
    ASSERT_TRUE(p.Unpack(bytes.data(), 2));
    EXPECT_EQ(p.payloadSize, 0);
    EXPECT_FALSE(p.Unpack(bytes.data(), 1));
    bytes[0] = 0xCE;
    EXPECT_FALSE(p.Unpack(bytes.data(), 10));

    NetControlPacket q;
    q.id = 3;
    q.payloadSize = 8;
    for (int i = 0; i < 8; ++i) q.payload[i] = static_cast<std::uint8_t>(i);
    std::uint8_t out[16];
    int length = 0;
    // Eight payload bytes plus the two in front need ten, so a capacity of nine is refused rather
    // than cut.
    EXPECT_FALSE(q.Pack(out, 9, length));
    ASSERT_TRUE(q.Pack(out, 10, length));
    EXPECT_EQ(length, 10);
    NetControlPacket r;
    ASSERT_TRUE(r.Unpack(out, length));
    EXPECT_EQ(r.id, 3);
    EXPECT_EQ(std::vector<std::uint8_t>(r.payload, r.payload + 8), std::vector<std::uint8_t>(q.payload, q.payload + 8));
}

TEST(NetSendControl, CutsThePayloadTo1393BytesAndZeroFillsANullOne) {
    nettest::RawPeer peer;
    ASSERT_TRUE(peer.ok());
    norvik::NetSocket socket;
    ASSERT_TRUE(socket.Open(0));
    std::vector<std::uint8_t> payload(2000, 0x5A);
    // Sent through a real socket to see the datagram as a peer gets it. An oversized payload is
    // shortened, not refused: 2000 bytes become 1393, and index 1394 is the last byte that
    // arrives.
    ASSERT_TRUE(norvik::NetSendControl(socket, peer.address(), norvik::NetControlId::Close, payload.data(), 2000));
    std::vector<std::uint8_t> got = peer.Receive();
    ASSERT_EQ(got.size(), 1395u);
    EXPECT_EQ(got[0], 0xCF);
    EXPECT_EQ(got[1], 5);
    EXPECT_EQ(got[1394], 0x5A);

    // A null payload with a positive size sends that many zeros, here four after the mark and the
    // id; a negative size is refused.
    ASSERT_TRUE(norvik::NetSendControl(socket, peer.address(), norvik::NetControlId::Connect, nullptr, 4));
    EXPECT_EQ(peer.Receive(), (std::vector<std::uint8_t>{0xCF, 1, 0, 0, 0, 0}));
    EXPECT_FALSE(norvik::NetSendControl(socket, peer.address(), norvik::NetControlId::Connect, nullptr, -1));
}

TEST(NetCleanReason, KeepsPrintableTextUpToTheFirstZero) {
    struct Case {
        std::string bytes;
        std::string reason;
    };
    // The explicit lengths keep the zeros inside the std::string, which a plain literal would end
    // at. Bytes outside printable ASCII are dropped, the result is cut to 126 characters, and the
    // fallback is used when nothing is left.
    const Case cases[] = {
        {std::string("server full\0", 12), "server full"},
        {std::string("ab\0cd", 5), "ab"},
        {"no zero at all", "no zero at all"},
        {"a\x01\nb\x7F\xC3\xA9", "ab"},
        {std::string("\0", 1), "fallback"},
        {"", "fallback"},
        {"\x1B\x1B", "fallback"},
        {std::string(300, 'x'), std::string(126, 'x')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(norvik::NetCleanReason(reinterpret_cast<const std::uint8_t*>(c.bytes.data()),
                                         static_cast<int>(c.bytes.size()), "fallback"),
                  c.reason)
            << c.bytes;
    }
}

TEST(NetMessage, WritesAndReadsIntsRawBytesAndTexts) {
    norvik::NetMessageWriter w;
    // An int's first byte holds a continuation bit, a sign bit and six value bits. For -65 the
    // stored value is its complement, 64: the low six bits are 0, giving 0xC0, and the next byte
    // holds 1.
    ASSERT_TRUE(w.WriteInt(-65));
    ASSERT_TRUE(w.WriteString("rink"));
    const std::uint8_t raw[3] = {9, 8, 7};
    ASSERT_TRUE(w.WriteRaw(raw, 3));
    EXPECT_EQ(std::vector<std::uint8_t>(w.Data(), w.Data() + w.Size()),
              (std::vector<std::uint8_t>{0xC0, 0x01, 0x05, 'r', 'i', 'n', 'k', 0, 9, 8, 7}));

    norvik::NetMessageReader r(w.Data(), w.Size());
    std::int32_t v = 0;
    char text[8];
    std::uint8_t back[3];
    ASSERT_TRUE(r.ReadInt(v));
    EXPECT_EQ(v, -65);
    // The stored length, 5 for "rink", counts the final zero, so the buffer must have room for
    // that as well.
    ASSERT_TRUE(r.ReadString(text, sizeof text));
    EXPECT_STREQ(text, "rink");
    ASSERT_TRUE(r.ReadRaw(back, 3));
    EXPECT_EQ(back[2], 7);
    // The message is used up, so further reads fail instead of running past its end.
    EXPECT_FALSE(r.ReadRaw(back, 1));
    EXPECT_FALSE(r.ReadInt(v));
}

TEST(NetMessage, WriterRefusesWhatPassesTwelveHundredBytes) {
    norvik::NetMessageWriter w;
    std::vector<std::uint8_t> big(1199, 1);
    ASSERT_TRUE(w.WriteRaw(big.data(), 1199));
    // A write that does not fit is refused whole and leaves Size at 1199. That is why 63, which
    // needs a single byte, can still fill the last place after 64 was refused.
    EXPECT_FALSE(w.WriteRaw(big.data(), 2));
    EXPECT_FALSE(w.WriteRaw(big.data(), -1));
    EXPECT_FALSE(w.WriteInt(64));  // two bytes, one free
    EXPECT_TRUE(w.WriteInt(63));
    EXPECT_EQ(w.Size(), 1200);
}

TEST(NetMessage, ReadStringFailsToTheEmptyText) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // The capacity below is 4 and the length includes the final zero. 0x05 is therefore too long,
    // 0x03 with "abc" lacks its zero, and 0x40 has the sign bit set and reads as -1.
    const Case cases[] = {
        {"length 0", {0x00, 'a', 0}},
        {"negative length", {0x40, 'a', 0}},
        {"length above the capacity", {0x05, 'a', 'b', 'c', 'd', 0}},
        {"no final zero", {0x03, 'a', 'b', 'c'}},
        {"bytes missing", {0x03, 'a'}},
        {"no length", {}},
    };
    for (const Case& c : cases) {
        norvik::NetMessageReader r(c.bytes.data(), static_cast<int>(c.bytes.size()));
        // Filled beforehand, so the empty text at the end proves that ReadString cleared the
        // buffer on failure.
        char out[4] = {'x', 'y', 'z', 0};
        EXPECT_FALSE(r.ReadString(out, 4)) << c.what;
        EXPECT_STREQ(out, "") << c.what;
    }
}

TEST(NetChaCha20, BlockFunctionMatchesThePublishedVector) {
    // Key 00..1f, block counter 1, nonce 00000009 0000004a 00000000 in the
    // 32-bit counter layout; the 16-word block function is the same in both layouts.
    const std::uint32_t in[16] = {0x61707865, 0x3320646e, 0x79622d32, 0x6b206574, 0x03020100, 0x07060504,
                                  0x0b0a0908, 0x0f0e0d0c, 0x13121110, 0x17161514, 0x1b1a1918, 0x1f1e1d1c,
                                  0x00000001, 0x09000000, 0x4a000000, 0x00000000};
    // These are the words after the input has been added back in, so the function under test must
    // include that last step and not just the rounds.
    const std::uint32_t expected[16] = {0xe4e7f110, 0x15593bd1, 0x1fdd0f50, 0xc47120a3, 0xc7f4d1c7, 0x0368c033,
                                        0x9aaa2204, 0x4e6cd4c3, 0x466482d2, 0x09aa9f07, 0x05d7c214, 0xa2028bd9,
                                        0xd19c12b5, 0xb94e16de, 0xe883d0cb, 0x4e3c50a2};
    std::uint32_t out[16];
    norvik::NetChaCha20Block(in, out);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(out[i], expected[i]) << i;
}

TEST(NetNonce32, TokensDifferAcrossBlocks) {
    std::set<std::uint32_t> seen;
    std::uint32_t previous = norvik::NetNonce32();
    seen.insert(previous);
    // The first token plus 40 more make 41, which reaches into a third block. Comparing neighbours
    // finds a stuck stream; the set also finds a block handed out twice. Among 41 uniform 32-bit
    // values a chance repeat has odds of about one in five million.
    for (int i = 0; i < 40; ++i) {  // more than two blocks of 16
        const std::uint32_t next = norvik::NetNonce32();
        EXPECT_NE(next, previous);
        seen.insert(next);
        previous = next;
    }
    EXPECT_EQ(seen.size(), 41u);
}

}  // namespace
