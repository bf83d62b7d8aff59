// Player key to a small number: open addressing over a table of a
// power-of-two size at most half full, where a look-up is about one read.
// The world's indexes ask it tens of thousands of times a step, where a
// node-based map costs several times as much. Key 0 marks a free place and
// is never stored: a caller that may meet it keeps it aside.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class KeySlots {
public:
    void Reserve(size_t keys);
    // The number stored for the key, or `fresh` stored now; the flag says which.
    std::pair<uint32_t, bool> FindOrAdd(uint64_t key, uint32_t fresh);
    // The stored number, or kNone.
    uint32_t Find(uint64_t key) const;
    static constexpr uint32_t kNone = UINT32_MAX;

private:
    size_t Home(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_); }
    std::vector<uint64_t> keys_;
    std::vector<uint32_t> values_;
    size_t used_ = 0;
    int shift_ = 64;
};
