// The keys standing on the clubs, kept across a run of roster repairs.
// Every pool signing asks whether some club already holds the player (a
// key under two names, or a record the pool and a club share), and the
// answer took a walk of every roster of the world for each of the
// thousand and more signings of an off-season's repairs. A pool player
// comes to a club only by a signing, so while a ClubKeysScope lives the
// keys on the clubs when it was taken, with those its signings added,
// tell the few that could stand on a club from the many that cannot.
//
// Only a run whose moves from the pool to the clubs all go through the
// signings that report them (NoteKeyJoinedClubs) may hold a scope: the
// off-season's repairs, or a day's, with the cap trades and loans between
// them, which move players from club to club. The keys are taken at the
// first question, so a run that signs nobody pays nothing.
#pragma once

#include <cstdint>
#include <unordered_set>

#include "franchise/keySlots.h"

struct Franchise;

class ClubKeysScope {
public:
    explicit ClubKeysScope(const Franchise& franchise);
    ~ClubKeysScope();
    ClubKeysScope(const ClubKeysScope&) = delete;
    ClubKeysScope& operator=(const ClubKeysScope&) = delete;

    bool Covers(const Franchise& franchise) const { return &franchise_ == &franchise; }
    ClubKeysScope* Outer() const { return outer_; }
    bool MayHold(uint64_t key);
    void Joined(uint64_t key) { joined_.insert(key); }

private:
    void Take();

    const Franchise& franchise_;
    bool taken_ = false;
    // As the scope found them at the first question: a table filled in one
    // walk, where a sorted list spent more on its sort than the walk itself.
    KeySlots onClubs_;
    bool keylessOnClubs_ = false;  // a record of key 0, which the table cannot hold
    std::unordered_set<uint64_t> joined_;
    ClubKeysScope* outer_ = nullptr;
};

// False only when a scope covers the franchise and the key stood on no club
// when it was taken and joined none by a signing since: no club holds it.
bool KeyMayStandOnClubs(const Franchise& franchise, uint64_t key);
// A signing put the key on a club: every covering scope hears of it.
void NoteKeyJoinedClubs(const Franchise& franchise, uint64_t key);
