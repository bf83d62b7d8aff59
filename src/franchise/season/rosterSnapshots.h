// Photographs of where every player stands and how long every injury runs,
// before and after a stretch of roster work, and the log entries that make
// the moves and injury changes nobody recorded visible; also the player
// names in use, so that generated players get names nobody has.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "franchise/franchiseRecords.h"
#include "franchise/transaction.h"

struct Franchise;
struct FranchiseRoster;

using RosterSnapshot = std::map<uint64_t, std::string>;  // key -> club
using InjurySnapshot = std::map<uint64_t, int32_t>;      // key -> days out

// The user's club, then the world clubs by id; a key in several lists ends
// at the last one seen; key 0 is left out. The pool is not photographed.
RosterSnapshot TakeRosterSnapshot(const Franchise& franchise);
void SnapshotClubInto(const FranchiseRoster& roster, const std::string& club, RosterSnapshot& snapshot);
// The skaters of the user's club, the world clubs and the pool, then their goalies.
InjurySnapshot TakeInjurySnapshot(const Franchise& franchise);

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
