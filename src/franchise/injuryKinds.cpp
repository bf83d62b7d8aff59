// The injury kinds and their hash.
#include "franchise/injuryKinds.h"

namespace {

// Holds the fixed injury rows and a stateless integer hash; callers get a pointer into the table
// itself, which lives as long as the program and is not theirs to free.
constexpr InjuryKind kTable[kInjuryKindCount] = {
    {"Illness", 1, 5, true},
    {"Flu", 2, 7, true},
    {"Bruised ribs", 3, 10, false},
    {"Charley horse", 2, 6, false},
    {"Sprained wrist", 7, 21, false},
    {"Groin strain", 10, 28, false},
    {"Hip flexor", 10, 25, false},
    {"Sprained ankle", 14, 35, false},
    {"Shoulder separation", 21, 56, false},
    {"Broken hand", 28, 49, false},
    {"Broken foot", 30, 60, false},
    {"Concussion", 7, 90, false},
    {"High ankle sprain", 35, 70, false},
    {"Torn MCL", 56, 120, false},
    {"Broken collarbone", 42, 84, false},
    {"Torn ACL", 150, 180, false},
    {"Herniated disc", 120, 180, false},
};

}  // namespace

const InjuryKind* InjuryTable(int& count) {
    count = kInjuryKindCount;
    return kTable;
}

std::uint32_t InjuryHash(std::uint32_t v) {
    // Each xor-shift and each multiplication by an odd constant can be undone in 32 bits, so
    // different inputs give different results. Zero stays zero.
    v ^= v >> 16;
    v *= 0x7FEB352Du;
    v ^= v >> 15;
    v *= 0x846CA68Bu;
    v ^= v >> 16;
    return v;
}
