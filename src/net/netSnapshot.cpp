// Snapshot items, the delta writer and reader, and the receiver's cache.
#include "net/netSnapshot.h"

#include <algorithm>
#include <cstring>

#include "net/netVarInt.h"

namespace norvik {

// Packs keyed items into one flat word array, indexed by three parallel arrays of keys, offsets
// and sizes. A snapshot is filled by AddItem and closed by Finish, which sorts that index so
// lookups by key and by position work; Reset reopens it. The delta writer compares two snapshots
// key by key, and the reader replays its bytes on the same base to get a finished copy. The cache
// keeps whole copies by tick.
void NetSnapshot::Reset() {
    itemCount = 0;
    wordCount = 0;
    finished = false;
}

// Items lie back to back: sizes 3 and 2 get offsets 0 and 3, and the next item starts at 5. Each
// refusal returns before anything is written, so a failed call leaves the snapshot as it was.
bool NetSnapshot::AddItem(std::uint16_t type, std::uint16_t id, const std::int32_t* itemWords, int count) {
    if (count < 0 || finished) return false;
    if (wordCount + count > kMaxWords) return false;
    if (count > 0 && itemWords == nullptr) return false;
    const std::uint32_t key = NetSnapshotKey(type, id);
    int existing = -1;
    if (FindKey(key, existing)) {
        // Another item's words may follow directly, so an existing item can't grow in place.
        if (sizes[existing] != count) return false;
        if (count > 0) std::memcpy(words + offsets[existing], itemWords, sizeof(std::int32_t) * count);
        return true;
    }
    if (itemCount >= kMaxItems) return false;
    keys[itemCount] = key;
    offsets[itemCount] = wordCount;
    sizes[itemCount] = count;
    if (count > 0) std::memcpy(words + wordCount, itemWords, sizeof(std::int32_t) * count);
    wordCount += count;
    ++itemCount;
    return true;
}

// Only the index moves; the words stay where AddItem put them, so offsets need not ascend
// afterwards. A second call just returns the count.
int NetSnapshot::Finish() {
    if (finished) return wordCount;
    finished = true;
    // Insertion sort: at most 256 items, and the builders add them nearly in order.
    for (int i = 1; i < itemCount; ++i) {
        const std::uint32_t k = keys[i];
        const int o = offsets[i], s = sizes[i];
        int j = i - 1;
        // The three arrays shift together, or a key would point at another item's words. With keys
        // 5, 9, 7 the 9 moves right and 7 lands in slot 1.
        while (j >= 0 && keys[j] > k) {
            keys[j + 1] = keys[j];
            offsets[j + 1] = offsets[j];
            sizes[j + 1] = sizes[j];
            --j;
        }
        keys[j + 1] = k;
        offsets[j + 1] = o;
        sizes[j + 1] = s;
    }
    return wordCount;
}

bool NetSnapshot::FindKey(std::uint32_t key, int& index) const {
    for (int i = 0; i < itemCount; ++i) {
        if (keys[i] == key) {
            index = i;
            return true;
        }
    }
    return false;
}

int NetSnapshot::IndexOfKey(std::uint32_t key) const {
    const std::uint32_t* end = keys + itemCount;
    const std::uint32_t* it = std::lower_bound(keys, end, key);
    return it != end && *it == key ? static_cast<int>(it - keys) : -1;
}

// The pointer handed out leads into this snapshot's own array, so it goes stale when the snapshot
// is refilled or destroyed.
bool NetSnapshot::FindItem(std::uint16_t type, std::uint16_t id, const std::int32_t*& itemWords, int& count) const {
    if (!finished) return false;
    const int i = IndexOfKey(NetSnapshotKey(type, id));
    if (i < 0) return false;
    itemWords = words + offsets[i];
    count = sizes[i];
    return true;
}

bool NetSnapshot::GetItemByIndex(int index, std::uint16_t& type, std::uint16_t& id, const std::int32_t*& itemWords,
                                 int& count) const {
    if (!finished || index < 0 || index >= itemCount) return false;
    type = static_cast<std::uint16_t>(keys[index] >> 16);
    id = static_cast<std::uint16_t>(keys[index] & 0xFFFFu);
    itemWords = words + offsets[index];
    count = sizes[index];
    return true;
}

// Addition doesn't depend on order, so the sum is the same before and after Finish. Key 1 with the
// single word -1 wraps to 0.
std::uint32_t NetSnapshot::Crc() const {
    std::uint32_t sum = 0;
    for (int i = 0; i < itemCount; ++i) {
        sum += keys[i];
        for (int w = 0; w < sizes[i]; ++w) sum += static_cast<std::uint32_t>(words[offsets[i] + w]);
    }
    return sum;
}

namespace {

// A writer over the caller's buffer that remembers the first failure.
struct PackCursor {
    std::uint8_t* out;
    int capacity;
    int used = 0;
    bool ok = true;

    void Put(std::int32_t v) {
        if (!ok) return;
        const int n = NetVarIntPack(out + used, capacity - used, v);
        if (n == 0) {
            ok = false;
            return;
        }
        used += n;
    }
};

// A reader over the delta bytes with a sticky failure.
struct UnpackCursor {
    const std::uint8_t* in;
    int length;
    int used = 0;
    bool ok = true;

    bool Get(std::int32_t& v) {
        if (!ok) return false;
        int n = 0;
        if (!NetVarIntUnpack(in + used, length - used, v, n)) {
            ok = false;
            return false;
        }
        used += n;
        return true;
    }
};

// The index of key in a snapshot searched in its present order (an empty or
// unfinished base is searched linearly).
int BaseIndex(const NetSnapshot& s, std::uint32_t key) {
    int i = -1;
    return s.FindKey(key, i) ? i : -1;
}

bool SameWords(const std::int32_t* a, const std::int32_t* b, int n) {
    return n == 0 || std::memcmp(a, b, sizeof(std::int32_t) * n) == 0;
}

}  // namespace

// Each count precedes its list, so each list is walked twice, to count and to write. Both walks
// must apply the same test, or the count would not match what follows.
int NetSnapshotDelta::Create(const NetSnapshot& from, const NetSnapshot& to, std::uint8_t* buffer, int capacity) {
    int removed = 0;
    for (int i = 0; i < from.itemCount; ++i)
        if (BaseIndex(to, from.keys[i]) < 0) ++removed;
    int changed = 0;
    for (int i = 0; i < to.itemCount; ++i) {
        const int b = BaseIndex(from, to.keys[i]);
        if (b < 0 || from.sizes[b] != to.sizes[i] || !SameWords(from.WordsAt(b), to.WordsAt(i), to.sizes[i])) ++changed;
    }
    // Tested before the buffer, so equal snapshots give 0 even with a null one. Nothing is written
    // then, and Apply refuses empty input, so a caller must handle the unchanged case itself.
    if (removed == 0 && changed == 0) return 0;
    if (buffer == nullptr || capacity <= 0) return -1;

    PackCursor out{buffer, capacity};
    out.Put(removed);
    for (int i = 0; i < from.itemCount; ++i)
        if (BaseIndex(to, from.keys[i]) < 0) out.Put(static_cast<std::int32_t>(from.keys[i]));
    out.Put(changed);
    for (int i = 0; i < to.itemCount; ++i) {
        const int b = BaseIndex(from, to.keys[i]);
        const int n = to.sizes[i];
        const bool sameSize = b >= 0 && from.sizes[b] == n;
        if (sameSize && SameWords(from.WordsAt(b), to.WordsAt(i), n)) continue;
        out.Put(static_cast<std::int32_t>(to.keys[i]));
        out.Put(n);
        const std::int32_t* w = to.WordsAt(i);
        for (int k = 0; k < n; ++k) {
            if (sameSize) {
                // Unsigned arithmetic wraps where signed subtraction would overflow: from
                // 2147483647 to -2147483648 the difference is 1, and Apply gets the word back by
                // adding 1 with the same wrap.
                const std::uint32_t d = static_cast<std::uint32_t>(w[k]) - static_cast<std::uint32_t>(from.WordsAt(b)[k]);
                out.Put(static_cast<std::int32_t>(d));
            } else {
                out.Put(w[k]);
            }
        }
    }
    return out.ok ? out.used : -1;
}

// from must hold the same items as the base Create used, since the bytes don't name it, and must
// not be the same object as to, which is emptied first.
bool NetSnapshotDelta::Apply(const NetSnapshot& from, const std::uint8_t* bytes, int length, NetSnapshot& to) {
    to.Reset();
    if (bytes == nullptr || length <= 0) return false;
    UnpackCursor in{bytes, length};

    std::int32_t removedCount = 0;
    if (!in.Get(removedCount) || removedCount < 0 || removedCount > from.itemCount) return false;
    std::uint32_t removed[NetSnapshot::kMaxItems];
    for (int i = 0; i < removedCount; ++i) {
        std::int32_t k = 0;
        if (!in.Get(k)) return false;
        removed[i] = static_cast<std::uint32_t>(k);
    }

    std::int32_t changedCount = 0;
    if (!in.Get(changedCount) || changedCount < 0 || changedCount > NetSnapshot::kMaxItems) return false;
    // First pass: check every changed item and remember where the items start.
    const int itemsStart = in.used;
    std::uint32_t changed[NetSnapshot::kMaxItems];
    for (int i = 0; i < changedCount; ++i) {
        std::int32_t key = 0, n = 0;
        if (!in.Get(key) || !in.Get(n) || n < 0 || n > NetSnapshot::kMaxWords) return false;
        changed[i] = static_cast<std::uint32_t>(key);
        for (int w = 0; w < n; ++w) {
            std::int32_t v = 0;
            if (!in.Get(v)) return false;
        }
    }
    if (in.used != length) return false;

    auto listed = [](const std::uint32_t* list, int count, std::uint32_t key) {
        return std::find(list, list + count, key) != list + count;
    };
    // Items the delta doesn't mention carry over. Changed ones are left out here, because AddItem
    // would refuse a new word count for a key already added.
    for (int i = 0; i < from.itemCount; ++i) {
        const std::uint32_t key = from.keys[i];
        if (listed(removed, removedCount, key) || listed(changed, changedCount, key)) continue;
        if (!to.AddItem(static_cast<std::uint16_t>(key >> 16), static_cast<std::uint16_t>(key & 0xFFFFu),
                        from.WordsAt(i), from.sizes[i]))
            return false;
    }

    // Second pass: build the changed items.
    UnpackCursor again{bytes, length, itemsStart};
    std::int32_t itemWords[NetSnapshot::kMaxWords];
    for (int i = 0; i < changedCount; ++i) {
        std::int32_t key = 0, n = 0;
        again.Get(key);
        again.Get(n);
        const std::uint32_t ukey = static_cast<std::uint32_t>(key);
        const int b = BaseIndex(from, ukey);
        // Must match the test in Create, as it decides whether the words are differences or plain
        // values. With base word 100, a sent 3 gives 103 when the counts agree and 3 when they
        // don't.
        const bool sameSize = b >= 0 && from.sizes[b] == n;
        for (int w = 0; w < n; ++w) {
            std::int32_t v = 0;
            again.Get(v);
            itemWords[w] = sameSize ? static_cast<std::int32_t>(static_cast<std::uint32_t>(from.WordsAt(b)[w]) +
                                                                static_cast<std::uint32_t>(v))
                                    : v;
        }
        if (!to.AddItem(static_cast<std::uint16_t>(ukey >> 16), static_cast<std::uint16_t>(ukey & 0xFFFFu), itemWords,
                        n))
            return false;
    }
    if (!again.ok || again.used != length) return false;
    // Carried items went in before changed ones, so the keys may be out of order until this sorts
    // them.
    to.Finish();
    return true;
}

// Budgets for every item of both sides and every new word: 3 items before, 4 after and 10 words
// give 11 x 7 + 2 + 50 = 129 bytes.
int NetSnapshotDelta::EstimateSize(const NetSnapshot& from, const NetSnapshot& to) {
    return 11 * (from.itemCount + to.itemCount) + 2 + 5 * to.wordCount;
}

// A tick already held is replaced in its own entry and next stays put, so a repeat pushes nothing
// out.
void NetSnapshotCache::Store(int tick, const NetSnapshot& snapshot) {
    for (int i = 0; i < kEntries; ++i) {
        if (valid[i] && ticks[i] == tick) {
            entries[i] = snapshot;
            return;
        }
    }
    entries[next] = snapshot;
    ticks[next] = tick;
    valid[next] = true;
    // After entry 15 comes entry 0, so the 17th distinct tick overwrites the entry filled first,
    // whatever its tick number.
    next = (next + 1) % kEntries;
    if (tick > newestTick) newestTick = tick;
}

// The pointer leads into the cache, so a later Store may overwrite what it shows.
const NetSnapshot* NetSnapshotCache::Get(int tick) const {
    for (int i = 0; i < kEntries; ++i)
        if (valid[i] && ticks[i] == tick) return &entries[i];
    return nullptr;
}

void NetSnapshotCache::Reset() {
    for (bool& v : valid) v = false;
    next = 0;
    newestTick = -1;
}

}  // namespace norvik
