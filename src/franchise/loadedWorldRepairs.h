// What the season hub puts right in a franchise world it opens from a save:
// rights to unowned professionals, draft rights that no longer lead anywhere,
// copied names, shared sweater numbers and the skin tones of authored players
// that older saves did not keep. Each step counts what it changed, so the
// caller can say so.
#pragma once

#include <cstdint>

#include "franchise/development/generatedPlayers.h"

struct AffiliationMap;
struct Franchise;

struct LoadedWorldRepairs {
    int claimed = 0;          // rights given for unowned professionals
    int rightsDropped = 0;    // draft rights cleaned away
    int rightsMoved = 0;      // old draft rights that followed their player to his club
    int renamed = 0;          // copied players given names of their own
    int renumbered = 0;       // players given a free sweater number
    int stillSharing = 0;     // players still sharing one (a club past 96 players)
    int tonesRestored = 0;    // authored players' skin tones put back
};

// Drops a draft right when its player stands outside a professional club and
// the right came from no draft or the player is past 24; then every right of
// a draft at least five years before `year` is dropped when its player is
// unknown, outside a professional club or at no club, and otherwise follows
// him to his present club unless he is on loan. Returns (dropped, moved).
std::pair<int, int> CleanDraftRights(Franchise& franchise, int32_t year);

// The repairs in their order: unowned professionals claimed, draft rights
// cleaned, copied names renamed, numbers repaired on the user's roster and
// every world roster, and, when `tones` is given, the authored skin tones
// restored on the user's roster, the season's roster block and every world
// roster.
LoadedWorldRepairs RepairLoadedWorld(Franchise& franchise, const AffiliationMap& affiliations, const ToneLookup& tones);
