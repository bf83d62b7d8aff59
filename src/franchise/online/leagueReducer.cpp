// Validating and applying league events through the franchise's own
// operations; nothing here keeps state or reads a clock.
#include "franchise/online/leagueReducer.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "franchise/affiliations.h"
#include "franchise/development/draftPicks.h"
#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/market/signing.h"
#include "franchise/market/tradeExecution.h"
#include "franchise/market/waivers.h"
#include "franchise/online/leagueSession.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "franchise/season/dayAdvance.h"
#include "franchise/season/seasonCalendar.h"
#include "league/rosterLoader.h"

namespace {

// Applies one league event to a franchise by handing it to a handler chosen by event type, and
// reports a refusal through a false return and an optional reason. ReduceLeagueEvent first moves
// the user's own lists out of the franchise with TransientAside, then Reduce picks the handler,
// and the lists come back when the guard leaves scope. Handlers check what they can before they
// call the franchise's signing, trade, roster and season operations, and hand on any refusal those
// report. Day events depend on earlier result events, since a day is advanced only once its games
// are recorded.
bool Refuse(std::string* reason, std::string text) {
    if (reason != nullptr) *reason = std::move(text);
    return false;
}

// What a franchise holds for its own user (its slot, the offers and requests
// waiting for him, the records waiting for the archive) is the host's alone:
// a joiner's replica never has it as the host does. It is set aside while an
// event is applied, so it cannot steer the result, and what the event adds
// to it is kept after what was there.
class TransientAside {
public:
    // From here until the destructor the franchise holds the defaults in held_, so a handler sees
    // slot 0 and empty lists whatever the peer had before.
    explicit TransientAside(Franchise& f) : f_(f) {
        Swap();
    }
    // Runs after the handler has returned, for refused events as well as applied ones. The first
    // step must be the swap: it puts the peer's own values back and leaves in held_ what the event
    // produced, which is then added behind them. The slot and lastRollOfHonourYear are not merged,
    // so whatever an event writes to those two is dropped.
    ~TransientAside() {
        Swap();
        Append(f_.transactions, held_.transactions);
        Append(f_.injuryEvents, held_.injuryEvents);
        Append(f_.departedSkaterLines, held_.departedSkaterLines);
        Append(f_.departedGoalieLines, held_.departedGoalieLines);
        Append(f_.incomingOffers, held_.incomingOffers);
        Append(f_.loanRequests, held_.loanRequests);
        Append(f_.prospectOffers, held_.prospectOffers);
        // Offers are keyed, so one made by the event replaces an older offer under the same key
        // instead of standing beside it.
        for (auto& [key, offer] : held_.qualifyingOffers) f_.qualifyingOffers[key] = std::move(offer);
    }
    // A copy would swap and append a second time on destruction, so the guard cannot be copied.
    TransientAside(const TransientAside&) = delete;
    TransientAside& operator=(const TransientAside&) = delete;

private:
    template <typename T>
    static void Append(std::vector<T>& into, std::vector<T>& added) {
        into.insert(into.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    }
    // The same exchange serves both ways, so a member set aside here must also have a place in
    // held_. A new list needs its own line in the destructor too, or what an event adds to it is
    // lost.
    void Swap() {
        std::swap(f_.slot, held_.slot);
        std::swap(f_.qualifyingOffers, held_.qualifyingOffers);
        std::swap(f_.prospectOffers, held_.prospectOffers);
        std::swap(f_.incomingOffers, held_.incomingOffers);
        std::swap(f_.loanRequests, held_.loanRequests);
        std::swap(f_.transactions, held_.transactions);
        std::swap(f_.injuryEvents, held_.injuryEvents);
        std::swap(f_.departedSkaterLines, held_.departedSkaterLines);
        std::swap(f_.departedGoalieLines, held_.departedGoalieLines);
        std::swap(f_.lastRollOfHonourYear, held_.lastRollOfHonourYear);
    }

    Franchise& f_;
    // Before the event: the franchise's own; after it: what the event added.
    struct {
        int32_t slot = 0;
        std::map<uint64_t, QualifyingOffer> qualifyingOffers;
        std::vector<ProspectOffer> prospectOffers;
        std::vector<TradeProposal> incomingOffers;
        std::vector<IncomingLoan> loanRequests;
        std::vector<Transaction> transactions;
        std::vector<InjuryEvent> injuryEvents;
        std::vector<SeasonSkaterLine> departedSkaterLines;
        std::vector<SeasonGoalieLine> departedGoalieLines;
        int32_t lastRollOfHonourYear = -1;
    } held_;
};

// Looks only at the alignment of the franchise's own season, so a club of one of the world leagues
// does not count as in the league.
bool ClubInLeague(const Franchise& f, const std::string& club) {
    const auto& teams = f.season.alignment.teams;
    return std::any_of(teams.begin(), teams.end(), [&](const TeamAlignment& t) { return t.club == club; });
}

// The franchise's own season is tried before the world seasons. The result points into the
// franchise and is null for an unknown league.
Season* SeasonOfLeague(Franchise& f, const std::string& league) {
    if (f.season.league == league) return &f.season;
    const auto it = f.worldSeasons.find(league);
    return it == f.worldSeasons.end() ? nullptr : &it->second;
}

// Moves the first record with the key into out and erases it from the list. On a miss both stay
// untouched, which lets Release try one list after another with the same out variable.
template <typename Record>
bool TakeByKey(std::vector<Record>& list, uint64_t key, Record& out) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const Record& r) { return r.player.key == key; });
    if (it == list.end()) return false;
    out = std::move(*it);
    list.erase(it);
    return true;
}

// Only validates: the franchise is const and no proposal is stored, so the later TradeAccepted
// event has to carry the whole trade again.
bool ProposeTrade(const Franchise& f, const TradeProposal& trade, std::string* reason) {
    if (trade.firstClub == trade.secondClub) return Refuse(reason, "a club cannot trade with itself");
    if (!ClubInLeague(f, trade.firstClub) || !ClubInLeague(f, trade.secondClub))
        return Refuse(reason, "no such club in the trade");
    return true;
}

// Does not repeat the checks of ProposeTrade; ExecuteTrade decides. Only its first message is
// passed on, and with no message the caller's reason keeps its old text.
bool AcceptTrade(Franchise& f, const TradeProposal& trade, std::string* reason) {
    const TradeOutcome outcome = ExecuteTrade(f, trade, true, CapSwitch::On);
    if (outcome.ok) return true;
    if (reason != nullptr && !outcome.messages.empty()) *reason = outcome.messages.front();
    return false;
}

// Takes the signed player out of the pool by key: the signing itself may
// have moved the pool's records.
template <typename Record>
void DropFromPool(std::vector<Record>& pool, uint64_t key) {
    Record taken;
    TakeByKey(pool, key, taken);
}

// The event does not say whether the key belongs to a skater or a goalie, so the skater pool is
// searched first and then the goalie pool. A signed player joins the club's scratched squad.
bool Sign(Franchise& f, const LeagueEvent& e, std::string* reason) {
    // A negative action day counts as day 0 for the signing.
    const int32_t day = std::max(0, e.actionDay);
    std::string skaterRefusal;
    for (const FranchisePlayer& skater : f.freeAgentPool.mainSkaters) {
        if (skater.player.key != e.player) continue;
        const SigningResult result = SignSkaterTo(f, skater, e.club, e.year, day, Squad::Scratched, false, 0, 0, 0);
        if (result.success) {
            DropFromPool(f.freeAgentPool.mainSkaters, e.player);
            return true;
        }
        // The refusal is kept while the goalies are searched, and becomes the reason if no goalie
        // has the key.
        skaterRefusal = result.message;
        break;
    }
    for (const FranchiseGoalie& goalie : f.freeAgentPool.mainGoalies) {
        if (goalie.player.key != e.player) continue;
        const SigningResult result = SignGoalieTo(f, goalie, e.club, e.year, day, Squad::Scratched, false, 0, 0, 0);
        if (!result.success) return Refuse(reason, result.message);
        DropFromPool(f.freeAgentPool.mainGoalies, e.player);
        return true;
    }
    return Refuse(reason, skaterRefusal);
}

// Takes the player off the club's roster before handing him to free agency, so he is never on
// both. Dressed skaters are searched before scratched ones, then the goalies likewise; if none has
// the key, nothing has been removed.
bool Release(Franchise& f, const LeagueEvent& e, std::string* reason) {
    FranchiseRoster* roster = RosterForClub(f, e.club);
    if (roster == nullptr) return Refuse(reason, "no such club: " + e.club);
    // Farm squads are not searched: a release is of a player the club dresses.
    FranchisePlayer skater;
    if (TakeByKey(roster->mainSkaters, e.player, skater) || TakeByKey(roster->scratchedSkaters, e.player, skater)) {
        ReleaseSkaterToFreeAgency(f, std::move(skater), e.year, e.club, e.actionDay);
        return true;
    }
    FranchiseGoalie goalie;
    if (TakeByKey(roster->mainGoalies, e.player, goalie) || TakeByKey(roster->scratchedGoalies, e.player, goalie)) {
        ReleaseGoalieToFreeAgency(f, std::move(goalie), e.year, e.club, e.actionDay);
        return true;
    }
    return Refuse(reason, "no such player on " + e.club);
}

// The same club is passed as source and target, so an event can only move a player between squads
// of one club. Equal squads are refused before the move is tried.
bool MoveSquad(Franchise& f, const LeagueEvent& e, std::string* reason) {
    if (e.fromSquad != e.toSquad && MovePlayerBetweenSquads(f, e.player, e.club, e.fromSquad, e.club, e.toSquad).moved)
        return true;
    return Refuse(reason, "lineup move refused");
}

// The checks come first because ApplyDraftPick gives no result that is looked at here: once it is
// called the event counts as applied. A player key of 0 means that no player was named.
bool PickInDraft(Franchise& f, const LeagueEvent& e, std::string* reason) {
    if (e.player == 0) return Refuse(reason, "a draft pick must name the player taken");
    if (!ClubInLeague(f, e.club)) return Refuse(reason, "no such club: " + e.club);
    const DraftPick pick{e.pickRound, e.pickNumber, e.pickOrigin, e.club, e.player};
    ApplyDraftPick(f, pick, {}, e.year);
    return true;
}

// Accepts a result only if it fits the live series exactly, home side included. With the series at
// 2-1 three games are played, HigherSeedAtHome(3) is false, and so the lower seed must be the home
// club. A level score is refused because it has no winner to advance.
bool RecordPlayoffGame(Season& season, const LeagueEvent& e, std::string* reason) {
    const std::string refusal = "result does not name the live playoff series of " + e.league;
    // The first playoff result creates the bracket, so this must come before the live series is
    // looked up. With a bracket in place the call changes nothing.
    league::StartSessionPlayoffs(season);
    const PlayoffSeries* live = league::LiveSeries(season.playoffs);
    if (live == nullptr) return Refuse(reason, refusal);
    const bool higherHome = HigherSeedAtHome(live->higherWins + live->lowerWins);
    const std::string& home = higherHome ? live->higherSeed : live->lowerSeed;
    const std::string& away = higherHome ? live->lowerSeed : live->higherSeed;
    const GameResult& r = e.result;
    if (r.home != home || r.away != away || r.homeGoals == r.awayGoals) return Refuse(reason, refusal);
    const std::string winner = r.homeGoals > r.awayGoals ? r.home : r.away;
    if (!AdvancePlayoffsChecked(season.playoffs, winner))
        return Refuse(reason, "playoff series refused the winner " + winner);
    return true;
}

bool RecordResult(Franchise& f, const LeagueEvent& e, std::string* reason) {
    Season* season = SeasonOfLeague(f, e.league);
    if (season == nullptr) return Refuse(reason, "no such league: " + e.league);
    if (e.playoff) return RecordPlayoffGame(*season, e, reason);
    // Advance reports nothing back, so acceptance is read from nextGame: if it has not moved, the
    // result was not taken.
    const int32_t before = season->nextGame;
    season->Advance(e.result);
    if (season->nextGame == before) return Refuse(reason, "result does not name the next fixture of " + e.league);
    return true;
}

// Runs the franchise's own day first and then the world's. The completeness check stands before
// both, so a day with games outstanding changes nothing.
bool AdvanceSessionDay(Franchise& f, const LeagueEvent& e, std::string* reason, const ReduceContext* context) {
    const Season* season = SeasonOfLeague(f, e.league);
    if (season == nullptr) return Refuse(reason, "no such league: " + e.league);
    if (!league::SessionDayComplete(*season, e.day))
        return Refuse(reason, "day " + std::to_string(e.day) + " is not complete");

    // The injury rate and the lists of clubs that played come from the event, so peers work from
    // the same inputs instead of their own settings. First and last day are equal, which makes
    // this a run of exactly one day.
    DayAdvanceParams params;
    params.injuryRate = e.injuryRate;
    params.playedHome = e.playedHome;
    params.playedAway = e.playedAway;
    params.firstDay = e.day;
    params.lastDay = e.day;
    for (const auto& [playerKey, sendDownKey] : e.waivers) params.waiverIntents.push_back({playerKey, sendDownKey});
    AdvanceFranchiseDays(f, *season, LoadAffiliations(), params);

    const CalendarDate date = DateForDay(std::max(0, e.day), SeasonCalendarFor(*season));
    WorldAdvanceOptions options;
    // The world advance is seeded from the season, which peers share, and not from anything local.
    options.seed = season->seed;
    options.fighting = e.fighting != 0;
    // Without a context the roster provider stays empty.
    if (context != nullptr) options.rosters = context->rosterHook;
    AdvanceWorldPure(f, date, options);
    return true;
}

// The seat is only flagged and stays in the list, so its id, name and club remain taken until
// SeatGm clears the flag for the same GM.
bool MarkGmLeft(Franchise& f, const LeagueEvent& e, std::string* reason) {
    for (Franchise::GmSeat& seat : f.gmSeats) {
        if (seat.name != e.actor) continue;
        seat.flag = true;
        return true;
    }
    return Refuse(reason, "no such GM: " + e.actor);
}

// The GM's id travels in the event's player field. A seat is new only if its id, name and club are
// all unused; a match on all three is a return, and a match on just one or two is refused.
bool SeatGm(Franchise& f, const LeagueEvent& e, std::string* reason) {
    const auto id = static_cast<int32_t>(e.player);
    if (id < 1) return Refuse(reason, "gm id must be positive");
    if (e.actor.empty() || e.club.empty()) return Refuse(reason, "gm seat needs a name and a club");
    if (!GmNameAcceptable(e.actor)) return Refuse(reason, "gm name is one token without commas");
    if (!ClubInLeague(f, e.club)) return Refuse(reason, "no such club: " + e.club);
    // A GM who left takes his own seat back: the same id, name and club.
    // Without this a dropped GM's club stayed without its GM for good.
    for (Franchise::GmSeat& seat : f.gmSeats) {
        if (seat.seat != id || seat.name != e.actor || seat.club != e.club) continue;
        seat.flag = false;
        return true;
    }
    // This must follow the search for a returning GM, whose own old seat would otherwise refuse
    // him here.
    for (const Franchise::GmSeat& seat : f.gmSeats) {
        if (seat.seat == id) return Refuse(reason, "gm id already seated");
        if (seat.name == e.actor) return Refuse(reason, "gm name already seated");
        if (seat.club == e.club) return Refuse(reason, "club already has a GM");
    }
    // The last value is the flag MarkGmLeft sets; a new seat starts with it cleared.
    f.gmSeats.push_back({id, e.actor, e.club, false});
    return true;
}

bool Reduce(Franchise& f, const LeagueEvent& e, std::string* reason, const ReduceContext* context) {
    switch (e.type) {
    case LeagueEvent::TradeProposed:
        return ProposeTrade(f, e.trade, reason);
    case LeagueEvent::TradeAccepted:
        return AcceptTrade(f, e.trade, reason);
    case LeagueEvent::Signed:
        return Sign(f, e, reason);
    case LeagueEvent::Released:
        return Release(f, e, reason);
    case LeagueEvent::DraftPicked:
        return PickInDraft(f, e, reason);
    case LeagueEvent::GameResultEvent:
        return RecordResult(f, e, reason);
    // A forced day takes the same path as a normal one, so it too needs all its games recorded.
    case LeagueEvent::DayAdvanced:
    case LeagueEvent::DayForced:
        return AdvanceSessionDay(f, e, reason, context);
    case LeagueEvent::GmLeft:
        return MarkGmLeft(f, e, reason);
    case LeagueEvent::GmSeated:
        return SeatGm(f, e, reason);
    // These change nothing in the franchise. They count through the event list, where
    // HoldDraftRowFor reads them.
    case LeagueEvent::DraftOpened:
    case LeagueEvent::DraftClosed:
        return true;
    default:
        // Squad moves fill a range of type values, so they are tested by their bounds and not by a
        // case each.
        if (e.type >= LeagueEvent::SquadMove && e.type <= LeagueEvent::LastSquadMove) return MoveSquad(f, e, reason);
        return Refuse(reason, "event type not wired yet");
    }
}

}  // namespace

bool ReduceLeagueEvent(Franchise& franchise, const LeagueEvent& event, std::string* reason,
                       const ReduceContext* context) {
    // Must be a named local: a temporary would be destroyed at the end of this statement and give
    // the lists back before the event is applied.
    const TransientAside aside(franchise);
    return Reduce(franchise, event, reason, context);
}

namespace league {

ReduceContext DatabaseRosterContext() {
    ReduceContext context;
    // The hook captures nothing, so it stays valid after this function's context is gone.
    context.rosterHook = [](const std::string& club, bool home) { return LoadRoster(club, home ? 1 : 1000); };
    return context;
}

}  // namespace league
