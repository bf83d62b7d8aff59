// The international cup's rules over a cup run: the start from a field of
// squads, the group fixtures, taking each result, seeding the knockout and
// reading the podium. Refusals are silent: a run without squads, a false
// result, an empty podium.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "franchise/cupRun.h"

namespace season {

// Nation codes of the three medals; empty until the final is decided.
struct CupPodium {
    std::string gold;
    std::string silver;
    std::string bronze;

    bool operator==(const CupPodium&) const = default;
};

// The first game seed counter lies this far past the cup's seed (wrapping).
inline constexpr uint32_t kCupGameSeedOffset = 140000u;

// A new run of 8 or 10 squads: even field positions form group A, odd ones
// group B, each with its fixtures and a zero row per nation. Any other
// number of squads gives a run without squads.
CupRun CupStart(const std::vector<NationalSquad>& squads, const std::map<Nationality, TeamRatings>& ratings,
                uint32_t seed);

// The circle schedule of one group, home first; a fixture's day is its round.
// Fewer than two nations give none.
std::vector<ScheduledGame> GroupFixtures(const std::vector<Nationality>& nations);

// Takes one result named by nation codes: in the group stage only the next
// fixture of exactly one group, as scheduled (not swapped); in the knockout
// only the first open series of the round, either way round, never a tie.
// The last group game seeds the knockout; the final sets the champion.
// False leaves the run unchanged.
bool CupRecordResult(CupRun& run, const GameResult& result);

// The first n nations of a group table by StandingsBetter; a row whose id is
// no nation code is passed over without a replacement.
std::vector<Nationality> GroupAdvance(const Standings& table, int n);

// Seeds the knockout from both tables: A1, B2, B1, A2, B3, A4, A3, B4 when
// each group gives four, otherwise A's qualifiers followed by B's.
void CupSeedKnockout(CupRun& run);
// Seeds the knockout in the given order: a fixed bracket of one-game series
// over the first eight; a count that is no power of two leaves it without
// rounds.
void CupSeedKnockoutWith(CupRun& run, const std::vector<Nationality>& order);

// Gold and silver from the final, bronze to the semifinal loser seeded
// higher; all three empty until the final is decided.
CupPodium CupPodiumFor(const CupRun& run);

}  // namespace season
