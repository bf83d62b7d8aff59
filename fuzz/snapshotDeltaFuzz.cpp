// Fuzzes the snapshot delta reader: from the empty snapshot and from a fixed
// base, any bytes must apply or be refused without harm; what applies must
// write back to the same snapshot, and the match's item reader must take or
// refuse it whole.
#include <cstdint>
#include <vector>

#include "net/netSnapshot.h"
#include "match/replay/snapshotFrame.h"

namespace {

const norvik::NetSnapshot& Base(int which) {
    static norvik::NetSnapshot bases[2];
    static bool built = false;
    if (!built) {
        bases[0].Finish();
        const std::int32_t words[13] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        for (std::uint16_t id = 0; id < 10; ++id) bases[1].AddItem(1, id, words, 13);
        bases[1].AddItem(4, 0, words, 1);
        bases[1].Finish();
        built = true;
    }
    return bases[which];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 8192) return 0;
    const norvik::NetSnapshot& from = Base(data[0] & 1);
    static norvik::NetSnapshot to, back;
    const int length = static_cast<int>(size - 1);
    if (!norvik::NetSnapshotDelta::Apply(from, data + 1, length, to)) return 0;
    if (!to.Finished() || to.ItemCount() > norvik::NetSnapshot::kMaxItems || to.WordCount() > norvik::NetSnapshot::kMaxWords)
        __builtin_trap();
    static std::uint8_t buffer[16384];
    const int n = norvik::NetSnapshotDelta::Create(from, to, buffer, sizeof buffer);
    if (n < 0) __builtin_trap();
    if (n > 0) {
        if (!norvik::NetSnapshotDelta::Apply(from, buffer, n, back) || back.Crc() != to.Crc() ||
            back.ItemCount() != to.ItemCount())
            __builtin_trap();
    }
    OnIceSkater home[5], away[5];
    GoalieComponent goalies[2];
    rink::PuckSnapInput puck;
    std::uint32_t random = 0, bits = 0;
    std::int32_t slots[26];
    int slotCount = 0;
    (void)rink::ApplySnapshot(to, home, away, &bits, goalies, puck, random, slots, &slotCount);
    if (slotCount < 0 || slotCount > 26) __builtin_trap();
    return 0;
}
