// Snapshots of a simulated world and their delta coding: the state at one
// moment as keyed items of 32-bit words, and the bytes that turn one
// snapshot into another. The same bytes travel in LAN datagrams and are kept
// in replay frames, so the delta layout below is a wire and a file format.
//
// Item key: type in the high half, id in the low half (type x 65536 + id).
// Limits: 256 items, 2048 words in all; an item may have 0 words.
//
// Delta from snapshot A to snapshot B, every field a var-int (netVarInt.h):
//
//   +---------------+----------------------+---------------+------------------+
//   | removed count | removed keys ...     | changed count | changed items ...|
//   |               | (A's key order)      |  0..256       | (B's key order)  |
//   +---------------+----------------------+---------------+------------------+
//
//   changed item:  +-----+---------+--------------------------+
//                  | key | words n | n words                  |
//                  +-----+---------+--------------------------+
//
// Keys travel as signed 32-bit values (types from 0x8000 are negative). A
// word is B's word minus A's (wrapping) when A holds the key with the same
// word count, else B's word itself. An item counts as changed when A lacks
// it, has another word count or any word differs.
#pragma once

#include <cstdint>

namespace norvik {

class NetSnapshot {
public:
    static constexpr int kMaxItems = 256;
    static constexpr int kMaxWords = 2048;

    // No items, no words, not finished.
    void Reset();
    // Adds an item, or overwrites the words of an existing item of that key
    // and word count. False when finished, count is negative, the words would
    // pass 2048, the key exists with another count, or 256 items are held.
    bool AddItem(std::uint16_t type, std::uint16_t id, const std::int32_t* words, int count);
    // Sorts the index by key once and makes the snapshot read-only; the word count.
    int Finish();
    // Linear search of the index in its present order.
    bool FindKey(std::uint32_t key, int& index) const;
    // Binary search by key; false before Finish.
    bool FindItem(std::uint16_t type, std::uint16_t id, const std::int32_t*& words, int& count) const;
    // The index-th item in key order; false before Finish or out of range.
    bool GetItemByIndex(int index, std::uint16_t& type, std::uint16_t& id, const std::int32_t*& words,
                        int& count) const;
    // The wrapping sum of every key and every word.
    std::uint32_t Crc() const;

    int ItemCount() const { return itemCount; }
    int WordCount() const { return wordCount; }
    bool Finished() const { return finished; }
    std::uint32_t KeyAt(int index) const { return keys[index]; }
    int SizeAt(int index) const { return sizes[index]; }
    const std::int32_t* WordsAt(int index) const { return words + offsets[index]; }

    std::uint32_t keys[kMaxItems]{};
    int offsets[kMaxItems]{};
    int sizes[kMaxItems]{};
    std::int32_t words[kMaxWords]{};
    int itemCount = 0;
    int wordCount = 0;
    bool finished = false;

private:
    // Binary search of a finished index; -1 when absent.
    int IndexOfKey(std::uint32_t key) const;
};

inline constexpr std::uint32_t NetSnapshotKey(std::uint16_t type, std::uint16_t id) {
    return (static_cast<std::uint32_t>(type) << 16) | id;
}

struct NetSnapshotDelta {
    // Writes the delta from -> to into buffer; the bytes written, 0 when the
    // two hold the same items and words, -1 when it does not fit in capacity.
    static int Create(const NetSnapshot& from, const NetSnapshot& to, std::uint8_t* buffer, int capacity);
    // Rebuilds to from from and the bytes. False for any malformed,
    // inconsistent or trailing data; to is then unfinished and must be dropped.
    static bool Apply(const NetSnapshot& from, const std::uint8_t* bytes, int length, NetSnapshot& to);
    // A buffer size that always holds the delta from -> to.
    static int EstimateSize(const NetSnapshot& from, const NetSnapshot& to);
};

// The last 16 snapshots a receiver got, by tick.
class NetSnapshotCache {
public:
    static constexpr int kEntries = 16;
    void Store(int tick, const NetSnapshot& snapshot);
    // The stored snapshot of that tick, or null.
    const NetSnapshot* Get(int tick) const;
    void Reset();
    int NewestTick() const { return newestTick; }

    NetSnapshot entries[kEntries];
    int ticks[kEntries]{};
    bool valid[kEntries]{};
    int next = 0;
    int newestTick = -1;
};

}  // namespace norvik
