// College recruiting: the young amateurs a college club may recruit, and the
// user's picks decided against the club's prestige and its free places.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Franchise;
class ProSeasonIndex;

// One candidate row of the recruiting screen.
struct Recruit {
    uint64_t key = 0;
    std::string name;
    std::string position;  // "LW" .. "RD" ("" for another value), "G" for goalies
    int32_t overall = 0;
    int32_t score = 0;     // 0..100, from the overall
    std::string style;     // the archetype's label ("F" for an unknown one), "Goalie"
    std::string club;      // empty for a free agent
    int32_t age = 0;
    bool goalie = false;
};

struct RecruitingResult {
    std::vector<uint64_t> signedKeys;  // joined the user's club, in pick order
    std::vector<uint64_t> declined;    // every other distinct pick, in pick order
};

// Whether a player may be recruited at all: 18 to 21, no professional games,
// no professional contract on record, and fewer than four college seasons.
// The form with an index brings it up to date and asks it; the other builds one.
bool RecruitEligible(const Franchise& franchise, uint64_t key, int32_t age, int32_t professionalGames,
                     ProSeasonIndex& proSeasons);
bool RecruitEligible(const Franchise& franchise, uint64_t key, int32_t age, int32_t professionalGames);

// The score a recruit of that overall gets: 0 up to 40, 100 from 75.
int32_t RecruitScore(int32_t overall);

// The recruit's own leaning, the same in every year: 0 to 10.
int32_t RecruitJitter(uint64_t key);
// Whether the recruit says yes to a school of this prestige: the prestige
// reaches his score plus his leaning less 25. The recruiting screen shows
// this answer and the off-season's recruiting gives it.
bool RecruitWilling(const Recruit& recruit, int32_t prestige);

// Healthy eligible free agents, then the players of the junior and European
// clubs of the franchise's gender in club-id order; best score first, equal
// scores by key. Empty outside a college franchise.
std::vector<Recruit> RecruitCandidates(const Franchise& franchise);

// Decides the picks in order (a repeated key is skipped): a candidate joins
// the user's scratched squad, without a contract, when the club has a free
// place below 26 and its prestige reaches his score plus his own offset less 25.
RecruitingResult ResolveRecruiting(Franchise& franchise, const std::vector<uint64_t>& picks, int32_t prestige,
                                   int32_t year, int32_t day);
