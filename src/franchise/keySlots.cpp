// The open-addressed table of player keys.
#include "franchise/keySlots.h"

// Maps keys to numbers by linear probing from a place taken from the top bits of a multiplied key.
// Reserve empties the table as well as sizing it, and keeps size and shift in step: 10 keys need
// at least 22 places, giving 32 places, 5 bits and a shift of 59.
void KeySlots::Reserve(size_t keys) {
    size_t size = 16;
    int bits = 4;
    while (size < 2 * keys + 2) {
        size *= 2;
        ++bits;
    }
    keys_.assign(size, 0);
    values_.assign(size, kNone);
    used_ = 0;
    shift_ = 64 - bits;
}

std::pair<uint32_t, bool> KeySlots::FindOrAdd(uint64_t key, uint32_t fresh) {
    // This also covers a table never reserved, which starts with 16 places. The ninth key finds 18
    // > 16 and moves everything to 64 places. The check precedes the search, so even a key already
    // stored can set off the growth.
    if (2 * (used_ + 1) > keys_.size()) {
        // Grow: re-place every stored key in a table twice the size.
        std::vector<uint64_t> oldKeys = std::move(keys_);
        std::vector<uint32_t> oldValues = std::move(values_);
        Reserve(oldKeys.size());
        // Reserve has made room for as many keys as there were old places, so these nested calls
        // never grow the table again.
        for (size_t i = 0; i < oldKeys.size(); ++i)
            if (oldKeys[i] != 0) FindOrAdd(oldKeys[i], oldValues[i]);
    }
    const size_t mask = keys_.size() - 1;
    for (size_t at = Home(key);; at = (at + 1) & mask) {
        if (keys_[at] == key) return {values_[at], false};
        if (keys_[at] == 0) {
            keys_[at] = key;
            values_[at] = fresh;
            ++used_;
            return {fresh, true};
        }
    }
}

uint32_t KeySlots::Find(uint64_t key) const {
    // Before the first Reserve there is no place to probe, and the initial shift of 64 would be
    // undefined for a 64-bit value.
    if (keys_.empty()) return kNone;
    const size_t mask = keys_.size() - 1;
    // The search ends because at least half the places are free.
    for (size_t at = Home(key);; at = (at + 1) & mask) {
        if (keys_[at] == key) return values_[at];
        if (keys_[at] == 0) return kNone;
    }
}
