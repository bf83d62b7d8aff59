// The root record of a multi-season franchise: the user's club and season,
// every other club of the world, contract and draft bookkeeping, the
// free-agent pool, the other leagues' seasons and the events not yet written
// to the history archive. A plain record; every operation on it is a free
// function elsewhere. Keys (player keys, club ids, league codes) are the only
// links between members.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "franchise/cupRun.h"
#include "franchise/franchiseRecords.h"
#include "franchise/franchiseRoster.h"
#include "franchise/lineAssignment.h"
#include "franchise/season.h"
#include "franchise/seasonStats.h"
#include "franchise/teamRatings.h"
#include "franchise/transaction.h"
#include "league/leagueRules.h"

struct Franchise {
    struct GmSeat {
        int32_t seat = 0;
        std::string name;
        std::string club;
        bool flag = false;
    };

    Franchise() {
        proSeasonIndex.rehash(1);
        proSeasonIndex.max_load_factor(1.0f);
    }

    int32_t runId = 0;           // history archive run; 0: none
    std::string league;          // the user's league
    std::string playerTeam;      // the user's club
    int32_t startYear = 0;
    int32_t seasonIndex = 0;     // current year = startYear + seasonIndex
    int32_t slot = 0;            // save slot; never saved
    uint64_t mintCounter = 0;
    int32_t nextTradeId = 1;
    int32_t nextContractId = 1;
    season::CupRun cup;
    ClubFinances finances;
    std::map<std::string, LeagueFinances> leagueFinances;
    std::vector<ContractRecord> contractHistory;  // oldest first
    // Derived: earliest professional first season per key, folded from the
    // contract history; proSeasonIndexed records how many entries it has seen.
    std::unordered_map<uint64_t, int32_t> proSeasonIndex;
    size_t proSeasonIndexed = 0;
    std::vector<CaptaincyRecord> captaincyHistory;
    std::vector<DraftRankRecord> draftRanks;
    std::vector<AlumniRecord> alumni;
    std::map<uint64_t, QualifyingOffer> qualifyingOffers;  // transient
    int32_t seasonStartMailYear = -1;
    bool ignoreWaivers = false;
    std::vector<PendingWaiver> waivers;
    std::vector<std::string> previousDraftOrder;
    Season season;
    std::vector<FranchiseSeasonSummary> seasonHistory;
    FranchiseRoster roster;   // the user's club
    LineAssignment lines;
    std::vector<DraftRight> draftRights;
    std::vector<DraftRecord> draftPicks;
    std::vector<Loan> loans;
    std::vector<FuturePick> futurePicks;
    std::vector<ProspectOffer> prospectOffers;  // transient
    std::vector<PendingOfferSheet> offerSheets;
    std::vector<TradeProposal> incomingOffers;  // transient
    std::vector<IncomingLoan> loanRequests;     // transient
    std::vector<Transaction> transactions;      // pending the archive
    std::vector<InjuryEvent> injuryEvents;      // pending the archive
    FranchiseRoster freeAgentPool;  // only its main skater and goalie lists are used
    std::map<uint64_t, int32_t> freeAgentSince;
    std::map<uint64_t, int32_t> collegeSeasons;
    std::map<std::string, FranchiseRoster> clubRosters;  // every other club of the world
    std::vector<RetiredPlayer> retiredPlayers;
    std::map<std::string, TeamRatings> teamRatings;
    std::map<std::string, Season> worldSeasons;
    std::map<std::string, SeasonStatTable> worldStats;
    std::vector<SeasonSkaterLine> departedSkaterLines;  // transient
    std::vector<SeasonGoalieLine> departedGoalieLines;  // transient
    std::vector<GmSeat> gmSeats;
};

// The current season year: startYear + seasonIndex.
inline int32_t SeasonYear(const Franchise& f) { return f.startYear + f.seasonIndex; }
