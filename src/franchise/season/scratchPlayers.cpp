// The single season's generated spares.
#include "franchise/season/scratchPlayers.h"

#include <algorithm>
#include <vector>

#include "league/generatorHash.h"
#include "league/leagueRules.h"

namespace season {

namespace {

// Sets both the length of the skater loop and the goalie's id offset. The skater seeds run up to
// 104, so a sixth skater would share seed 105 with the goalie.
constexpr int32_t kSkaterSpares = 5;
constexpr int32_t kFirstSpareSeed = 100;
constexpr int32_t kGoalieSpareSeed = 105;
constexpr int32_t kNumberSpan = 96;  // numbers 2 to 97
constexpr int32_t kLowestNumber = 2;
// More than the 96 possible numbers, so the search can go once round the whole range.
constexpr int kNumberTries = 100;

// The hashed first choice of a spare's number, moved on past the numbers this
// call already gave (97 wraps to 2).
int32_t SpareNumber(const std::string& club, int32_t seed, std::vector<int32_t>& given) {
    // Unsigned throughout, so overflow wraps the same way everywhere and the remainder below can't
    // be negative.
    const uint32_t x = (gen::Fnv1a32(club) ^ (static_cast<uint32_t>(seed) - 1640529427u)) * gen::kFnv32Prime;
    int32_t number = static_cast<int32_t>(x % kNumberSpan) + kLowestNumber;
    // If the hash gives 97 and both 97 and 2 are taken, the spare gets 3.
    for (int tries = 0; tries < kNumberTries && std::find(given.begin(), given.end(), number) != given.end(); ++tries)
        number = number == kLowestNumber + kNumberSpan - 1 ? kLowestNumber : number + 1;
    given.push_back(number);
    return number;
}

}  // namespace

FranchiseRoster MakeScratches(const std::string& club, const TeamRosterTemplate& tmpl, const std::string& league,
                              int32_t firstAuthoredId) {
    FranchiseRoster roster;
    // Shared by all six calls to SpareNumber; the goalie comes last and so avoids the five
    // skaters' numbers.
    std::vector<int32_t> given;
    for (int32_t s = 0; s < kSkaterSpares; ++s) {
        FranchisePlayer spare;
        spare.player = GenerateSkaterAtSlot(club, tmpl, league, false, static_cast<LineupRole>(s), 0,
                                            kFirstSpareSeed + s, nullptr);
        spare.player.id = firstAuthoredId + s;
        // Fills in experience from age only where the generated player has none, leaving a
        // positive figure alone.
        if (spare.player.experienceYears <= 0) spare.player.experienceYears = ExperienceYearsForAge(spare.player.age);
        spare.player.jersey = SpareNumber(club, kFirstSpareSeed + s, given);
        roster.scratchedSkaters.push_back(std::move(spare));
    }
    FranchiseGoalie goalie;
    goalie.player = GenerateGoalieAtSlot(club, tmpl, league, false, 0, kGoalieSpareSeed, nullptr);
    // The shift applies to every rating, and the clamp keeps each within 1 to 99: 97 raised by 4
    // stays at 99.
    const int32_t shift = LeagueTalentFor(league).depthDelta;
    for (int i = 0; i < GoalieRatings::kCount; ++i)
        goalie.player.ratings[i] = std::clamp(goalie.player.ratings[i] + shift, 1, 99);
    goalie.player.id = firstAuthoredId + kSkaterSpares;
    if (goalie.player.experienceYears <= 0) goalie.player.experienceYears = ExperienceYearsForAge(goalie.player.age);
    goalie.player.jersey = SpareNumber(club, kGoalieSpareSeed, given);
    roster.scratchedGoalies.push_back(std::move(goalie));
    return roster;
}

}  // namespace season
