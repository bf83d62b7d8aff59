// The players a draft never offers again: everyone whose rights a club holds
// or who was drafted before.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

struct Franchise;

// Every key of the franchise's draft rights and of its draft records.
std::set<uint64_t> DraftedKeys(const Franchise& franchise);
// The same keys as a sorted list without repeats, for callers that only search it.
std::vector<uint64_t> DraftedKeyList(const Franchise& franchise);
