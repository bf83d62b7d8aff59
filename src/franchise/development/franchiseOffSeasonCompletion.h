// The second half of a franchise's off-season: the user's choices (free-agent
// targets, recruits) applied, the world's second half, the user's main squad
// filled from its chain, computer clubs trading and lending their way under
// the cap, where the user's former players went, the roster moves nobody
// logged, and the club's books for the finished season.
#pragma once

#include <cstdint>
#include <vector>

#include "franchise/development/franchiseOffSeason.h"
#include "franchise/development/recruiting.h"
#include "franchise/market/offseasonFreeAgency.h"

struct Franchise;

struct CompletedOffSeason {
    OffSeasonResult result;  // the first half's, with promotions and open places added
    int capTrades = 0;
    int capTradePasses = 0;  // 1 to 6
    int clubsWithOpenPlaces = 0;  // the user's club counts
    int clubsOverCap = 0;         // the user's club counts
    int contractsLoanedAbroad = 0;
    int qualifyingOffersConsumed = 0;
    RecruitingResult recruiting;  // empty outside college leagues
    uint64_t unrecordedMoves = 0;
};

// The second half; it ends by dropping the bookkeeping of the players who
// have left the world (DropDepartedPlayersRecords).
CompletedOffSeason CompleteFranchiseOffSeason(Franchise& franchise, const PreparedOffSeason& prepared,
                                              const std::vector<FreeAgentTarget>& targets,
                                              const std::vector<uint64_t>& recruitKeys);

// The alumni reason a logged move gives a former player: a call-up or send-down
// (and any other kind) 1, a signing or free-agent signing 4, a trade 3.
AlumniReason AlumniReasonForMove(TransactionType type);
// The reason from the newest entry after `mark` with the key, the name and
// the club as destination; 1 when there is none.
AlumniReason ReasonForDeparture(const Franchise& franchise, uint64_t mark, uint64_t key, const std::string& name,
                                const std::string& club);
