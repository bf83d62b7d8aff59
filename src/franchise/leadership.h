// Choosing a club's letters: a pure ranking of candidate skaters by
// experience, tenure, points, overall and ice time, with an incumbency
// margin that lets the current wearers keep their seats, and the one way a
// club's skaters become candidates (the off-season's upkeep and the
// captaincy screen build them alike).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/franchiseRoster.h"

struct SeasonStatTable;

struct LeadershipCandidate {
    uint64_t key = 0;  // 0 is never chosen
    int32_t spare = -1;
    bool ineligible = false;
    int32_t seasons = 0;
    int32_t age = 0;
    int32_t tenure = -1;      // seasons with the club; -1 unknown
    int32_t overall = 0;
    int32_t points = -1;      // -1 without a season line
    int32_t iceMinutes = -1;  // -1 without a season line
};

// The letter format: 0 a captain and two alternates, 1 four alternates, any other two alternates.
using LeadershipConfig = int32_t;

// How many letters a format hands out.
int LettersOf(LeadershipConfig format);

// The keys by seat (captain first for format 0), at most LettersOf(format).
std::vector<uint64_t> ChooseLeadership(const std::vector<LeadershipCandidate>& candidates, LeadershipConfig format,
                                       const TeamLeadership& current, float margin);

// What this season's line of one skater of a club says.
struct SeasonFacts {
    uint64_t key = 0;
    int32_t points = 0;      // goals + assists
    int32_t iceMinutes = 0;  // time on ice / 60, truncated
};

// For each skater of the main squad, then of the scratched squad, the first
// line of the table with the club's id and the skater's name; a skater
// without one has no entry. No table gives no facts.
std::vector<SeasonFacts> ClubSeasonFacts(const FranchiseRoster& roster, const SeasonStatTable* stats,
                                         const std::string& club);

// One skater as a candidate: experience is his franchise seasons (his own
// record's count when those are 0 or less), tenure the season year less the
// year he joined (his contract's first season), both above 0, else -1;
// points and ice time from the first facts of his key, else -1.
LeadershipCandidate ClubCandidate(const FranchisePlayer& player, int32_t seasonYear,
                                  const std::vector<SeasonFacts>& facts);

// Every candidate of a club, main squad then scratched squad; goalies and
// farm players never wear a letter.
std::vector<LeadershipCandidate> ClubCandidates(const FranchiseRoster& roster, const SeasonStatTable* stats,
                                                const std::string& club, int32_t seasonYear);
