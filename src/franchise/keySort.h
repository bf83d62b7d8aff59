// Sorting by player key in bulk: a world holds tens of thousands of keys,
// spread over all 64 bits, where a comparison sort costs several times a
// radix sort.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Ascending by keyOf(item), equal keys kept in their order: eleven bits at a
// time from the lowest, each pass stable, and a pass over bits every key
// shares skipped.
template <class Item, class KeyOf>
void RadixSortByKey(std::vector<Item>& items, KeyOf keyOf) {
    constexpr int kBits = 11;
    constexpr size_t kBuckets = size_t{1} << kBits;
    if (items.size() < 2) return;
    std::vector<Item> spare(items.size());
    std::vector<size_t> start(kBuckets);
    for (int shift = 0; shift < 64; shift += kBits) {
        std::fill(start.begin(), start.end(), 0);
        for (const Item& item : items) ++start[(static_cast<uint64_t>(keyOf(item)) >> shift) & (kBuckets - 1)];
        if (std::find(start.begin(), start.end(), items.size()) != start.end()) continue;
        size_t at = 0;
        for (size_t& bucket : start) {
            const size_t count = bucket;
            bucket = at;
            at += count;
        }
        for (Item& item : items)
            spare[start[(static_cast<uint64_t>(keyOf(item)) >> shift) & (kBuckets - 1)]++] = std::move(item);
        items.swap(spare);
    }
}

inline void SortKeys(std::vector<uint64_t>& keys) {
    RadixSortByKey(keys, [](uint64_t key) { return key; });
}
