// The element records a franchise keeps besides its rosters and seasons:
// money, contract and draft bookkeeping, alumni, loans, waivers, offer sheets,
// trade offers, the events waiting for the history archive and the moves of
// the user's lineup waiting for their letter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/contract.h"
#include "franchise/franchiseRoster.h"

// The user's club finances, in thousands.
struct ClubFinances {
    int64_t balance = 0;          // grows by operatingResult - payroll at each season's end
    int64_t revenue = 0;          // last season
    int64_t costs = 0;            // a quarter of the league's revenue base
    int64_t payroll = 0;          // salaries paid last season
    int64_t operatingResult = 0;  // revenue - costs
    int32_t moneyStatus = 2;      // 0..4; 4 when the balance is negative

    bool operator==(const ClubFinances&) const = default;
};

struct ContractRecord {
    uint64_t playerKey = 0;
    int32_t contractId = 0;
    std::string club;
    Contract contract;

    bool operator==(const ContractRecord&) const = default;
};

struct CaptaincyRecord {
    int32_t season = 0;
    std::string club;
    TeamLeadership leadership;

    bool operator==(const CaptaincyRecord&) const = default;
};

struct DraftRankRecord {
    int32_t year = 0;
    int32_t rank = 0;  // from 1
    uint64_t playerKey = 0;
    std::string name;

    bool operator==(const DraftRankRecord&) const = default;
};

struct FranchiseSeasonSummary {
    int32_t year = 0;
    std::string playoffResult;
    int32_t place = 0;  // 1 = first; 0 when the club has no standings row
    int32_t wins = 0;
    int32_t losses = 0;
    int32_t ties = 0;

    bool operator==(const FranchiseSeasonSummary&) const = default;
};

// Which club holds the rights to a player. Rights made by TransferRights
// carry zeros in the three numbers.
struct DraftRight {
    uint64_t playerKey = 0;
    std::string holder;
    int32_t draftYear = 0;  // 0 when the right did not come from a draft
    int32_t pickNumber = 0;
    int32_t round = 0;

    bool operator==(const DraftRight&) const = default;
};

struct DraftRecord {
    int32_t year = 0;
    int32_t round = 0;
    int32_t pickNumber = 0;
    std::string club;  // the drafting club
    uint64_t playerKey = 0;
    std::string name;
    std::string detail;        // two further texts of the prospect
    std::string detail2;
    std::string formerClub;

    bool operator==(const DraftRecord&) const = default;
};

struct FuturePick {
    int32_t year = 0;
    int32_t round = 0;
    std::string originalClub;
    std::string owner;
    bool available = true;  // cleared when the pick is used

    bool operator==(const FuturePick&) const = default;
};

enum class AlumniReason : int32_t {
    Graduated = 0,
    OtherMove = 1,
    AgedOut = 2,
    Traded = 3,
    SignedAway = 4,
    LoanEnded = 5,
    MovedOn = 6,  // filed at a plain release until the destination is known
};

struct AlumniRecord {
    int32_t season = 0;
    uint64_t key = 0;
    std::string name;
    std::string position;  // "LW", "C", "RW", "LD", "RD" or "G"
    int32_t age = 0;       // at departure, 0 when unknown
    AlumniReason reason = AlumniReason::MovedOn;

    bool operator==(const AlumniRecord&) const = default;
};

struct Loan {
    uint64_t playerKey = 0;
    std::string owner;     // holds the contract, gets the player back
    std::string borrower;  // the club he plays for now
    int32_t seasonYear = 0;
    int32_t day = 0;

    bool operator==(const Loan&) const = default;
};

struct IncomingLoan {
    std::string borrower;
    uint64_t playerKey = 0;
    int32_t day = 0;

    bool operator==(const IncomingLoan&) const = default;
};

struct ProspectOffer {
    uint64_t key = 0;
    std::string name;
    std::string position;
    int32_t age = 0;
    int32_t overall = 0;
    bool isGoalie = false;
    std::string holder;
    std::string currentClub;
    std::string currentLeague;
    std::string destinationClub;
    std::string destinationLeague;
    bool roomInMain = false;
    bool noRoom = false;
    int32_t yearsLeft = 0;
};

struct QualifyingOffer {
    std::string club;    // the club that tendered it
    int32_t salary = 0;  // thousands
};

struct PendingOfferSheet {
    uint64_t key = 0;
    std::string name;
    std::string position;
    bool goalie = false;
    std::string holder;        // the rights-holding club
    std::string offeringClub;
    int32_t salary = 0;
    int32_t years = 0;
    int32_t pickYear = 0;
    std::vector<int32_t> rounds;  // compensation rounds, one per pick
    int32_t age = 0;
    int32_t overall = 0;
    std::string offeringClubName;  // the rival's abbreviation in the built-in club table

    bool operator==(const PendingOfferSheet&) const = default;
};

struct PendingWaiver {
    uint64_t playerKey = 0;
    std::string club;    // the farm club whose main squad he stands on
    std::string parent;  // the club that sent him down
    int32_t day = 0;

    bool operator==(const PendingWaiver&) const = default;
};

struct TradeAsset {
    int32_t kind = 0;  // 0 player, 1 pick
    uint64_t playerKey = 0;
    std::string pickClub;  // original club of a pick
    int32_t pickYear = 0;
    int32_t pickRound = 0;

    bool operator==(const TradeAsset&) const = default;
};

struct TradeProposal {
    std::string firstClub;
    std::string secondClub;
    std::vector<TradeAsset> firstGives;
    std::vector<TradeAsset> secondGives;
    int32_t seasonYear = 0;
    int32_t day = 0;

    bool operator==(const TradeProposal&) const = default;
};

struct InjuryEvent {
    uint64_t playerKey = 0;
    std::string playerName;
    std::string injuryName;
    int32_t daysOut = 0;
    bool illness = false;
    int32_t seasonYear = 0;
    int32_t day = 0;
    std::string club;
};

// Why the game moved a player into or out of the user's lineup.
enum class LineupCause : int32_t {
    Injured = 0,       // out: hurt
    CoversInjured = 1, // in: for a player out hurt (the move's `place`)
    ReplacesGone = 2,  // in: for a dressed player released to the pool (`place`)
    EmptyPlace = 3,    // in: for a place of his group that stood empty before
    WaiverClaim = 4,   // in: claimed off waivers by the user, with room to dress him
    HealthyAgain = 5,  // in: back from injury, in the place his cover kept (`place`: the cover)
};

// One move of a player into or out of the user's main squad, told by the
// step that made it, so that its letter says why.
struct LineupMove {
    uint64_t playerKey = 0;
    bool in = false;
    LineupCause cause = LineupCause::EmptyPlace;
    uint64_t place = 0;  // the player whose place he took; 0: none

    bool operator==(const LineupMove&) const = default;
};

// Where a cover the game dressed came from, so that he goes back there.
enum class CoverOrigin : int32_t {
    Reserves = 0,  // the club's own scratched list
    Signed = 1,    // signed to cover
    CalledUp = 2,  // called up from a club of the chain (`fromClub`)
};

// A player the game dressed at the user's club in place of an injured one,
// kept until the injured player is back in his place or the user has
// changed it himself.
struct LineupCover {
    uint64_t injured = 0;
    uint64_t cover = 0;
    CoverOrigin origin = CoverOrigin::Reserves;
    std::string fromClub;     // the club that gave him up, for a call-up
    int32_t place = -1;       // the line-set place the injured player left (LineupPlace); -1: none
    int32_t coverPlace = -1;  // the place the cover took; -1: none

    bool operator==(const LineupCover&) const = default;
};
