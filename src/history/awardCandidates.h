// The season awards' view of a league: one candidate per skater and goalie of
// a season table, joined with the facts the statistics do not hold (overall,
// age, earlier games, defence or forward), traded players folded into one
// candidate; plus the small helpers every award rule shares.
//
// Candidates keep the order of the season table: later rules break ties by
// position in a list, so no step here reorders anything.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "franchise/franchiseRoster.h"
#include "franchise/seasonStats.h"
#include "history/awardWinner.h"

namespace awards {

// One rostered skater's facts at season end.
struct PlayerFacts {
    std::string club;
    int32_t number = 0;
    std::string name;
    int32_t overall = 0;
    int32_t age = 0;
    int32_t careerGamesBefore = 0;  // games before this season; 0 when the archive holds none
    bool isDefenseman = false;
    bool positionKnown = true;  // only then does isDefenseman tell defence from forward

    bool operator==(const PlayerFacts&) const = default;
};

// A skater's season line (times in seconds) with the facts matched to it.
struct SkaterCandidate : SeasonSkaterLine {
    int32_t overall = 0;
    int32_t age = 0;
    int32_t careerGamesBefore = 0;
    bool isDefenseman = false;
    bool positionKnown = true;
    bool factsFound = false;
};

// A goalie's season line; goalies carry no facts.
struct GoalieCandidate : SeasonGoalieLine {};

// The statistic ShortlistByTwo ranks by; any other value reads 0.
enum class SkaterStat : int32_t {
    Goals = 0,
    Assists = 1,
    Points = 2,
    PlusMinus = 3,
    TimeOnIce = 4,
    Overall = 5,
};

// The value of a statistic as a double; a value that is not finite reads 0,
// so no ranking ever compares a NaN.
double StatValue(const SkaterCandidate& c, SkaterStat stat);

// The position group of a generated player key, from its lowest byte.
enum class KeyGroup : int32_t { Forward = 0, Defence = 1, Goalie = 2, Undetermined = 3 };

struct KeyBand {
    uint8_t from;  // lowest byte, both ends inclusive
    uint8_t to;
    KeyGroup group;
};
inline constexpr KeyBand kKeyBands[6] = {
    {0, 26, KeyGroup::Forward},   {40, 41, KeyGroup::Goalie},   {60, 77, KeyGroup::Defence},
    {100, 102, KeyGroup::Forward}, {103, 104, KeyGroup::Defence}, {105, 105, KeyGroup::Goalie},
};
// Undetermined for a key with its top bit set or a lowest byte in no band.
KeyGroup KeyGroupOf(uint64_t key);

// Facts of every skater of the main, bench and farm lists, in that order.
// gamesBefore maps player keys to games played before the season.
std::vector<PlayerFacts> FactsFromRoster(const FranchiseRoster& roster, const std::string& club,
                                         const std::map<uint64_t, int32_t>& gamesBefore);

// The same facts of the skaters a club dresses for a game (its forward lines,
// then its defence pairs), for a club of a single season, which keeps no
// organisation record of its own.
std::vector<PlayerFacts> FactsFromGameRoster(const Roster& roster, const std::string& club,
                                             const std::map<uint64_t, int32_t>& gamesBefore);

// Each line joined with the first facts of the same number, club and name.
std::vector<SkaterCandidate> BuildSkaterCandidates(const SeasonStatTable& table,
                                                   const std::vector<PlayerFacts>& facts);
std::vector<GoalieCandidate> BuildGoalieCandidates(const SeasonStatTable& table);

// A traded player's lines folded into one: same non-empty name, not both with
// facts, agreeing key groups. The entry with facts keeps its identity; the
// merged entry stays at the earlier position.
std::vector<SkaterCandidate> FoldTradedSkaters(const std::vector<SkaterCandidate>& candidates);
// The same for goalies (no facts): the later line's identity wins.
std::vector<GoalieCandidate> FoldTradedGoalies(const std::vector<GoalieCandidate>& candidates);

// The skaters with a positive plus-minus; only those with facts when any of
// them has facts.
std::vector<SkaterCandidate> FlooredAndKnown(const std::vector<SkaterCandidate>& candidates);

namespace detail {

// An awarded winner with the candidate's identity and the given value.
AwardWinner FromSkater(AwardId id, const SkaterCandidate& c, double value);
AwardWinner FromGoalie(AwardId id, const GoalieCandidate& g, double value);

// a before b in byte order, a prefix before the longer name.
inline bool NameBefore(const std::string& a, const std::string& b) { return a.compare(b) < 0; }

}  // namespace detail

}  // namespace awards
