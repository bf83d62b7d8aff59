// How a computer-run club judges a trade: the value of players and draft
// picks, the drag of a contract, what its roster lacks, its general
// manager's biases, why it wants to trade at all, and the verdict on a
// proposal. Integer arithmetic on a franchise it only reads; the one seeded
// hash is that of the general-manager archetype.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/market/gmArchetype.h"
#include "franchise/market/tradeLookup.h"
#include "franchise/salaryCap.h"

struct Franchise;
struct FranchiseRoster;
struct GameResult;
struct SeasonStatTable;
struct Standings;
struct TeamRatings;
struct TradeAsset;
struct TradeProposal;

// What a club lacks per position group, 0..100 in practice.
struct TeamNeeds {
    int32_t center = 0;
    int32_t wing = 0;
    int32_t defence = 0;
    int32_t goalie = 0;
};

// A weight per position; 100 is neutral (every caller passes the neutral set).
struct PositionValue {
    int32_t leftWing = 100;
    int32_t center = 100;
    int32_t rightWing = 100;
    int32_t leftDefence = 100;
    int32_t rightDefence = 100;
    int32_t goalie = 100;
};

struct EvalContext {
    GmPersonality personality;
    TeamNeeds needs;
};

// The verdict of an appraisal: 2 accept, 1 close, 0 refuse.
struct TradeAppraisal {
    int32_t received = 0;
    int32_t given = 0;
    int32_t capRelief = 0;
    int32_t capPenalty = 0;
    int32_t net = 0;
    int32_t acceptAt = 0;
    int32_t closeAt = 0;
    int32_t verdict = 0;
};

// One entry to rank: group 0 forwards, 1 defence, 2 goalies.
struct PositionRating {
    int32_t rating = 0;
    int32_t group = 0;
};

// Why a computer club wants to trade: 0 none, 1 over the cap, 2 seats it
// cannot fill, 3 a star out long-term, 4 a winless run, 5 a group badly short.
struct ClubMotive {
    int32_t kind = 0;
    TeamNeeds needs;
    bool urgent = false;
    std::string text;
};

// Needs from a club's strength figures: center = wing = (100 - weakest attack
// figure) / 2, defence = 100 - defense, goalie = 100 - goaltending, none below 0.
TeamNeeds NeedsFromRatings(const TeamRatings& ratings);
// The needs of a club from its roster (the user's roster for the user's
// club); all 0 for a club without one.
TeamNeeds NeedsForClub(const Franchise& franchise, const std::string& club);

// A player's worth to a club: the overall on the age curve (projected growth
// for 23 and under), the position weight, the club's need and, with a table,
// his scoring or save rate. 0 for a key found nowhere. The year takes no part.
int32_t PlayerValue(const Franchise& franchise, uint64_t playerKey, const PositionValue& position,
                    const TeamNeeds& needs, const SeasonStatTable* stats, int32_t year,
                    const TradeLookups& lookups = {});
// The same of the entry FindTradeEntry gives for the key, for a caller that holds it.
int32_t PlayerValueOf(const TradeEntry& entry, uint64_t playerKey, const PositionValue& position,
                      const TeamNeeds& needs, const SeasonStatTable* stats);
// A pick's worth: 100, 45 or 15 by round, moved by up to 25 by the original
// club's place in the table of the trading clubs' league; at least 1.
int32_t AssetPickValue(const Franchise& franchise, const TradeProposal& proposal, const TradeAsset& pick);
// The same worth by a club's place in a table sorted best first: the lower
// the club, the more its pick is worth. A club not in the table, or no table
// at all, sits in the middle and gets the round's base.
int32_t PickValueInTable(const Standings* table, const std::string& club, int32_t round);
// -60..60: how much more (positive) the contract pays than the player is
// worth, weighted by term and by the general manager's contract weight.
int64_t ContractDragFor(const Franchise& franchise, uint64_t playerKey, int32_t overall, const std::string& club,
                        int32_t contractWeight, const TradeLookups& lookups = {});
// The same of the entry FindTradeEntry gives for the key, for a caller that holds it.
int64_t ContractDragOf(const Franchise& franchise, const TradeEntry& entry, int32_t overall, const std::string& club,
                       int32_t contractWeight);

// The club's general manager (by ArchetypeForClub on the franchise's own
// standings) and its needs.
EvalContext EvalContextFor(const Franchise& franchise, const std::string& club, uint32_t seed);

// The verdict of the proposal's second club on receiving the first club's
// side for its own. A player not owned by the side naming him gives the
// all-zero appraisal. The year takes no part.
TradeAppraisal AppraiseTrade(const Franchise& franchise, const TradeProposal& proposal,
                             const GmPersonality& personality, const TeamNeeds& needs, int32_t year,
                             CapSwitch capSwitch, const TradeLookups& lookups = {});

// The first motive that holds, in the order of the kinds. The results are
// the franchise's own season's, newest last; overage 0 when under the cap.
ClubMotive MotiveForClub(const FranchiseRoster& roster, const TeamNeeds& needs, const std::vector<GameResult>& results,
                         const std::string& club, int64_t overage, int32_t openSeats, bool affordsMinimum);

// Each entry's standing within its group, 1.0 for the best: 1 - k / m at
// sorted place k of m (rating descending, ties by lower index).
std::vector<double> RankWithinPosition(const std::vector<PositionRating>& entries);
