// The fixed walk over a roster's eighteen skater places.
#include "league/roster.h"

#include <cassert>

// Keeps the roster's special members in one place and maps a flat skater index to a place in the
// lines or pairs.
Roster::Roster() noexcept = default;
Roster::Roster(const Roster&) = default;
Roster::Roster(Roster&&) noexcept = default;
Roster& Roster::operator=(const Roster&) = default;
Roster& Roster::operator=(Roster&&) noexcept = default;
Roster::~Roster() = default;
bool Roster::operator==(const Roster&) const = default;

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
    // The other overload only selects a reference and writes nothing, and the result is const
    // again on return.
    return SkaterAtPlace(const_cast<Roster&>(roster), index);
}
