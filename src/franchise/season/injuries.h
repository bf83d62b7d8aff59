// Injuries of the season: the random roll of a club's dressed squad after a
// game, the injury event log, one day's healing of the world with its return
// events, the game credit of a played fixture and the counts and look-ups the
// roster rules and the season hub ask about injured players.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/franchiseRoster.h"
#include "franchise/salaryCap.h"

struct Franchise;

// Injury events logged without their club yet, by place in the franchise's
// injury log: the rolls of a day's many games find every hurt player's club
// in one walk of the world (ResolveInjuryClubs) rather than one walk each.
// Sound only while no player moves between clubs and no event leaves the
// log before the clubs are resolved.
struct PendingInjuryClubs {
    std::vector<size_t> events;
};

// Rolls the main skaters (unless skipped) and main goalies of one club for
// one game. The counter moves once per visited player, healthy or not; a
// healthy player is hurt when his hash falls under `rate` of 10,000. A hurt
// player is logged, written and, for a long injury of the user's club with
// the cap on, handed to the cap exemption. Returns the number injured. With
// `pending`, the events' clubs are left for ResolveInjuryClubs.
int RollClubInjuries(FranchiseRoster& roster, uint32_t counterStart, int32_t rate, Franchise& franchise,
                     int32_t day, bool skipSkaters, CapSwitch capSwitch, PendingInjuryClubs* pending = nullptr);

// Every pending event gets the club RecordInjury would have given it (where
// the player stands now); the list is emptied.
void ResolveInjuryClubs(Franchise& franchise, PendingInjuryClubs& pending);

// Appends one injury event; the club is where the player stands now.
void RecordInjury(Franchise& franchise, uint64_t playerKey, const std::string* playerName,
                  const std::string& injuryName, int32_t days, bool illness, int32_t seasonYear, int32_t day);

struct InjuryReturn {
    uint64_t key = 0;
    std::string name;
    std::string injuryName;
    bool illness = false;
};

// Lowers every player's days out by `days` (below 1: unchanged) and clears
// injuries that run out; an injured player who became healthy is appended to
// `returns` when given.
void HealRoster(FranchiseRoster& roster, int32_t days, std::vector<InjuryReturn>* returns);
// Heals the user's roster, the world rosters by id and the free-agent pool,
// then logs one event (days out 0) per return, in that order.
void HealFranchise(Franchise& franchise, int32_t days, int32_t seasonYear, int32_t day);

// One game credited to the main squads of both clubs of a played fixture.
void CreditFixture(Franchise& franchise, const std::string& home, const std::string& away,
                   const std::string& league);

// Injured main and scratched players of a group: 0 forwards, 1 defencemen, 2 goalies.
int InjuredOfType(const FranchiseRoster& roster, int group);

// Writes a match injury to whoever holds the key (every list of every club,
// then the pool, in the usual search order); false when nobody does.
bool ApplyInjuryToHolder(Franchise& franchise, uint64_t playerKey, const Injury& injury, int32_t day);
// The club holding the key; "" when none (also for a pool player).
std::string ClubOfInjured(const Franchise& franchise, uint64_t playerKey);
