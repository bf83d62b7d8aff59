// A franchise repair: minted players whose name another player already has
// get a fresh unique name.
#pragma once

struct Franchise;

// The club id under which pool players are renamed.
inline constexpr const char* kRenamePoolClubId = "freeagents";

// Minted players (key top bits 1 and 0) are visited world clubs by id, then
// the user's club, then the pool; one whose name an authored or library
// player, or an earlier minted player, already has is renamed. Only names
// change. Returns how many were renamed.
int RenameClonedPlayers(Franchise& franchise);
