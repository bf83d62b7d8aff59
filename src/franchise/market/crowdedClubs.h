// Relief of computer-run top-league organisations: the worst contracts of a
// club over the salary cap loaned to Europe, and the surplus players of a
// club over its organisation cap traded to a club with open seats, loaned to
// Europe or released.
#pragma once

#include <cstdint>
#include <optional>

#include "franchise/salaryCap.h"

struct Franchise;
struct AffiliationMap;
struct RosterUpkeepMemo;

// At most three loans a club, never one of its only two healthy goalies;
// with the check set, nobody goes once that European season is played
// through. Returns the loans made. When `walked` is given and nobody was
// lent, it receives the tracked walk of the buried pay (BuriedMinors::Track)
// the call took, if it took one: the world stands as that walk found it,
// for the caller's next questions until anything moves.
int LoanOverCapContractsToEurope(Franchise& franchise, int32_t seasonYear, int32_t day, bool europeanSeasonCheck,
                                 CapSwitch capSwitch, std::optional<BuriedMinors>* walked = nullptr);
// Up to 32 passes (1 without the repeat flag), one surplus player a crowded
// club a pass; a pass without a move ends the run. Rosters are normalised
// when anything moved (with the day's upkeep memo when given). Returns the
// moves made.
int RunRosterCrowdTrades(Franchise& franchise, const AffiliationMap& affiliations, uint32_t seed, int32_t day,
                         int32_t seasonYear, bool repeat, CapSwitch capSwitch, RosterUpkeepMemo* memo = nullptr);
