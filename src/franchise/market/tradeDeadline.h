// The calendar side of trading: whether the trade window is open on a game
// day and the hub's line about the deadline, deadline day itself (computer
// clubs sorted into buyers, sellers and quiet desks, up to one swap an hour
// over 24 hours), the offers computer clubs make to the user, and the one
// asset a computer club asks for on top of a close proposal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/franchiseRecords.h"
#include "franchise/market/tradeValuation.h"
#include "franchise/salaryCap.h"
#include "franchise/season/seasonCalendar.h"

struct AffiliationMap;
struct Franchise;

struct TradeWindowStatus {
    bool open = false;
    int32_t deadlineDay = 0;  // game-day index at 60 % of the season's game days
    int32_t daysLeft = 0;     // the deadline day included; 0 when closed
    CalendarDate deadlineDate;
    bool valid = false;  // the season has a game day
};

// 0 buying, 1 selling, 2 quiet.
struct Desk {
    std::string club;
    std::string league;
    TeamNeeds needs;
    int32_t status = 2;
};

// "BUYING", "SELLING", "QUIET" (any other value).
const char* DeskStatusLabel(int32_t status);

struct DeadlineDeal {
    int32_t hour = 0;  // 0..23
    std::string initiator;
    std::string partner;
    std::string initiatorGives;  // player names
    std::string partnerGives;
    std::string initiatorStatus;  // status labels
    std::string partnerStatus;
    bool shown = false;
    int32_t tradeId = 0;  // the trade's id in the transaction log; 0: unknown
};

struct DeadlineDayResult {
    std::vector<DeadlineDeal> deals;  // in hour order
    int32_t buyers = 0;
    int32_t sellers = 0;
    int32_t quiet = 0;
};

enum class TradePhase : int32_t { Season = 0, OffSeason = 1 };

TradeWindowStatus TradeWindow(const SeasonCalendar& calendar, int32_t day);
// "TRADE DEADLINE Feb 9 2025 - 3 GAMES", "TRADE DEADLINE TODAY - ...",
// "TRADE WINDOW CLOSED - REOPENS NEXT SEASON"; "" without game days. Games
// left -1 adds no count.
std::string TradeWindowLine(const SeasonCalendar& calendar, int32_t day, int32_t gamesLeft);

// The affiliations are not consulted.
DeadlineDayResult RunDeadlineDay(Franchise& franchise, const AffiliationMap& affiliations, uint32_t seed,
                                 int32_t day, int32_t year, CapSwitch capSwitch);

// A computer club of the user's league may offer to swap its weakest dressed
// skater for the user's; the offer (dated by its day) joins the franchise's
// incoming offers when the club's general manager would agree. True when one
// was added.
bool GenerateIncomingOffer(Franchise& franchise, uint32_t seed, int32_t day, int32_t year, TradePhase phase,
                           bool deadline, CapSwitch capSwitch);

// How long an offer to the user stays open: the day it was made and the
// fourteen days after it.
constexpr int32_t kOfferLifeDays = 14;

// The days an offer made on `madeOn` has been open on `today`, or -1 when it
// is not open then (not yet made, or older than its life).
int32_t OfferDaysOpen(int32_t madeOn, int32_t today);

// An offer to the user stands while it can be carried out as it was made:
// every listed player still on the dressed or scratched lists of the club
// giving him, every listed pick still that club's.
bool OfferStillStands(const Franchise& franchise, const TradeProposal& offer);

// Withdraws the offers to the user that no longer stand (their order kept);
// returns how many went.
int WithdrawStaleOffers(Franchise& franchise);

// The offers the user can answer on `today`: standing and open.
int WaitingOfferCount(const Franchise& franchise, int32_t today);

// The trade window closes after `lastDay`: no offer can be answered any
// more, so every one leaves the franchise. Returns those the user could
// still answer on that day (standing and open), in the order they were made,
// for the letters that tell him they lapsed.
std::vector<TradeProposal> LapseOffersAsTheWindowCloses(Franchise& franchise, int32_t lastDay);

// The proposal with at most one asset added to the first club's side: a pick
// (for a general manager who likes picks), a player of the biggest need, or
// a veteran. The personality and needs are the second (computer) club's;
// the seed takes no part.
TradeProposal GenerateCounter(const TradeProposal& proposal, const Franchise& franchise,
                              const GmPersonality& personality, const TeamNeeds& needs, uint32_t seed = 0);
// The first healthy, unloaned, owned player of the club's main and scratched
// lists not already in the proposal who fits the letter ('A' any, 'C', 'W',
// 'G', else defence), aged 31 or more for veterans only; 0 when none.
uint64_t ScanClubForAsset(const Franchise& franchise, const TradeProposal& proposal, const std::string& club,
                          char letter, bool veteransOnly);
