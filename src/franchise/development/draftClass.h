// The pool an entry draft chooses from: the eligible young players of the
// world's amateur clubs (junior, college and European clubs of the draft's
// gender), ranked best first within their position groups; and the makers of
// a new young player for a club from its league's generated template.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "franchise/development/positionGroup.h"
#include "franchise/franchiseRoster.h"

// One eligible player, copied out of his club's roster.
struct DraftProspect {
    uint64_t key = 0;
    std::string name;
    std::string position;  // "LW", "C", "RW", "LD", "RD" or "G"
    int32_t age = 0;
    std::string club;      // the amateur club holding him
    std::string league;    // that club's league
    int32_t overall = 0;   // skaters: sum of 14 ratings / 14; goalies: sum of 5 / 5
    int32_t potential = 0;
    int32_t height = 0;
    int32_t weight = 0;
    bool isGoalie = false;
    PositionGroup group = PositionGroup::Forwards;

    bool operator==(const DraftProspect&) const = default;
};

// Projected rating: skaters gain 2.352 a year below 22 (plus a 0.43 lift,
// rounded), goalies 6.5 a year (plus 0.51) and never pass 90.
int32_t ProspectPotential(int32_t overall, int32_t age, bool goalie);
// The ranking value: 100 x overall plus the rounded hundredfold growth term;
// a goalie's is capped at 9000.
int32_t ProspectDraftValue(int32_t overall, int32_t age, bool goalie);

// The ranked class (position in the list is the class rank, best first) of
// the draft league ("TOP_LEAGUE" or "WOMEN_TOP_LEAGUE"): unexcluded players
// without a professional game, men 18 to 21, women 20 to 22. Pure.
std::vector<DraftProspect> BuildDraftClass(const std::map<std::string, FranchiseRoster>& rosters,
                                           const std::set<uint64_t>& excludedKeys, const std::string& draftLeague);

namespace prospect {

// A new young player for the club, copied from one place of a generated
// roster of a club of the same league (seed mod the league's club count
// picks the template club, the rest of the seed the place). The template
// rosters are generated once per template club and kept for the run.
FranchisePlayer MakeProspectSkater(const std::string& club, uint32_t seed, bool defence);
FranchiseGoalie MakeProspectGoalie(const std::string& club, uint32_t seed);

}  // namespace prospect
