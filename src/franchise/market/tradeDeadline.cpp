// Trade window, deadline day, incoming offers and counter-proposals.
#include "franchise/market/tradeDeadline.h"

#include <algorithm>
#include <map>
#include <set>

#include "franchise/franchise.h"
#include "franchise/futurePicks.h"
#include "franchise/market/cpuTrades.h"
#include "franchise/market/tradeExecution.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterWalk.h"
#include "franchise/teamRatings.h"
#include "league/generatorHash.h"
#include "league/leagueRules.h"

namespace {

// Mixes the seed and the day into one number, so each day of a season has its own repeatable
// start. The arithmetic is unsigned and wraps, so large seeds are well defined. RunDeadlineDay
// steps on from this value with Draw, while GenerateIncomingOffer uses it directly as its one
// random number.
uint32_t DaySeed(uint32_t seed, int32_t day) {
    return seed * 1664525u + static_cast<uint32_t>(day) * 0x85EBCA77u + 1013904223u;
}

// Advances the caller's state, then picks an index in 0..n-1 from the bits above the lowest eight,
// since the low bits of a linear congruential generator vary least. A zero n would divide by zero,
// so callers must rule out an empty list first.
size_t Draw(uint32_t& state, size_t n) {
    state = gen::Lcg(state);
    return static_cast<size_t>((state >> 8) % static_cast<uint32_t>(n));
}

// 1 + the largest day index of the fixtures; 0 when there are none.
int64_t FixtureDays(const Franchise& f) {
    // Starting at -1 makes an empty schedule come out as 0 days, while a last fixture on day 0
    // gives 1.
    int64_t last = -1;
    for (const ScheduledGame& game : f.season.schedule) last = std::max<int64_t>(last, game.day);
    return last + 1;
}

// Multiplies in 64 bits before dividing and rounds down: 180 game days give day 108, and 7 give
// day 4. TradeWindow and GenerateIncomingOffer both take the deadline from here, so the fraction
// must change in this one place.
int32_t DeadlineOf(int64_t gameDays) { return static_cast<int32_t>(gameDays * 60 / 100); }

// Leaves the year out when it is not positive, giving "Feb 9" instead of "Feb 9 2025".
std::string DateText(const CalendarDate& date) {
    std::string text = std::string(MonthAbbreviation(date.month)) + " " + std::to_string(date.day);
    if (date.year > 0) text += " " + std::to_string(date.year);
    return text;
}

// Looks on both sides and skips picks, whose player key means nothing here. ScanClubForAsset
// relies on it so that a counter never asks for a player who is already part of the deal.
bool OnProposal(const TradeProposal& p, uint64_t key) {
    for (const auto* side : {&p.firstGives, &p.secondGives})
        for (const TradeAsset& a : *side)
            if (a.kind == 0 && a.playerKey == key) return true;
    return false;
}

// 'W' covers both wings. 'D' has no case of its own: it reaches the default, as would any unknown
// letter, and matches the two defence positions.
bool FitsLetter(const std::string& position, char letter) {
    switch (letter) {
        case 'A': return true;
        case 'C': return position == "C";
        case 'G': return position == "G";
        case 'W': return position == "LW" || position == "RW";
        default: return position == "LD" || position == "RD";
    }
}

// A club's 0-based place in its league's sorted table (n / 2 when absent) and n.
struct TablePlaces {
    size_t rows = 0;
    std::map<std::string, size_t> place;
};

}  // namespace

const char* DeskStatusLabel(int32_t status) {
    if (status == 0) return "BUYING";
    if (status == 1) return "SELLING";
    return "QUIET";
}

TradeWindowStatus TradeWindow(const SeasonCalendar& calendar, int32_t day) {
    TradeWindowStatus w;
    const int64_t g = calendar.gameDays;
    // Without game days the default status goes back, with valid and open both false, so callers
    // can tell "no season" from "closed".
    if (g <= 0) return w;
    w.valid = true;
    w.deadlineDay = DeadlineOf(g);
    // The unsigned comparison also closes the window for a negative day, because -1 becomes
    // 4294967295. The deadline day itself is still open.
    w.open = static_cast<uint32_t>(day) <= static_cast<uint32_t>(w.deadlineDay);
    // Counts today as well: with the deadline on day 108, day 100 leaves 9 days and day 108 leaves
    // 1, the value TradeWindowLine reads as "today".
    if (w.open) w.daysLeft = static_cast<int32_t>(std::max<int64_t>(0, int64_t{w.deadlineDay} - day + 1));
    w.deadlineDate = DateForDay(w.deadlineDay, calendar);
    return w;
}

std::string TradeWindowLine(const SeasonCalendar& calendar, int32_t day, int32_t gamesLeft) {
    if (calendar.gameDays < 1) return "";
    const TradeWindowStatus w = TradeWindow(calendar, day);
    if (static_cast<uint32_t>(day) > static_cast<uint32_t>(w.deadlineDay))
        return "TRADE WINDOW CLOSED - REOPENS NEXT SEASON";
    const std::string date = DateText(w.deadlineDate);
    // The order of these tests matters: the last day wins over any game count, and -1 (count
    // unknown) must be caught before the test for zero or less, or it would read as no games left.
    if (w.daysLeft == 1) return "TRADE DEADLINE TODAY - " + date;
    if (gamesLeft == -1) return "TRADE DEADLINE " + date;
    if (gamesLeft <= 0) return "TRADE DEADLINE " + date + " - NO GAMES LEFT";
    return "TRADE DEADLINE " + date + " - " + std::to_string(gamesLeft) + (gamesLeft == 1 ? " GAME" : " GAMES");
}

// Works in two stages: first every computer club gets a desk with its needs and a status, then 24
// hours are played out in which desks of one league and different status try one-for-one swaps.
// Deals are carried out on the franchise at once through ExecuteTrade, so later hours see the
// changed rosters. Needs and statuses, however, stay as they were before the first hour.
DeadlineDayResult RunDeadlineDay(Franchise& f, const AffiliationMap&, uint32_t seed, int32_t day, int32_t year,
                                 CapSwitch capSwitch) {
    DeadlineDayResult result;
    std::vector<Desk> desks;
    std::map<std::string, TablePlaces> tables;  // by league, sorted once
    for (const std::string& club : EligibleCpuClubs(f)) {
        if (club == f.playerTeam) continue;
        const FranchiseRoster* roster = WorldRosterFor(f, club);
        if (!roster) continue;
        Desk desk;
        desk.club = club;
        desk.league = LeagueForTeam(club);
        desk.needs = NeedsFromRatings(TeamRatingsForRoster(*roster));
        auto found = tables.find(desk.league);
        if (found == tables.end()) {
            // The user's league keeps its table in the current season and other leagues keep
            // theirs in worldSeasons. A league with no entry there stays on the current season's
            // table.
            const Standings* standings = &f.season.standings;
            if (desk.league != f.league) {
                auto season = f.worldSeasons.find(desk.league);
                if (season != f.worldSeasons.end()) standings = &season->second.standings;
            }
            TablePlaces places;
            const std::vector<StandingsRow> rows = standings->Sorted();
            places.rows = rows.size();
            for (size_t i = 0; i < rows.size(); ++i) places.place.emplace(rows[i].club, i);
            found = tables.emplace(desk.league, std::move(places)).first;
        }
        const TablePlaces& table = found->second;
        const size_t n = table.rows;
        if (n == 0) {
            desk.status = 2;
        } else {
            auto at = table.place.find(club);
            // A club missing from the table is placed in the middle. With 30 rows that is place
            // 15, which falls in the quiet third.
            const size_t i = at == table.place.end() ? n / 2 : at->second;
            const uint32_t clubSeed = seed ^ (static_cast<uint32_t>(club.size()) * 0x9E3779B1u);
            // About one club in eight buys whatever its place; the same seed and club name always
            // give the same answer. The rest go by thirds of the table: with 30 rows, places 0 to
            // 9 buy, 10 to 19 are quiet and 20 to 29 sell.
            if ((gen::Fnv1a32(club) ^ gen::Lcg(clubSeed)) % 8 == 0)
                desk.status = 0;
            else
                desk.status = i < n / 3 ? 0 : i < 2 * n / 3 ? 2 : 1;
        }
        (desk.status == 0 ? result.buyers : desk.status == 1 ? result.sellers : result.quiet) += 1;
        desks.push_back(std::move(desk));
    }
    // A swap needs two desks, so only the counts go back here. This also keeps Draw from being
    // called with zero.
    if (desks.size() < 2) return result;

    // A player already dealt today stays where he went until the buzzer: no
    // club takes one back, nor flips one it has just taken in.
    std::set<uint64_t> dealtToday = PlayersTradedOn(f, year, day);

    uint32_t state = DaySeed(seed, day);
    RosterIndex index(f);
    BuriedMinors buried(f);
    for (int32_t hour = 0; hour < 24; ++hour) {
        state = gen::Lcg(state);
        // About one hour in three passes without any attempt at a deal.
        if ((state >> 8) % 3 == 0) continue;
        // An hour gets up to six tries with freshly drawn clubs; the first completed deal ends it,
        // so an hour never holds more than one.
        for (int attempt = 0; attempt < 6; ++attempt) {
            const Desk& initiator = desks[Draw(state, desks.size())];
            std::vector<const Desk*> candidates;
            for (const Desk& d : desks)
                if (d.league == initiator.league && d.club != initiator.club && d.status != initiator.status)
                    candidates.push_back(&d);
            if (candidates.empty()) continue;
            const Desk& partner = *candidates[Draw(state, candidates.size())];
            const FranchiseRoster* initRoster = WorldRosterFor(f, initiator.club);
            const FranchiseRoster* partRoster = WorldRosterFor(f, partner.club);
            if (!initRoster || !partRoster) continue;
            // Each club gives a player from the group the other needs most. A key of 0 means
            // nobody suitable was found, and the attempt is dropped below.
            const uint64_t partnerKey = BestTradeableInGroup(f, partner.club, *partRoster,
                                                             MostNeededGroup(initiator.needs),
                                                             FranchisePlayerKey(*partRoster), &dealtToday);
            const uint64_t initKey = BestTradeableInGroup(f, initiator.club, *initRoster,
                                                          MostNeededGroup(partner.needs),
                                                          FranchisePlayerKey(*initRoster), &dealtToday);
            if (partnerKey == 0 || initKey == 0 || partnerKey == initKey) continue;
            // Names are read before the trade, while each player is still on the roster that gives
            // him.
            const std::string initName = PlayerNameOnRoster(*initRoster, initKey);
            const std::string partName = PlayerNameOnRoster(*partRoster, partnerKey);
            const TradeProposal proposal = PlayerSwap(initiator.club, initKey, partner.club, partnerKey, year, day);
            // ExecuteTrade does not test the number of goalies, so a swap that would overload a
            // club must be stopped here.
            if (!SwapRespectsGoalieCarry(f, proposal)) continue;
            const TradeLookups lookups{&index, &buried};
            const EvalContext partnerCtx = EvalContextFor(f, partner.club, seed);
            if (AppraiseTrade(f, proposal, partnerCtx.personality, partnerCtx.needs, year, capSwitch, lookups)
                    .verdict == 0)
                continue;
            // Both clubs have to agree. The appraisal is made for the second club of a proposal,
            // so the sides are turned round to ask the initiator, with its own personality and
            // needs.
            const TradeProposal mirror = PlayerSwap(partner.club, partnerKey, initiator.club, initKey, year, day);
            const EvalContext initCtx = EvalContextFor(f, initiator.club, seed);
            if (AppraiseTrade(f, mirror, initCtx.personality, initCtx.needs, year, capSwitch, lookups).verdict == 0)
                continue;
            const TradeOutcome done = ExecuteTrade(f, proposal, true, capSwitch);
            if (!done.ok) continue;
            dealtToday.insert(initKey);
            dealtToday.insert(partnerKey);
            result.deals.push_back(DeadlineDeal{hour, initiator.club, partner.club, initName, partName,
                                                DeskStatusLabel(initiator.status), DeskStatusLabel(partner.status),
                                                false, done.tradeId});
            // The deal moved players: the look-ups describe the world anew.
            index.Build(f);
            buried.Build(f);
            break;
        }
    }
    return result;
}

bool GenerateIncomingOffer(Franchise& f, uint32_t seed, int32_t day, int32_t year, TradePhase phase, bool deadline,
                           CapSwitch capSwitch) {
    const int64_t g = FixtureDays(f);
    if (g <= 0) return false;
    // The deadline does not apply in the off-season. In season, the unsigned comparison turns away
    // negative days along with late ones.
    if (phase != TradePhase::OffSeason && static_cast<uint32_t>(day) > static_cast<uint32_t>(DeadlineOf(g)))
        return false;
    const uint32_t e = DaySeed(seed, day);
    // One number decides: on an ordinary day about one in three brings an offer, on deadline day
    // about two in three. Asking again with the same seed and day gives the same answer.
    if (deadline ? e % 3 == 0 : e % 3 != 0) return false;
    std::vector<std::string> candidates;
    for (const std::string& club : EligibleCpuClubs(f))
        if (LeagueForTeam(club) == f.league && WeakestDressedSkater(f, club) != 0) candidates.push_back(club);
    if (candidates.empty()) return false;
    const std::string& club = candidates[(e >> 8) % static_cast<uint32_t>(candidates.size())];
    const uint64_t u = WeakestDressedSkater(f, f.playerTeam);
    const uint64_t k = WeakestDressedSkater(f, club);
    if (u == 0 || k == 0) return false;
    const TradeProposal offer = PlayerSwap(club, k, f.playerTeam, u, year, day);
    // The offer lists the computer club first, but the appraisal judges for the second club, so it
    // gets this mirrored copy. Only the offer itself is stored, and no player moves yet.
    const TradeProposal mirror = PlayerSwap(f.playerTeam, u, club, k, year, day);
    const EvalContext ctx = EvalContextFor(f, club, seed);
    if (AppraiseTrade(f, mirror, ctx.personality, ctx.needs, year, capSwitch).verdict == 0) return false;
    f.incomingOffers.push_back(offer);
    return true;
}

int32_t OfferDaysOpen(int32_t madeOn, int32_t today) {
    // Subtracts in 64 bits so that distant days cannot overflow. An offer made on day 100 gives 0
    // on day 100, 14 on day 114, and -1 on days 99 and 115.
    const int64_t d = int64_t{today} - madeOn;
    return d >= 0 && d <= kOfferLifeDays ? static_cast<int32_t>(d) : -1;
}

namespace {

// A player who has been sent to the farm squad counts as gone, even though the club still has him.
bool StandsOnDressedOrScratched(const Franchise& f, const std::string& club, uint64_t key) {
    const FranchiseRoster* roster = RosterForClub(f, club);
    if (roster == nullptr) return false;
    bool found = false;
    ForEachEntry(*roster, [&](const auto& entry, Squad squad) {
        if (entry.player.key != key) return false;
        found = squad != Squad::Farm;
        return true;
    });
    return found;
}

// Players get a stricter test than AssetOwnedBy, which would also accept the holder of a draft
// right for someone not on the dressed or scratched lists. Picks need only the ownership test.
bool SideStands(const Franchise& f, const std::string& club, const std::vector<TradeAsset>& assets) {
    return std::all_of(assets.begin(), assets.end(), [&](const TradeAsset& asset) {
        return asset.kind == 0 ? StandsOnDressedOrScratched(f, club, asset.playerKey) : AssetOwnedBy(f, asset, club);
    });
}

}  // namespace

bool OfferStillStands(const Franchise& f, const TradeProposal& offer) {
    return SideStands(f, offer.firstClub, offer.firstGives) && SideStands(f, offer.secondClub, offer.secondGives);
}

int WithdrawStaleOffers(Franchise& f) {
    const size_t before = f.incomingOffers.size();
    f.incomingOffers.erase(std::remove_if(f.incomingOffers.begin(), f.incomingOffers.end(),
                                          [&](const TradeProposal& offer) { return !OfferStillStands(f, offer); }),
                           f.incomingOffers.end());
    return static_cast<int>(before - f.incomingOffers.size());
}

int WaitingOfferCount(const Franchise& f, int32_t today) {
    return static_cast<int>(std::count_if(f.incomingOffers.begin(), f.incomingOffers.end(), [&](const TradeProposal& o) {
        return OfferDaysOpen(o.day, today) >= 0 && OfferStillStands(f, o);
    }));
}

std::vector<TradeProposal> LapseOffersAsTheWindowCloses(Franchise& f, int32_t lastDay) {
    std::vector<TradeProposal> waiting;
    // Both tests run before the offer is moved out. The moved-from entries stay in the list only
    // until the clear below.
    for (TradeProposal& offer : f.incomingOffers)
        if (OfferDaysOpen(offer.day, lastDay) >= 0 && OfferStillStands(f, offer)) waiting.push_back(std::move(offer));
    f.incomingOffers.clear();
    return waiting;
}

// Takes the first match in list order, not the best one: main skaters, scratched skaters, then
// goalies in the same order. With 'A' a goalie is therefore returned only when no skater passes.
// The farm lists are not searched.
uint64_t ScanClubForAsset(const Franchise& f, const TradeProposal& proposal, const std::string& club, char letter,
                          bool veteransOnly) {
    const FranchiseRoster* roster = RosterForClub(f, club);
    if (!roster) return 0;
    auto passes = [&](uint64_t key, const Injury& injury, int32_t age, const std::string& position) {
        if (!IsHealthy(injury)) return false;
        for (const Loan& loan : f.loans)
            if (loan.playerKey == key) return false;
        if (!ClubOwnsPlayer(f, club, key) || OnProposal(proposal, key)) return false;
        if (veteransOnly && age < 31) return false;
        return FitsLetter(position, letter);
    };
    for (const auto* list : {&roster->mainSkaters, &roster->scratchedSkaters})
        for (const FranchisePlayer& p : *list)
            if (passes(p.player.key, p.injury, p.player.age, SkaterPositionLabel(p.player.role))) return p.player.key;
    for (const auto* list : {&roster->mainGoalies, &roster->scratchedGoalies})
        for (const FranchiseGoalie& g : *list)
            if (passes(g.player.key, g.injury, g.player.age, "G")) return g.player.key;
    return 0;
}

// Tries a pick, then the biggest need, then a veteran, and stops at the first that yields an
// asset. When none does, the proposal comes back unchanged, so a caller can compare the sizes of
// the first side to see whether anything was added.
TradeProposal GenerateCounter(const TradeProposal& proposal, const Franchise& f, const GmPersonality& gm,
                              const TeamNeeds& needs, uint32_t) {
    TradeProposal counter = proposal;
    const std::string& first = proposal.firstClub;
    if (gm.pickBonus > 0) {
        const int32_t firstYear = FirstUndraftedPickYear(f);
        for (const FuturePick& pick : f.futurePicks) {
            if (!PickStillToBeDrafted(pick, firstYear) || pick.owner != first) continue;
            // A pick is identified by year, round and original club, since one club can own
            // several picks of the same round. Those already offered are passed over.
            const bool onSide = std::any_of(proposal.firstGives.begin(), proposal.firstGives.end(), [&](const TradeAsset& a) {
                return a.kind == 1 && a.pickYear == pick.year && a.pickRound == pick.round &&
                       a.pickClub == pick.originalClub;
            });
            if (onSide) continue;
            counter.firstGives.push_back(TradeAsset{1, 0, pick.originalClub, pick.year, pick.round});
            return counter;
        }
    }
    // The strict comparisons let ties go to the earlier group, in the order centre, wing, defence,
    // goalie. Needs of 2, 3, 3 and 1 give 'W'.
    char letter = 'C';
    int32_t largest = needs.center;
    if (needs.wing > largest) {
        largest = needs.wing;
        letter = 'W';
    }
    if (needs.defence > largest) {
        largest = needs.defence;
        letter = 'D';
    }
    if (needs.goalie > largest) {
        largest = needs.goalie;
        letter = 'G';
    }
    // With no need above zero this step is skipped, and when nobody fits the letter the veteran
    // step still gets its turn.
    if (largest > 0) {
        if (const uint64_t key = ScanClubForAsset(f, proposal, first, letter, false)) {
            counter.firstGives.push_back(TradeAsset{0, key, first, 0, 0});
            return counter;
        }
    }
    if (gm.veteranBonus > 0) {
        if (const uint64_t key = ScanClubForAsset(f, proposal, first, 'A', true))
            counter.firstGives.push_back(TradeAsset{0, key, first, 0, 0});
    }
    return counter;
}
