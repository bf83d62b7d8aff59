// The root record of a multi-season franchise: the user's club and season,
// every other club of the world, contract and draft bookkeeping, the
// free-agent pool, the other leagues' seasons and the events not yet written
// to the history archive. A plain record; every operation on it is a free
// function elsewhere. Keys (player keys, club ids, league codes) are the only
// links between members. Indexes derived from it (RosterIndex,
// ProSeasonIndex) live outside, built by whoever asks.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "franchise/cupRun.h"
#include "franchise/franchiseRecords.h"
#include "franchise/franchiseRoster.h"
#include "franchise/lineAssignment.h"
#include "franchise/season.h"
#include "franchise/season/mailLine.h"
#include "franchise/seasonStats.h"
#include "franchise/teamRatings.h"
#include "franchise/transaction.h"
#include "league/leagueRules.h"

// What a franchise save carries. Two franchises are equal when these members
// are; the transient ones of Franchise below never count.
struct SavedFranchise {
    struct GmSeat {
        int32_t seat = 0;
        std::string name;
        std::string club;
        bool flag = false;

        bool operator==(const GmSeat&) const = default;
    };

    int32_t runId = 0;           // history archive run; 0: none
    std::string league;          // the user's league
    std::string playerTeam;      // the user's club
    int32_t startYear = 0;
    int32_t seasonIndex = 0;     // current year = startYear + seasonIndex
    uint64_t mintCounter = 0;
    int32_t nextTradeId = 1;
    int32_t nextContractId = 1;
    season::CupRun cup;          // the franchise's own cup; no squads: none
    ClubFinances finances;
    std::map<std::string, LeagueFinances> leagueFinances;
    std::vector<ContractRecord> contractHistory;  // oldest first
    std::vector<CaptaincyRecord> captaincyHistory;
    std::vector<DraftRankRecord> draftRanks;
    std::vector<AlumniRecord> alumni;
    int32_t seasonStartMailYear = -1;
    bool ignoreWaivers = false;
    std::vector<PendingWaiver> waivers;
    // The entries of `waivers` the user saw on the wire and left unclaimed:
    // he is not offered them again before they are decided.
    std::vector<PendingWaiver> waiverPasses;
    std::vector<std::string> previousDraftOrder;
    Season season;
    std::vector<FranchiseSeasonSummary> seasonHistory;
    FranchiseRoster roster;   // the user's club
    LineAssignment lines;
    std::vector<DraftRight> draftRights;
    std::vector<DraftRecord> draftPicks;
    std::vector<Loan> loans;
    std::vector<FuturePick> futurePicks;
    std::vector<PendingOfferSheet> offerSheets;
    FranchiseRoster freeAgentPool;  // only its main skater and goalie lists are used
    std::map<uint64_t, int32_t> freeAgentSince;
    std::map<uint64_t, int32_t> collegeSeasons;
    std::map<std::string, FranchiseRoster> clubRosters;  // every other club of the world
    std::vector<RetiredPlayer> retiredPlayers;
    std::map<std::string, TeamRatings> teamRatings;
    std::map<std::string, Season> worldSeasons;
    std::map<std::string, SeasonStatTable> worldStats;
    std::vector<GmSeat> gmSeats;
    // The season's letters the mailbox shows beside the moves, in the order
    // they came: offers, loan requests, waiver results, lineup changes, the
    // season's first mail. Nothing rebuilds them, so the save keeps them.
    std::vector<MailLine> mail;
    // The covers the game dressed at the user's club for injured players,
    // until each injured player is back (a save may fall between the two).
    std::vector<LineupCover> lineupCovers;
    // What computer clubs have asked of the user, in the order they asked,
    // each with the day it was made: answered, withdrawn or lapsed, never
    // forgotten by a reload.
    std::vector<TradeProposal> incomingOffers;
    std::vector<IncomingLoan> loanRequests;

    // Defined in franchise.cpp: a record this size would otherwise be built,
    // copied, compared and destroyed again in every file that holds one.
    SavedFranchise();
    SavedFranchise(const SavedFranchise&);
    SavedFranchise(SavedFranchise&&) noexcept;
    SavedFranchise& operator=(const SavedFranchise&);
    SavedFranchise& operator=(SavedFranchise&&) noexcept;
    ~SavedFranchise();
    bool operator==(const SavedFranchise&) const;
};

struct Franchise : SavedFranchise {
    // Never saved, and left out of ==: the slot it is played in and what
    // waits for the history archive or for the user.
    int32_t slot = 0;
    std::map<uint64_t, QualifyingOffer> qualifyingOffers;
    std::vector<ProspectOffer> prospectOffers;
    std::vector<Transaction> transactions;      // pending the archive
    std::vector<InjuryEvent> injuryEvents;      // pending the archive
    // What the roster repairs changed in who dresses at the user's club, and
    // why, since the lineup was last photographed for its letter.
    std::vector<LineupMove> lineupMoves;
    std::vector<SeasonSkaterLine> departedSkaterLines;
    std::vector<SeasonGoalieLine> departedGoalieLines;
    int32_t lastRollOfHonourYear = -1;  // the season year whose hall-of-fame roll of honour was last shown
    // The season whose year-end count-down has run: from then until the next
    // season starts, contracts agreed are for the season after it. Only the
    // year end under way asks it (a load starts from no year end), so it is
    // never saved.
    int32_t countedDownSeason = INT32_MIN;

    // Defined in franchise.cpp: a record this size would otherwise be built,
    // copied, compared and destroyed again in every file that holds one.
    Franchise();
    Franchise(const Franchise&);
    Franchise(Franchise&&) noexcept;
    Franchise& operator=(const Franchise&);
    Franchise& operator=(Franchise&&) noexcept;
    ~Franchise();
    bool operator==(const Franchise& other) const;
};

// The current season year: startYear + seasonIndex.
inline int32_t SeasonYear(const Franchise& f) { return f.startYear + f.seasonIndex; }
