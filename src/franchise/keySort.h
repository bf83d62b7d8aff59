// Sorting player keys in bulk: a world holds tens of thousands, spread over
// all 64 bits, where a comparison sort costs several times a radix sort.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// Ascending, eleven bits at a time from the lowest; a pass over bits every
// key shares is skipped.
inline void SortKeys(std::vector<uint64_t>& keys) {
    constexpr int kBits = 11;
    constexpr size_t kBuckets = size_t{1} << kBits;
    if (keys.size() < 2) return;
    std::vector<uint64_t> spare(keys.size());
    std::vector<size_t> start(kBuckets);
    for (int shift = 0; shift < 64; shift += kBits) {
        std::fill(start.begin(), start.end(), 0);
        for (uint64_t key : keys) ++start[(key >> shift) & (kBuckets - 1)];
        if (std::find(start.begin(), start.end(), keys.size()) != start.end()) continue;
        size_t at = 0;
        for (size_t& bucket : start) {
            const size_t count = bucket;
            bucket = at;
            at += count;
        }
        for (uint64_t key : keys) spare[start[(key >> shift) & (kBuckets - 1)]++] = key;
        keys.swap(spare);
    }
}
