// A remote seat's buttons as the input message carries them.
#include "match/lanMatch.h"

namespace rink {

namespace {

// One past the largest word ten bits can hold (1023), so a single comparison catches a set bit
// anywhere from 10 to 31; kEdgeLimit does the same for seven bits.
constexpr std::uint32_t kHeldLimit = 1u << 10;
constexpr std::uint32_t kEdgeLimit = 1u << 7;

}  // namespace

std::uint32_t HeldBitsOf(const SeatKeys& k) {
    // Array position is the bit number on the wire, so it must agree with the indices
    // DecodeLanInput reads: up and shoot held give 1 + 16 = 17.
    const bool bits[10] = {k.up, k.down, k.left, k.right, k.shoot, k.pass, k.burst, k.utility, k.linePrev, k.lineNext};
    std::uint32_t out = 0;
    for (int i = 0; i < 10; ++i)
        if (bits[i]) out |= 1u << i;
    return out;
}

std::uint32_t EdgeBitsOf(const SeatKeys& k) {
    const bool bits[7] = {k.shootPressed,   k.shootReleased,   k.passPressed,    k.passReleased,
                          k.utilityPressed, k.linePrevPressed, k.lineNextPressed};
    std::uint32_t out = 0;
    for (int i = 0; i < 7; ++i)
        if (bits[i]) out |= 1u << i;
    return out;
}

void EncodeLanInput(const SeatKeys& held, const SeatKeys& edges, std::uint8_t out[kLanInputBytes]) {
    const std::uint32_t words[2] = {HeldBitsOf(held), EdgeBitsOf(edges)};
    out[0] = kLanInputTag;
    // Shifting fixes the byte order whatever the machine's own: held bits fill bytes 1 to 4, edges
    // 5 to 8, low byte first, so 0x0201 goes out as 01 02 00 00.
    for (int w = 0; w < 2; ++w)
        for (int b = 0; b < 4; ++b) out[1 + 4 * w + b] = static_cast<std::uint8_t>(words[w] >> (8 * b));
}

bool DecodeLanInput(const std::uint8_t* bytes, int size, SeatKeys& out) {
    if (bytes == nullptr || size != kLanInputBytes || bytes[0] != kLanInputTag) return false;
    std::uint32_t words[2] = {0, 0};
    for (int w = 0; w < 2; ++w)
        for (int b = 0; b < 4; ++b) words[w] |= static_cast<std::uint32_t>(bytes[1 + 4 * w + b]) << (8 * b);
    if (words[0] >= kHeldLimit || words[1] >= kEdgeLimit) return false;
    const auto held = [&](int i) { return (words[0] & (1u << i)) != 0; };
    const auto edge = [&](int i) { return (words[1] & (1u << i)) != 0; };
    // Filled by position, so reordering the bools in SeatKeys would still compile but swap
    // buttons.
    out = SeatKeys{held(0), held(1), held(2), held(3), held(4), held(5), held(6), held(7), held(8), held(9),
                   edge(0), edge(1), edge(2), edge(3), edge(4), edge(5), edge(6)};
    return true;
}

void MergeEdges(SeatKeys& into, const SeatKeys& frame) {
    // OR keeps a press from an earlier frame when later frames lack it; two presses merge into
    // one, and the held fields stay untouched.
    into.shootPressed = into.shootPressed || frame.shootPressed;
    into.shootReleased = into.shootReleased || frame.shootReleased;
    into.passPressed = into.passPressed || frame.passPressed;
    into.passReleased = into.passReleased || frame.passReleased;
    into.utilityPressed = into.utilityPressed || frame.utilityPressed;
    into.linePrevPressed = into.linePrevPressed || frame.linePrevPressed;
    into.lineNextPressed = into.lineNextPressed || frame.lineNextPressed;
}

}  // namespace rink
