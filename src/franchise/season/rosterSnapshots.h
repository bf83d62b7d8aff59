// Photographs of where every player stands and how long every injury runs,
// before and after a stretch of roster work, and the log entries that make
// the moves and injury changes nobody recorded visible; also the player
// names in use, so that generated players get names nobody has.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "franchise/franchiseRecords.h"
#include "franchise/keySort.h"
#include "franchise/transaction.h"

struct Franchise;
struct FranchiseRoster;

// Sorts pairs of a key and a value by key, equal keys kept in their order.
template <class Entry>
void StableSortByKey(std::vector<Entry>& entries) {
    RadixSortByKey(entries, [](const Entry& e) { return e.first; });
}

// One value per player key, ascending by key: a sorted list answers every
// question a photograph is asked (a walk in key order, a look-up) without a
// tree node per player. Entries are appended in walk order and then sealed:
// the last value appended for a key wins.
template <class Value>
class KeyedSnapshot {
public:
    using Entry = std::pair<uint64_t, Value>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    KeyedSnapshot() = default;
    KeyedSnapshot(std::initializer_list<Entry> entries) : entries_(entries) { Seal(); }

    void Append(uint64_t key, Value value) { entries_.emplace_back(key, std::move(value)); }
    void Seal() {
        StableSortByKey(entries_);
        // Keep the last of each run of equal keys.
        size_t out = 0;
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (i + 1 < entries_.size() && entries_[i + 1].first == entries_[i].first) continue;
            if (out != i) entries_[out] = std::move(entries_[i]);
            ++out;
        }
        entries_.resize(out);
    }
    void Reserve(size_t n) { entries_.reserve(n); }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    // Null when the key was not photographed.
    const Value* Find(uint64_t key) const {
        const auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                                         [](const Entry& e, uint64_t k) { return e.first < k; });
        return it != entries_.end() && it->first == key ? &it->second : nullptr;
    }
    const Value& at(uint64_t key) const {
        const Value* value = Find(key);
        if (value == nullptr) throw std::out_of_range("no such key in the snapshot");
        return *value;
    }

private:
    std::vector<Entry> entries_;
};

using RosterSnapshot = KeyedSnapshot<std::string>;  // key -> club
using InjurySnapshot = KeyedSnapshot<int32_t>;      // key -> days out

// The user's club, then the world clubs by id; a key in several lists ends
// at the last one seen; key 0 is left out. The pool is not photographed.
RosterSnapshot TakeRosterSnapshot(const Franchise& franchise);
void SnapshotClubInto(const FranchiseRoster& roster, const std::string& club, RosterSnapshot& snapshot);
// The skaters of the user's club, the world clubs and the pool, then their goalies.
InjurySnapshot TakeInjurySnapshot(const Franchise& franchise);
// The same photograph without the keys whose last count is zero: to
// DiffInjured a missing key and a zero count are alike.
InjurySnapshot TakeHurtSnapshot(const Franchise& franchise);

// One ROSTER MOVE per key whose club changed without a chain of the logged
// entries carrying him there; each logged entry explains one move at most.
// Ascending key order; not appended.
std::vector<Transaction> DiffUnrecorded(const RosterSnapshot& before, const RosterSnapshot& after,
                                        const std::vector<Transaction>& logged, const Franchise& franchise,
                                        int32_t seasonYear, int32_t day);
// The depth-first search of one key's chain from `from` to `target`; on
// success the chain's entries are marked consumed.
bool ChainExplainsFrom(const std::vector<Transaction>& logged, std::vector<bool>& consumed,
                       std::vector<bool>& onPath, uint64_t playerKey, const std::string& from,
                       const std::string& target, std::set<std::string>& visited);
// The first entry with the key: the user's club, the world clubs, the pool.
void FindNameAndPosForUnrecorded(const Franchise& franchise, uint64_t playerKey, std::string& name,
                                 std::string& position);
// One event per key whose injured state changed with no event of this
// season year and day already logged for him. Ascending key order.
std::vector<InjuryEvent> DiffInjured(const InjurySnapshot& before, const InjurySnapshot& after,
                                     const Franchise& franchise, int32_t seasonYear, int32_t day);

// Every non-empty name on every list of every club, and on the pool's main
// and scratched lists.
std::set<std::string> WorldPlayerNames(const Franchise& franchise);
