// Computer-run clubs trading among themselves: one round of trading (a
// salary dump with sweetener picks, or a swap that fills each side's biggest
// need), and the small searches it shares with deadline day and the relief
// of crowded clubs. Every draw comes from one 32-bit generator seeded by the
// day seed and the day, in a fixed order, so every peer replays the same round.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "franchise/franchiseRecords.h"
#include "franchise/market/tradeValuation.h"
#include "franchise/salaryCap.h"

struct AffiliationMap;
struct Franchise;
struct FranchiseRoster;

// Position groups: 0 forwards, 1 defence, 2 goalies.
inline constexpr int32_t kForwardGroup = 0;
inline constexpr int32_t kDefenceGroup = 1;
inline constexpr int32_t kGoalieGroup = 2;

// Goalies when the goalie need is at least the others, else defence when
// that is at least the forwards' needs, else forwards.
int32_t MostNeededGroup(const TeamNeeds& needs);

// What a round of trades finds out before its attempts (the clubs, their
// motives and cap room, where every player stands) depends on the world
// alone, not on the seed or the attempt. A caller that runs rounds back to
// back, changing nothing itself between them, hands the same one to each:
// after a round that traded it is found out afresh, after one that did not
// it is taken as it stands, since nothing moved.
class CpuTradeRound {
public:
    CpuTradeRound();
    // With a tracked walk of the buried pay (BuriedMinors::Track) of the
    // world as the round's first call will find it, which the round then
    // keeps instead of walking the farm clubs itself.
    explicit CpuTradeRound(BuriedMinors&& tracked);
    ~CpuTradeRound();
    CpuTradeRound(const CpuTradeRound&) = delete;
    CpuTradeRound& operator=(const CpuTradeRound&) = delete;

    struct Findings;

private:
    friend bool RunCpuTrades(Franchise&, const AffiliationMap&, uint32_t, int32_t, int32_t, bool, int32_t, CapSwitch,
                             CpuTradeRound*);
    std::unique_ptr<Findings> findings_;
    std::unique_ptr<BuriedMinors> tracked_;
};

// One round; at most one trade. Outside a cap pass only two ordinary days in
// three of the first 60 % of the season's game days trade at all. The
// window flag of the trade it executes is set. True when a trade was made.
bool RunCpuTrades(Franchise& franchise, const AffiliationMap& affiliations, uint32_t seed, int32_t day, int32_t year,
                  bool capPass, int32_t firstAttempt, CapSwitch capSwitch, CpuTradeRound* round = nullptr);

// The world clubs (user's club left out) of the user's gender that may trade:
// a league of the league order, not a college league; ascending ids.
std::vector<std::string> EligibleCpuClubs(const Franchise& franchise);

// The players the log holds a trade of on that day of that season: a club
// deals each of them once a day at most.
std::set<uint64_t> PlayersTradedOn(const Franchise& franchise, int32_t seasonYear, int32_t day);

// The healthy owned player of the group with the strictly best overall (main
// goalies; main then scratched skaters), the excluded key and the keys of
// `unavailable` (when given) left out; 0 when none.
uint64_t BestTradeableInGroup(const Franchise& franchise, const std::string& club, const FranchiseRoster& roster,
                              int32_t group, uint64_t excludedKey, const std::set<uint64_t>* unavailable = nullptr);
// The healthy main-squad skater with the strictly lowest overall; 0 when none.
uint64_t WeakestDressedSkater(const Franchise& franchise, const std::string& club);
// Club A gives player A, club B gives player B.
TradeProposal PlayerSwap(const std::string& clubA, uint64_t keyA, const std::string& clubB, uint64_t keyB,
                         int32_t year, int32_t day);
// The club's live picks of drafts still to be held, from the first year on,
// late rounds and far years first.
std::vector<TradeAsset> SweetenerPicks(const Franchise& franchise, const std::string& club, int32_t firstYear);
// The player (never the franchise player, never from the farm) whose
// contract the club most wants to move to shed the amount: lowest value less
// drag per thousand of salary, among those earning a quarter of it or more.
uint64_t WorstContractToShed(const Franchise& franchise, const std::string& club, int64_t amount, int32_t year,
                             const TradeLookups& lookups = {});
