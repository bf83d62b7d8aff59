// Moving one player between a club and its farm affiliate: calling a farm
// player up into the club's scratched squad (as its own player, or as a loan
// from a tier-1 club's own affiliate) and sending a scratched player down to
// the farm club's main squad, with the return of a borrowed player and the
// top league's waiver wire. Every refusal comes before any change and leaves
// the franchise, the rosters and the lines exactly as they were. The roster
// rules of rosterRules.h gate none of these moves.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "franchise/franchiseRoster.h"
#include "franchise/lineAssignment.h"

struct Franchise;

struct RosterMoveResult {
    bool ok = false;
    std::string message;  // the refusal; empty on success
    bool waived = false;  // a send-down put the player on waivers
};

// The order in which a farm club's squads are searched for a call-up.
inline constexpr std::array<Squad, 3> kCallUpSourceSquads = {Squad::Main, Squad::Scratched, Squad::Farm};

// `parents`: the clubs whose tier-1 affiliate the club is.
RosterMoveResult CallUpPlayer(Franchise& franchise, const std::string& club, const std::string& farm,
                              const std::vector<std::string>& parents, uint64_t playerKey, int32_t seasonYear,
                              int32_t day);
// `day` is the day the move is dated by, the day about to be played; a
// waiver it opens is settled when that day is advanced.
RosterMoveResult SendDownPlayer(Franchise& franchise, const std::string& club, const std::string& farm,
                                LineAssignment& lines, uint64_t playerKey, int32_t seasonYear, int32_t day);

// Outside the two top leagues the club's ownership decides; a top club may
// call up only a player whose first rights record names it.
bool ClubMayCallUp(const Franchise& franchise, const std::string& club, uint64_t playerKey);
// A tier-1 club may borrow a player it does not own, who is on no loan and
// whose rights one of its parents holds.
bool AffiliateLoanAllowed(const Franchise& franchise, const std::string& club, const std::vector<std::string>& parents,
                          uint64_t playerKey);

// The first entry with the key (skaters of the three squads, then goalies)
// has injury days left; false for a key not on the roster.
bool IsInjuredOnRoster(const FranchiseRoster& roster, uint64_t playerKey);
// Empties every forward, defence, special-unit and goalie slot that holds
// the key; nothing for key 0.
void ClearPlayerFromAssignment(LineAssignment& lines, uint64_t playerKey);
