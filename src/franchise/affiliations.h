// Professional organisations: each top club's tier-1 and tier-2 farm clubs,
// read from "affiliations.csv", and the organisation questions asked of them.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct Franchise;

struct AffiliationMap {
    std::unordered_map<std::string, std::string> tier1;  // parent -> FARM_LEAGUE_TIER_1 club
    std::unordered_map<std::string, std::string> tier2;  // parent -> FARM_LEAGUE_TIER_2 club
};

// The whole text of an affiliations file: LF lines, "#" comment lines and
// empty lines skipped, fields split at every comma (no trimming, no quoting):
// parent, tier-1 club, optional tier-2 club. Empty fields are not stored; a
// line without a comma or with an empty parent is ignored; a later line for
// the same parent overwrites what it sets. Never fails.
AffiliationMap ParseAffiliations(const std::string& text);

// The map the game uses: the text read at start-up when there is one, else
// "./assets/affiliations.csv" (through its user override when that opens).
// An unreadable file gives an empty map.
AffiliationMap LoadAffiliations();

// The tier-1 / tier-2 affiliate of a parent, "" when none.
std::string T1Affiliate(const AffiliationMap& map, const std::string& parent);
std::string T2Affiliate(const AffiliationMap& map, const std::string& parent);
// The tier-2 club of the organisation whose tier-1 club this is (the smallest
// such parent id wins), "" when none.
std::string T2ForT1Club(const AffiliationMap& map, const std::string& club);
// The club one tier below in the club's organisation: a parent's tier-1
// affiliate; for a tier-1 club the tier-2 club of its parent (the smallest
// parent id when several name it); "" otherwise.
std::string FarmClubOf(const AffiliationMap& map, const std::string& club);
// The clubs below a club, for the farm tab and roster repair: its tier-1 and
// tier-2 affiliates, then the tier-2 club of every parent whose tier-1 club it
// is (parents in ParentBefore order); no empty or repeated id.
std::vector<std::string> FarmTabClubsFor(const AffiliationMap& map, const std::string& club);
// The club of `club`'s organisation that plays in the wanted league, "" when
// none. From a farm club the parent is never returned.
std::string OrgClubFor(const AffiliationMap& map, const std::string& club, const std::string& wantedLeague);

// False for the user's club; otherwise true for clubs of the two top leagues.
bool CascadeGuards(const Franchise& franchise, const std::string& club);

// Over every farm-league world club, the players whose rights the club holds:
// {cap charge: the pay above 1000 each, total pay}; pay is the minor salary of
// a two-way contract, else the salary.
std::pair<int64_t, int64_t> ScanMinorsOwnedBy(const Franchise& franchise, const std::string& club);
