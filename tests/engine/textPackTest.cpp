// The text packer: texts of every shape come back byte for byte, a table of
// save-like lines packs several times over, and damaged or hostile streams
// are refused with their reason and no text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/textPack.h"

namespace {

using norvik::PackText;
using norvik::TextPackError;
using norvik::UnpackText;

constexpr std::size_t kCap = 64u * 1024 * 1024;

// Bytes of a fixed linear congruential sequence: text no packer can shrink.
std::string Noise(std::size_t size, std::uint32_t seed) {
    std::string text(size, '\0');
    for (char& c : text) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(seed >> 24);
    }
    return text;
}

// Lines shaped like a franchise save's player lines.
std::string PlayerLines(int count) {
    std::string text;
    std::uint32_t seed = 7;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        text += "player=MS," + std::to_string(i % 40) + "," + std::to_string(3436075697662240512ull + seed) +
                ",Name" + std::to_string(seed % 997) + " Surname" + std::to_string(seed % 89) + ",25," +
                std::to_string(20 + seed % 15) + ",L,74,194,0,PLY,USA";
        for (int r = 0; r < 12; ++r) text += "," + std::to_string(60 + (seed >> (r + 3)) % 40);
        text += "\nfcontract=" + std::to_string(i) + ",carolina,2031,3,950,0\n";
    }
    return text;
}

TEST(TextPack, TextsOfEveryShapeComeBackByteForByte) {
    std::string allBytes;
    for (int i = 0; i < 256 * 3; ++i) allBytes.push_back(static_cast<char>(i % 256));
    // A block repeated from farther back than a match may reach.
    const std::string noise = Noise(norvik::kTextPackWindow + 4096, 3);
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"one byte", "x"},
        {"two bytes", "ab"},
        {"a run longer than the longest match", std::string(100000, 'a')},
        {"every byte value", allBytes},
        {"noise", Noise(20000, 1)},
        {"save lines", PlayerLines(400)},
        {"a block from beyond the window", noise + noise.substr(0, 5000)},
        {"repeats at short and long range", std::string("abcabcabc") + Noise(3000, 9) + "abcabcabc" +
                                                 std::string(300, '\n') + Noise(3000, 9)},
    };
    for (const auto& [name, text] : cases) {
        const std::vector<std::uint8_t> packed = PackText(text);
        std::uint32_t declared = 0;
        ASSERT_TRUE(norvik::PackedTextSize(packed.data(), packed.size(), declared)) << name;
        EXPECT_EQ(declared, text.size()) << name;
        std::string out = "left over";
        ASSERT_EQ(UnpackText(packed.data(), packed.size(), kCap, out), TextPackError::None) << name;
        EXPECT_TRUE(out == text) << name;
    }
}

TEST(TextPack, SaveLikeLinesPackSeveralTimesOver) {
    const std::string text = PlayerLines(3000);
    const std::vector<std::uint8_t> packed = PackText(text);
    EXPECT_LT(packed.size() * 2, text.size());
    // Noise cannot shrink, and costs little more than itself.
    const std::string noise = Noise(50000, 5);
    EXPECT_LT(PackText(noise).size(), noise.size() + noise.size() / 50);
}

TEST(TextPack, DamagedAndHostileStreamsAreRefusedWithNoText) {
    const std::string text = PlayerLines(50);
    const std::vector<std::uint8_t> good = PackText(text);

    std::vector<std::uint8_t> cut(good.begin(), good.end() - 1);
    std::vector<std::uint8_t> halved(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    // The size says less than the symbols make: the first match overruns it.
    std::vector<std::uint8_t> shrunk = PackText(std::string(1000, 'a'));
    shrunk[0] = 5;
    shrunk[1] = shrunk[2] = shrunk[3] = 0;
    std::vector<std::uint8_t> flipped = good;
    flipped[good.size() / 2] ^= 0x10;
    std::vector<std::uint8_t> wrongCheck = good;
    wrongCheck[5] ^= 1;
    // All ones decode as a repeat before anything was made.
    std::vector<std::uint8_t> repeatFirst = {10, 0, 0, 0, 0, 0, 0, 0};
    repeatFirst.resize(40, 0xFF);
    std::vector<std::uint8_t> huge = {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0, 1, 2, 3};

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::size_t cap;
        std::vector<TextPackError> allowed;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, kCap, {TextPackError::TooShort}},
        {"part of a header", {5, 0, 0}, kCap, {TextPackError::TooShort}},
        {"over the cap", good, text.size() - 1, {TextPackError::TooLarge}},
        {"2 GiB declared", huge, kCap, {TextPackError::TooLarge}},
        {"last byte cut", cut, kCap, {TextPackError::Truncated}},
        {"half cut", halved, kCap, {TextPackError::Truncated}},
        {"size too small", shrunk, kCap, {TextPackError::BadLength}},
        {"repeat first", repeatFirst, kCap, {TextPackError::BadDistance}},
        {"wrong check", wrongCheck, kCap, {TextPackError::BadCheck}},
        // A flipped bit garbles what follows: whichever fault it meets first.
        {"one bit flipped", flipped, kCap,
         {TextPackError::BadCheck, TextPackError::BadDistance, TextPackError::BadLength, TextPackError::Truncated}},
    };
    for (const Case& c : cases) {
        std::string out = "left over";
        const TextPackError error = UnpackText(c.bytes.data(), c.bytes.size(), c.cap, out);
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), error), c.allowed.end())
            << c.name << ": " << norvik::TextPackErrorText(error);
        EXPECT_TRUE(out.empty()) << c.name;
    }
    // Every cut of a small stream is refused, never read past its end.
    const std::vector<std::uint8_t> small = PackText("league text league text league text");
    for (std::size_t n = 0; n < small.size(); ++n) {
        std::string out;
        EXPECT_NE(UnpackText(small.data(), n, kCap, out), TextPackError::None) << n;
    }
}

}  // namespace
