// The franchise day advance.
#include "franchise/season/dayAdvance.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "franchise/development/loans.h"
#include "franchise/development/rosterNormalisation.h"
#include "franchise/development/rosterUpkeepMemo.h"
#include "franchise/franchise.h"
#include "franchise/season/seedMix.h"
#include "franchise/market/clubKeysScope.h"
#include "franchise/market/cpuSignings.h"
#include "franchise/market/cpuTrades.h"
#include "franchise/market/crowdedClubs.h"
#include "franchise/market/tradeTexts.h"
#include "franchise/proSeasonScope.h"
#include "franchise/rightsIndex.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "franchise/season/dayNews.h"
#include "franchise/season/injuries.h"
#include "franchise/season/lineupMail.h"
#include "franchise/season/mailbox.h"
#include "franchise/season/mailTexts.h"
#include "franchise/season/rosterSnapshots.h"
#include "franchise/season/seasonCalendar.h"
#include "franchise/season/seasonRandom.h"
#include "league/leagueRules.h"

namespace {

bool SameEntry(const TradeProposal& a, const TradeProposal& b) { return a == b; }

bool SameEntry(const IncomingLoan& a, const IncomingLoan& b) {
    return a.borrower == b.borrower && a.playerKey == b.playerKey && a.day == b.day;
}

// The entries of `now` that `before` did not hold. Old entries may have been
// dropped meanwhile, so a length difference would not do: each earlier entry
// accounts for one equal entry of the list now, in order.
template <class Entry>
std::vector<const Entry*> AddedEntries(const std::vector<Entry>& before, const std::vector<Entry>& now) {
    std::vector<bool> matched(before.size(), false);
    std::vector<const Entry*> added;
    for (const Entry& entry : now) {
        bool old = false;
        for (size_t i = 0; i < before.size() && !old; ++i) {
            if (matched[i] || !SameEntry(before[i], entry)) continue;
            matched[i] = true;
            old = true;
        }
        if (!old) added.push_back(&entry);
    }
    return added;
}

// Clubs of other leagues roll their injuries where their own games are
// decided; here only the user's league's fixtures of the day count.
void RollDayInjuries(Franchise& f, const Season& season, const DayAdvanceParams& params, int32_t d) {
    uint32_t state = SaltedDaySeed(season.seed, d, kInjuryRollSalt);
    auto visit = [&](const std::string& club) {
        state = LcgStep(state);
        FranchiseRoster* roster = RosterForClub(f, club);
        if (roster == nullptr) return;
        const bool played = !club.empty() && (club == params.playedHome || club == params.playedAway);
        RollClubInjuries(*roster, state, params.injuryRate, f, d, played, params.capSwitch);
    };
    for (const GameResult& result : season.ResultsOn(d)) {
        visit(result.home);
        visit(result.away);
    }
}

// Computer clubs with open seats and no room under the cap for a minimum
// contract get as many cap-trading passes as there are of them.
// `buried`, when it holds a walk, is a tracked one of the world as it stands.
void RunCapPasses(Franchise& f, const AffiliationMap& affiliations, const Season& season,
                  const DayAdvanceParams& params, int32_t d, std::optional<BuriedMinors>& buried) {
    uint32_t k = 0;
    for (const auto& [club, roster] : f.clubRosters) {
        if (club == f.playerTeam || OpenSeats(roster) <= 0 || !CapEnabledForClub(f, club, params.capSwitch)) continue;
        // Walked only once a club with open seats asks: on most days none has any.
        if (!buried) {
            buried.emplace();
            buried->Track(f);
        }
        if (CapRoomFor(f, club, params.capSwitch, *buried) < MinContractSalaryForClub(f, club)) ++k;
    }
    if (k == 0) return;
    const uint32_t capSeed = SaltedDaySeed(season.seed, d, kCapPassSalt);
    int trades = 0;
    // The passes run back to back, from the world as the count found it: the
    // round keeps the count's walk instead of taking its own.
    CpuTradeRound round = buried->Tracking() ? CpuTradeRound(std::move(*buried)) : CpuTradeRound();
    for (uint32_t j = 0; j < k; ++j) {
        const uint32_t seed = ((j + 1u) * 0x9E3779B1u) ^ capSeed;
        if (RunCpuTrades(f, affiliations, seed, d, season.startYear, true, static_cast<int32_t>(j), params.capSwitch,
                         &round))
            ++trades;
    }
    if (trades > 0) NormalizeAllRosters(f, affiliations, d, nullptr, params.capSwitch, params.upkeep);
}

}  // namespace

uint32_t SaltedDaySeed(uint32_t seasonSeed, int32_t day, uint32_t salt) {
    return MixSeed32(seasonSeed ^ (static_cast<uint32_t>(day) * kSeedGolden32) ^ salt);
}

DayAdvanceResult AdvanceFranchiseDays(Franchise& f, const Season& season, const AffiliationMap& affiliations,
                                      const DayAdvanceParams& params) {
    DayAdvanceResult result;
    std::vector<WaiverIntent> intents = params.waiverIntents;
    const int32_t year = season.startYear;
    const ClubNameFn label = params.clubLabel ? ClubNameFn(params.clubLabel)
                                              : ClubNameFn([](const std::string& club) { return club; });
    int32_t gameDays = 0;
    for (const ScheduledGame& game : season.schedule) gameDays = std::max(gameDays, game.day + 1);
    const SeasonCalendar calendar{10, 1, 197, gameDays, season.startYear};
    const bool college = IsCollegeLeague(f.league);
    // The cap questions of the day's trades and signings ask who holds each
    // player's rights, club by club; every change of the rights list goes
    // through the primitives that keep the index right.
    const RightsIndexScope rights(f);
    // Likewise the day's signings for junior and college clubs ask who ever
    // held a professional contract, over a history that grows every year:
    // with a memo the index carries over from the days before.
    ProSeasonIndex ownProSeasons;
    ProSeasonScope proSeasons(f, params.upkeep != nullptr ? params.upkeep->proSeasons : ownProSeasons);

    for (int32_t d = params.firstDay; d <= params.lastDay; ++d) {
        RollDayInjuries(f, season, params, d);
        const LineupPhoto lineupBefore = WatchUserLineup(f);

        // With a memo both photographs are the memo's, mended for the clubs
        // that changed since the last one.
        RosterSnapshot ownBefore, ownAfter;
        const RosterSnapshot& rosterBefore =
            params.upkeep != nullptr ? params.upkeep->rosters.Take(f) : (ownBefore = TakeRosterSnapshot(f));
        const size_t loggedBefore = f.transactions.size();
        const std::vector<TradeProposal> offersBefore = f.incomingOffers;
        const std::vector<IncomingLoan> requestsBefore = f.loanRequests;
        const InjurySnapshot injuryBefore = TakeHurtSnapshot(f);

        {
            // The repairs' pool signings ask whether a club already holds the
            // player: the keys on the clubs, taken once, answer instead of a
            // walk of every roster each. Until the last repair nothing brings
            // a pool player to a club but those signings: the loans and cap
            // trades move players between clubs, healing moves nobody.
            ClubKeysScope clubKeys(f);
            // On a day nobody is lent the loans' walk of the farm clubs is
            // still the world's when the cap passes ask.
            std::optional<BuriedMinors> buried;
            if (LoanOverCapContractsToEurope(f, year, d, true, params.capSwitch, &buried) > 0)
                NormalizeAllRosters(f, affiliations, d, nullptr, params.capSwitch, params.upkeep);
            RunCapPasses(f, affiliations, season, params, d, buried);
            HealFranchise(f, 1, SeasonYear(f), d);
            NormalizeAllRostersNamingOnDemand(f, affiliations, d, params.capSwitch, params.upkeep);
        }
        SignCpuFreeAgents(f, affiliations, year, d, params.capSwitch);
        ProcessWaivers(f, affiliations, year, d, intents);

        const RosterSnapshot& rosterAfter =
            params.upkeep != nullptr ? params.upkeep->rosters.Take(f) : (ownAfter = TakeRosterSnapshot(f));
        const InjurySnapshot injuryAfter = TakeHurtSnapshot(f);
        {
            const std::vector<Transaction> logged(f.transactions.begin() + static_cast<std::ptrdiff_t>(loggedBefore),
                                                  f.transactions.end());
            for (Transaction& t : DiffUnrecorded(rosterBefore, rosterAfter, logged, f, year, d))
                f.transactions.push_back(std::move(t));
            for (InjuryEvent& e : DiffInjured(injuryBefore, injuryAfter, f, year, d))
                f.injuryEvents.push_back(std::move(e));
        }

        const uint32_t dealSeed = SaltedDaySeed(season.seed, d, kDealSalt);
        const TradeWindowStatus window = TradeWindow(calendar, d);
        const bool deadlineToday = window.open && d == window.deadlineDay;
        if (deadlineToday) {
            result.deadline = RunDeadlineDay(f, affiliations, dealSeed, d, year, params.capSwitch);
            RunRosterCrowdTrades(f, affiliations, dealSeed, d, year, true, params.capSwitch, params.upkeep);
            result.deadlineHeld = !college;
            // No offer comes on the window's last day: the user would first
            // see it on the next, with the window closed.
        } else if (gameDays > 0 && d >= 0 && d <= (gameDays * 60) / 100) {
            RunCpuTrades(f, affiliations, dealSeed, d, year, false, 0, params.capSwitch);
            RunRosterCrowdTrades(f, affiliations, dealSeed, d, year, false, params.capSwitch, params.upkeep);
            GenerateIncomingOffer(f, dealSeed, d, year, TradePhase::Season, false, params.capSwitch);
        }
        // The day's moves may have taken a listed player away from an offer.
        WithdrawStaleOffers(f);
        // The window closes with the day, and what waited for an answer lapses.
        const std::vector<TradeProposal> lapsed =
            deadlineToday ? LapseOffersAsTheWindowCloses(f, d) : std::vector<TradeProposal>{};
        GenerateLoanRequest(f, dealSeed, d);

        const std::vector<Transaction> today(f.transactions.begin() + static_cast<std::ptrdiff_t>(loggedBefore),
                                             f.transactions.end());
        std::vector<uint64_t> claimed;
        claimed.reserve(intents.size());
        for (const WaiverIntent& intent : intents) claimed.push_back(intent.playerKey);
        const std::vector<NewsItem> withClaims = DayNewsItems(today, claimed, f.playerTeam, label);
        const std::vector<NewsItem> plain = DayNewsItems(today, {}, f.playerTeam, label);
        int32_t outcomes = 0;
        for (const NewsItem& item : withClaims) {
            bool common = false;
            for (const NewsItem& other : plain) common = common || other.text == item.text;
            if (common) continue;
            result.mail.push_back(MailLine{d, item.text, year, false, {}});
            ++outcomes;
        }
        // The day's repairs may have changed who dresses at the user's club.
        for (MailLine& m : UserLineupMail(lineupBefore, f, d, year)) {
            result.mail.push_back(std::move(m));
            ++outcomes;
        }
        const int32_t deadlineArg = deadlineToday && !college ? d : -1;
        const std::vector<MailLine> lines =
            MailboxLines(today, f.playerTeam, label, 0, {}, deadlineArg, {}, INT_MAX, nullptr);
        result.newMailCount += static_cast<int32_t>(lines.size()) + outcomes;

        const AssetLabelFn assetLabel = [&f](const TradeAsset& asset) { return OfferMailAssetLabel(f, asset); };
        for (const TradeProposal* offer : AddedEntries(offersBefore, f.incomingOffers)) {
            result.mail.push_back(OfferMail(*offer, year, label, assetLabel));
            ++result.newMailCount;
        }
        for (const TradeProposal& offer : lapsed) {
            result.mail.push_back(OfferLapsedMail(offer, year, d, label, assetLabel));
            ++result.newMailCount;
        }
        for (const IncomingLoan* request : AddedEntries(requestsBefore, f.loanRequests)) {
            result.mail.push_back(LoanRequestMail(*request, year, label, PlayerNameForKey(f, request->playerKey)));
            ++result.newMailCount;
        }

        intents.clear();
    }
    return result;
}
