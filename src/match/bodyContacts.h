// Separating bodies that overlap after everyone has moved, over the skater
// record and the rink: skaters from skaters and goalies, skaters from the
// two goal frames, and each goalie kept on its posts' span and within its
// crease band.
#pragma once

#include "match/matchWorld.h"
#include "match/rinkGeometry.h"
#include "match/slotFlags.h"
#include "match/rinkModel.h"

namespace rink {

struct BodyRadii {
    float skater = 12.0f;
    float goalie = 13.0f;
};

// Up to twelve passes of pairwise pushes (each body moved half the overlap,
// closing speeds shared), then the net frames, the boards and the goalies'
// bands. Slots flagged in offIce take no part.
void ResolveBodyContacts(SkaterSet& skaters, const RinkGeometry& rink, BodyRadii radii, const SideSlotFlags& offIce);

void ResolveBodyContacts(RinkModel& match);

}  // namespace rink
