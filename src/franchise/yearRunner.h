// Whole franchise years played headless: the regular season through the
// season runner, then the year end in the season hub's order, with no user
// screens (no qualifying offers, free-agent targets or recruits chosen): the
// draft when it is still owed, the captaincy archive, both off-season halves
// back to back, letters for computer clubs, the next season of the user's
// league and of every other league, and the season-start mail. Seeds that
// the hub takes from the clock come from the randomness seam.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "franchise/development/franchiseOffSeasonCompletion.h"
#include "franchise/development/holdDraft.h"
#include "franchise/season/mailLine.h"
#include "franchise/seasonRunner.h"

struct Franchise;

struct FranchiseYearEnd {
    bool draftHeld = false;
    CompletedOffSeason completed;
    std::vector<MailLine> seasonStartMail;
    double firstHalfSeconds = 0.0;   // measured with the run's clock; 0 without one
    double secondHalfSeconds = 0.0;
};

// The off-season seed from the finished season's seed and last completed day.
uint32_t OffSeasonSeed(uint32_t seasonSeed, int32_t lastDay);

// The same-gender world clubs of the club list, user's club and the OTHER and
// INTL leagues left out, in list order.
std::vector<std::string> OffSeasonWorldClubs(const Franchise& franchise, const std::vector<TeamInfo>& clubs);

// The year end's steps, in the order the season hub and the headless year
// both take them; each caller adds what it alone has around them (the hub its
// screens, its archive and its own members). The caller reports the
// wrapping-up stage before the first step.
//
// The draft when this year's is still owed; true when it was held.
bool HoldOwedDraft(Franchise& franchise, const Standings& standings, const FinishWorldSeasonsFn& finishWorldSeasons,
                   const std::vector<TeamInfo>& clubs);
// The first half: the season's captaincy archived, then the contracts,
// retirements and the draft stage over the finished season with the user's
// tendered qualifying offers.
PreparedOffSeason PrepareYearEnd(Franchise& franchise, const SeasonRun& run, std::vector<uint64_t> qualifyingOffers);
// The second half with the user's free-agent targets and recruits.
CompletedOffSeason CompleteYearEnd(Franchise& franchise, const PreparedOffSeason& prepared,
                                   const std::vector<FreeAgentTarget>& targets, const std::vector<uint64_t>& recruits);
// The computer clubs' letters, the next season of the user's league (the
// building stage at 0 of 0 and 1 of 1) and of every other league; the
// season carries the franchise's run id.
void StartNextYear(Franchise& franchise, const std::vector<TeamInfo>& clubs);

// The year end of the franchise's finished season; afterwards the next season
// has started and the run is reset for it. The two halves run back to back:
// what the first hands the second is never saved. The year's transactions,
// injury events and unanswered offers to the user are dropped after the
// second half, where the hub would archive or answer them.
FranchiseYearEnd AdvanceFranchiseYearHeadless(Franchise& franchise, SeasonRun& run);

// Plays `years` whole years from a season the run has started; `afterYear`
// (when set) sees the franchise after each year end. Returns the years played.
using YearEndListener = std::function<void(const Franchise&, const FranchiseYearEnd&)>;
int PlayWholeYears(Franchise& franchise, SeasonRun& run, int years, const YearEndListener& afterYear = {});
