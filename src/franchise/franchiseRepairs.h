// Bringing a franchise world back into line with its own rules: a player
// standing on two rosters at once, a free agent who is also on a roster, a
// junior or college club paying a salary, a college player whose four
// seasons are used up still on a college roster. Saves of earlier versions
// and clubs that changed league in the off-season leave such states behind;
// every load runs these, and the off-season runs the amateur-deal repair
// again after clubs have moved between leagues.
//
// Clubs are visited as rosterWalk.h's ForEachRoster visits them: the user's
// club first, then every world club in ascending id. Entries of a roster in
// squad order: main, scratched, farm skaters, then main, scratched, farm goalies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/rosterLookups.h"

struct Franchise;
struct FranchiseRoster;

// Keeps one copy of every player (key and name) who stands on several
// rosters: a contracted copy (not rights-only) beats a rights-only hold, then
// the copy at the club holding his first right, then the smaller club id;
// two copies on the winning club keep the first met (main before scratched
// and farm, within a list the later entry). A removed copy loses his letter
// (the later alternates close up). Then every pool player who also stands on
// a roster leaves the pool and his free-agent-since entry. Returns the
// number of roster copies removed (pool removals not counted). The user's
// roster is always visited, under the user's id even when that is empty.
int RepairClubMembership(Franchise& franchise);

// At a club whose league contains "JUNIOR" or "COLLEGE", every contract
// paying a salary or a minor salary is archived and replaced by a rights-only
// hold: years 23 - age (at least 1), from season `year`. Preferences stay;
// nothing is logged. Returns the number of contracts replaced.
int RepairAmateurDealsAt(Franchise& franchise, const std::string& club, FranchiseRoster& roster, int32_t year);
// The step above on the user's club (when its id is not empty), then on every
// world club by id.
int RepairAmateurDeals(Franchise& franchise, int32_t year);

// Releases to free agency (year, day) every player of a college club whose
// college eligibility is spent: an alumni record of his key marks him
// graduated, or four or more college seasons are counted for him. Clubs: the
// user's club when its id is set and the franchise's own league is a college
// league, then every world club of a college league. Lists are walked from
// their last entry. Returns the user club's graduates (key, name, position
// label, age) in the order released, for the caller to file.
std::vector<Graduate> GraduateSpentAcrossTheWorld(Franchise& franchise, int32_t year, int32_t day);

// Files each graduate as an alumnus of season `year` with the reason
// "graduated": a record of that season, key and name already there is only
// turned from "moved on" to "graduated"; otherwise one is appended.
void FileGraduates(Franchise& franchise, int32_t year, const std::vector<Graduate>& graduates);

// What every load runs last, for the current season year: the amateur deals,
// the graduation (day 0) with the filing of the user club's graduates, the
// club membership, the dropping of departed players' bookkeeping, then that
// of the picks of drafts already held.
void RepairLoadedFranchise(Franchise& franchise);
