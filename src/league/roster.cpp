// The fixed walk over a roster's eighteen skater places.
#include "league/roster.h"

#include <cassert>

namespace {

constexpr int kForwardPlaces = kForwardLines * kForwardsPerLine;

}  // namespace

Player& SkaterAtPlace(Roster& roster, int index) {
    assert(index >= 0 && index < kRosterSkaters);
    if (index < kForwardPlaces) {
        return roster.lines[static_cast<std::size_t>(index / kForwardsPerLine)]
                           [static_cast<std::size_t>(index % kForwardsPerLine)];
    }
    const int d = index - kForwardPlaces;
    return roster.pairs[static_cast<std::size_t>(d / kDefencePerPair)]
                       [static_cast<std::size_t>(d % kDefencePerPair)];
}

const Player& SkaterAtPlace(const Roster& roster, int index) {
    return SkaterAtPlace(const_cast<Roster&>(roster), index);
}
