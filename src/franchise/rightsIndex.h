// The first rights record of each player, found without walking the rights
// list. Roster repair asks the question thousands of times over a world of
// thousands of rights; while a RightsIndexScope lives, the questions about
// its franchise go through an index taken once, and the primitives that give
// and remove rights keep it right. Outside a scope, or for another
// franchise, the list is walked as before.
#pragma once

#include <cstddef>
#include <cstdint>

#include "franchise/keySlots.h"

struct Franchise;
struct DraftRight;

class RightsIndexScope {
public:
    explicit RightsIndexScope(const Franchise& franchise);
    ~RightsIndexScope();
    RightsIndexScope(const RightsIndexScope&) = delete;
    RightsIndexScope& operator=(const RightsIndexScope&) = delete;

    bool Covers(const Franchise& franchise) const { return &franchise_ == &franchise; }
    RightsIndexScope* Outer() const { return outer_; }
    const DraftRight* First(uint64_t key);
    void Appended();
    void Erased(size_t at);

private:
    void Rebuild();
    void Index(uint64_t key, size_t at);

    const Franchise& franchise_;
    // Key -> position of its first record. The table never stores key 0, so
    // that key's first record is kept aside.
    KeySlots first_;
    size_t zeroFirst_ = KeySlots::kNone;
    size_t indexed_ = 0;                          // the list's length the index agrees with
    bool built_ = false;
    RightsIndexScope* outer_ = nullptr;
};

// The first rights record of the key, or null.
const DraftRight* FirstRightOf(const Franchise& franchise, uint64_t key);
// Its position in the list, or the list's length when there is none.
size_t FirstRightAt(const Franchise& franchise, uint64_t key);
// True while a scope indexes this franchise: one look-up per player is then
// cheaper than one walk of the list for many players.
bool RightsIndexed(const Franchise& franchise);
// To be told by whoever appends a record to, or erases one from, the list.
void NoteRightAppended(const Franchise& franchise);
void NoteRightErased(const Franchise& franchise, size_t at);
