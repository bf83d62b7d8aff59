// Match rosters for the simulation tests: full or gappy line-ups with varied
// ratings, archetypes and goalies, drawn from a small seeded stream.
#pragma once

#include <cstdint>
#include <string>

#include "league/roster.h"

namespace simfixture {

class Draws {
public:
    explicit Draws(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    uint32_t Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    int Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }
    bool Chance(int percent) { return Range(0, 99) < percent; }

private:
    uint32_t state_;
};

Player MakeSkater(int32_t id, LineupRole role, int rating);
Goalie MakeGoalie(int32_t id, int rating);

// Every place filled with ids firstId.., the eighteen skaters then the two
// goalies, all ratings equal.
Roster FullRoster(const std::string& club, int32_t firstId, int rating = 60);

// A roster with varied ratings and archetypes; `gaps` leaves some places
// empty (sometimes a whole line, a goalie, or every skater).
Roster VariedRoster(const std::string& club, int32_t firstId, Draws& d, bool gaps);

}  // namespace simfixture
